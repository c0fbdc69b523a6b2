#pragma once

class Level;

// Builds the survival runs' root layers.
class SurvivalSceneFactory {
public:
    // The run of a difficulty (a SurvivalScene::SURVIVAL_DIFFICULTY_* value); none for another.
    static Level* createRun(int difficulty);
    // The difficulty kept for the next run, both clips full, the survival weapon in hand, then
    // the run: what the survival menu's go button does.
    static Level* createRunAsChosen(int difficulty);
    // A cameo run against `headCat` (an EnemyType value).
    static Level* createCameoRun(int headCat);
};

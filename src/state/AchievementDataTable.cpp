// The nine survival achievements. Most hand over a heavy ally already hired; the sharing one only
// opens Mrs Johnson's page (her price is 0), and the last three give a weapon.
#include "state/AchievementData.h"

namespace {
SpriteData medal(const char* frame) {
    return {"sprite_ingame", frame, 1};
}
} // namespace

const std::array<AchievementData, 9> AchievementData::achievementData = {{
    {0, "Red Dawn", "Kill 500 cats to unlock Grusha", medal("achievementGrusha"), 500, -1, -1.0f,
     -1, 3, false, -1},
    {1, "Khaotic", "Kill 1250 cats to unlock Dirk", medal("achievementDirk"), 1250, -1, -1.0f, -1,
     9, false, -1},
    {2, "Cut 'em Down", "Kill 2000 cats to unlock Benny", medal("achievementBenny"), 2000, -1,
     -1.0f, -1, 5, false, -1},
    {3, "Savior", "Save 50 Headcat victims in one playthrough to unlock Deadeye",
     medal("achievementDeadeye"), -1, 50, -1.0f, -1, 2, false, -1},
    {4, "Boom Bear", "Use 200 powerups to unlock Desmond", medal("achievementBoomBear"), -1, -1,
     -1.0f, 200, 4, false, -1},
    {5, "I Love It!", "Tweet your score to unlock Mrs Johnson", medal("achievementMrsJohnson"), -1,
     -1, -1.0f, -1, 10, true, -1},
    {6, "Khaos", "Survive for 250 meters on Medium to unlock the Barret 50. Cal",
     medal("achievement5Min"), -1, -1, 25000.0f, -1, -1, false, 5},
    {7, "Katastrophe", "Survive for 350 meters on Hard to unlock the Grenade Launcher",
     medal("achievement10Min"), -1, -1, 35000.0f, -1, -1, false, 8},
    {8, "Better Watch Out", "Play as Benny to unlock the Candy Cane", medal("achievementCandyCane"),
     -1, -1, -1.0f, -1, -1, false, 7},
}};

#pragma once

class PlayableBase;

// Makes the characters by ally id: as the one the player plays, or as an escort beside Tom.
class AllyFactory {
public:
    // 0: Tom; 1..10: that ally's body with its own arm; anything else: none.
    static PlayableBase* getPlayableFromId(int id);
    // 0: Tom; 1..10: that ally as an escort; anything else (-1: none hired): none.
    static PlayableBase* getSupportFromId(int id);
    // The escorts chosen in the ally store, or none.
    static PlayableBase* getSelectedHeavyAlly();
    static PlayableBase* getSelectedLightAlly();
    // The weapon the player's character holds: in survival the played ally's own, or the
    // chosen weapon for Tom; in the career Tom's chosen weapon.
    static int getWeaponIdToPlayWith();
};

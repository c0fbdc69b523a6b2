/*
 * Turns ally ids into character objects and picks the weapon to play with. Two parallel switches
 * map the same ids, one to playable bodies and one to escorts. The selected-ally getters read the
 * ids kept in GameState and go through the escort switch, with id 0 filtered out first. Callers
 * must expect null for an empty slot or an unknown id.
 */
#include "allies/AllyFactory.h"

#include "allies/AllyData.h"
#include "allies/boomBear/BoomBearSupport.h"
#include "allies/grusha/GrushaSupport.h"
#include "allies/hugbot/HugbotSupport.h"
#include "allies/jen/JenSupport.h"
#include "allies/lumberjack/LumberjackSupport.h"
#include "allies/mrsJohnson/MrsJohnsonSupport.h"
#include "allies/psychic/PsychicSupport.h"
#include "allies/renegade/RenegadeSupport.h"
#include "allies/sniper/SniperSupport.h"
#include "allies/soldier/SoldierSupport.h"
#include "player/TomObject.h"
#include "state/GameState.h"

PlayableBase* AllyFactory::getPlayableFromId(int id) {
    switch (id) {
    case 0:
        return TomObject::create();
    case RenegadePlayable::ALLY_ID:
        return RenegadePlayable::create();
    case SniperPlayable::ALLY_ID:
        return SniperPlayable::create();
    case GrushaPlayable::ALLY_ID:
        return GrushaPlayable::create();
    case BoomBearPlayable::ALLY_ID:
        return BoomBearPlayable::create();
    case LumberjackPlayable::ALLY_ID:
        return LumberjackPlayable::create();
    case JenPlayable::ALLY_ID:
        return JenPlayable::create();
    case HugbotPlayable::ALLY_ID:
        return HugbotPlayable::create();
    case PsychicPlayable::ALLY_ID:
        return PsychicPlayable::create();
    case SoldierPlayable::ALLY_ID:
        return SoldierPlayable::create();
    case MrsJohnsonPlayable::ALLY_ID:
        return MrsJohnsonPlayable::create();
    default:
        return nullptr;
    }
}

// Cases reuse the Playable classes' ALLY_ID, so both switches agree on the numbering; a new ally
// needs a case in each, or it comes back null here.
PlayableBase* AllyFactory::getSupportFromId(int id) {
    switch (id) {
    case 0:
        return TomObject::create();
    case RenegadePlayable::ALLY_ID:
        return RenegadeSupport::create();
    case SniperPlayable::ALLY_ID:
        return SniperSupport::create();
    case GrushaPlayable::ALLY_ID:
        return GrushaSupport::create();
    case BoomBearPlayable::ALLY_ID:
        return BoomBearSupport::create();
    case LumberjackPlayable::ALLY_ID:
        return LumberjackSupport::create();
    case JenPlayable::ALLY_ID:
        return JenSupport::create();
    case HugbotPlayable::ALLY_ID:
        return HugbotSupport::create();
    case PsychicPlayable::ALLY_ID:
        return PsychicSupport::create();
    case SoldierPlayable::ALLY_ID:
        return SoldierSupport::create();
    case MrsJohnsonPlayable::ALLY_ID:
        return MrsJohnsonSupport::create();
    default:
        return nullptr;
    }
}

namespace {

// Tom leads every wave; a save naming him as an escort would put a second player's character
// on the street, so that slot stays empty.
PlayableBase* escortFromSlot(int id) {
    // An id of -1 passes this test and becomes null in the switch's default.
    return id == 0 ? nullptr : AllyFactory::getSupportFromId(id);
}

} // namespace

PlayableBase* AllyFactory::getSelectedHeavyAlly() {
    return escortFromSlot(GameState::getInstance()->selectedAllyHeavy);
}

PlayableBase* AllyFactory::getSelectedLightAlly() {
    return escortFromSlot(GameState::getInstance()->selectedAllyLight);
}

// Any mode other than career takes the survival path below.
int AllyFactory::getWeaponIdToPlayWith() {
    GameState* game = GameState::getInstance();
    if (game->gameMode == GameState::MODE_CAREER) return game->tomSelectedWeaponId;
    int character = game->survivalCharacterId;
    // Tom's row holds weapon 0, so he must skip the table or his chosen weapon would be ignored.
    // The range check comes before the indexing: id 6 gives weapon 11, while 11 or -1 falls
    // through to the survival choice.
    if (character != 0 && AllyData::isAllyId(character))
        return AllyData::allyData[character].weaponId;
    return game->survivalSelectedWeaponId;
}

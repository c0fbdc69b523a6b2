/*
 * Maps a weapon id to a newly created arm. The caller still has to attach it and set it up; the
 * Dual Uzi's right pistol is not built here but by the left arm in postConstruct.
 */
#include "player/WeaponArmFactory.h"

#include "player/TomAssaultRifleArm.h"
#include "player/TomChristmasCaneArm.h"
#include "player/TomGrenadeLauncherArm.h"
#include "player/TomLaserRifleArm.h"
#include "player/TomPistolArm.h"
#include "player/TomShotgunArm.h"
#include "player/TomSniperArm.h"
#include "player/TomSpazArm.h"
#include "player/TomUziLeftArm.h"

TomArmObject* WeaponArmFactory::createFromWeaponId(int id) {
    switch (id) {
    case 1:
        return TomUziLeftArm::create();
    case 2:
        return TomShotgunArm::create();
    case 3:
        return TomAssaultRifleArm::create();
    case 4:
        return TomSpazArm::create();
    case 5:
        return TomSniperArm::create();
    case 6:
        return TomLaserRifleArm::create();
    case 7:
        return TomChristmasCaneArm::create();
    case 8:
        return TomGrenadeLauncherArm::create();
    // Id 0 lands here too, along with negative ids and those from 9 up.
    default:
        return TomPistolArm::create();
    }
}

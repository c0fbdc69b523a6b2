#include "app/FightPilot.h"

#include "app/BotFinger.h"
#include "enemies/BossEnemy.h"
#include "enemies/EnemyBullet.h"
#include "enemies/LevelEnemy.h"
#include "enemies/boss5/Boss5Enemy.h"
#include "framework/GameArea.h"
#include "framework/GameSprite.h"
#include "framework/VisualConstants.h"
#include "player/PlayableBase.h"
#include "player/TomArmObject.h"
#include "player/TomLaserRifleArm.h"
#include "player/WeaponData.h"
#include "state/GameState.h"

#include "engine/Director.h"

#include <algorithm>
#include <cmath>

namespace {

// The middle of the part of an object's collision box that shows on screen: a player aims at
// what they see of a boss that reaches off the edge.
engine::Vec2 visibleCentre(const GameObject* object) {
    const GameSprite* sprite = object->getGameSprite();
    const engine::Rect& box = sprite->getCollisionBox();
    engine::Vec2 low = sprite->convertToWorldSpace(box.origin);
    float right = std::min(low.x + box.size.width, VisualConstants::gameWidth - 1);
    return {(low.x + right) / 2, low.y + box.size.height / 2};
}

bool isBoss(const Enemy* enemy) {
    return dynamic_cast<const BossEnemy*>(enemy) != nullptr ||
           dynamic_cast<const Boss5Enemy*>(enemy) != nullptr;
}

bool onScreen(engine::Vec2 at) {
    return at.x >= 0 && at.x < VisualConstants::gameWidth;
}

} // namespace

engine::Vec2 FightPilot::screenCentre(const GameObject* object) {
    const GameSprite* sprite = object->getGameSprite();
    const engine::Rect& box = sprite->getCollisionBox();
    return sprite->convertToWorldSpace({box.getMidX(), box.getMidY()});
}

void FightPilot::tick() {
    if (tapWait > 0) --tapWait;
}

int FightPilot::catsNearerThan(float x) const {
    return static_cast<int>(
        std::count_if(catXs.begin(), catXs.begin() + cats, [x](float catX) { return catX < x; }));
}

void FightPilot::consider(const Target& target) {
    engine::Vec2 at = target.at;
    if (target.rank == THROWN && onScreen(at)) thrownSeen = true;
    if (at.x <= muzzle.x - reachBehind || at.x >= VisualConstants::gameWidth || at.y <= floorY)
        return;
    bool better = target.rank < chosen.rank || (target.rank == chosen.rank && at.x < chosen.at.x);
    if (!better) return;
    // A boss is shot where it stands, so the aim stays on one spot; anything else where it and
    // the shot will meet. A throw that no shot can meet any more is left be; a cat is still shot
    // at where it is.
    engine::Vec2 aim = at;
    if (target.rank != BOSS && !meetingPoint(target, aim)) {
        if (target.rank == THROWN) return;
        aim = at;
    }
    chosen = target;
    chosen.aim = aim;
}

void FightPilot::look(PlayableBase& player) {
    watch.beginLook();
    chosen = {nullptr, {}, NONE};
    cats = 0;
    thrownSeen = false;
    risingSeen = false;
    // Nothing below the top of the powerup bar is shot at.
    float visibleHeight = engine::Director::getInstance()->getVisibleSize().height;
    floorY = (visibleHeight - VisualConstants::gameHeight) * 0.5f +
             VisualConstants::powerupBarPosition.y + 2;
    findArm(player);
    int weaponId = GameState::getInstance()->equippedWeaponId;
    bool known = weaponId >= 0 && weaponId < WeaponData::weaponCount;
    bulletSpeed = known ? static_cast<float>(WeaponData::weaponData[weaponId].bulletSpeed) : 0;

    for (Enemy* enemy : GameArea::enemiesInPlay()) {
        bool boss = isBoss(enemy);
        auto* cat = boss ? nullptr : dynamic_cast<LevelEnemy*>(enemy);
        if (cat != nullptr) {
            if (cat->getState() != LevelEnemy::STATE_ALIVE) continue;
            engine::Vec2 at = screenCentre(enemy);
            if (onScreen(at) && cats < maxTargets) catXs[cats++] = at.x;
            watch.see(enemy, at);
            consider({enemy, at, CAT});
            continue;
        }
        if (!enemy->isAlive()) continue;
        engine::Vec2 at = boss ? visibleCentre(enemy) : screenCentre(enemy);
        watch.see(enemy, at);
        // Something still rising is out of reach for now, but it will come: only while it has
        // just begun to rise is there time to reload before it does.
        if (!boss && enemy->getVerticalSpeed() > 0) {
            if (onScreen(at)) {
                risingSeen = true;
                if (watch.age(enemy) > freshRiseFrames) thrownSeen = true;
            }
            continue;
        }
        if (boss) {
            consider({enemy, at, BOSS});
            continue;
        }
        // Still in the hand that throws it: not yet coming at Tom.
        bool held = watch.predict(enemy, 1).x - at.x > -heldSpeed;
        const HeldKind* lesson = held ? lessonFor(typeid(*enemy)) : nullptr;
        // One that cannot be hurt in the hand is watched, the gun ready for the moment it flies.
        bool wait = lesson != nullptr && !lesson->hittable;
        // Thrown from above, it is met first by its lower front corner.
        engine::Size size = enemy->getGameSprite()->getCollisionBox().size;
        engine::Vec2 corner{size.width * nearPartShare, -size.height * nearPartShare};
        consider({enemy, at, THROWN, held ? enemy : nullptr, wait, {}, corner});
    }
    // What a boss fires flies loose in the area; only what will pass low enough to hit Tom is
    // worth a shot.
    GameArea* area = GameArea::getCurrentGameArea();
    if (area == nullptr) return;
    for (engine::Node* child : area->getChildren()) {
        auto* bolt = dynamic_cast<EnemyBullet*>(child);
        if (bolt == nullptr || bolt->getHasHitPlayer()) continue;
        engine::Vec2 at = screenCentre(bolt);
        watch.see(bolt, at);
        engine::Vec2 step = watch.predict(bolt, 1) - at;
        if (step.x >= 0) continue;
        float framesToTom = (at.x - muzzle.x) / -step.x;
        float heightAtTom = at.y + step.y * framesToTom;
        if (heightAtTom >= EnemyBullet::hitHeight) continue;
        consider({bolt, at, THROWN});
    }
    learnFromHeld();
}

const FightPilot::HeldKind* FightPilot::lessonFor(const std::type_info& kind) const {
    for (int i = 0; i < lessonCount; ++i)
        if (*lessons[i].kind == kind) return &lessons[i];
    return nullptr;
}

void FightPilot::learnFromHeld() {
    if (chosen.held == nullptr) return;
    const std::type_info& kind = typeid(*chosen.held);
    if (lessonFor(kind) != nullptr || lessonCount == maxKinds) return;
    if (trialKind == nullptr || *trialKind != kind) {
        trialKind = &kind;
        trialFrames = 0;
    }
    if (chosen.held->isFlashing())
        lessons[lessonCount++] = {&kind, true};
    else if (++trialFrames >= heldTrialFrames)
        lessons[lessonCount++] = {&kind, false};
}

float FightPilot::stepsToReachTom() const {
    engine::Vec2 step = watch.predict(chosen.thing, 1) - chosen.at;
    if (step.x >= 0) return maxLeadSteps;
    return (chosen.at.x - muzzle.x) / -step.x;
}

bool FightPilot::meetingPoint(const Target& target, engine::Vec2& point) const {
    if (bulletSpeed <= 0) return true;
    for (int steps = 1; steps <= maxLeadSteps; ++steps) {
        engine::Vec2 at = watch.predict(target.thing, static_cast<float>(steps)) + target.nearPart;
        // Nothing falls through the street: a throw is met no lower than where it lands.
        at.y = std::max(at.y, floorY + 2);
        engine::Vec2 gap = at - muzzle;
        // Past the muzzle it can no longer be met; steeper than the arm turns it cannot be aimed
        // at.
        if (gap.x < frontMargin) return false;
        if (std::fabs(gap.y) > gap.x * turnLimit()) continue;
        // The shot makes its first move in the frame it is fired.
        if (std::hypot(gap.x, gap.y) <= bulletSpeed * static_cast<float>(steps + 1)) {
            point = at;
            return true;
        }
    }
    return false;
}

void FightPilot::findArm(PlayableBase& player) {
    int equipped = GameState::getInstance()->equippedWeaponId;
    TomArmObject* found = nullptr;
    // The Dual Uzi's second hand is an arm too; the one of the weapon in hand leads.
    for (engine::Node* child : player.getChildren()) {
        auto* arm = dynamic_cast<TomArmObject*>(child);
        if (arm == nullptr) continue;
        if (found == nullptr || arm->getWeaponId() == equipped) found = arm;
    }
    if (found == nullptr) {
        pivot = muzzle = armCentre = screenCentre(&player);
        armRotation = 0;
        muzzleOffset = {};
        return;
    }
    int id = found->getWeaponId();
    muzzleOffset = id >= 0 && id < WeaponData::weaponCount ? WeaponData::weaponData[id].muzzleOffset
                                                           : engine::Vec2{};
    pivot = found->getReferencePoint();
    armRotation = found->getRotation();
    armCentre = found->getParent()->convertToWorldSpace(found->getPosition());
    muzzle = found->convertToWorldSpace(muzzleOffset);
}

engine::Vec2 FightPilot::aroundArm(engine::Vec2 point, float degrees) const {
    // The arm turns clockwise for positive degrees.
    float a = -degrees * static_cast<float>(M_PI) / 180;
    engine::Vec2 d = point - armCentre;
    return armCentre + engine::Vec2{std::cos(a) * d.x - std::sin(a) * d.y,
                                    std::sin(a) * d.x + std::cos(a) * d.y};
}

engine::Vec2 FightPilot::touchFor(engine::Vec2 point, bool held) const {
    // The arm faces the finger from its reference point, the finger taken at the muzzle's offset
    // and a little below; the shot leaves the muzzle, which swings with the arm, along the arm.
    // So the heading is found from where the muzzle will be once turned, a few times over, and
    // the finger put on the line the arm then faces along.
    engine::Vec2 heading{1, 0};
    float turn = 0;
    for (int pass = 0; pass < aimPasses; ++pass) {
        engine::Vec2 way = point - aroundArm(muzzle, turn);
        // Never behind the muzzle, never steeper than the arm turns.
        way.x = std::max(way.x, frontMargin);
        way.y = std::clamp(way.y, -turnLimit() * way.x, turnLimit() * way.x);
        heading = way / std::hypot(way.x, way.y);
        turn = -std::atan2(heading.y, heading.x) * 180 / static_cast<float>(M_PI) - armRotation;
    }
    // A held touch is faced again every frame from the turned arm; a new one from the arm as it is.
    engine::Vec2 from =
        held ? aroundArm(pivot, turn) - muzzleOffset - engine::Vec2{0, TomArmObject::aimDrop}
             : pivot - muzzleOffset - engine::Vec2{0, TomArmObject::aimDrop};
    float reach = std::max(std::hypot(point.x - from.x, point.y - from.y), minReach);
    // A low shot's finger stays above the powerup bar, where it still aims: nearer along the line.
    if (heading.y < 0) reach = std::min(reach, (from.y - floorY - barClearance) / -heading.y);
    return from + heading * reach;
}

float FightPilot::turnLimit() {
    return std::tan(TomArmObject::maxRotation * static_cast<float>(M_PI) / 180);
}

int FightPilot::holdFrames(int weaponId) {
    if (weaponId == TomLaserRifleArm::WEAPON_ID) return fullChargeFrames;
    return 1;
}

bool FightPilot::shoot(BotFinger& finger, int weaponId) {
    if (weaponId < 0 || weaponId >= WeaponData::weaponCount) return false;
    const WeaponData& weapon = WeaponData::weaponData[weaponId];
    if (chosen.rank == NONE) {
        finger.release();
        return false;
    }
    engine::Vec2 aim = touchFor(chosen.aim, weapon.fireWhileHeld);
    // With a throw on its way up, the last rounds of the clip are kept for it.
    const GameState* state = GameState::getInstance();
    bool closing = chosen.rank == CAT && chosen.at.x < muzzle.x + strikeRange;
    bool keepRounds = risingSeen && chosen.rank != THROWN && !closing &&
                      weapon.bulletsPerClip >= 1 && weaponId < GameState::weaponSlots &&
                      state->weaponAmmoInClip[weaponId] <= roundsForThrow;
    if (chosen.wait || keepRounds) {
        finger.release();
        return true;
    }
    if (weapon.fireWhileHeld) {
        finger.hold(aim);
        return true;
    }
    if (weapon.fireOnTouchRelease) {
        bool urgent = chosen.rank == THROWN && stepsToReachTom() < urgentSteps;
        // Shots follow one another at a thumb's pace.
        if (!finger.isDown() && tapWait > 0) return true;
        bool charged = finger.isDown() && finger.framesDown() >= holdFrames(weaponId);
        finger.hold(aim);
        if (urgent || charged) {
            finger.release();
            tapWait = tapInterval;
        }
        return true;
    }
    if (tapWait > 0) return true;
    finger.tap(aim);
    tapWait = tapInterval;
    return true;
}

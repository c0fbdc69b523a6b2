#include "harness/FightPilot.h"

#include "enemies/BossEnemy.h"
#include "enemies/EnemyBullet.h"
#include "enemies/LevelEnemy.h"
#include "enemies/boss4/Boss4Enemy.h"
#include "enemies/boss5/Boss5Enemy.h"
#include "framework/GameArea.h"
#include "framework/GameSprite.h"
#include "framework/VisualConstants.h"
#include "harness/BotFinger.h"
#include "player/Bullet.h"
#include "player/PlayableBase.h"
#include "player/TomArmObject.h"
#include "player/TomLaserRifleArm.h"
#include "player/WeaponData.h"
#include "state/GameState.h"

#include "engine/Director.h"

#include <algorithm>
#include <cmath>
#include <limits>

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
    if (sinceVolley < volleyInterval) ++sinceVolley;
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
    sweeping = weaponId == TomLaserRifleArm::WEAPON_ID;
    bolts.clear();
    catRow.clear();
    burstIn = -1;

    for (Enemy* enemy : GameArea::enemiesInPlay()) {
        bool boss = isBoss(enemy);
        auto* cat = boss ? nullptr : dynamic_cast<LevelEnemy*>(enemy);
        if (cat != nullptr) {
            if (cat->getState() != LevelEnemy::STATE_ALIVE) continue;
            engine::Vec2 at = screenCentre(enemy);
            if (onScreen(at) && cats < maxTargets) catXs[cats++] = at.x;
            watch.see(enemy, at);
            if (sweeping && onScreen(at)) {
                const engine::Rect& box = enemy->getGameSprite()->getCollisionBox();
                engine::Vec2 corner = enemy->getGameSprite()->convertToWorldSpace(box.origin);
                catRow.addTarget({corner, box.size, watch.predict(enemy, 1) - at},
                                 BeamSweep::lookAhead, at.x - muzzle.x);
            }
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
            int in = framesToBurst(enemy);
            if (in >= 0) burstIn = in;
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
    // What a boss fires flies loose in the area.
    GameArea* area = GameArea::getCurrentGameArea();
    if (area == nullptr) return;
    for (engine::Node* child : area->getChildren())
        if (auto* bolt = dynamic_cast<EnemyBullet*>(child);
            bolt != nullptr && !bolt->getHasHitPlayer())
            lookAtBolt(bolt);
    if (sweeping)
        for (Bullet* shot : GameArea::bulletsInPlay())
            lookAtShot(shot, shot->isPenetrating());
    bolts.settle();
    catRow.settle();
    learnFromHeld();
}

void FightPilot::lookAtBolt(GameObject* bolt) {
    engine::Vec2 at = screenCentre(bolt);
    watch.see(bolt, at);
    // A bolt's box fits it only from its first move on; where it is and how fast it goes are read
    // from then.
    int age = watch.age(bolt);
    if (age < 2) return;
    if (age >= 3) {
        engine::Vec2 step = watch.predict(bolt, 1) - at;
        boltPace = std::hypot(step.x, step.y);
    }
    if (boltPace <= 0) return;
    // It flies the way it points.
    float radians = -bolt->getRotation() * static_cast<float>(M_PI) / 180;
    engine::Vec2 step = engine::Vec2{std::cos(radians), std::sin(radians)} * boltPace;
    if (step.x >= 0) return;
    const GameSprite* sprite = bolt->getGameSprite();
    const engine::Rect& box = sprite->getCollisionBox();
    engine::Vec2 corner = sprite->convertToWorldSpace(box.origin);
    // Only what will pass low enough to hit Tom is worth a shot; it hits once all of it is past
    // his column.
    float column = VisualConstants::tomPosition.x + EnemyBullet::hitReach;
    float framesToTom = std::max(0.0f, (corner.x + box.size.width - column) / -step.x);
    float heightAtTom = at.y + step.y * framesToTom;
    if (heightAtTom >= EnemyBullet::hitHeight) return;
    if (sweeping)
        bolts.addTarget({corner, box.size, step}, framesToTom, framesToTom);
    else
        consider({bolt, at, THROWN});
}

void FightPilot::lookAtShot(GameObject* shot, bool penetrating) {
    const GameSprite* sprite = shot->getGameSprite();
    const engine::Rect& box = sprite->getCollisionBox();
    engine::Vec2 corner = sprite->convertToWorldSpace(box.origin);
    watch.see(shot, corner);
    if (watch.age(shot) < 2) return;
    bolts.addShot({corner, box.size, watch.predict(shot, 1) - corner}, penetrating);
}

int FightPilot::framesToBurst(const Enemy* boss) {
    if (dynamic_cast<const Boss4Enemy*>(boss) == nullptr) return -1;
    const GameSprite* sprite = boss->getGameSprite();
    // Standing shows the first frame of the charge alone; charging runs through all of them.
    int frames = Boss4Enemy::laserChargeAnimation.frameCount;
    int fps = sprite->getFps();
    if (sprite->getNumberOfFrames() != frames || fps <= 0) return -1;
    double stepsPerSecond = 1 / engine::Director::getInstance()->getAnimationInterval();
    return static_cast<int>((frames - sprite->getFrameIndex()) * stepsPerSecond / fps);
}

engine::Size FightPilot::beamAfter(int framesHeld) {
    using Laser = TomLaserRifleArm;
    float power = Laser::baseBulletPower + Laser::powerStep * static_cast<float>(framesHeld);
    // A charge that reaches the threshold jumps to the full one.
    if (power >= Laser::maxChargeThreshold) power = Laser::maxBulletPower;
    engine::Vec2 scale = Laser::beamScale(power);
    return {beamFrame.width * scale.x, beamFrame.height * scale.y};
}

bool FightPilot::pickSweep(const BeamSweep& sweep, int framesHeld, float mustReach,
                           engine::Vec2& touch, int& hits, float& firstToTom) const {
    engine::Size beam = beamAfter(framesHeld);
    int limit = static_cast<int>(TomArmObject::maxRotation);
    // The headings that take out the most, the one that reaches the soonest bolt first; of a run
    // of equal headings the middle one, which a small error in aim still keeps inside.
    int best = 0;
    float bestFirst = std::numeric_limits<float>::infinity();
    int runStart = 0;
    int runEnd = 0;
    bool inRun = false;
    for (int rotation = -limit; rotation <= limit; ++rotation) {
        float radians = -static_cast<float>(rotation) * static_cast<float>(M_PI) / 180;
        engine::Vec2 heading{std::cos(radians), std::sin(radians)};
        engine::Vec2 from = aroundArm(muzzle, static_cast<float>(rotation) - armRotation);
        float first = 0;
        int count =
            sweep.sweep({{from.x, from.y - beam.height / 2}, beam, heading * bulletSpeed}, first);
        if (first > mustReach) count = 0;
        bool better = count > best || (count == best && count > 0 && first < bestFirst);
        bool same = count == best && count > 0 && first == bestFirst;
        if (better) {
            best = count;
            bestFirst = first;
            runStart = runEnd = rotation;
            inRun = true;
        } else if (same && inRun && runEnd == rotation - 1) {
            runEnd = rotation;
        } else {
            inRun = false;
        }
    }
    if (best == 0) return false;
    float rotation = static_cast<float>(runStart + runEnd) / 2;
    float radians = -rotation * static_cast<float>(M_PI) / 180;
    engine::Vec2 from = aroundArm(muzzle, rotation - armRotation);
    touch = touchFor(from + engine::Vec2{std::cos(radians), std::sin(radians)} * minReach, true);
    hits = best;
    firstToTom = bestFirst;
    return true;
}

const FightPilot::HeldKind* FightPilot::lessonFor(const std::type_info& kind) const {
    for (int i = 0; i < lessonCount; ++i)
        if (*lessons[i].kind == kind) return &lessons[i];
    return nullptr;
}

void FightPilot::forgetDoubts() {
    auto doubtful = std::remove_if(lessons.begin(), lessons.begin() + lessonCount,
                                   [](const HeldKind& lesson) { return !lesson.hittable; });
    lessonCount = static_cast<int>(doubtful - lessons.begin());
    trialKind = nullptr;
    trialFrames = 0;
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

bool FightPilot::shootOnRelease(BotFinger& finger, int weaponId, engine::Vec2 aim) {
    int held = finger.isDown() ? finger.framesDown() : 0;
    if (bolts.openTargets() > 0) {
        engine::Vec2 touch;
        int hits = 0;
        float first = 0;
        if (!pickSweep(bolts, held, std::numeric_limits<float>::infinity(), touch, hits, first))
            touch = aim;
        // The finger comes down again at once after a beam, and lets go no faster than a thumb.
        if (!finger.isDown() || sinceVolley < volleyInterval || hits == 0) {
            finger.hold(touch);
            return true;
        }
        bool enough = hits >= std::min(volleyGoal, bolts.openTargets());
        if (enough || first <= volleyUrgentFrames) {
            finger.release(touch);
            sinceVolley = 0;
            tapWait = 0;
        } else {
            finger.hold(touch);
        }
        return true;
    }
    // Shots follow one another at a thumb's pace.
    if (!finger.isDown() && tapWait > 0) return true;
    bool charged = held >= holdFrames(weaponId);
    // With a burst on its way the charge is kept for it; only a full one goes at the boss, and
    // only while there is time to charge again.
    if (burstIn >= 0 && sweeping && (!charged || burstIn < fullChargeFrames)) {
        finger.hold(aim);
        return true;
    }
    bool urgent = chosen.rank == THROWN && stepsToReachTom() < urgentSteps;
    // A beam that goes through the nearest cat is sent along the row of cats behind it.
    if (sweeping && chosen.rank == CAT) {
        engine::Vec2 touch;
        int hits = 0;
        float first = 0;
        if (pickSweep(catRow, held, chosen.at.x - muzzle.x + 1, touch, hits, first) &&
            hits >= rowGoal)
            aim = touch;
    }
    finger.hold(aim);
    if (urgent || charged) {
        finger.release();
        tapWait = tapInterval;
    }
    return true;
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
    if (weapon.fireOnTouchRelease) return shootOnRelease(finger, weaponId, aim);
    if (tapWait > 0) return true;
    finger.tap(aim);
    tapWait = tapInterval;
    return true;
}

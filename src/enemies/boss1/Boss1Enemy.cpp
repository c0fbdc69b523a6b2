/*
 * Runs the zone 1 boss fight as a state machine. Each step runState() acts on position and timers,
 * takeHits() applies the bullets, and die() follows once the shared bossHealth is below 1;
 * animationEnd() makes the moves that wait for an animation to finish. A car passes from the tower
 * to heldCar in pickUp(), is lifted, and is then thrown or lost. stateTimer runs in every state
 * and is zeroed only at chosen points, while spawnTimer brings in cats during the vulnerable
 * states.
 */
#include "enemies/boss1/Boss1Enemy.h"

#include "enemies/EnemyType.h"
#include "enemies/LevelEnemy.h"
#include "enemies/boss1/Boss1.h"
#include "enemies/boss1/CarThrowable.h"
#include "enemies/boss1/CarTower.h"
#include "enemies/boss1/DeathCar.h"
#include "framework/GameArea.h"
#include "framework/GameSprite.h"
#include "framework/VisualConstants.h"
#include "level/EnemyPositionConstants.h"
#include "level/Level.h"
#include "player/Bullet.h"
#include "state/Audio.h"
#include "state/GameState.h"

#include <algorithm>
#include <cmath>

namespace {
using VC = VisualConstants;
// Where it stops, from the right edge.
constexpr float standFromRight = 100;
constexpr float approachSpeed = 0.5f;
constexpr float transformedPause = 1;
constexpr float idleTime = 4;
constexpr float holdTime = 2;
constexpr float dyingTime = 3;
constexpr float endDelay = 2.5f;
constexpr float catInterval = 1;
constexpr int releaseFrame = 1;
// The car in the boss's hands goes in front of it from this pickup frame on.
constexpr int carInFrontFrame = 11;
constexpr float deathCarDropHeight = 320;
constexpr float deathCarSpeed = -9;
constexpr int deathCarZOrder = 10000;
constexpr float crushHeight = 70;
constexpr float restHeight = 10;
constexpr int deathFramesPerSecond = 24;

const std::string musicFile = "music_level1_boss.m4a";
const std::string entryLaugh = "dialogue_boss1_entryLaugh.m4a";
const std::string mutating = "dialogue_boss1_mutating.m4a";
const std::string dieLine = "dialogue_boss1_die.m4a";
const std::string crushSound = "gun_grenadelauncher_explode.m4a";
} // namespace

Boss1Enemy* Boss1Enemy::create() {
    return engine::createAutoreleased<Boss1Enemy>();
}

// Defined here, where CarThrowable is complete: destroying heldCar calls release() on the car, and
// the header only declares the class.
Boss1Enemy::~Boss1Enemy() = default;

const BossLineSet& Boss1Enemy::hurtLines() const {
    return Boss1::hurtLines;
}

void Boss1Enemy::show(const SpriteData& look, engine::Vec2 origin) {
    GameSprite* sprite = getGameSprite();
    sprite->setSprite(look);
    sprite->setOrigin(origin);
}

void Boss1Enemy::postConstruct() {
    Enemy::postConstruct();
    show(Boss1::smallAnimation, smallOffset);
    setBossHealth(fullHealth);
    state = STATE_APPROACHING;
    baseY = getPositionY();
    standX = VC::gameWidth - standFromRight;
    hoverDirection = 1;
    hoverOffset = 0;
    hoverAmplitude = 2;
    hoverStep = 0.25f;
    stateTimer = 0;
    spawnTimer = 0;

    // The tower goes into the boss's own parent, one z-order behind, so the boss must already be
    // placed and added to the area.
    tower = CarTower::create();
    if (tower != nullptr && getParent() != nullptr) {
        tower->setPosition(engine::Vec2(standX, getPositionY()) + Boss1::carTowerOffset);
        getParent()->addChild(tower, getLocalZOrder() - 1);
        tower->postConstruct();
    }
}

void Boss1Enemy::step(float dt) {
    GameSprite* sprite = getGameSprite();
    // The box follows the origin of the current animation: with the throw offset {29, 0} it starts
    // at x 18 + 29 = 47 instead of 18.
    sprite->setCollisionBox({sprite->getOrigin() + collisionBox.origin, collisionBox.size});
    stateTimer += dt;
    runState(dt);
    takeHits();
    // die() moves the state past STATE_THROWING, so this test lets it run once.
    if (state <= STATE_THROWING && GameState::getInstance()->bossHealth < 1) die();
    GameState* game = GameState::getInstance();
    setPosition(getPositionX() + horizontalSpeed - game->scrollSpeed,
                getPositionY() + verticalSpeed);
    if (canBeHurt()) spawnCats(dt);
}

void Boss1Enemy::runState(float) {
    GameState* game = GameState::getInstance();
    GameSprite* sprite = getGameSprite();
    float x = getPositionX();
    switch (state) {
    case STATE_APPROACHING:
        // The scroll stops as the boss comes within 10 of the right edge; from then on it moves by
        // its own speed of 0.5 a step.
        if (x < VC::gameWidth + 10) {
            game->scrollSpeed = 0;
            Audio::playBackground(musicFile);
            horizontalSpeed = -approachSpeed;
            state = STATE_FLOATING_IN;
        }
        break;
    case STATE_FLOATING_IN:
        if (!entryLaughPlayed && x < VC::gameWidth - 20) {
            entryLaughPlayed = true;
            Audio::playDialogue(entryLaugh);
        }
        hoverOffset += hoverDirection * hoverStep;
        // trunc() drops the fraction, so the turn comes at 3, not 2: 2.75 counts as 2 and passes,
        // while 3 exceeds the amplitude. The boss swings between 3 above and 3 below baseY.
        if (std::fabs(std::trunc(hoverOffset)) > hoverAmplitude) hoverDirection = -hoverDirection;
        setPositionY(baseY + hoverOffset);
        if (x < standX) {
            setPositionY(baseY);
            show(Boss1::transitionAnimation, transformOffset);
            horizontalSpeed = 0;
            Audio::playDialogue(mutating);
            state = STATE_TRANSFORMING;
        }
        break;
    case STATE_TRANSFORMED:
        if (stateTimer > transformedPause) {
            stateTimer = 0;
            show(Boss1::tauntAnimation, tauntOffset);
            state = STATE_TAUNTING;
        }
        break;
    case STATE_IDLE:
        // The timer isn't zeroed on entering this state, so the 4 seconds include what came
        // before: they run from the start of a taunt, and after a throw, which begins with the
        // timer at 2, about 2 are left.
        if (stateTimer >= idleTime) {
            stateTimer = 0;
            throwCar();
        }
        break;
    case STATE_PICKING_UP:
        pickUp();
        break;
    case STATE_HOLDING:
        stateTimer = std::min(stateTimer, holdTime);
        if (heldCar && heldCar->getPhase() != CarThrowable::PHASE_LIFTED) {
            // Shot down in its hands.
            heldCar.reset();
            show(Boss1::idleAnimation, idleOffset);
            state = STATE_IDLE;
        } else if (stateTimer >= holdTime && heldCar) {
            show(Boss1::throwAnimation, throwOffset);
            Audio::playDialogue(*Boss1::throwLines.pick());
            state = STATE_THROWING;
        }
        break;
    case STATE_THROWING:
        // A frame can last several steps; letting go of the car here makes the throw happen once.
        if (sprite->getFrameIndex() == releaseFrame && heldCar) {
            if (heldCar->getPhase() == CarThrowable::PHASE_LIFTED) heldCar->doThrow();
            heldCar.reset();
        }
        break;
    case STATE_DYING:
        if (stateTimer > dyingTime && getParent() != nullptr) {
            deathCar = DeathCar::create();
            if (deathCar != nullptr) {
                deathCar->setPosition(getPosition() + engine::Vec2(0, deathCarDropHeight));
                getParent()->addChild(deathCar, deathCarZOrder);
                deathCar->postConstruct();
                deathCar->setFallSpeed(deathCarSpeed);
            }
            heldCar.reset();
            state = STATE_CRUSHED;
        }
        break;
    case STATE_CRUSHED:
        // With no falling car this passes at once, so the ending still runs through to endLevel().
        if (deathCar == nullptr || deathCar->getPositionY() <= getPositionY() + crushHeight) {
            show(Boss1::deathAnimation, deathOffset);
            sprite->setFps(deathFramesPerSecond);
            stateTimer = 0;
            Audio::playExplosion(crushSound);
            state = STATE_DEAD;
        }
        break;
    case STATE_DEAD:
        if (stateTimer >= endDelay) {
            // Leaving STATE_DEAD makes endLevel() run once.
            state = STATE_ENDED;
            Level::endLevel();
        } else if (deathCar != nullptr && deathCar->getPositionY() <= getPositionY() + restHeight) {
            deathCar->setPositionY(getPositionY() + restHeight);
            deathCar->setFallSpeed(0);
        }
        break;
    default:
        break;
    }
}

void Boss1Enemy::animationEnd() {
    GameSprite* sprite = getGameSprite();
    switch (state) {
    case STATE_TRANSFORMING:
        show(Boss1::idleAnimation, idleOffset);
        // The world's scroll is 0 by now, and this flag gives living cats their own pace.
        GameState::getInstance()->bossActive = true;
        stateTimer = 0;
        state = STATE_TRANSFORMED;
        if (tower != nullptr) tower->activate();
        break;
    case STATE_TAUNTING:
    case STATE_THROWING:
        show(Boss1::idleAnimation, idleOffset);
        state = STATE_IDLE;
        break;
    case STATE_PICKING_UP:
        // Freezes the last pickup frame, with the car overhead. doLift() comes before
        // STATE_HOLDING, which takes a car outside the lifted phase as lost.
        sprite->setFps(0);
        stateTimer = 0;
        if (heldCar) heldCar->doLift();
        state = STATE_HOLDING;
        break;
    case STATE_DEAD:
        sprite->setFps(0);
        break;
    default:
        break;
    }
}

void Boss1Enemy::pickUp() {
    int frame = getGameSprite()->getFrameIndex();
    bool newFrame = frame != lastFrameIndex;
    lastFrameIndex = frame;
    // The tower is asked only on the step that first shows frame 6, so a pickup takes at most one
    // car however long the frame lasts.
    if (newFrame && frame == Boss1::firstCarFrame && !heldCar && tower != nullptr) {
        GameArea* area = GameArea::getCurrentGameArea();
        CarThrowable* car = area != nullptr ? tower->getNextCar() : nullptr;
        if (car != nullptr) {
            area->addChild(car, getLocalZOrder());
            car->setOwner(this);
            heldCar.reset(car);
        }
    }
    if (!heldCar || frame < Boss1::firstCarFrame) return;
    // Frame 8 gives slot 2, the offset {6, 9}.
    size_t slot = static_cast<size_t>(frame - Boss1::firstCarFrame);
    if (slot >= Boss1::carPickupOffsets.size()) return;
    heldCar->setPosition(getPosition() + Boss1::carPickupOffsets[slot]);
    int z = frame < carInFrontFrame ? getLocalZOrder() - 1 : getLocalZOrder() + 1;
    if (heldCar->getParent() != nullptr) heldCar->getParent()->reorderChild(heldCar.get(), z);
}

// carsToThrow starts at 0, so the first call taunts and draws a number from 0 to 3. A draw of 2
// means two pickups and then a taunt with a new draw; after a 0 the next call taunts again.
void Boss1Enemy::throwCar() {
    if (carsThrown < carsToThrow) {
        show(Boss1::pickupAnimation, pickupOffset);
        lastFrameIndex = 0;
        state = STATE_PICKING_UP;
        carsThrown += 1;
        return;
    }
    show(Boss1::tauntAnimation, tauntOffset);
    Audio::playDialogue(*Boss1::laughLines.pick());
    state = STATE_TAUNTING;
    carsToThrow = static_cast<int>(lrand48() % 4);
    carsThrown = 0;
}

void Boss1Enemy::takeHits() {
    // Bullets make their impact in every state, but they take health only from STATE_IDLE to
    // STATE_THROWING.
    bool hurt = canBeHurt();
    hits.forEachHit(this, [this, hurt](Bullet& bullet) {
        if (hurt) dealDamage(bullet.getStrength());
        bullet.impact(this);
    });
}

void Boss1Enemy::die() {
    Audio::playDialogue(dieLine);
    state = STATE_DYING;
    stateTimer = 0;
    show(Boss1::throwAnimation, throwOffset);
    getGameSprite()->setFps(0);
    if (tower != nullptr) tower->explode();
    // The list is separate from the area's own children, so changes to those don't disturb the
    // loop. Cats already exploding are skipped, because setState() would restart the blast and
    // could drop a second crate.
    for (Enemy* enemy : GameArea::getCurrentEnemies()) {
        auto* cat = dynamic_cast<LevelEnemy*>(enemy);
        if (cat != nullptr && cat->getState() != LevelEnemy::STATE_EXPLODING)
            cat->setState(LevelEnemy::STATE_EXPLODING);
    }
}

void Boss1Enemy::spawnCats(float dt) {
    using P = EnemyPositionConstants;
    spawnTimer += dt;
    if (spawnTimer < catInterval) return;
    spawnTimer = 0;
    float kind = random01();
    // A draw of 0.2 gives a fast cat, 0.45 a strong one and 0.8 a normal one.
    int type = kind <= 0.3f   ? EnemyType::STANDARD_FAST
               : kind <= 0.6f ? EnemyType::STANDARD_STRONG
                              : EnemyType::STANDARD_NORMAL;
    float y = P::POS_LOW + random01() * (P::POS_MID - P::POS_LOW);
    bringInCat(type, {VC::gameWidth, y});
}

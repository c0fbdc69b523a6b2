/*
 * Runs the van fight as a state machine that step advances before it handles bullets, death,
 * movement and looks. The van approaches, chases, then cycles through waiting, thug out, throwing
 * and thug back until bossHealth runs out. The thug's sprite animation paces the throwing: its
 * frames place and release the bag, and its wrap-around calls animationEnd, which counts the
 * throws. Scroll speed, Tom's walk speed and the boss's health live in GameState, so the chase
 * steers the whole scene through them.
 */
#include "enemies/boss2/Boss2Enemy.h"

#include "enemies/EnemyType.h"
#include "enemies/Explosions.h"
#include "enemies/boss2/Boss2.h"
#include "enemies/boss2/Boss2Doors.h"
#include "enemies/boss2/CashThrowable.h"
#include "enemies/boss2/ChaseCar.h"
#include "framework/GameSprite.h"
#include "framework/VisualConstants.h"
#include "level/EnemyPositionConstants.h"
#include "player/Bullet.h"
#include "state/Audio.h"
#include "state/GameState.h"

#include <cstdlib>

namespace {
using VC = VisualConstants;
// Where it parks, from the right edge.
constexpr float parkFromRight = 100;
constexpr float topChaseSpeed = 10;
constexpr float chaseAcceleration = 0.1f;
// How far Tom may fall behind, and how close the chase car must bring him back.
constexpr float maxFallBehind = -100;
constexpr float caughtUp = -7;
constexpr float fallBehindStep = 0.1f;
constexpr float catchUpSpeed = 0.3f;
constexpr engine::Vec2 chaseCarStart{-100, VC::powerupBarPosition.y};
constexpr int chaseCarZOrder = 2500;
constexpr int vanZOrder = 2800;
constexpr int bagZOrder = 3000;
// Bags wait out of sight until the thug takes one.
constexpr engine::Vec2 bagParking{1000, 1000};
constexpr int maxExtraThrows = 5;
constexpr int releaseFrame = 5;
constexpr float waitTime = 2;
constexpr float endDelay = 2;
constexpr float catInterval = 1.5f;
constexpr int explosionsZOrder = 4000;
constexpr engine::Color3B hitColor{255, 0, 0};
constexpr engine::Color3B normalColor{255, 255, 255};

const std::string musicFile = "music_level2_boss.m4a";
const std::string deathLine = "dialogue_boss2_death.m4a";
const char* const shellLooks[] = {"boss2VehicleOutside", "boss2VehicleDamage1Outside",
                                  "boss2VehicleDamage2Outside"};
} // namespace

Boss2Enemy* Boss2Enemy::create() {
    return engine::createAutoreleased<Boss2Enemy>();
}

Boss2Enemy::~Boss2Enemy() = default;

const BossLineSet& Boss2Enemy::hurtLines() const {
    return Boss2::hurtLines;
}

void Boss2Enemy::postConstruct() {
    Enemy::postConstruct();
    GameSprite* van = getGameSprite();
    van->setSprite(Boss2::vehicleInside);
    setBossHealth(fullHealth);
    state = STATE_APPROACHING;
    startX = getPositionX();
    chaseDistance = 0;
    stateTimer = 0;

    thug = GameSprite::create();
    thug->setSprite(Boss2::idleAnimation);
    thug->setPosition(restPosition);
    // The depths 1, 2 and 3 put the thug between the van's inside and its outer shell, with the
    // door in front of both.
    addChild(thug, 1);
    // The thug's throw drives the fight; the van's own loop does nothing.
    thug->setAnimationFinishedCallbackObject(this);
    van->setAnimationFinishedCallbackObject(nullptr);
    // step adds the bounce to this saved height, never to the current one, so the bounce can't
    // build up.
    thugRestY = thug->getPositionY();

    outside = GameSprite::create();
    outside->setSprite("sprite_boss2", shellLooks[0], 4);
    addChild(outside, 2);

    doors = Boss2Doors::create();
    doors->setPosition(doorsBase);
    addChild(doors, 3);
    doors->postConstruct();

    spawnTimer = 0;
    if (getParent() != nullptr) getParent()->reorderChild(this, vanZOrder);
}

void Boss2Enemy::step(float dt) {
    GameState* game = GameState::getInstance();
    stateTimer += dt;
    runState(dt);
    if (canBeHurt()) {
        hits.forEachHit(this, [this](Bullet& bullet) {
            // The strength is read before impact, so the damage doesn't depend on what impact does
            // to the bullet.
            int strength = bullet.getStrength();
            bullet.impact(this);
            dealDamage(strength);
        });
    }
    // The state test lets this run once. Zeroing stateTimer makes STATE_DEAD count its full two
    // seconds before the wave ends.
    if (state != STATE_DEAD && game->bossHealth < 1) {
        stateTimer = 0;
        thug->setFps(0);
        Audio::playDialogue(deathLine);
        state = STATE_DEAD;
        if (Explosions* blast = Explosions::create()) {
            addChild(blast, explosionsZOrder);
            blast->postConstruct();
        }
    }
    // Only the approach moves the van. From the chase on it keeps its place on screen, however
    // fast the level scrolls.
    if (state == STATE_APPROACHING)
        setPosition(getPositionX() + horizontalSpeed - game->scrollSpeed,
                    getPositionY() + verticalSpeed);

    // The thug rides the van's bounce; the door shakes with it.
    int vanFrame = getGameSprite()->getFrameIndex();
    // Even frames lift the thug by 1, so his height alternates between 11 and 10.
    thug->setPositionY(vanFrame % 2 == 0 ? thugRestY + 1 : thugRestY);
    doors->setPosition(vanFrame == 1 || vanFrame == 3 ? doorsBase - engine::Vec2(0, 1) : doorsBase);
    showDamage();
    if (canBeHurt()) spawnCats(dt);
}

// Does the work of the current state and picks the next one. STATE_THROWING is left through
// animationEnd and a living boss enters STATE_DEAD from step, so neither change is made here.
void Boss2Enemy::runState(float) {
    GameState* game = GameState::getInstance();
    switch (state) {
    case STATE_APPROACHING:
        if (getPositionX() < VC::gameWidth - parkFromRight) {
            // The scroll stops here so that chase can build it up again from zero.
            game->scrollSpeed = 0;
            Audio::playBackground(musicFile);
            game->bossActive = true;
            state = STATE_CHASE;
        }
        break;
    case STATE_CHASE:
        chase();
        break;
    case STATE_WAITING:
        if (stateTimer >= waitTime) {
            stateTimer = 0;
            state = STATE_THUG_OUT;
            doors->open();
        }
        break;
    case STATE_THUG_OUT:
        // At 1 per step the walk from 20 to -10 takes 30 steps; the position is then set exactly,
        // so no rounding is left over.
        if (thug->getPositionX() >= throwPosition.x)
            thug->setPositionX(thug->getPositionX() - thugSpeed);
        if (thug->getPositionX() <= throwPosition.x) {
            thug->setPosition(throwPosition);
            thug->setSprite(Boss2::throwAnimation);
            newBag();
            // Gives 1 to 5 throws on top of the first, so each outing has 2 to 6.
            throwsLeft = static_cast<int>(lrand48() % maxExtraThrows) + 1;
            state = STATE_THROWING;
        }
        break;
    case STATE_THROWING:
        holdBag();
        break;
    case STATE_THUG_BACK:
        if (thug->getPositionX() < restPosition.x)
            thug->setPositionX(thug->getPositionX() + thugSpeed);
        if (thug->getPositionX() >= restPosition.x) {
            thug->setPosition(restPosition);
            thug->setSprite(Boss2::idleAnimation);
            stateTimer = 0;
            state = STATE_WAITING;
        }
        break;
    case STATE_DEAD:
        if (stateTimer >= endDelay) endWaveOnce();
        break;
    default:
        break;
    }
}

// Works in two legs told apart by the sign of playerWalkSpeed: zero or less while Tom falls back,
// positive while he is brought forward. Without that sign the first leg would start again as soon
// as chaseDistance climbed back over -100.
void Boss2Enemy::chase() {
    GameState* game = GameState::getInstance();
    if (game->scrollSpeed <= topChaseSpeed) game->scrollSpeed += chaseAcceleration;
    if (chaseDistance >= maxFallBehind && game->playerWalkSpeed <= 0) {
        // Tom falls behind, faster and faster.
        if (game->scrollSpeed <= topChaseSpeed) {
            game->playerWalkSpeed -= fallBehindStep;
            // Starting from 0, the speed sinks by 0.1 a step, so chaseDistance is -99 after 44
            // steps and -103.5 after 45, which ends this leg.
            chaseDistance += game->playerWalkSpeed;
        }
    } else if (chaseDistance >= caughtUp) {
        game->playerWalkSpeed = 0;
        stateTimer = 0;
        state = STATE_WAITING;
    } else {
        // The pointer is never cleared, so one car serves the whole chase. It moves by
        // playerWalkSpeed and so needs no steering from here.
        if (chaseCar == nullptr && getParent() != nullptr) {
            chaseCar = ChaseCar::create();
            chaseCar->setPosition(chaseCarStart);
            getParent()->addChild(chaseCar, chaseCarZOrder);
            chaseCar->postConstruct();
        }
        game->playerWalkSpeed = catchUpSpeed;
        // From -103.5 it takes 322 steps of 0.3 to reach -7 or more.
        chaseDistance += catchUpSpeed;
    }
}

// Puts a fresh bag into the area, not into the van, so that it can fly on its own once thrown.
// Without a parent there is nowhere to put it, and currentBag stays as it was.
void Boss2Enemy::newBag() {
    CashThrowable* bag = getParent() != nullptr ? CashThrowable::create() : nullptr;
    if (bag == nullptr) return;
    bag->setPosition(bagParking);
    getParent()->addChild(bag, bagZOrder);
    bag->postConstruct();
    // In front of the van, whatever the depth rule of the set-up says.
    getParent()->reorderChild(bag, bagZOrder);
    currentBag.reset(bag);
}

// Ties the bag to the thug's animation frame: made on frame 0, carried on frames 1 to 4, thrown on
// frame 5. A bag lost on the way isn't replaced until frame 0 comes round again.
void Boss2Enemy::holdBag() {
    // A bag shot in the thug's hands is gone.
    if (currentBag && currentBag->getPhase() != CashThrowable::PHASE_HELD) currentBag.reset();
    int frame = thug->getFrameIndex();
    if (frame == 0 && !currentBag) newBag();
    if (!currentBag) return;
    if (frame >= 1 && frame <= static_cast<int>(Boss2::moneyBagOffset.size())) {
        // The thug's place is relative to the van and the bag's to the area, so both positions are
        // added. On frame 1 with the thug at (-10, 10), the bag is at the van's position plus
        // (-11, 42).
        currentBag->setPosition(Boss2::moneyBagOffset[static_cast<size_t>(frame - 1)] +
                                thug->getPosition() + getPosition());
        bagThrown = false;
    } else if (frame == releaseFrame && !bagThrown) {
        bagThrown = true;
        Audio::playDialogue(*Boss2::throwLines.pick());
        currentBag->doThrow();
        // Letting go here leaves the flying bag to itself and makes room for the next one.
        currentBag.reset();
    }
}

void Boss2Enemy::animationEnd() {
    if (state != STATE_THROWING) return;
    // The count is tested before it drops: with throwsLeft at 1, the first wrap passes 1 and
    // returns, the second passes 0 and sends the thug back.
    if (throwsLeft-- > 0) return;
    thug->setSprite(Boss2::idleAnimation);
    stateTimer = 0;
    state = STATE_THUG_BACK;
    doors->close();
    // A bag still waiting in the thug's hands goes back into the van.
    if (currentBag) {
        currentBag->unscheduleUpdate();
        currentBag->removeFromParent();
        currentBag.reset();
    }
}

void Boss2Enemy::showDamage() {
    GameState* game = GameState::getInstance();
    int stage = 0;
    // The worse stage is tested first because its range lies inside the other. With a maximum of
    // 50000, stage 2 starts at 16666 and stage 1 at 33333.
    if (game->bossHealth <= game->bossMaxHealth / 3)
        stage = 2;
    else if (game->bossHealth <= 2 * game->bossMaxHealth / 3)
        stage = 1;
    if (stage == shellDamage) return;
    shellDamage = stage;
    int frame = outside->getFrameIndex();
    outside->setSprite("sprite_boss2", shellLooks[stage], 4);
    // Keeping the frame lets the new shell carry on the old one's loop without a jump.
    outside->setFrameIndex(frame);
}

void Boss2Enemy::tint(const engine::Color3B& color) {
    getGameSprite()->setColor(color);
    // These parts are null until postConstruct has made them.
    if (thug != nullptr) thug->setColor(color);
    if (outside != nullptr) outside->setColor(color);
    if (doors != nullptr) doors->getGameSprite()->setColor(color);
}

void Boss2Enemy::flashOn() {
    tint(hitColor);
    flashing = true;
}

void Boss2Enemy::flashOff() {
    tint(normalColor);
    flashing = false;
    flashTimer = 0;
}

void Boss2Enemy::spawnCats(float dt) {
    using P = EnemyPositionConstants;
    // The timer runs only while the van can be hurt, so the first cat comes 1.5 seconds after the
    // chase ends.
    spawnTimer += dt;
    if (spawnTimer < catInterval) return;
    spawnTimer = 0;
    int type = random01() <= 0.3f ? EnemyType::HOVER_FAST : EnemyType::HOVER_NORMAL;
    float y = P::POS_HOVER_OFFSET + P::POS_LOW + (P::POS_HIGH * random01() - P::POS_LOW);
    bringInCat(type, {VC::gameWidth, y});
}

/*
 * Runs the boss as a state machine split in two: runState makes the changes that depend on time or
 * position, and animationEnd those that wait for an animation to finish. From standing, the boss
 * either charges, fires and stands again, or crouches, leaps off screen, calls cats, leaps back
 * and lands. Each step advances the shared stateTimer, runs the state, takes bullet hits, checks
 * for death and moves the boss last. Speeds are distances per step, while the timers count
 * seconds.
 */
#include "enemies/boss4/Boss4Enemy.h"

#include "enemies/BossDialogueManager.h"
#include "enemies/BossLineSet.h"
#include "enemies/BossWaveCats.h"
#include "enemies/EnemyBullet.h"
#include "enemies/Explosions.h"
#include "framework/GameArea.h"
#include "framework/GameSprite.h"
#include "framework/VisualConstants.h"
#include "player/Bullet.h"
#include "state/Audio.h"
#include "state/GameState.h"

namespace {
using VC = VisualConstants;
constexpr const char* sheet = "sprite_boss4";
// It stops this far in from where its whole body shows.
constexpr float entryInset = 30;
constexpr float laserStartAngle = 160;
constexpr float laserSweepPerFrame = 10;
constexpr float leapSpeedX = 7;
constexpr float leapSpeedY = 4;
// Off screen it calls cats for this long, and comes back after the rest.
constexpr float callingTime = 10;
constexpr float awayTime = 12;
constexpr float catInterval = 0.4f;
constexpr int landingFramesPerSecond = 12;
constexpr float endDelay = 3.5f;
constexpr int explosionsZOrder = 4000;

const std::string musicFile = "music_level4_boss.m4a";
const std::string laughLine = "dialogue_boss4_laugh1.m4a";
const std::string deathLine = "dialogue_boss4_death.m4a";
const std::string laserSound = "gun_laserRifle_fire.m4a";
const BossLineSet hurtSet{"dialogue_boss4_grunt", 3};
const BossLineSet hissLines{"dialogue_boss3_hiss", 2};
const BossLineSet gruntLines{"dialogue_boss3_grunt", 3};
const BossLineSet leapLines{"dialogue_boss3_hurt", 6};
} // namespace

const SpriteData Boss4Enemy::standingAnimation{sheet, "boss4ChargeLaser", 1};
const SpriteData Boss4Enemy::laserChargeAnimation{sheet, "boss4ChargeLaser", 20};
const SpriteData Boss4Enemy::laserFireAnimation{sheet, "boss4Fire", 3};
const SpriteData Boss4Enemy::jumpBackwardAnimation{sheet, "boss4JumpBack", 6};
const SpriteData Boss4Enemy::jumpForwardAnimation{sheet, "boss4JumpForward", 11};
const SpriteData Boss4Enemy::pointingAnimation{sheet, "boss4Pointing", 7};

Boss4Enemy* Boss4Enemy::create() {
    return engine::createAutoreleased<Boss4Enemy>();
}

// Defined here, where Explosions is a complete type, because destroying the Retained member calls
// release on it.
Boss4Enemy::~Boss4Enemy() = default;

const BossLineSet& Boss4Enemy::hurtLines() const {
    return hurtSet;
}

void Boss4Enemy::setStats() {
    BossEnemy::setStats();
    health = fullHealth;
    // This shared value, not the health member, is what step tests to decide that the boss is
    // dead.
    GameState::getInstance()->bossHealth = fullHealth;
}

void Boss4Enemy::postConstruct() {
    Enemy::postConstruct();
    state = STATE_INACTIVE;
    getGameSprite()->setSprite(standingAnimation);
    setBossHealth(fullHealth);
}

void Boss4Enemy::step(float dt) {
    GameState* game = GameState::getInstance();
    getGameSprite()->setCollisionBox(collisionBox);
    stateTimer += dt;
    runState(dt);

    // Read after runState, so a state entered in this very step already counts: on the step it
    // goes off screen to wait, the boss takes no damage. Bullets that reach it are still used up.
    bool hurt = canBeHurt();
    hitBullets.forEachHit(this, [this, hurt](Bullet& bullet) {
        if (hurt) dealDamage(bullet.getStrength());
        bullet.impact(this);
    });
    // The state test lets this run once. Clearing both speeds stops the boss where it is, even in
    // the middle of a leap, and resetting the timer makes endDelay count from the moment of death.
    if (state != STATE_DEAD && game->bossHealth < 1) {
        getGameSprite()->setFps(0);
        horizontalSpeed = 0;
        verticalSpeed = 0;
        if (Explosions* blast = Explosions::create()) {
            addChild(blast, explosionsZOrder);
            blast->postConstruct();
            explosions.reset(blast);
        }
        stateTimer = 0;
        Audio::playDialogue(deathLine);
        state = STATE_DEAD;
    }
    setPosition(getPositionX() - game->scrollSpeed + horizontalSpeed,
                getPositionY() + verticalSpeed);
}

void Boss4Enemy::runState(float dt) {
    GameState* game = GameState::getInstance();
    GameSprite* sprite = getGameSprite();
    BossDialogueManager* voice = BossDialogueManager::getInstance();
    switch (state) {
    case STATE_INACTIVE:
        // Until now only the scroll has carried the boss in. For a sprite 200 wide it stops once x
        // is below gameWidth - 170. The scroll is zeroed before step moves the boss, so the home
        // position saved here is exactly where it stands.
        if (getPositionX() < VC::gameWidth - sprite->getBoundingBox().size.width + entryInset) {
            game->scrollSpeed = 0;
            stateTimer = 0;
            Audio::playBackground(musicFile);
            homePosition = getPosition();
            voice->playDialogue(&laughLine);
            state = STATE_STANDING;
            game->bossActive = true;
        }
        break;
    case STATE_STANDING:
        if (stateTimer >= actionDelay) {
            stateTimer = 0;
            if (random01() <= probabilityOfShootLaser) {
                sprite->setSprite(laserChargeAnimation);
                voice->playDialogue(hissLines.pick());
                state = STATE_CHARGINGLASER;
            } else {
                voice->playDialogue(gruntLines.pick());
                sprite->setSprite(jumpBackwardAnimation);
                state = STATE_JUMPBACK_CROUCH;
            }
        }
        break;
    case STATE_FIRINGLASER:
        // Held at zero for as long as the animation lasts, while one beam leaves on every step;
        // the length of the animation therefore sets the number of beams.
        stateTimer = 0;
        fireLaser();
        break;
    case STATE_JUMPBACK_AIR:
        if (getPositionX() <= VC::gameWidth) {
            verticalSpeed -= gravity;
        } else {
            // The speed at the edge is kept so that the way back can retrace the same arc.
            savedVerticalSpeed = verticalSpeed;
            savedHorizontalSpeed = horizontalSpeed;
            verticalSpeed = 0;
            horizontalSpeed = 0;
            // The first cat comes at once.
            spawnTimer = 2;
            state = STATE_WAITINGFORENEMIES;
        }
        break;
    case STATE_WAITINGFORENEMIES:
        // The timer was last reset when the boss chose to leap, so the 10 and 12 seconds include
        // the crouch and the flight out, not just the time spent off screen.
        if (stateTimer <= callingTime) {
            spawnTimer += dt;
            if (spawnTimer >= catInterval) {
                spawnTimer = 0;
                BossWaveCats::bringInOne(false);
            }
        }
        if (stateTimer >= awayTime) {
            // With both speeds reversed and the same gravity, the arc is run backwards. If the
            // boss left after 20 steps, its vertical speed had dropped from 4 to 2; it returns at
            // -2 and comes down at about -4.
            verticalSpeed = -savedVerticalSpeed;
            horizontalSpeed = -savedHorizontalSpeed;
            sprite->setSprite(jumpForwardAnimation);
            // Frozen so that the landing animation cannot run out in the air; it is set going on
            // touchdown.
            sprite->setFps(0);
            state = STATE_JUMPFORWARD_AIR;
        }
        break;
    case STATE_JUMPFORWARD_AIR:
        if (getPositionX() > homePosition.x) {
            verticalSpeed -= gravity;
        } else {
            // Snapping to the saved spot removes any overshoot, so repeated leaps do not make the
            // boss drift.
            setPosition(homePosition);
            horizontalSpeed = 0;
            verticalSpeed = 0;
            sprite->setFps(landingFramesPerSecond);
            state = STATE_JUMPFORWARD_CROUCH;
        }
        break;
    case STATE_DEAD:
        // This is reached on every step once the delay is over, so the call has to bear being
        // repeated.
        if (stateTimer >= endDelay) endWaveOnce();
        break;
    // Crouching and charging have nothing to do here; animationEnd moves them on.
    default:
        break;
    }
}

void Boss4Enemy::fireLaser() {
    GameArea* area = GameArea::getCurrentGameArea();
    EnemyBullet* beam = area != nullptr ? EnemyBullet::create() : nullptr;
    if (beam == nullptr) return;
    beam->getGameSprite()->setSprite("sprite_bullets", "boss4LaserBullet", 1);
    beam->setPosition(getPosition() + laserOffset);
    area->addChild(beam, getLocalZOrder());
    int frame = getGameSprite()->getFrameIndex();
    // The beam turns with the firing animation: frame indexes 0, 1 and 2 give 160, 170 and 180
    // degrees.
    beam->setDirection(laserStartAngle + laserSweepPerFrame * static_cast<float>(frame));
    beam->setSpeed(laserSpeed);
    beam->setStrength(laserStrength);
    beam->postConstruct();
    BossDialogueManager::getInstance()->playWeapon(&laserSound);
}

void Boss4Enemy::animationEnd() {
    GameSprite* sprite = getGameSprite();
    // States not listed ignore the end of an animation, so a looping or frozen sprite cannot push
    // the boss out of a leap, its wait or its death.
    switch (state) {
    case STATE_CHARGINGLASER:
        sprite->setSprite(laserFireAnimation);
        state = STATE_FIRINGLASER;
        break;
    case STATE_JUMPBACK_CROUCH:
        // The leap begins only when the crouch has played out; until then the boss has no speed of
        // its own.
        horizontalSpeed = leapSpeedX;
        verticalSpeed = leapSpeedY;
        // Held in one pose through the leap.
        sprite->setSprite(laserFireAnimation);
        sprite->setFps(0);
        BossDialogueManager::getInstance()->playDialogue(leapLines.pick());
        state = STATE_JUMPBACK_AIR;
        break;
    // The laser keeps the timer at 0, so the boss stands a while after it; the timer has run on
    // through the leap, so back on its spot it moves again at once.
    case STATE_JUMPFORWARD_CROUCH:
    case STATE_FIRINGLASER:
        sprite->setSprite(standingAnimation);
        state = STATE_STANDING;
        break;
    default:
        break;
    }
}

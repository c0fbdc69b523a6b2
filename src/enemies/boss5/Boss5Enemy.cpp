/*
 * Runs the final boss fight as a state machine with two drivers: step, which handles timers,
 * movement and hits, and animationEnd, which moves the boss on when a pose has played out. Stage
 * changes and the final defeat are decided from bossHealth in GameState, not from the boss's own
 * health field. Each step acts on the current state, then takes hits, then looks for an emptied
 * bar, then moves, so either of the first two stages ends in the same step as the shot that
 * emptied it. An end state then holds for a few seconds before endStage refills the bar and sets
 * up the next stage.
 */
#include "enemies/boss5/Boss5Enemy.h"

#include "enemies/BossDialogueManager.h"
#include "enemies/BossEnemy.h"
#include "enemies/BossHealthBar.h"
#include "enemies/BossLineSet.h"
#include "enemies/BossWaveCats.h"
#include "enemies/Explosions.h"
#include "enemies/boss5/Boss5Rocket.h"
#include "framework/GameArea.h"
#include "framework/GameSprite.h"
#include "framework/VisualConstants.h"
#include "level/Level.h"
#include "pickups/FlashExplosion.h"
#include "player/Bullet.h"
#include "player/RocketExplosion.h"
#include "state/Audio.h"
#include "state/GameState.h"

#include <algorithm>

namespace {
using VC = VisualConstants;
using B = Boss5Enemy;
constexpr engine::Rect standingRect{85, 45, 200, 75};
constexpr engine::Rect wreckRect{185, 0, 1000, 120};
// It drops from above the screen once it is this far in from where its whole body shows.
constexpr float entryInset = 60;
constexpr float dropHeight = 30;
// Speeds here are in units per step: step adds them to the position without multiplying by dt. The
// delays and intervals are compared with timers that sum dt.
constexpr float dropSpeed = -10;
constexpr int landingFramesPerSecond = 12;
constexpr float firstActionDelay = 2;
constexpr float stageEndTime = 3;
constexpr int firstRocketFrame = 10;
constexpr int sweepFrame = 4;
constexpr float crawlSpeed = -0.3f;
constexpr float crawlRecovery = 0.05f;
constexpr float flinchSpeed = 0.1f;
constexpr float laughInterval = 0.1f;
constexpr float finalDelay = 0.2f;
constexpr float catInterval = 0.3f;
constexpr int explosionsZOrder = 4000;
constexpr int zOrderBase = 3000;
constexpr int killingBlow = 9999999;

const std::string musicFile = "music_level5_boss.m4a";
const std::string landingLaugh = "dialogue_boss5_laugh1.m4a";
const std::string hissLine = "dialogue_boss5_hiss.m4a";
const std::string screamLine = "dialogue_boss5_scream.m4a";
const BossLineSet laughLines{"dialogue_boss5_laugh", 3};
const BossLineSet hurtLines{"dialogue_boss5_hurt", 5};
} // namespace

const SpriteData B::stage1StandingAnimation{"sprite_boss5_idle", "boss5Stage1Idle", 8};
const SpriteData B::stage1RocketAnimation{"sprite_boss5_stage1", "boss5Stage1Fire", 18};
const SpriteData B::stage1LandAnimation{"sprite_boss5_stage1", "boss5Stage1Land", 17};
const SpriteData B::stage2StandingAnimation{"sprite_boss5_idle", "boss5Stage2Idle", 8};
const SpriteData B::stage2CrouchAnimation{"sprite_boss5_stage2_move", "boss5Stage2Crouch", 9};
const SpriteData B::stage2StandUpAnimation{"sprite_boss5_stage2_move", "boss5Stage2Stand", 9};
const SpriteData B::stage2JumpBackAnimation{"sprite_boss5_stage2_move", "boss5Stage2JumpBack", 16};
const SpriteData B::stage2AttackChargeAnimation{"sprite_boss5_stage2_attack",
                                                "boss5Stage2AttackCharge", 12};
const SpriteData B::stage2AttackAnimation{"sprite_boss5_stage2_attack", "boss5Stage2Attack", 12};
const SpriteData B::stage3AttackAnimation{"sprite_boss5_stage3", "boss5Stage3Charge", 2};

Boss5Enemy* Boss5Enemy::create() {
    return engine::createAutoreleased<Boss5Enemy>();
}

Boss5Enemy::~Boss5Enemy() = default;

void Boss5Enemy::setStats() {
    health = stage1Health;
    GameState::getInstance()->bossHealth = stage1Health;
    walkSpeed = 0;
}

void Boss5Enemy::show(const SpriteData& look, engine::Vec2 origin) {
    GameSprite* sprite = getGameSprite();
    sprite->setSprite(look);
    sprite->setOrigin(origin);
}

// Places the boss out of sight above its spot and leaves it inactive. It still scrolls in with the
// street, and runState starts the drop once it is far enough in.
void Boss5Enemy::postConstruct() {
    // The plain enemy set-up, none of a street cat's: no ground, no tap hint.
    Enemy::postConstruct(); // NOLINT(bugprone-parent-virtual-call)
    state = STATE_INACTIVE;
    stage = STAGE_ONE;
    spawnTimer = 0;
    finalExplosionStarted = false;
    attackRect = standingRect;
    show(stage1LandAnimation, stage1LandAnimationOffset);
    // Holds the landing animation still during the fall; land() sets it running on touchdown.
    getGameSprite()->setFps(0);
    GameState* game = GameState::getInstance();
    game->bossMaxHealth = game->bossHealth = stage1Health;
    // Remembered before the boss is lifted, since its height is where the fall must stop. The x is
    // out of date once the street has scrolled, so land() takes the position again.
    homePosition = getPosition();
    setPositionY(getPositionY() + VC::gameHeight + dropHeight);
}

void Boss5Enemy::update(float dt) {
    stepUnlessPaused(dt);
}

void Boss5Enemy::step(float dt) {
    runHitFlash(dt);
    stateTimer += dt;
    // Set again on every step, so when endStage swaps attackRect for the wreck's the new box is in
    // force from the next step.
    getGameSprite()->setCollisionBox(attackRect);
    GameState* game = GameState::getInstance();
    runState(dt);
    // advance() may have taken the boss off the scene when the wreck reached the left edge;
    // nothing below may run for it then.
    if (getParent() == nullptr) return;
    takeHits();

    // Entry is left out, so a bar emptied during the drop ends the stage only once the boss is
    // standing. The end states are left out so that an empty bar does not restart the explosions
    // and the timer on every step. The last stage has its own ending in advance().
    bool fighting = state != STATE_STAGE1_END && state != STATE_STAGE2_END &&
                    state != STATE_STAGE3 && state != STATE_INACTIVE && state != STATE_ENTRY;
    if (fighting && game->bossHealth < 1) {
        getGameSprite()->setFps(0);
        horizontalSpeed = 0;
        verticalSpeed = 0;
        if (Explosions* blast = Explosions::create()) {
            addChild(blast, explosionsZOrder);
            blast->postConstruct();
            explosions.reset(blast);
        }
        // Starts the pause that runState measures against stageEndTime before it calls endStage.
        stateTimer = 0;
        Audio::playDialogue(screamLine);
        if (stage == STAGE_ONE) {
            state = STATE_STAGE1_END;
            stage = STAGE_TWO;
        } else {
            state = STATE_STAGE2_END;
            stage = STAGE_THREE;
        }
    }

    // Taking off scrollSpeed keeps the boss fixed to the street while it scrolls. Once the fight
    // has stopped the scroll, its own speeds move it.
    setPosition(getPositionX() - game->scrollSpeed + horizontalSpeed,
                getPositionY() + verticalSpeed);
    // By the state numbers this means 2, 3 and 101 to 105: cats come during the first two stages,
    // but not in the pause between them, the entry or the last stage.
    if (state > STATE_ENTRY && state < STATE_STAGE2_END && state != STATE_STAGE1_END) spawnCats(dt);
}

void Boss5Enemy::runState(float dt) {
    GameState* game = GameState::getInstance();
    switch (state) {
    case STATE_INACTIVE:
        // With a screen 480 wide and a box 200 wide the drop starts below x = 340, when 60 units
        // of the boss are still past the right edge.
        if (getPositionX() <
            VC::gameWidth - getGameSprite()->getBoundingBox().size.width + entryInset) {
            game->scrollSpeed = 0;
            stateTimer = 0;
            Audio::playBackground(musicFile);
            game->bossActive = true;
            state = STATE_ENTRY;
            verticalSpeed = dropSpeed;
        }
        break;
    case STATE_ENTRY:
        // The speed test makes land() run once: it zeroes verticalSpeed, and the state stays at
        // entry until the landing animation ends.
        if (verticalSpeed != 0 && getPositionY() <= homePosition.y) land();
        break;
    case STATE_STAGE1_STANDING:
        if (stateTimer >= actionDelay) {
            stateTimer = 0;
            // Drawn now but used for the next stand, because the timer starts again when the boss
            // returns to standing. A draw of 0.5 gives 1.5 seconds. The value also carries over a
            // stage change, so the second stage's first stand uses the last delay drawn.
            actionDelay = 3 * BossEnemy::random01();
            show(stage1RocketAnimation, stage1RocketAnimationOffset);
            lastFrameIndex = 0;
            BossDialogueManager::getInstance()->playDialogue(laughLines.pick());
            state = STATE_STAGE1_FIRINGROCKETS;
        }
        break;
    case STATE_STAGE1_FIRINGROCKETS:
        fireRockets();
        break;
    case STATE_STAGE2_STANDING:
        if (stateTimer >= actionDelay) {
            stateTimer = 0;
            actionDelay = 3 * BossEnemy::random01();
            show(stage2CrouchAnimation, stage2CrouchAnimationOffset);
            state = STATE_STAGE2_CROUCHING;
        }
        break;
    case STATE_STAGE2_ATTACKING: {
        int frame = getGameSprite()->getFrameIndex();
        // The animation frame lasts for several steps, so the change of frame is what limits the
        // blade to one hit per attack. No position is checked.
        if (frame != lastFrameIndex && frame == sweepFrame) dealDamageToPlayer(sweepDamage);
        lastFrameIndex = frame;
        break;
    }
    case STATE_STAGE1_END:
    case STATE_STAGE2_END:
        if (stateTimer >= stageEndTime) endStage();
        break;
    case STATE_STAGE3:
        advance(dt);
        break;
    default:
        break;
    }
}

void Boss5Enemy::land() {
    // The fall goes 10 units a step and can pass the ground: with home at 40, a boss at 45 drops
    // to 35 and is put back to 40 here.
    setPositionY(homePosition.y);
    getGameSprite()->setFps(landingFramesPerSecond);
    verticalSpeed = 0;
    homePosition = getPosition();
    if (getParent() != nullptr)
        getParent()->reorderChild(this, static_cast<int>(zOrderBase - getPositionY()));
    // The landing crushes every cat on the street.
    for (Enemy* enemy : GameArea::getCurrentEnemies()) {
        // The boss is a LevelEnemy too and has to be passed over. Cats already exploding are left
        // alone so that their explosion is not started again.
        auto* cat = dynamic_cast<LevelEnemy*>(enemy);
        if (cat != nullptr && cat != this && cat->getState() != STATE_EXPLODING)
            cat->setState(STATE_EXPLODING);
    }
}

void Boss5Enemy::fireRockets() {
    int frame = getGameSprite()->getFrameIndex();
    bool newFrame = frame != lastFrameIndex;
    lastFrameIndex = frame;
    // One rocket leaves on each of frames 10, 11 and 12, taking launch offsets 0, 1 and 2. Steps
    // that see the same frame again do nothing, and a frame that no step sees fires no rocket.
    if (!newFrame || frame < firstRocketFrame || frame > firstRocketFrame + 2) return;
    const engine::Vec2 launch[] = {rocket1Offset, rocket2Offset, rocket3Offset};
    GameArea* area = GameArea::getCurrentGameArea();
    Boss5Rocket* rocket = area != nullptr ? Boss5Rocket::create() : nullptr;
    if (rocket == nullptr) return;
    rocket->setPosition(getPosition() + launch[frame - firstRocketFrame]);
    area->addChild(rocket, getLocalZOrder());
    rocket->setDirection(180);
    rocket->setStrength(rocketStrength);
    rocket->postConstruct();
}

// Called when the pause after an emptied bar is over. It tells the two cases apart by state,
// because step has already moved stage on to the next number.
void Boss5Enemy::endStage() {
    stateTimer = 0;
    if (explosions) {
        // The callback is cut before the explosions leave the scene, so their animation cannot
        // report its end to an object that is being taken down.
        explosions->getGameSprite()->setAnimationFinishedCallbackObject(nullptr);
        explosions->removeFromParent();
        explosions.reset();
    }
    FlashExplosion::flashScreen();
    setPosition(homePosition);
    show(stage2StandingAnimation, stage2StandingAnimationOffset);
    GameState* game = GameState::getInstance();
    if (state == STATE_STAGE1_END) {
        // Maximum and current health are set together, so the new stage starts with a full bar.
        game->bossHealth = game->bossMaxHealth = stage2Health;
        BossHealthBar::setColor(BossHealthBar::COLOR_YELLOW);
        state = STATE_STAGE2_STANDING;
        return;
    }
    game->bossHealth = game->bossMaxHealth = stage3Health;
    BossHealthBar::setColor(BossHealthBar::COLOR_RED);
    show(stage3AttackAnimation, stage3AttackAnimationOffset);
    // The wreck starts at the right edge instead of home, which gives the player the whole screen
    // width to push it back.
    setPositionX(VC::gameWidth);
    attackRect = wreckRect;
    hitBullets.clear();
    state = STATE_STAGE3;
}

// Runs the last stage: crawl left until the bar is empty, then stand still for a moment and end
// the level. It runs before takeHits, so the shot that empties the bar is noticed one step later.
void Boss5Enemy::advance(float dt) {
    GameState* game = GameState::getInstance();
    if (!finalExplosionStarted) {
        // The cap brings the crawl back right after a hit: a flinch of 0.1 becomes min(0.15, -0.3)
        // = -0.3 on the next step, so the flinch lasts for one step's movement.
        horizontalSpeed = std::min(horizontalSpeed + crawlRecovery, crawlSpeed);
        laughTimer += dt;
        if (laughTimer >= laughInterval) {
            laughTimer = 0;
            BossDialogueManager::getInstance()->playDialogue(laughLines.pick());
        }
        if (game->bossHealth < 1) {
            FlashExplosion::flashScreen();
            finalExplosionStarted = true;
            stateTimer = 0;
        }
    } else {
        horizontalSpeed = 0;
        // The timer goes on running past finalDelay, so levelEnded keeps endLevel from being
        // called again on every later step.
        if (!levelEnded && stateTimer >= finalDelay) {
            levelEnded = true;
            Level::endLevel();
        }
    }
    // The bar is checked first, so a wreck beaten in the very step it crosses the edge counts as a
    // win and deals no blow.
    if (!finalExplosionStarted && getPositionX() < 0) {
        FlashExplosion::flashScreen();
        dealDamageToPlayer(killingBlow);
        // A Tom who cannot die (--invincible) throws the wreck back to where it came in, and the
        // last stage goes on until it is beaten, rather than leaving the wave with no boss.
        if (game->playerHealth > 0) {
            setPositionX(VC::gameWidth);
            horizontalSpeed = 0;
            return;
        }
        unscheduleUpdate();
        getGameSprite()->setAnimationFinishedCallbackObject(nullptr);
        removeFromParent();
    }
}

void Boss5Enemy::takeHits() {
    if (state == STATE_INACTIVE) return;
    // Between stages dealDamage ignores the amount, but bullets still call impact() on the boss.
    hitBullets.forEachHit(this, [this](Bullet& bullet) {
        // Blasts go off harmlessly against its armour.
        if (dynamic_cast<RocketExplosion*>(&bullet) != nullptr) return;
        dealDamage(bullet.getStrength());
        bullet.impact(this);
        if (state == STATE_STAGE3) horizontalSpeed = flinchSpeed;
    });
}

void Boss5Enemy::dealDamage(int amount) {
    if (state == STATE_STAGE1_END || state == STATE_STAGE2_END) return;
    GameState* game = GameState::getInstance();
    // The base class is handed the health from before this hit, as it works on its own field,
    // while the shared count is lowered separately here and held at zero after the base call.
    health = static_cast<float>(game->bossHealth);
    game->bossHealth -= amount;
    LevelEnemy::dealDamage(amount);
    game->bossHealth = std::max(game->bossHealth, 0);
    // A strength of 999 moves the wreck 2 units to the right, 1000 moves it 10. This is on top of
    // the flinch speed set in takeHits.
    if (state == STATE_STAGE3)
        setPositionX(getPositionX() + (amount < heavyHit ? lightPush : heavyPush));
    BossDialogueManager::getInstance()->playDialogue(hurtLines.pick());
}

// Links the poses together. A second-stage attack goes crouch, charge, sweep, stand up and back to
// standing, with the timer restarted only at the end so the delay counts from there. End states
// fall to the default, so a late animation end cannot pull the boss out of its pause.
void Boss5Enemy::animationEnd() {
    switch (state) {
    case STATE_ENTRY:
        // While the boss is still falling an animation end must not put it on its feet.
        if (verticalSpeed != 0) break;
        show(stage1StandingAnimation, stage1StandingAnimationOffset);
        Audio::playDialogue(landingLaugh);
        state = STATE_STAGE1_STANDING;
        stateTimer = 0;
        actionDelay = firstActionDelay + 2 * BossEnemy::random01();
        break;
    case STATE_STAGE1_FIRINGROCKETS:
        stateTimer = 0;
        show(stage1StandingAnimation, stage1StandingAnimationOffset);
        state = STATE_STAGE1_STANDING;
        break;
    case STATE_STAGE2_CROUCHING:
        show(stage2AttackChargeAnimation, stage2AttackChargeAnimationOffset);
        state = STATE_STAGE2_CHARGING;
        break;
    case STATE_STAGE2_CHARGING:
        show(stage2AttackAnimation, stage2AttackAnimationOffset);
        // Cleared so that the sweep frame counts as new in this attack.
        lastFrameIndex = 0;
        Audio::playDialogue(hissLine);
        state = STATE_STAGE2_ATTACKING;
        break;
    case STATE_STAGE2_ATTACKING:
        show(stage2StandUpAnimation, stage2StandUpAnimationOffset);
        state = STATE_STAGE2_STANDINGUP;
        break;
    case STATE_STAGE2_STANDINGUP:
        stateTimer = 0;
        show(stage2StandingAnimation, stage2StandingAnimationOffset);
        state = STATE_STAGE2_STANDING;
        break;
    default:
        break;
    }
}

void Boss5Enemy::spawnCats(float dt) {
    spawnTimer += dt;
    if (spawnTimer < catInterval) return;
    spawnTimer = 0;
    BossWaveCats::bringInOne(true);
}

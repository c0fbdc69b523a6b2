/*
 * Runs the zone 3 boss from its arrival through the fight to its sinking end. While fighting, step
 * throws an object every two seconds, turns a ring of orbs, hovers and brings in cats; bullets
 * count in the fight and after it. Death drops the ring and starts two timed calls, the first
 * letting the boss sink and the second ending the level. Movement is applied in every state, after
 * the state's own work.
 */
#include "enemies/boss3/Boss3Enemy.h"

#include "enemies/EnemyType.h"
#include "enemies/boss3/Boss3.h"
#include "enemies/boss3/Orb.h"
#include "enemies/boss3/ThrowableObject.h"
#include "framework/GameSprite.h"
#include "framework/VisualConstants.h"
#include "level/EnemyPositionConstants.h"
#include "level/Level.h"
#include "player/Bullet.h"
#include "state/Audio.h"
#include "state/GameState.h"

#include <cmath>
#include <numbers>

namespace {
using VC = VisualConstants;
constexpr engine::Vec2 spriteOrigin{0, -5};
constexpr float fightFromRight = 100;
constexpr int orbRingZOrder = 4000;
constexpr float throwInterval = 2;
constexpr engine::Vec2 throwFrom{-50, -100};
constexpr float catInterval = 0.75f;
// Its hover cats fly a little lower than the usual ones.
constexpr float catDrop = 30;
constexpr float endDelay = 1;
constexpr float sinkAcceleration = 0.2f;
constexpr int sunkZOrder = 100;
constexpr float nextLevelDelay = 2;

const std::string musicFile = "music_level3_boss.m4a";
const std::string laughLine = "dialogue_boss3_laugh1.m4a";
const std::string screamLine = "dialogue_boss3_scream1.m4a";
} // namespace

Boss3Enemy* Boss3Enemy::create() {
    return engine::createAutoreleased<Boss3Enemy>();
}

const BossLineSet& Boss3Enemy::hurtLines() const {
    return Boss3::hurtLines;
}

void Boss3Enemy::postConstruct() {
    Enemy::postConstruct();
    GameSprite* sprite = getGameSprite();
    sprite->setSprite(Boss3::idleAnimation);
    sprite->setOrigin(spriteOrigin);
    setBossHealth(fullHealth);
    state = STATE_ARRIVING;
    baseY = getPositionY();
    spawnTimer = 0;
    sinkSpeed = 0;
    orbRotationSpeed = 5;

    orbRing = GameObject::create();
    // The sprite's own box is read for placing the ring before the fight's collisionBox replaces
    // it below.
    engine::Size box = sprite->getCollisionBox().size;
    orbRing->setAnchorPoint({0.5f, 0.5f});
    orbRing->setPosition(box.width / 2.5f, box.height / 2.5f);
    // The orbs hang on one node, so turning the ring carries them all round at once.
    addChild(orbRing, orbRingZOrder);
    sprite->setCollisionBox(collisionBox);
    // All round, the last orb on top of the first.
    for (float angle = 0; angle <= 360; angle += orbSpacing) {
        Orb* orb = Orb::create();
        if (orb == nullptr) continue;
        float radians = angle * std::numbers::pi_v<float> / 180.0f;
        orb->setAnchorPoint({0.5f, 0.5f});
        orb->getGameSprite()->setAnchorPoint({0.5f, 0.5f});
        orb->setPosition(std::cos(radians) * orbRadius, std::sin(radians) * orbRadius);
        orbRing->addChild(orb);
        orb->postConstruct();
    }
}

// Picks the orbs out of the ring's children. The list is empty once the boss is dead, and its
// pointers aren't retained.
std::vector<Orb*> Boss3Enemy::getOrbs() const {
    std::vector<Orb*> orbs;
    if (orbRing == nullptr) return orbs;
    for (engine::Node* child : orbRing->getChildren())
        if (auto* orb = dynamic_cast<Orb*>(child)) orbs.push_back(orb);
    return orbs;
}

void Boss3Enemy::step(float dt) {
    GameState* game = GameState::getInstance();
    if (state == STATE_ARRIVING && getPositionX() < VC::gameWidth - fightFromRight) {
        // Stopping the scroll takes it out of the movement at the end of this same step.
        game->scrollSpeed = 0;
        Audio::playBackground(musicFile);
        game->bossActive = true;
        Audio::playDialogue(laughLine);
        state = STATE_FIGHTING;
    } else if (state == STATE_FIGHTING) {
        throwTimer += dt;
        if (throwTimer > throwInterval) {
            throwObject();
            throwTimer = 0;
        }
        hoverOffset += hoverDirection * hoverStep;
        // Only the whole part counts, so an offset of 3.9 is compared as 3.
        if (std::fabs(std::trunc(hoverOffset)) > hoverAmplitude) hoverDirection = -hoverDirection;
        setPositionY(baseY + hoverOffset);
        if (getPositionX() < VC::gameWidth - fightFromRight) setPositionY(baseY);
        // At the 5 set in postConstruct, a full turn takes 72 steps.
        if (orbRing != nullptr) orbRing->setRotation(orbRing->getRotation() + orbRotationSpeed);
    }

    if (state != STATE_ARRIVING) {
        hits.forEachHit(this, [this](Bullet& bullet) {
            int strength = bullet.getStrength();
            bullet.impact(this);
            dealDamage(strength);
        });
    }
    // bossHealth is tested after this step's bullets, so the killing hit takes effect at once; the
    // state test keeps the scream and the timer from starting twice.
    if (state != STATE_DEAD && game->bossHealth < 1) {
        Audio::playDialogue(screamLine);
        state = STATE_DEAD;
        getGameSprite()->setSprite(Boss3::deathAnimation);
        getGameSprite()->setFps(0);
        if (orbRing != nullptr) {
            orbRing->removeFromParent();
            // The ring is gone with its orbs, and null is what getOrbs tests for.
            orbRing = nullptr;
        }
        scheduleOnce([this](float t) { bossEnd(t); }, endDelay, "bossEnd");
    }

    // sinkSpeed is 0 until bossEnd sets it. From then on it adds up: a verticalSpeed of 0 becomes
    // -0.2, -0.4, then -0.6.
    verticalSpeed -= sinkSpeed;
    setPosition(getPositionX() + horizontalSpeed - game->scrollSpeed,
                getPositionY() + verticalSpeed);
    if (state == STATE_FIGHTING) spawnCats(dt);
}

// Throws from a point 50 left of and 100 below the boss. The hum is heard only when an object was
// really made.
void Boss3Enemy::throwObject() {
    ThrowableObject* thrown = getParent() != nullptr ? ThrowableObject::create() : nullptr;
    if (thrown == nullptr) return;
    thrown->setPosition(getPosition() + throwFrom);
    getParent()->addChild(thrown);
    thrown->postConstruct();
    Audio::playDialogue(*Boss3::humLines.pick());
}

void Boss3Enemy::bossEnd(float) {
    sinkSpeed = sinkAcceleration;
    // The lower depth puts the sinking boss behind whatever in the area has a higher one.
    if (getParent() != nullptr) getParent()->reorderChild(this, sunkZOrder);
    // Runs one second after death, so the level ends three seconds after it.
    scheduleOnce([](float) { Level::endLevel(); }, nextLevelDelay, "goToNextLevel");
}

void Boss3Enemy::spawnCats(float dt) {
    using P = EnemyPositionConstants;
    spawnTimer += dt;
    // Called only while fighting, so the count starts with the fight and a boss killed in this
    // step brings in no more cats.
    if (spawnTimer < catInterval) return;
    spawnTimer = 0;
    int type = random01() <= 0.3f ? EnemyType::HOVER_FAST : EnemyType::HOVER_NORMAL;
    float y = P::POS_HOVER_OFFSET - catDrop + P::POS_LOW + (P::POS_HIGH * random01() - P::POS_LOW);
    bringInCat(type, {VC::gameWidth, y});
}

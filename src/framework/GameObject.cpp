/*
 * Gives an object its sprite child, empty defaults for the hooks, and a touch dispatch that walks
 * down the tree. Each of the three handle methods passes dispatchTouch its own pair of hooks plus
 * itself, so that dispatchToChildren calls the same method on the children and the recursion keeps
 * to one kind of touch.
 */
#include "framework/GameObject.h"

#include "framework/GameSprite.h"
#include "framework/ScratchList.h"
#include "state/GameState.h"

#include "engine/Texture.h"
#include "engine/Touch.h"

#include <vector>

GameObject* GameObject::create() {
    return engine::createAutoreleased<GameObject>();
}

bool GameObject::init() {
    gameSprite = GameSprite::create();
    // Fails early because the methods below use gameSprite without checking it.
    if (gameSprite == nullptr) return false;
    gameSprite->setAnimationFinishedCallbackObject(this);
    addChild(gameSprite);
    return true;
}

void GameObject::postConstruct() {}
void GameObject::beginStep(float) {}
void GameObject::step(float) {}
void GameObject::endStep(float) {}
void GameObject::animationEnd() {}
// The dispatch ignores what the touch hooks return, so true does not stop a touch from travelling
// on.
bool GameObject::onTouchStart(engine::Touch*, engine::Event*) {
    return false;
}
bool GameObject::onTouchRelease(engine::Touch*, engine::Event*) {
    return false;
}
bool GameObject::onTouchMove(engine::Touch*, engine::Event*) {
    return false;
}
bool GameObject::onGlobalTouchStart(engine::Touch*, engine::Event*) {
    return false;
}
bool GameObject::onGlobalTouchRelease(engine::Touch*, engine::Event*) {
    return false;
}
bool GameObject::onGlobalTouchMove(engine::Touch*, engine::Event*) {
    return false;
}
void GameObject::update(float) {}

void GameObject::stepUnlessPaused(float dt) {
    if (GameState::getInstance()->paused) return;
    step(dt);
}

void GameObject::setGameSprite(GameSprite* other) {
    if (other == nullptr) return;
    // The qualified call fetches the frame on show now; GameSprite's own getSpriteFrame returns
    // the first of its list.
    if (engine::SpriteFrame* shown = other->engine::Sprite::getSpriteFrame())
        gameSprite->setSpriteFrame(shown);
    gameSprite->setPosition(other->getPosition());
    if (gameSprite->getTexture() != nullptr) gameSprite->getTexture()->setAliasTexParameters();
    // Not a no-op: setOrigin divides the origin by the current box size, so the anchor must be
    // worked out again after the frame changes. An origin 10 across is anchor 0.25 on a width of
    // 40 but 0.2 on 50.
    gameSprite->setOrigin(gameSprite->getOrigin());
    gameSprite->shareSpriteFrames(*other);
}

void GameObject::dispatchTouch(engine::Touch* touch, engine::Event* event, Hook global, Hook local,
                               void (GameObject::*recurse)(engine::Touch*, engine::Event*)) {
    (this->*global)(touch, event);
    engine::Vec2 p = convertToNodeSpace(touch->getLocation());
    // Only the local hook depends on the box; children get the touch even when it misses this
    // sprite, since they may lie outside it.
    if (gameSprite->getCollisionBox().containsPoint(p)) (this->*local)(touch, event);
    dispatchToChildren(this, touch, event, recurse);
}

void GameObject::dispatchToChildren(engine::Node* parent, engine::Touch* touch,
                                    engine::Event* event,
                                    void (GameObject::*dispatch)(engine::Touch*, engine::Event*)) {
    // Hold references: a handler may remove any of these from the tree.
    ScratchList<engine::Node*> snapshot;
    std::vector<engine::Node*>& children = snapshot.get();
    // Handlers may change the child list, so the walk uses a copy; a child added meanwhile does
    // not get this touch.
    children.assign(parent->getChildren().begin(), parent->getChildren().end());
    for (engine::Node* n : children)
        n->retain();
    for (engine::Node* n : children)
        if (auto* child = dynamic_cast<GameObject*>(n)) (child->*dispatch)(touch, event);
    // Released only after the whole walk, as a removed child may be destroyed here.
    for (engine::Node* n : children)
        n->release();
}

void GameObject::handleTouchStartCollisionBox(engine::Touch* touch, engine::Event* event) {
    dispatchTouch(touch, event, &GameObject::onGlobalTouchStart, &GameObject::onTouchStart,
                  &GameObject::handleTouchStartCollisionBox);
}

void GameObject::handleTouchEndCollisionBox(engine::Touch* touch, engine::Event* event) {
    dispatchTouch(touch, event, &GameObject::onGlobalTouchRelease, &GameObject::onTouchRelease,
                  &GameObject::handleTouchEndCollisionBox);
}

void GameObject::handleTouchMoveCollisionBox(engine::Touch* touch, engine::Event* event) {
    dispatchTouch(touch, event, &GameObject::onGlobalTouchMove, &GameObject::onTouchMove,
                  &GameObject::handleTouchMoveCollisionBox);
}

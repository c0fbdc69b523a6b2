#pragma once

#include "engine/Node.h"

namespace engine {
class Event;
class Touch;
} // namespace engine
class GameSprite;

// Everything in the game that moves, animates or reacts to touch. Owns one animated sprite.
// Creators call the factory, place the object, add it to its parent, then postConstruct().
class GameObject : public engine::Node {
public:
    static GameObject* create();
    bool init() override;

    // Completes set-up once the object is in the tree (its parent is reachable).
    virtual void postConstruct();
    // Not called by the frame loop; kept for subclasses that split their step.
    virtual void beginStep(float dt);
    // The object's per-frame work, run by classes that register for the frame callback.
    virtual void step(float dt);
    virtual void endStep(float dt);
    // The sprite's animation wrapped round to its first frame.
    virtual void animationEnd();
    // A touch began / ended / moved inside the sprite's collision box.
    virtual bool onTouchStart(engine::Touch* touch, engine::Event* event);
    virtual bool onTouchRelease(engine::Touch* touch, engine::Event* event);
    virtual bool onTouchMove(engine::Touch* touch, engine::Event* event);
    // A touch began / ended / moved anywhere.
    virtual bool onGlobalTouchStart(engine::Touch* touch, engine::Event* event);
    virtual bool onGlobalTouchRelease(engine::Touch* touch, engine::Event* event);
    virtual bool onGlobalTouchMove(engine::Touch* touch, engine::Event* event);

    // A plain GameObject does nothing per frame.
    void update(float dt) override;

    GameSprite* getGameSprite() const { return gameSprite; }
    // Makes the own sprite look like `other` (frame, position, frame list); the sprite object
    // stays the same and keeps its origin.
    void setGameSprite(GameSprite* other);

    // Touch dispatch down the GameObject tree: global hook, local hook when the point is inside
    // the collision box, then every GameObject child in child order.
    void handleTouchStartCollisionBox(engine::Touch* touch, engine::Event* event);
    void handleTouchEndCollisionBox(engine::Touch* touch, engine::Event* event);
    void handleTouchMoveCollisionBox(engine::Touch* touch, engine::Event* event);
    // The same dispatch to every GameObject child of `parent` (a layer hands its touches down so).
    static void dispatchToChildren(engine::Node* parent, engine::Touch* touch, engine::Event* event,
                                   void (GameObject::*dispatch)(engine::Touch*, engine::Event*));

protected:
    // For the stepping rule: run step(dt) unless the world is paused.
    void stepUnlessPaused(float dt);

private:
    using Hook = bool (GameObject::*)(engine::Touch*, engine::Event*);
    void dispatchTouch(engine::Touch* touch, engine::Event* event, Hook global, Hook local,
                       void (GameObject::*recurse)(engine::Touch*, engine::Event*));

    GameSprite* gameSprite = nullptr;
};

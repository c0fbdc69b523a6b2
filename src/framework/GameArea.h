#pragma once

#include "framework/GameObject.h"

#include <cstdint>
#include <vector>

class Bullet;
class CrateBase;
class Enemy;
class PlayableBase;

// The container of one wave's world: the party, the scenery, the spawner and every live gameplay
// object. It keeps its cats, crates, shots and party members in lists of their own as they come
// and go, in child order, so nobody searches the children for them.
class GameArea : public GameObject {
public:
    static GameArea* create();
    ~GameArea() override;

    void postConstruct() override;

    static GameArea* getCurrentGameArea() { return currentGameArea; }
    static void clearGameAreaInstance() { currentGameArea = nullptr; }

    // Copies, safe to act on while the objects leave the area.
    static std::vector<Enemy*> getCurrentEnemies();
    static std::vector<CrateBase*> getCurrentPickups();
    static std::vector<Bullet*> getCurrentBullets();
    // The kept lists of the current area (empty when there is none), for reading at once: they
    // change as soon as an object comes or goes.
    static const std::vector<Enemy*>& enemiesInPlay();
    static const std::vector<CrateBase*>& pickupsInPlay();
    static const std::vector<Bullet*>& bulletsInPlay();
    static const std::vector<PlayableBase*>& partyInPlay();
    // Goes up whenever a shot joins or leaves any area (the hit scan's boxes are kept until it
    // does, or until the frame ends).
    static uint64_t getBulletListChanges() { return bulletListChanges; }

    // Direct children of the current area that are a T (or derive from one), in child order.
    // The first child of the kind, or null; unlike childrenOfKind it makes no list.
    template <typename T> static T* firstChildOfKind() {
        if (currentGameArea == nullptr) return nullptr;
        for (engine::Node* child : currentGameArea->getChildren())
            if (T* match = dynamic_cast<T*>(child)) return match;
        return nullptr;
    }

    template <typename T> static std::vector<T*> childrenOfKind() {
        std::vector<T*> out;
        if (currentGameArea == nullptr) return out;
        for (engine::Node* child : currentGameArea->getChildren())
            if (T* match = dynamic_cast<T*>(child)) out.push_back(match);
        return out;
    }

protected:
    void didPlaceChild(engine::Node* child, bool reordered) override;
    void willUnplaceChild(engine::Node* child, bool reordering) override;

private:
    enum class Kind { NONE, BULLET, ENEMY, PICKUP, PARTY };

    std::vector<Enemy*> enemies;
    std::vector<CrateBase*> pickups;
    std::vector<Bullet*> bullets;
    std::vector<PlayableBase*> party;
    // The child a reorder is moving between its two hooks, and the list it came out of. Only
    // compared, never followed.
    const engine::Node* moving = nullptr;
    Kind movingKind = Kind::NONE;

    static inline GameArea* currentGameArea = nullptr;
    static inline uint64_t bulletListChanges = 0;
};

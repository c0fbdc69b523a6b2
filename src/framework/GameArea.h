#pragma once

#include "framework/GameObject.h"

#include <vector>

class Bullet;
class CrateBase;
class Enemy;

// The container of one wave's world: the party, the scenery, the spawner and every live gameplay
// object. The lists it hands out are of its direct children, for use at once.
class GameArea : public GameObject {
public:
    static GameArea* create();
    ~GameArea() override;

    void postConstruct() override;

    static GameArea* getCurrentGameArea() { return currentGameArea; }
    static void clearGameAreaInstance() { currentGameArea = nullptr; }
    static std::vector<Enemy*> getCurrentEnemies();
    static std::vector<CrateBase*> getCurrentPickups();
    static std::vector<Bullet*> getCurrentBullets();

    // Direct children of the current area that are a T (or derive from one), in child order.
    template <typename T> static std::vector<T*> childrenOfKind() {
        std::vector<T*> out;
        if (currentGameArea == nullptr) return out;
        for (engine::Node* child : currentGameArea->getChildren())
            if (T* match = dynamic_cast<T*>(child)) out.push_back(match);
        return out;
    }

private:
    static inline GameArea* currentGameArea = nullptr;
};

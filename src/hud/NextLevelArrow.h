#pragma once

#include "framework/GameObject.h"

// The arrow that points the way out at the end of a wave. At most one is on screen.
class NextLevelArrow : public GameObject {
public:
    static NextLevelArrow* create();
    ~NextLevelArrow() override;
    void postConstruct() override;

    // Takes the arrow now on screen away; nothing if there is none.
    static void removeCurrentInstance();
    static NextLevelArrow* getCurrentInstance() { return currentInstance; }

private:
    // Observed, not owned.
    static inline NextLevelArrow* currentInstance = nullptr;
};

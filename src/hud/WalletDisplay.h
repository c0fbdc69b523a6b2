#pragma once

#include "framework/GameObject.h"

namespace engine {
class Label;
}

// The shops' cash panel, hanging down and to the right of the object's position.
class WalletDisplay : public GameObject {
public:
    static WalletDisplay* create();
    void postConstruct() override;
    void postConstruct(const char* sheet, const char* frame);
    void update(float dt) override;

    engine::Label* getMoneyLabel() const { return moneyLabel; }

private:
    engine::Label* moneyLabel = nullptr;
};

/*
 * Registers for the frame callback on initialisation and leaves that callback empty.
 */
#include "framework/GameLoopManager.h"

GameLoopManager* GameLoopManager::create() {
    return engine::createAutoreleased<GameLoopManager>();
}

bool GameLoopManager::init() {
    scheduleUpdate();
    return true;
}

void GameLoopManager::update(float) {}

/*
 * Hands the device's tracking status to the game state on the first frame and keeps a version text
 * that the remote configuration can replace.
 */
#include "game/services/ATTManager.h"

#include "engine/device/System.h"
#include "engine/scene/World.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameManager.h"
#include "game/core/GameState.h"

namespace game {

ATTManager& ATTManager::Instance() {
    // The handle is looked up again once it is empty: first among existing components, then by
    // adding one to the persistent scene.
    auto& instance = engine::RunState<engine::Handle<ATTManager>>();
    if (!instance) instance = engine::FindComponent<ATTManager>();
    if (!instance) instance = engine::World::Current().Scenes().Persistent().AddRoot("ATTManager").Add<ATTManager>();
    return *instance;
}

int ATTManager::Status() {
    return engine::TheDevice().system.Info().trackingStatus;
}

void ATTManager::RemoteConfigUpdate(bool /*isOnline*/) {
    _versionToShow = Hub().GameConfigManager().GetValueString("config_att_version", _versionToShow);
}

void ATTManager::FirstFrame() {
    if (GameManager::Exists()) Hub().GameState().SetAttApproved(Status());
}

}  // namespace game

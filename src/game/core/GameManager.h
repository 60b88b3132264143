#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace engine {
class Camera;
class CameraDirector;
class ResourceManager;
}  // namespace engine

namespace game {

class ATTManager;
class DatabaseManager;
class ExchangeDatabase;
class GameAdsManager;
class GameAnalyticsManager;
class GameConfigManager;
class GameEventManager;
class GameHapticManager;
class GameLiveManager;
class GameMiniManager;
class GameOfflineEarningManager;
class GamePNManager;
class GamePoolingManager;
class GameProfileManager;
class GameReviewManager;
class GameSoundManager;
class GameState;
class GameTutorialManager;
class MenuManager;
class RoomManager;
class SaveManager;
class TriviaManager;

// The hub through which the managers reach each other. It is the first component of the game scene, and its object
// carries all eighteen manager components. Creating it loads the tables and the player's state.
class GameManager : public engine::Component {
public:
    GameManager();
    GameManager(const GameManager&) = delete;
    ~GameManager() override;

    static bool Exists();
    static GameManager& Instance();

    engine::Camera* MainCamera() const;
    game::RoomManager& RoomManager() const { return *_room; }
    game::MenuManager& MenuManager() const { return *_menu; }
    game::GameState& GameState() const { return *_state; }
    game::SaveManager& SaveManager() const { return *_save; }
    game::GameSoundManager& GameSoundManager() const { return *_sound; }
    game::GameHapticManager& GameHapticManager() const { return *_haptic; }
    game::GameAnalyticsManager& GameAnalyticsManager() const { return *_analytics; }
    game::GameAdsManager& GameAdsManager() const { return *_ads; }
    game::GameTutorialManager& GameTutorialManager() const { return *_tutorial; }
    game::DatabaseManager& DatabaseManager() const { return *_database; }
    game::GamePoolingManager& GamePoolingManager() const { return *_pooling; }
    game::GamePNManager& GamePNManager() const { return *_notifications; }
    game::GameConfigManager& GameConfigManager() const { return *_config; }
    game::GameOfflineEarningManager& GameOfflineEarningManager() const { return *_offlineEarning; }
    engine::ResourceManager& ResourceManager() const { return *_resources; }
    game::GameLiveManager& GameLiveManager() const { return *_live; }
    game::ExchangeDatabase& ExchangeDatabase() const { return *_exchange; }
    game::GameReviewManager& GameReviewManager() const { return *_review; }
    game::ATTManager& ATTManager() const { return *_att; }
    game::TriviaManager& TriviaManager() const { return *_trivia; }
    game::GameProfileManager& GameProfileManager() const { return *_profile; }
    game::GameMiniManager& GameMiniManager() const { return *_minigames; }
    game::GameEventManager& GameEventManager() const { return *_event; }

    double OfflineTimeSeconds() const { return _offlineTimeSeconds; }  // as of the last start or resume; never negative
    bool IsCheatEnable() const { return _isCheatEnable; }

    void RemoteConfigUpdate(bool isOnline);  // the hub's own share of a report
    void GameReset();                        // a new game, saved at once, in the first customer's room
    void ShowMinigames(int gameIdx);         // that invitation comes now
    engine::Object* GetCurrentVirtualCamera() const;
    bool IsButtonPressed() const;  // the pointer is over the interface

private:
    void Created() override;
    void FirstFrame() override;
    void Resumed() override;
    void Destroyed() override;
    int StepOrder() const override { return -100; }

    void TakeManagers();
    void LoadData();
    void MeasureOfflineTime();
    void Report(bool isOnline);

    // The components share the hub's object and the rest outlive it, so none of these can dangle.
    game::RoomManager* _room = nullptr;
    game::MenuManager* _menu = nullptr;
    game::GameState* _state = nullptr;
    game::SaveManager* _save = nullptr;
    game::GameSoundManager* _sound = nullptr;
    game::GameHapticManager* _haptic = nullptr;
    game::GameAnalyticsManager* _analytics = nullptr;
    game::GameAdsManager* _ads = nullptr;
    game::GameTutorialManager* _tutorial = nullptr;
    game::DatabaseManager* _database = nullptr;
    game::GamePoolingManager* _pooling = nullptr;
    game::GamePNManager* _notifications = nullptr;
    game::GameOfflineEarningManager* _offlineEarning = nullptr;
    game::GameLiveManager* _live = nullptr;
    game::GameReviewManager* _review = nullptr;
    game::ATTManager* _att = nullptr;
    game::TriviaManager* _trivia = nullptr;
    game::GameProfileManager* _profile = nullptr;
    game::GameMiniManager* _minigames = nullptr;
    game::GameEventManager* _event = nullptr;
    std::unique_ptr<game::GameConfigManager> _config;
    std::unique_ptr<engine::ResourceManager> _resources;
    std::unique_ptr<game::ExchangeDatabase> _exchange;
    engine::Handle<engine::Camera> _mainCamera;
    engine::Handle<engine::CameraDirector> _cameraDirector;
    double _offlineTimeSeconds = 0;
    bool _isCheatEnable = false;
    bool _frameRateConfigured = false;
};

inline GameManager& Hub() {
    return GameManager::Instance();
}

}  // namespace game

// The accepted game: its scene is loaded over the room, played and unloaded.
#include "engine/device/Preferences.h"
#include "engine/scene/World.h"
#include "game/activities/minigames/GameMiniManager.h"
#include "game/activities/minigames/MinigameBase.h"
#include "game/core/GameManager.h"
#include "game/economy/EconomyCustomDatabase.h"
#include "game/room/LoadingOverlay.h"
#include "game/room/RoomManager.h"
#include "game/services/GameSoundManager.h"
#include "game/tutorial/TutorialKeys.h"
#include "game/ui/MenuManager.h"

namespace game {

void GameMiniManager::Init() {
    LoadingOverlay::Instance().Overlay();
}

void GameMiniManager::FadeLoading(float duration) {
    LoadingOverlay::Instance().Fade(duration);
}

// _minigame is first set by StartGame, so the text stays empty until a game's scene has loaded.
std::string GameMiniManager::GetInfo() const {
    return _minigame ? _minigame->Info() : std::string();
}

// Loading takes several frames, so the arguments are stored in members for StartGame to read
// later.
void GameMiniManager::Show(double incomePerSecond, double incomePerSecondExtra, const std::string& customer,
                           int milestone, int reactionNumber, std::function<void(bool)> finish) {
    if (IsUnderWay()) return;
    if (!_currentGame) return Hub().MenuManager().HideInterView(false);  // the invitation has ended meanwhile
    // Set before the routine starts, so that a second call during loading is turned away by
    // IsUnderWay.
    _isShowing = true;
    // An expiry during the game would withdraw the mail and reset _currentGame.
    _expiry.Stop();
    // Hide needs the name for unloading, and by then SetHasMinigame(false) may have cleared
    // _currentGame.
    _sceneName = _currentGame->Name;
    _incomePerSecond = incomePerSecond;
    _incomePerSecondExtra = incomePerSecondExtra;
    _customer = customer;
    _milestone = milestone;
    _reactionNumber = reactionNumber;
    _finish = [finish = std::move(finish)](bool showBreak) {
        engine::Invoke(finish, showBreak);
        Hub().RoomManager().ReleasePause();  // after the interface is back, since a dialogue may take it away again
    };
    StartRoutine(LoadGame(*_currentGame));
}

// The game is taken by value because the coroutine outlives the call, and _currentGame may be
// reset while it waits.
engine::Routine GameMiniManager::LoadGame(Minigame game) {
    LoadingOverlay::Instance().Show();
    co_await engine::Seconds(0.5);
    const auto loading = engine::World::Current().Scenes().Load(game.Name, engine::LoadSceneMode::Additive);
    while (!loading->done) co_await engine::NextFrame();
    // No wait lies between hiding the overlay and StartGame, so the game is set up in the same
    // step.
    LoadingOverlay::Instance().Hide();
    StartGame(game);
}

void GameMiniManager::StartGame(const Minigame& game) {
    _minigame = engine::FindComponent<MinigameBase>();
    // A scene without a controller ends at once: the caller hears false, so no break follows, and
    // the room's pause is released.
    if (!_minigame) return engine::Invoke(_finish, false);
    _minigame->Init(_finish, [this](float duration) { FadeLoading(duration); });
    _minigame->Show(game.Count, _incomePerSecond, _incomePerSecondExtra, _customer, _milestone, _reactionNumber,
                    _finish);
    // MinigameBase gathers the scene's roots here, so its Find returns nullptr while Show runs.
    _minigame->PostLoadRoomScene(game.Name);
    Hub().RoomManager().SyncTheCustomDatabase();
    Hub().RoomManager().ShowSceneObjects(false);
}

void GameMiniManager::Hide() {
    // A repeated call, or one without a game, stops here, so a scene is not unloaded twice.
    if (!std::exchange(_isShowing, false)) return;
    if (_minigame) _minigame->Hide();
    StartRoutine(UnloadGame(_sceneName));
    engine::TheDevice().preferences.SetInt(TutorialKeys::Interview, 1);
    Hub().RoomManager().FadeLoading(0.5f);
}

// _isUnloading holds IsUnderWay true up to the last line, so no game can be shown or offered until
// the scene is gone and the character is active again.
engine::Routine GameMiniManager::UnloadGame(std::string sceneName) {
    _isUnloading = true;
    Hub().RoomManager().ShowSceneObjects(true);
    const auto unloading = engine::World::Current().Scenes().Unload(std::move(sceneName));
    while (!unloading->done) co_await engine::NextFrame();

    EconomyCustomDatabase::Init();
    Hub().RoomManager().SyncTheCustomDatabase();
    Hub().GameSoundManager().PlayBackgroundMusic();
    // A frame out of sight starts her animation afresh, so that she does not glide out of the game's pose.
    const engine::Handle<engine::Object> character = engine::Find("Character");
    engine::SetActive(character, false);
    co_await engine::NextFrame();
    engine::SetActive(character, true);
    _isUnloading = false;
}

}  // namespace game

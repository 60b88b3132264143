// The invitations: which game is offered, and when.
#include "game/activities/minigames/GameMiniManager.h"

#include <algorithm>

#include "engine/base/Strings.h"
#include "engine/scene/World.h"
#include "game/content/MainDatabase.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameManager.h"
#include "game/core/GameState.h"
#include "game/room/RoomManager.h"
#include "game/tutorial/GameTutorialManager.h"
#include "game/ui/FooterMenu.h"
#include "game/ui/MenuManager.h"
#include "game/ui/PopupMenu.h"

namespace game {
namespace {

using Minigame = GameMiniManager::Minigame;

struct MinigameFlags {
    bool showTutorial = false;
    bool showDating2 = false;
};

constexpr int MostRounds = 20;            // each photo takes a texture, and a shoot cannot be cut short
constexpr float ShortestMailSeconds = 3;  // for a game that the chapter waits for: a missing field reads 0

std::vector<Minigame> BuiltInGames() {
    return {{"Conference", 90, 3}, {"Photoshoot", 90, 5}};
}

template <class Games>
auto* Named(Games& games, std::string_view name) {
    const auto found = std::ranges::find(games, name, &Minigame::Name);
    return found == games.end() ? nullptr : &*found;
}

// The rooms are scenes too, but only a minigame has mail.
bool CanBePlayed(const std::string& name) {
    return engine::World::Current().Scenes().Exists(name) && Hub().MenuManager().GetMinigamesPopup(name + "/New");
}

}  // namespace

bool GameMiniManager::ShowTutorial() {
    return engine::RunState<MinigameFlags>().showTutorial;
}

void GameMiniManager::SetShowTutorial(bool show) {
    engine::RunState<MinigameFlags>().showTutorial = show;
}

bool GameMiniManager::ShowDating2() {
    return engine::RunState<MinigameFlags>().showDating2;
}

void GameMiniManager::SetShowDating2(bool show) {
    engine::RunState<MinigameFlags>().showDating2 = show;
}

void GameMiniManager::RemoteConfigUpdate(bool isOnline) {
    GameConfigManager& config = Hub().GameConfigManager();
    _enable = config.GetConfigValueBool(ConfigKey, "enable", _enable, isOnline);
    _countdown = config.GetConfigValueFloat(ConfigKey, "countdown", _countdown, isOnline);
    _disappearCountdown = config.GetConfigValueFloat(ConfigKey, "disappear_countdown", _disappearCountdown, isOnline);
    if (config.GetValueString(ConfigKey, "").empty())
        _minigames = BuiltInGames();
    else if (const engine::Json whole = config.GetValueJson(ConfigKey); whole.Has("minigames"))
        ReadGames(whole["minigames"]);
}

void GameMiniManager::ReadGames(const engine::Json& list) {
    _minigames.clear();
    for (const engine::Json& game : list.Items()) {
        const std::string name = game["name"].Text();
        if (!CanBePlayed(name)) continue;
        _minigames.emplace_back(name, game["countdown"].Float(), std::clamp(game["count"].Int(), 0, MostRounds));
    }
}

void GameMiniManager::FrameStep() {
    const float delta = engine::Time().delta;
    for (Minigame& game : _minigames) game.Remaining -= delta;
    _leastWaitRemaining -= delta;
}

bool GameMiniManager::IsAvailable() {
    // A game due while her reveal or the offer of the next show has the stage comes once the room is the player's
    // again: its countdown stays run out meanwhile.
    const RoomManager& room = Hub().RoomManager();
    if (IsUnderWay() || _hasMinigame || !room.IsRoomLoaded() || room.IsShowOnStage()) return false;

    // The first chapter cannot go on without the game that it waits for, so that one comes whatever is configured.
    if (const int awaited = Hub().RoomManager().AwaitedMinigame(); awaited >= 0) {
        if (_leastWaitRemaining > 0) return false;
        Pick(AwaitedGame(awaited));
        return true;
    }
    if (!_enable) return false;
    const auto isDue = [](const Minigame& game) { return game.Remaining <= 0; };
    if (!_currentGame && std::ranges::any_of(_minigames, isDue)) PickDueGame();
    return _currentGame.has_value();
}

// The games take turns once the customer has a photo-shoot set. Until then there is only the first.
void GameMiniManager::PickDueGame() {
    const GameState& state = Hub().GameState();
    if (!MainDatabase::GetMinigameByMilestone(state.Customer, state.GetMilestone(), false, false))
        return Pick(_minigames.front());
    if (_indexMinigames >= _minigames.size()) _indexMinigames = 0;
    Pick(_minigames[_indexMinigames++]);
}

// Any game lifts the pause, but only the photo shoot can be the second date.
GameMiniManager::Minigame GameMiniManager::AwaitedGame(int gameIdx) const {
    if (gameIdx == 0) return _minigames.empty() ? BuiltInGames().front() : _minigames.front();
    const Minigame builtIn = BuiltInGames().back();
    const Minigame* configured = Named(_minigames, builtIn.Name);
    return configured ? *configured : builtIn;
}

void GameMiniManager::Pick(const Minigame& game) {
    _currentGame = game;
    _pickedFirst = game.Name == AwaitedGame(0).Name;
    RestartCountdown();
}

void GameMiniManager::RestartCountdown() {
    if (Minigame* game = _currentGame ? Named(_minigames, _currentGame->Name) : nullptr)
        game->Remaining = game->Countdown;
}

bool GameMiniManager::ForceShow(int gameIdx) {
    if (_minigames.empty()) RemoteConfigUpdate(true);
    if (gameIdx == Hub().RoomManager().AwaitedMinigame()) return Force(AwaitedGame(gameIdx));
    if (_minigames.empty()) return false;
    return Force(_minigames[static_cast<size_t>(std::clamp(gameIdx, 0, static_cast<int>(_minigames.size()) - 1))]);
}

bool GameMiniManager::ForceShow() {
    if (_minigames.empty()) RemoteConfigUpdate(true);
    return !_minigames.empty() && Force(_minigames[static_cast<size_t>(engine::Time().frame) % _minigames.size()]);
}

bool GameMiniManager::Force(const Minigame& game) {
    if (_isShowing || _isMailOpen) return false;
    if (_hasMinigame) {
        if (_currentGame && _currentGame->Name == game.Name) return false;
        WithdrawMail();
    }
    Pick(game);
    return true;
}

void GameMiniManager::SetHasMinigame(bool pending) {
    const bool wasPending = std::exchange(_hasMinigame, pending);
    if (pending) return;

    if (wasPending) Hub().GameTutorialManager().DropMinigameTutorial();
    for (const std::string& cue : {GetNewMailName(), GetBallonMailName()})  // neither may name a mail that is gone
        if (PopupMenu* popup = Hub().MenuManager().GetMinigamesPopup(cue))
            if (popup->Owner().ActiveSelf()) popup->MoveOffscreen();
    RestartCountdown();
    _currentGame.reset();
    _expiry.Stop();
    _isMailOpen = false;
    ++_invitationNumber;
    for (Minigame& game : _minigames) game.Remaining = std::max(game.Remaining, _countdown);
    _leastWaitRemaining = _countdown;
}

std::string GameMiniManager::GetMinigameName() const {
    return engine::ToLower(MailName(""));
}

std::string GameMiniManager::MailName(std::string_view suffix) const {
    return _currentGame ? _currentGame->Name + std::string(suffix) : std::string();
}

void GameMiniManager::InvokeCountdownDisableMail() {
    _expiry.Stop();
    _expiry = StartRoutine(ExpireMail());
}

void GameMiniManager::CancelInvokeCountdownDisableMail() {
    _expiry.Stop();
    _isMailOpen = _hasMinigame;
}

engine::Routine GameMiniManager::ExpireMail() {
    const bool isAwaited = Hub().RoomManager().AwaitedMinigame() >= 0;
    co_await engine::Seconds(isAwaited ? std::max(_disappearCountdown, ShortestMailSeconds) : _disappearCountdown);
    CountdownDisableMail();
}

void GameMiniManager::CountdownDisableMail() {
    if (!ShowTutorial()) WithdrawMail();
}

void GameMiniManager::WithdrawMail() {
    SetHasMinigame(false);
    Hub().MenuManager().footerMenu->ShowMail(false);
    Hub().RoomManager().ShowInterviewIfAvailable();
}

}  // namespace game

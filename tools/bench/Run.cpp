/*
 * Plays the game through a driver, on a copy of a save. Taps and holds look up a control in what
 * the driver sees and touch it where it is, while longer play is left to the scripted player. Draw
 * swaps the driver's step for one that also draws and times the frame. KeepCardBuying relies on
 * HoldCard having noted the task first.
 */
#include "bench/Run.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <stdexcept>

#include "app/Launch.h"
#include "bench/Meters.h"
#include "game/content/MainDatabase.h"
#include "game/core/GameManager.h"
#include "game/core/GameState.h"
#include "game/economy/EconomyItem.h"
#include "game/room/LoadingOverlay.h"
#include "game/room/RoomManager.h"
#include "platform/gl/GlRenderer.h"

namespace bench {
namespace {

constexpr double LongestPlaySeconds = 10 * 3600;

drive::Options OptionsFor(const CopyOfSave& folder) {
    drive::Options options;
    options.dataDir = folder.Path();
    return options;
}

}  // namespace

bool Run::IsLastCustomer() {
    // The customer is the last when the database has none for the next story.
    return !game::MainDatabase::ExistCustomer(game::Hub().RoomManager().GetNextStory());
}

bool Run::IsGameFinished() {
    return game::Hub().GameState().RevealViewed() && IsLastCustomer();
}

bool Run::IsLoading() {
    return !game::GameManager::Exists() || engine::IsActive(game::LoadingOverlay::Instance().Overlay());
}

// The folder is declared before the driver, so the save is in place when the driver starts and is
// removed only after it.
Run::Run(const std::string& saves, Save save) : _folder(saves, save), _driver(OptionsFor(_folder)) {}

void Run::Draw(int every, FrameListener listener) {
    platform::GlRenderer& renderer = _driver.Renderer();
    _driver.ReplaceStep([this, &renderer, every, listener = std::move(listener)] {
        engine::World& world = _driver.World();
        const Stopwatch watch;
        world.Step();
        // With 6, frames 6, 12 and 18 are drawn in full. Zero is not allowed, as it would divide
        // by zero.
        if (world.Time().frame % every == 0)
            renderer.Draw(world, app::FitViewport(world.ScreenSize()));
        else
            renderer.DrawTargets(world);
        // OpenGL may only queue its commands; waiting for them puts the drawing itself into the
        // measured time.
        glFinish();
        if (listener) listener(watch.Milliseconds());
    });
}

void Run::ReachMainScreen() {
    _driver.Step(3);
    PlayUntil([this] { return Reaches("MainButton"); });
}

void Run::PlayUntil(const std::function<bool()>& done, const player::Habits& habits) {
    player::ScriptedPlayer player(_driver, habits);
    // The condition is asked only once the game manager exists, so callers may use game::Hub() in
    // it.
    if (!player.PlayUntil([&] { return game::GameManager::Exists() && done(); }, LongestPlaySeconds))
        throw std::runtime_error("the player is stuck at:" + player.Describe());
}

std::optional<engine::Look::Control> Run::Control(std::string_view pathEnd) const {
    for (const auto& control : _driver.Look().controls)
        if (control.path.ends_with(pathEnd)) return control;
    return std::nullopt;
}

void Run::Tap(std::string_view pathEnd, double thenSeconds) {
    if (!_driver.StepUntil([&] { return Reaches(pathEnd); }, 10))
        throw std::runtime_error("no finger can reach " + std::string(pathEnd));
    // No frame passes after the wait, so the control is still there to be found.
    _driver.Tap(Control(pathEnd)->at);
    _driver.Step(thenSeconds);
}

void Run::HoldCard() {
    const auto controls = _driver.Look().controls;
    const auto card = std::ranges::find(controls, engine::ControlKind::Card, &engine::Look::Control::kind);
    if (card == controls.end()) throw std::runtime_error("there is no card to hold");
    _heldTask = card->object->Get<game::EconomyItem>()->ID();
    _driver.Down(card->at);
}

void Run::KeepCardBuying() {
    constexpr int HighestLevel = 5;
    game::GameState& state = game::Hub().GameState();
    // At level 5 the task goes back to level 1, so the card can go on buying.
    if (state.GetTaskLevel(state.Customer, _heldTask) >= HighestLevel) state.UpdateTask(state.Customer, _heldTask, 1);
    const double plenty = 1000 * state.TotalMoneyPerSecond();
    // Keeps at least 1000 seconds of income in hand: at 2 a second, anything below 2000 gets 2000
    // more.
    if (state.GetMoney() < plenty) state.AddMoney(plenty);
}

}  // namespace bench

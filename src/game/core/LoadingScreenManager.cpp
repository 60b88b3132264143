/*
 * LoadScene stores the target index in the run state and loads the loading scene; there FirstFrame
 * reads the index back, has the save read and starts Load, which moves the bar until the target
 * scene can take over.
 */
#include "game/core/LoadingScreenManager.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/scene/World.h"
#include "engine/ui/Slider.h"
#include "game/core/SaveManager.h"

namespace game {
namespace {

constexpr int LoadingSceneIndex = 0;
constexpr float HeldProgress = 0.9f;  // where a load stops while its activation is held

struct SceneToLoad {
    int index = 1;
};

engine::SceneList& Scenes() {
    return engine::World::Current().Scenes();
}

}  // namespace

void LoadingScreenManager::LoadScene(int levelNum) {
    engine::RunState<SceneToLoad>().index = levelNum;
    Scenes().Load(Scenes().NameAt(LoadingSceneIndex), engine::LoadSceneMode::Single);
}

void LoadingScreenManager::FirstFrame() {
    const int index = engine::RunState<SceneToLoad>().index;
    // A negative index leaves the loading scene standing, with neither save nor load started.
    if (index < 0) return;
    SaveManager::Instance().Init();
    StartRoutine(Load(Scenes().NameAt(index)));
}

engine::Routine LoadingScreenManager::Load(std::string scene) {
    progressBar->SetValue(0);
    co_await engine::NextFrame();
    if (fadeOverlay) fadeOverlay->Play();
    co_await engine::Seconds(fadeInDuration);

    const bool single = loadSceneMode == engine::LoadSceneMode::Single;
    const auto operation = Scenes().Load(scene, loadSceneMode);
    // In Single mode activation is held, so the full bar can be shown for waitOnLoadEnd before the
    // scenes change. The load does not get to done meanwhile, hence the wait for HeldProgress
    // below.
    operation->allowActivation = !single;
    while (single ? operation->progress < HeldProgress : !operation->done) {
        progressBar->SetValue(operation->progress);
        co_await engine::NextFrame();
    }

    progressBar->SetValue(1);
    co_await engine::Seconds(waitOnLoadEnd);
    if (single)
        operation->allowActivation = true;
    else
        Scenes().Unload(Scenes().NameAt(LoadingSceneIndex));
}

}  // namespace game

#pragma once

#include <string>

#include "engine/scene/Scene.h"

namespace engine {
class ClipPlayer;
class Slider;
}  // namespace engine

namespace game {

// The one component of the loading scene: reads the save, then loads the game scene behind a progress bar.
class LoadingScreenManager : public engine::Component {
public:
    static void LoadScene(int levelNum);  // goes through the loading scene to that build index

    engine::Handle<engine::Slider> progressBar;
    engine::Handle<engine::ClipPlayer> fadeOverlay;  // optional; its default clip plays
    float waitOnLoadEnd = 0.25f;
    float fadeInDuration = 0.25f;
    engine::LoadSceneMode loadSceneMode = engine::LoadSceneMode::Single;

private:
    void FirstFrame() override;
    engine::Routine Load(std::string scene);
};

}  // namespace game

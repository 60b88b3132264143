/*
 * Renders models and sprites without a visible window and collects the captioned pictures on one
 * sheet. AddModel loads a scene with a camera of its own, starts the wanted animations, and moves
 * a simulated clock to each requested time, where AddViews takes the pictures through AddShot.
 * AddSprites needs no scene and puts each sprite straight on the sheet. All of them share the
 * studio, the sheet and the picture size.
 */
#include "preview/Preview.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/animation/Timeline.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/CameraDirector.h"
#include "engine/scene/Assets.h"

namespace preview {
namespace {

constexpr double FrameSeconds = 1.0 / 60;

}  // namespace

Preview::Preview(glm::ivec2 size, const std::string& assetFolder)
    : _size(size),
      _device({.dataFolder = _folder.Path(), .assetFolder = assetFolder}, _senses.clock),
      _world(_device.With(_senses.system, _senses.audio, _senses.haptics), size),
      _window("preview", 16, 16, platform::GlWindow::Mode::Hidden) {}

void Preview::AddModel(const ModelViews& views) {
    // Empty until the loading callback runs, since a stage needs the top of the scene that is
    // being built.
    std::optional<engine::Stage> stage;
    _world.Scenes().LoadNow("model", [&](engine::Scene& scene) {
        engine::Object& camera = scene.AddRoot("PreviewCamera");
        camera.Add<engine::Camera>().isMain = true;
        camera.Add<engine::CameraDirector>();
        stage.emplace(views.picture, scene.Top());
    });
    // Comes before the first step, so that triggers and timeline run from the beginning of the
    // requested times.
    Start(*stage, views);
    std::vector<float> times = views.times;
    // The clock only goes forward, so times given as 2 and 0.5 are taken as 0.5 and then 2.
    std::ranges::sort(times);
    for (const float time : times) {
        StepTo(time);
        stage->SetFrames();
        AddViews(*stage, views, time);
    }
}

void Preview::Start(const engine::Stage& stage, const ModelViews& views) {
    for (engine::Animator* animator : engine::FindComponents<engine::Animator>())
        for (const auto& trigger : views.triggers) animator->SetTrigger(trigger);
    // Without a timeline the triggers alone set the model in motion.
    if (views.timeline.empty()) return;
    auto* timeline = stage.Node(views.timeline).GetBelow<engine::Timeline>();
    if (!timeline) throw std::runtime_error(fmt::format("\"{}\" holds no timeline", views.timeline));
    stage.Show(timeline->Owner());
    timeline->SetEnabled(true);
    timeline->Play();
    fmt::print("{} lasts {} s\n", timeline->Owner().Path(), timeline->Duration());
}

void Preview::StepTo(float time) {
    // At least one frame is run, even for time 0. Half a frame of tolerance absorbs rounding: for
    // 0.5 s the loop ends from about 0.4917 s on, so thirty frames are enough even if their sum
    // falls just short.
    while (_world.Time().frame == 0 || _world.Time().game < time - FrameSeconds / 2) {
        _senses.clock.Advance(FrameSeconds);
        _world.Step();
    }
}

void Preview::AddViews(const engine::Stage& stage, const ModelViews& views, float time) {
    engine::Picture framing = views.picture;
    framing.aspect = static_cast<float>(_size.x) / static_cast<float>(_size.y);
    for (const auto& camera : views.cameras) {
        framing.camera = camera;
        AddShot(stage, framing, fmt::format("{} at {} s", camera, time));
    }
    // Otherwise the last named camera would still frame the pictures of the turnaround.
    framing.camera.clear();
    for (int turn = 0; turn < views.turnaround; ++turn) {
        AddShot(stage, framing, fmt::format("yaw {} at {} s", framing.view.x, time));
        // A turnaround of 4 from yaw 0 gives 0, 90, 180 and 270 degrees. With 0 the loop does not
        // run, so nothing is divided by zero.
        framing.view.x += 360.0f / static_cast<float>(views.turnaround);
    }
}

void Preview::AddShot(const engine::Stage& stage, const engine::Picture& framing, const std::string& caption) {
    // The live camera is the scene's main camera as it stands at this moment; any other framing is
    // worked out by the stage.
    const bool live = framing.camera == LiveCamera;
    auto shot = platform::Shot::OfWorld(live ? engine::Camera::Main()->GetViewpoint() : stage.Framing(framing));
    // Limits the picture to the stage's subject, whichever camera is used.
    shot.renderers = stage.Subject();
    platform::GlImage image(_size);
    _studio.Render(shot, image);
    fmt::print("{}: {} triangles\n", caption, _studio.TriangleCount());
    _sheet.Add(image.Read(), caption);
}

platform::Pixels Preview::Render(const engine::Sprite& sprite) {
    // A sprite without a picture is rasterised at the preview's height. Otherwise the width
    // follows from the aspect: height 256 and aspect 1.5 give 384 pixels.
    if (!sprite.picture) return platform::Rasterise(sprite, _size.y);
    platform::GlImage image(glm::ivec2(std::lround(static_cast<float>(_size.y) * sprite.picture->aspect), _size.y));
    _studio.Render(*sprite.picture, image);
    return image.Read();
}

bool Preview::AddSprites(const std::vector<engine::SpriteRef>& sprites) {
    bool allWell = true;
    for (const engine::SpriteRef& sprite : sprites) {
        // A sprite whose asset fails is reported and left out while the rest go on; the result is
        // then false. Other exceptions pass through.
        try {
            _sheet.Add(Render(*sprite), sprite->Name());
        } catch (const engine::AssetError& error) {
            fmt::print(stderr, "{}: {}\n", sprite->path, error.what());
            allWell = false;
        }
    }
    return allWell;
}

}  // namespace preview

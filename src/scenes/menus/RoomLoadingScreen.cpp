/*
 * Builds the overlay that covers the room while it loads: a gradient backdrop, rays, three hopping
 * icons and a line of text. An animator controls the alpha of the whole overlay, holding it at
 * full until the isLoaded parameter is 1 and then fading it out. The object is left hidden here,
 * so it stays unseen until other code activates it.
 */
#include "engine/animation/Animator.h"
#include "scenes/kit/Kit.h"
#include "scenes/menus/MenuScreens.h"

namespace scenes {

namespace {

engine::ControllerRef OverlayController() {
    engine::AnimatorController::State gone;
    gone.clip = Clips::FadeOut(0.45f);
    gone.when = {{"isLoaded", 1}};
    engine::AnimatorController::State shown;
    shown.clip = engine::MakeClip({.name = "Shown", .length = 1, .tracks = {{"", "alpha", {{0, 1.0f}}}}});
    engine::AnimatorController controller;
    controller.layers.push_back({.states = {gone, shown}, .fade = 0.01f});
    return std::make_shared<engine::AnimatorController>(std::move(controller));
}

// One hop of a wave that passes along the row.
engine::ClipRef Hop(float start) {
    using engine::Ease;
    const engine::Vec2 rest(0);
    const engine::Track track{
        "", "move", {{start, rest}, {start + 0.22f, engine::Vec2(0, 70), Ease::Out}, {start + 0.44f, rest, Ease::In}}};
    // The loop of 0.9 seconds has to outlast the latest hop: the third disc starts at 0.3 and
    // lands at 0.74, which leaves a short rest before the wave begins again.
    return engine::MakeClip({.name = "Hop", .length = 0.9f, .loop = true, .tracks = {track}});
}

}  // namespace

void BuildRoomLoadingScreen(const GameSceneParts& parts) {
    const Widget overlay = Widget(parts.loadingRoom).Hidden();
    overlay.Add<engine::CanvasGroup>();
    overlay.Add<engine::Animator>(OverlayController());
    Panel(overlay, "Backdrop", engine::Rgb(0xffc9de), 0).Gradient(engine::Rgb(0xd9b5de)).Blocking();
    Sunburst(overlay, "Rays", engine::Color(1, 1, 1, 0.5f)).Centre(1300, 1300).Shift(0, 80);

    float place = 0;
    for (const char* picture : {"💄", "👗", "🛋️"}) {
        const Widget disc =
            Pill(overlay, "Token").Centre(200, 208).Shift(240 * (place - 1), 80).Playing(Hop(0.15f * place));
        Picture(disc, "Icon", picture).Fill(36, 36, 36, 44);
        ++place;
    }
    Label(overlay, "Text", "Setting the scene...", Theme::LargeText).Middle(90, 60, -130);
}

}  // namespace scenes

/*
 * Builds the title screen from back to front: backdrop, mirror with its floating trinkets, title,
 * progress plate, hint, and last a veil over the rest. The helpers hang their own branch on the
 * screen layer and share no state. BuildLoadingScene also puts the LoadingScreenManager on that
 * layer and hands it the bar and the veil, so the manager can drive them once the scene runs.
 */
#include "scenes/loading/LoadingScene.h"

#include <array>

#include "engine/scene/Scene.h"
#include "game/core/LoadingScreenManager.h"
#include "scenes/kit/Kit.h"

namespace scenes {
namespace {

struct Trinket {
    const char* emoji;
    engine::Vec2 place;  // from the middle of the mirror
    float tilt;
    float bobSeconds;
};
constexpr std::array<Trinket, 6> Trinkets{{
    {"💄", {-390, 250}, 14, 1.3f},
    {"👗", {400, 220}, -12, 1.6f},
    {"👠", {-420, -40}, -8, 1.8f},
    {"👜", {425, -70}, 10, 1.4f},
    {"🪴", {-300, -320}, 8, 1.5f},
    {"🛋️", {310, -340}, -8, 1.7f},
}};

void AddMirror(Widget screen) {
    const Widget stage = Group(screen, "Stage").Centre(0, 0).Shift(0, 10);
    Sunburst(stage, "Rays", engine::Rgb(0xffffff, 0.55f)).Centre(1700, 1700);
    Picture(stage, "Mirror", "Sprites/Title/Mirror")
        .Centre(640, 960)
        .Shift(0, -90)
        .Rotate(-5)
        .Playing(Clips::Bob(10, 2.4f));
    for (const Trinket& trinket : Trinkets) {
        const Widget bubble =
            Disc(stage, "Trinket", Theme::White).Centre(160, 160).Shift(trinket.place.x, trinket.place.y);
        // The bob plays on the bubble, so disc and picture float together, while the tilt turns
        // the picture alone. The differing periods, 1.3 to 1.8, keep the six out of step.
        Picture(bubble.Playing(Clips::Bob(16, trinket.bobSeconds)), "Icon", trinket.emoji)
            .Fill(28)
            .Rotate(trinket.tilt);
    }
    Emitter(stage, "Twinkle", Effects::Twinkle({980, 1300}));
}

void AddTitle(Widget screen) {
    const Widget title = Group(screen, "Title").Centre(1040, 260).Shift(0, 660).Rotate(3);
    // The same text and size as the label after it, 12 lower. It must be added first to lie
    // behind.
    Label(title, "Shadow", "Makeover", 196, Theme::Ink).OneLine().Outline(14, Theme::Ink).Shift(0, -12);
    Label(title, "Text", "Makeover", 196, Theme::Pink).OneLine().Outline(14, Theme::White);
    Tag(title, "Motto", "New look, new home, new you!", Theme::Violet, Theme::BodyText).BottomCentre(-70, 680, 76);
}

}  // namespace

void BuildLoadingScene(engine::Scene& scene) {
    const Widget screen = Layer(scene.Top(), "Loading", 0);
    Panel(screen, "Backdrop", engine::Rgb(0xffe3ef), 0).Gradient(engine::Rgb(0xf3b4de));
    AddMirror(screen);
    AddTitle(screen);

    auto& loading = screen.Add<game::LoadingScreenManager>();
    const Widget plate = Pill(screen, "Plate").BottomCentre(190, 800, 84);
    loading.progressBar = ProgressBar(plate, "Progress", Theme::Pink).Fill(16, 16, 16, 16 + Theme::Edge);
    Label(screen, "Hint", "Warming up the curlers...").Bottom(110, 60, Theme::Margin);
    // The clip takes its length from the manager, so the manager has to be added before the veil.
    loading.fadeOverlay = Panel(screen, "Veil", Theme::Tray, 0).WithClip(Clips::FadeOut(loading.fadeInDuration));
}

}  // namespace scenes

/*
 * Builds the photoshoot on a loaded stage: the choice of options for a theme, a confirmation, the
 * viewfinder and shutter for taking photos, and a result sheet with stars and a photo carousel.
 * Photoshoot is added to the canvas first and collects handles from the helpers. Two listeners on
 * its onShot event follow the shooting: one restarts the countdown and updates the counter, the
 * other changes the expression on the face. Dots, pages and markers are built as scene templates
 * rather than as part of the canvas.
 */
#include "scenes/minigames/PhotoshootScene.h"

#include <array>

#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/SnapCarousel.h"
#include "engine/ui/Text.h"
#include "game/activities/minigames/Photoshoot.h"
#include "game/services/SoundHandler.h"
#include "game/ui/AdsPopupMenu.h"
#include "game/ui/OptionalPopupMenu.h"
#include "scenes/game/GameSceneParts.h"
#include "scenes/menus/OptionChooser.h"
#include "scenes/minigames/Stage.h"

namespace scenes {
namespace {

using engine::Ease;
using engine::Vec2;
using game::Photoshoot;

constexpr float PoseSeconds = 2.5f;  // as long as the camera moves of the styles
constexpr Vec2 PhotoSize{690, 920};
// Gives 750 by 1060. With the photo 30 from the top, this leaves 30 at each side and 110 below it
// for the caption.
constexpr Vec2 PrintSize{PhotoSize.x + 60, PhotoSize.y + 140};

// A photo on paper with a wide lower margin.
Widget Print(Widget parent) {
    const Widget print = Card(parent, "Print").Centre(PrintSize.x, PrintSize.y).Radius(22).Blocking(false);
    Picture(print, "Photo").TopCentre(30, PhotoSize.x, PhotoSize.y);
    Label(print, "Caption", "✨ #makeover ✨", 44, Theme::Pink).Bottom(Theme::Edge + 10, 84);
    return print;
}

void AddThemeTitle(Widget prepare, Photoshoot& shoot) {
    const Widget top = Group(prepare, "Top").Top(0, 220);
    const Widget card = Card(top, "Theme").TopCentre(40, 560, 160).Radius(50);
    Picture(card, "Icon", "📸").TopLeft(30, 22, 104, 104);
    Label(card, "Caption", "Dress her for the", 32, Theme::SoftInk).Top(14, 46).Sides(150, 30);
    shoot.m_themeName = Label(card, "Name", "", 68, Theme::Pink).Top(56, 84).Sides(150, 30).OneLine();
    shoot.m_rectTop = top;
    shoot.locationRects = card.Clickable();  // the tutorial has it tapped
}

void AddChoosing(engine::Scene& scene, Widget prepare, Photoshoot& shoot) {
    // Of these 630, the chooser takes the lower 520 and the Page row the upper 100, with 10
    // between them.
    const Widget bottom = Group(prepare, "Bot").Bottom(0, OptionChooserHeight + 110);
    Group(bottom, "Page").Top(0, 100).Row(0);
    auto& chooser = AddOptionChooser(bottom, "Chooser", "", "This one!");
    chooser.checkShowScreen = false;
    for (const engine::Object* mark : chooser.optionals) shoot.listOptionRects.emplace_back(Widget(*mark->Parent()));
    shoot.confirmBtnRects = Widget(chooser.m_yes->Owner());
    shoot.m_optionalPopup = chooser;
    shoot.m_rectBot = bottom;

    // The touch area of 100 is larger than the discs of 44 and 64 in it, so that a small dot is
    // easy to hit.
    const Widget dot = Widget(scene.AddTemplate("Dot")).Centre(100, 100).Clickable();
    Disc(dot, "Waiting", Theme::Glass).Centre(44, 44).Border(6, Theme::White);
    Disc(dot, "Active", Theme::Gold).Centre(44, 44).Border(6, Theme::White);
    Disc(dot, "Selected", Theme::Pink).Centre(64, 64).Border(8, Theme::White).Playing(Clips::Pop());
    shoot.m_dot = dot;
}

void AddConfirmation(Widget prepare, Photoshoot& shoot) {
    using game::ConfirmPopupMenu;
    const Widget card = Card(prepare, "Confirm").Bottom(Theme::Margin, 380, Theme::Margin).Radius(56).Hidden();
    const Vec2 below{0, -260};
    auto& menu = AddMenu<ConfirmPopupMenu>(card, Clips::WithSound(Clips::SlideIn(below), "sparkle"), nullptr);
    menu.checkShowScreen = false;
    menu.timePopupDelay = 0.25f;
    Label(card, "Title", "Ready for the camera?", Theme::TitleText).Top(50, 100, 40);
    const Widget buttons = Group(card, "Buttons").Bottom(50, 140, 40).Row(28).ShareEqually();
    TextButton(buttons, "Redo", "Choose again", Theme::Violet).OnClick(menu, &ConfirmPopupMenu::OnBack).AsBack();
    shoot.shootingPlayBtnRects = TextButton(buttons, "Shoot", "📸 Shoot!").OnClick(menu, &ConfirmPopupMenu::OnOK);
    shoot.m_confirmPopup = card;
}

void AddCorners(Widget frame) {
    for (const Vec2 corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 0), Vec2(1, 1)}) {
        for (const Vec2 size : {Vec2(130, 14), Vec2(14, 130)}) {
            engine::Rect& stroke = Disc(frame, "Stroke", Theme::White).Rect();
            // With anchor and pivot in the same corner, each stroke grows inwards from it, and the
            // flat and upright strokes make an L. Equal anchors also make sizeDelta the plain size
            // of the stroke.
            stroke.anchorMin = stroke.anchorMax = stroke.pivot = corner;
            stroke.sizeDelta = size;
        }
    }
}

// Pops up 3, 2 and 1 just before the shutter.
engine::ClipRef AddCountdown(Widget finder, float seconds) {
    constexpr float Beat = 0.65f;
    engine::Clip clip{.name = "Countdown", .length = seconds};
    for (int number = 3; number >= 1; --number) {
        const std::string name = std::to_string(number);
        Label(finder, name, name, 170, Theme::White).BottomCentre(90, 240, 220).Outline(10, Theme::Pink);
        // Counts back from the end, so that the 1 vanishes as the clip ends. With 2.5 seconds, 3
        // appears at 0.55, 2 at 1.2 and 1 at 1.85. Anything shorter than 1.95 would give the 3 a
        // negative start.
        const float from = seconds - Beat * static_cast<float>(number);
        // The track finds its label by name, so both use the same string. The number pops up in
        // 0.2 seconds, stands until 0.5 and shrinks away by the end of the beat, just as the next
        // one begins.
        clip.tracks.push_back(
            {name,
             "stretch",
             {{from, 0.0f}, {from + 0.2f, 1.0f, Ease::OutBack}, {from + 0.5f, 1.0f}, {from + Beat, 0.0f, Ease::In}}});
        clip.events.push_back({from, "Sound", "tap"});
    }
    return engine::MakeClip(std::move(clip));
}

// It hangs on the photo camera, which is on for just as long as the photos are taken.
void AddViewfinder(engine::Object& camera, Photoshoot& shoot) {
    const Widget finder = Layer(camera, "Viewfinder", MinigameSortOrder - 1);
    AddCorners(Group(finder, "Frame").Fill(50));
    const Widget counter = Tag(finder, "Counter", "", Theme::Glass, 44).TopRight(90, 90, 220, 84);
    Disc(finder, "Light", Theme::Red).TopLeft(100, 106, 52, 52).Border(6, Theme::White).Playing(Clips::Pulse(1.25f));
    finder.WithClip(AddCountdown(finder, shoot.m_styleDuration));
    // The listener holds copies of the two widget handles, since the locals are gone when a shot
    // comes. Each shot plays the countdown anew, which keeps it in time with the style.
    shoot.onShot.Add(shoot, [finder, counter](int shot, int count) {
        counter.Child("Text").Get<engine::Text>().SetText("📷 " + std::to_string(shot) + "/" + std::to_string(count));
        finder.Get<engine::ClipPlayer>().Play();
    });
}

// Each photo has an expression that she holds, so that none catches her blinking.
void DirectExpressions(Photoshoot& shoot) {
    shoot.onShot.Add(shoot, [&shoot](int shot, int /*count*/) {
        constexpr int Laugh = 1, Wink = 4, Beam = 6, Smile = 7;
        // Indexed by the shot modulo five, so the list wraps: shot 1 takes Beam, and shot 5 starts
        // over with Smile. The shot must not be negative.
        constexpr std::array Moods{Smile, Beam, Wink, Smile, Laugh};
        // The face is looked up at each shot rather than once at build time, and a missing face or
        // animator just leaves the expression as it is.
        const engine::Object* face = shoot.m_lookat->FindBelow("FaceRoot");
        if (auto* animator = face ? face->Get<engine::Animator>() : nullptr)
            animator->SetInteger("Mood", Moods[static_cast<size_t>(shot) % Moods.size()]);
    });
}

void AddShutter(Widget canvas, Photoshoot& shoot) {
    const Widget shutter = Panel(canvas, "Shutter", Theme::Dim, 0).Hidden();
    Print(shutter).Rotate(-3);
    Panel(shutter, "Flash", Theme::White, 0);
    shutter.Add<game::SoundHandler>(game::SOUND_PLAY::ENABLED, "shutter");
    // Both tracks reach their children by the names Flash and Print. The white fades within 0.2
    // seconds while the print settles from 1.35 to 1.1 of its size.
    const engine::ClipRef flash = engine::MakeClip({
        .name = "Shutter",
        .tracks = {{"Flash", "alpha", {{0, 1.0f}, {0.2f, 0.0f, Ease::Out}}},
                   {"Print", "stretch", {{0, 1.35f}, {0.22f, 1.1f, Ease::Out}}}},
    });
    const engine::AnimatorController::Layer layer{.states = {{.clip = flash, .when = {{"Shutter", 1}}}}, .fade = 0.01f};
    shoot.m_shutterAnimator = shutter.Add<engine::Animator>(
        std::make_shared<engine::AnimatorController>(engine::AnimatorController{{layer}}));
}

void AddStars(Widget sheet, Photoshoot& shoot) {
    const Widget group = Group(sheet, "Stars").TopCentre(110, 640, 210).Row(14);
    for (int index = 0; index < 3; ++index) {
        const float size = index == 1 ? 200 : 160;
        const Widget socket = Disc(group, "Socket", engine::Color(1, 1, 1, 0.45f)).Centre(size, size);
        // Gives starts of 0.45, 0.7 and 0.95, so the stars pop one after another and the last is
        // full at 1.3.
        const float at = 0.45f + 0.25f * static_cast<float>(index);  // once the overlay has faded
        const engine::Clip pop{.name = "Pop",
                               .tracks = {{"", "stretch", {{at, 0.0f}, {at + 0.35f, 1.0f, Ease::OutBack}}}},
                               .events = {{at, "Sound", "sparkle"}}};
        // Only the star is hidden, not its socket, so a star that is not shown leaves an empty
        // place.
        shoot.m_stars.push_back(Picture(socket, "Star", "⭐").Fill(8).Playing(engine::MakeClip(pop)).Hidden());
    }
    shoot.starGroupRects = group.Clickable();  // the tutorial has it tapped
}

// The sign of step decides the side of the sheet, the way the arrow points and the direction of
// the move. For -1 the button sits 455 left of the centre and leads one page back. The current
// page is read at the tap, so swipes in between count too.
Widget Arrow(Widget sheet, std::string name, engine::SnapCarousel& carousel, int step) {
    const Widget arrow = PlainButton(sheet, std::move(name), Theme::White).Centre(110, 119).Radius(Theme::Round);
    const auto side = static_cast<float>(step);
    for (const float up : {1.0f, -1.0f})
        Disc(arrow, "Stroke", Theme::Pink).Centre(44, 14).Shift(3 * side, 4 + 11 * up).Rotate(-45 * up * side);
    return arrow.Shift(455 * side, 20).OnClick(carousel, [&carousel, step] {
        carousel.MoveTo(carousel.CurrentPage() + step);
    });
}

void AddPhotos(engine::Scene& scene, Widget sheet, Photoshoot& shoot) {
    // The view is 1100 high, 40 more than a print, and ends at 1440, just above the markers at
    // 1450.
    const Widget view = Carousel(sheet, "Photos").Top(340, PrintSize.y + 40);
    auto& carousel = view.Get<engine::SnapCarousel>();
    shoot.m_snap = carousel;
    shoot.m_captureResultContent = view.Child("Content");
    shoot.m_previous = Arrow(sheet, "Previous", carousel, -1);
    shoot.m_next = Arrow(sheet, "Next", carousel, 1);
    shoot.m_nodeResultContent = Group(sheet, "Markers").Top(1450, 50).Row(18);

    const Widget page = Widget(scene.AddTemplate("Page")).Centre(PrintSize.x, PrintSize.y);
    Print(page);
    shoot.m_captureResult = page;
    const Widget marker = Widget(scene.AddTemplate("Marker")).Centre(30, 30);
    Disc(marker, "Waiting", Theme::White);
    // The negative inset lets the active disc stand out by 5 on each side, 40 across instead of
    // 30, so that it covers the white one.
    Disc(marker, "Active", Theme::Pink).Fill(-5).Border(5, Theme::White);
    shoot.m_nodeResult = marker;
}

void AddResult(engine::Scene& scene, Widget canvas, Photoshoot& shoot) {
    const Widget result = Blocker(canvas, "Result", engine::Rgb(0xffd9e8)).Gradient(engine::Rgb(0xd5b8e8)).Hidden();
    auto& menu = result.Add<game::AdsPopupMenu>();
    Sunburst(result, "Rays", Theme::White).Centre(2000, 2000);
    const Widget sheet = Group(result, "Sheet").Middle(1760);
    menu.m_title = Label(sheet, "Title", "Fresh Photos!", 76).Top(0, 100, 40);
    AddStars(sheet, shoot);
    AddPhotos(scene, sheet, shoot);
    AddClaims(Group(sheet, "Claims").Fill(110, 0, 110, 20), menu);
    Emitter(result, "Confetti", Effects::ConfettiRain()).TopCentre(0, 0, 0);
}

void WireStage(const engine::Scene& scene, Photoshoot& shoot) {
    shoot.m_lookat = StageNode(scene, "LookAtCamera");
    shoot.m_camMakeup = StageNode(scene, "PlayerPhoto/CamMakeup");
    shoot.m_camCloth = StageNode(scene, "PlayerPhoto/CamCloth");
    // The styles are taken in child order, so m_styles follows the way the stage is laid out.
    for (engine::Object* style : StageNode(scene, "PlayerPhoto/Styles").Children()) shoot.m_styles.emplace_back(style);
    AddViewfinder(StageNode(scene, "RTCamera"), shoot);
}

}  // namespace

void BuildPhotoshootScene(engine::Scene& scene) {
    const Widget canvas = LoadStage(scene, "photoshoot");
    auto& shoot = canvas.Add<Photoshoot>();
    // Has to come before WireStage: the viewfinder made there computes its countdown from this
    // duration, and a later change would not reach the finished clip.
    shoot.m_styleDuration = PoseSeconds;
    WireStage(scene, shoot);
    DirectExpressions(shoot);
    const Widget prepare = Group(canvas, "Prepare");
    AddThemeTitle(prepare, shoot);
    AddChoosing(scene, prepare, shoot);
    AddConfirmation(prepare, shoot);
    AddShutter(canvas, shoot);
    AddResult(scene, canvas, shoot);
}

}  // namespace scenes

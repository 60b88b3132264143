/*
 * Turns the story's JSON description into the screens of one popup. Each entry becomes a hidden
 * group with a background, layers and a caption, and the entrances and sounds of all its layers
 * are gathered in a single clip. An event at the end of that clip reports that the screen has
 * played out. The animators are handed to the StoryPopupMenu in the order of the asset. A button
 * over the whole popup comes last and takes the presses for every screen.
 */
#include <map>

#include "engine/animation/Animator.h"
#include "engine/scene/Assets.h"
#include "engine/ui/AnimationTriggerEvent.h"
#include "game/activities/story/StoryPopupMenu.h"
#include "game/ui/MenuManager.h"
#include "scenes/game/StoryParts.h"
#include "scenes/kit/Kit.h"

namespace scenes {
namespace {

using engine::Ease;
using engine::Json;
using engine::Vec2;

constexpr std::string_view Source = "story/screens.json";
constexpr Vec2 StageSize{1080, 2520};  // the tallest screen; a shorter one loses the top
// The stage stands on the bottom edge with its middle at 1260, so a layer placed at y = 0 ends up
// at 960, the middle of a screen 1920 high.
constexpr float OriginShift = -300;    // places count from the middle of the shortest screen
constexpr float EntranceSeconds = 0.5f;
// Not 0: what is drawn has its picture made as the screen opens, instead of in the middle of the entrances.
constexpr float Unseen = 0.001f;
constexpr float DripHeight = 900;

// The whole screen is the button. Its pill says what a press does now.
class SkipLabel final : public engine::Component {
public:
    engine::Handle<game::StoryPopupMenu> menu;
    engine::Handle<engine::Text> text;

private:
    void AfterFrame() override { text->SetText(menu->IsScreenFinished() ? "Continue" : "Skip"); }
};

// Accepts [x, y] or a lone number, which goes through Vec2's one-value form and is handy for
// square sizes.
Vec2 ReadPair(const Json& value) {
    return value.IsArray() ? Vec2(value.At(0).Float(), value.At(1).Float()) : Vec2(value.Float());
}

// Begins and ends at the same angle, so the loop has no jump.
engine::ClipRef Sway(float seconds) {
    return engine::MakeClip(
        {.name = "Sway", .loop = true, .tracks = {{"", "turn", {{0, -2.0f}, {seconds / 2, 2.0f}, {seconds, -2.0f}}}}});
}

// Grows in place for 60% of the period, then falls for the rest. With 2 seconds it swells until
// 1.2 and drops 900 units in the remaining 0.8. The scale starts again from 0, which hides the
// jump back to the top.
engine::ClipRef Drip(float seconds) {
    const float lets = seconds * 0.6f;
    return engine::MakeClip({.name = "Drip",
                             .loop = true,
                             .tracks = {{"", "stretch", {{0, 0.0f}, {lets, 1.0f, Ease::Out}}},
                                        {"", "move", {{lets, Vec2(0)}, {seconds, Vec2(0, -DripHeight), Ease::In}}}}});
}

// The period is ignored by "wiggle", which has a fixed rhythm. An unknown name throws, so that a
// typing error in the asset shows up while the screens are built.
engine::ClipRef IdleMotion(const std::string& name, float seconds) {
    if (name == "bob") return Clips::Bob(14, seconds);
    if (name == "pulse") return Clips::Pulse(1.08f, seconds);
    if (name == "sway") return Sway(seconds);
    if (name == "drip") return Drip(seconds);
    if (name == "wiggle") return Clips::Wiggle();
    throw engine::AssetError(Source, "unknown idle motion \"" + name + "\"");
}

// Adds the tracks that bring one widget in and makes the clip long enough for them. With a start
// of 1, a slide or pop is opaque at 1.15 and at rest at 1.5, while a fade takes the full half
// second to become opaque. The widget needs a CanvasGroup.
void AddEntrance(engine::Clip& clip, Widget widget, const std::string& entrance, float start) {
    static const std::map<std::string, Vec2> Slides = {{"left", {-300, 0}}, {"right", {300, 0}}, {"bottom", {0, -300}}};
    // Tracks find their target by name, so names must be unique within a screen.
    const std::string& node = widget.Object().Name();
    const float end = start + EntranceSeconds;
    widget.Get<engine::CanvasGroup>().alpha = Unseen;
    clip.tracks.push_back({node, "alpha", {{start, Unseen}, {entrance == "fade" ? end : start + 0.15f, 1.0f}}});
    if (const auto slide = Slides.find(entrance); slide != Slides.end())
        clip.tracks.push_back({node, "move", {{start, slide->second}, {end, Vec2(0), Ease::Out}}});
    else if (entrance == "pop")
        clip.tracks.push_back({node, "stretch", {{start, 0.2f}, {end, 1.0f, Ease::OutBack}}});
    else if (entrance != "fade")
        throw engine::AssetError(Source, "unknown entrance \"" + entrance + "\"");
    // Layers may come in any order of time; the length ends up at the latest entrance.
    clip.length = std::max(clip.length, end);
}

// The entrance moves the layer and the idle motion its child, so that the two add up.
void AddLayer(Widget stage, engine::Clip& clip, const Json& layer) {
    const Vec2 size = ReadPair(layer["size"]);
    const Vec2 at = ReadPair(layer["at"]);
    // The count of children makes the name unique. The background is already there, so the first
    // layer is "Layer1".
    const Widget widget = Group(stage, "Layer" + std::to_string(stage.Object().Children().size()));
    widget.Centre(size.x, size.y).Shift(at.x, at.y + OriginShift).Rotate(layer["turn"].Float());

    const Widget art = Group(widget, "Art");
    // The flip mirrors the picture alone, so a text on the same layer stays readable.
    if (layer.Has("picture"))
        Picture(art, "Picture", layer["picture"].Text()).Rect().scale.x = layer["flip"].Bool() ? -1 : 1;
    // The text is inset by a fifth of the layer's height: 40 units for a height of 200.
    if (layer.Has("text")) Label(art, "Text", layer["text"].Text(), layer["textSize"].Float(64)).Fill(size.y * 0.2f);
    if (layer.Has("idle")) art.Playing(IdleMotion(layer["idle"].Text(), layer["period"].Float(2)));

    const float start = layer["time"].Float();
    // A layer without an entrance is visible from the start, though its sound still waits for the
    // layer's time.
    if (layer.Has("enter")) AddEntrance(clip, widget, layer["enter"].Text(), start);
    if (layer.Has("sound")) clip.events.push_back({start, "Sound", layer["sound"].Text()});
}

// Wraps a clip in a controller with one state, whose trigger is the clip's name. The name has to
// be read before the clip is moved away.
engine::ControllerRef PlayedOnce(engine::Clip clip) {
    engine::AnimatorController controller;
    auto& layer = controller.layers.emplace_back();
    layer.fade = 0;
    auto& state = layer.states.emplace_back();
    state.trigger = clip.name;
    state.hold = true;
    state.clip = engine::MakeClip(std::move(clip));
    return std::make_shared<const engine::AnimatorController>(std::move(controller));
}

Widget AddScreen(Widget parent, const game::StoryPopupMenu& menu, const Json& description) {
    engine::Clip clip;
    // Numbered from the screens already in the menu's list, giving s1, s2 and so on. Each screen
    // must therefore be pushed before the next is built.
    clip.name = "s" + std::to_string(menu.listStoryAnimator.size() + 1);
    const Widget screen = Group(parent, clip.name).Hidden();
    const Widget stage = Group(screen, "Stage").BottomCentre(0, StageSize.x, StageSize.y);
    Picture(stage, "Background", description["background"].Text()).Cover();
    for (const Json& layer : description["layers"].Items()) AddLayer(stage, clip, layer);

    if (description["confetti"].Bool()) Emitter(screen, "Confetti", Effects::ConfettiRain()).TopCentre(0, 0, 0);

    const Widget caption = Card(screen, "Caption").Bottom(190, 270, 50).Blocking(false);
    Label(caption, "Text", description["caption"].Text(), 48).Fill(44, 20, 44, 30);
    // Ends at 0.6 seconds, which makes that the shortest length a screen's clip can have.
    AddEntrance(clip, caption, "pop", 0.1f);

    // Has to follow every AddEntrance call, as the length is final only then, and precede the move
    // of the clip below.
    clip.events.push_back({clip.length, menu.animationEvtName, {}});
    screen.Add<engine::AnimationTriggerEvent>();
    screen.Add<engine::Animator>(PlayedOnce(std::move(clip)));
    return screen;
}

}  // namespace

void BuildStoryScreens(const GameSceneParts& parts) {
    const Widget root = Blocker(parts.storyScreens, "StoryPopup", Theme::Ink).ClipChildren().Hidden();
    auto& menu = AddMenu<game::StoryPopupMenu>(root, Clips::FadeIn(), Clips::FadeOut(0.3f));
    parts.menus.storyPopup = menu;
    for (const Json& screen : engine::ReadJsonAsset(Source)["screens"].Items())
        menu.listStoryAnimator.push_back(AddScreen(root, menu, screen));

    const Widget skip = Group(root, "Skip").Clickable("page");
    // The button spans the whole screen, so the usual press effect would visibly shrink the pill
    // with it.
    skip.Get<engine::Button>().pressedScale = 1;
    menu.skipBtn = skip;
    auto& label = skip.Add<SkipLabel>();
    label.menu = menu;
    label.text = Tag(skip, "Pill", "Skip", Theme::Pink, 44).BottomRight(50, 56, 300, Theme::TouchTarget).Child("Text");
}

}  // namespace scenes

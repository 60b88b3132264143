/*
 * Makes the two speech bubbles of the story, mirror images of each other, and leaves them hidden
 * under one root that it hands to the tutorial manager. One function builds both, and a sign of -1
 * or 1 decides on which side the portrait, arrow and name tag go. Each bubble connects its parts
 * to its own StoryTouchPopupMenu, whose name and words are still empty here.
 */
#include "game/tutorial/GameTutorialManager.h"
#include "game/tutorial/StoryTouchPopupMenu.h"
#include "scenes/game/StoryParts.h"
#include "scenes/kit/Kit.h"

namespace scenes {
namespace {

using engine::Ease;
using engine::Vec2;

constexpr float BoxBottom = 90;
constexpr Vec2 BoxSize{1040, 400};  // the artwork's, with room for the spikes of a shout
constexpr float AvatarSize = 340;
constexpr float SpeakerOffset = 300;  // from the middle

// `side` is -1 for the left and 1 for the right.
engine::ClipRef Entrance(const std::string& name, float side) {
    return engine::MakeClip({.name = name,
                             .tracks = {
                                 {"", "alpha", {{0, 0.0f}, {0.15f, 1.0f}}},
                                 {"Avatar", "move", {{0, Vec2(side * 260, -60)}, {0.35f, Vec2(0), Ease::OutBack}}},
                                 {"Box", "stretch", {{0, 0.85f}, {0.3f, 1.0f, Ease::OutBack}}},
                             }});
}

// Lighter than the entrance: alpha is held at 1, so the bubble does not fade again, and the
// portrait hops only 50 units in place.
engine::ClipRef NextLine() {
    return engine::MakeClip({.name = "Next",
                             .tracks = {
                                 {"", "alpha", {{0, 1.0f}}},
                                 {"Avatar", "move", {{0, Vec2(0, -50)}, {0.3f, Vec2(0), Ease::OutBack}}},
                                 {"Box", "stretch", {{0, 0.95f}, {0.25f, 1.0f, Ease::OutBack}}},
                             }});
}

void AddBubble(Widget parent, const std::string& name, float side, engine::Color color) {
    const Widget root = Group(parent, name).Hidden().WithClip(NextLine()).WithClip(Entrance(name, side));
    auto& bubble = root.Add<game::StoryTouchPopupMenu>();
    root.Clickable("page").OnClick(bubble, &game::StoryTouchPopupMenu::OnClicked);
    root.Get<engine::Button>().pressedScale = 1;

    // The portrait stands behind the box, which hides where its picture ends.
    const Widget portrait = Panel(root, "Avatar", glm::mix(color, Theme::White, 0.72f), 90).Border(10, Theme::White);
    // The portrait's foot stands at 90 + 400 - 130 = 360, so its lowest 130 units lie behind the
    // box, whose top is at 490.
    portrait.BottomCentre(BoxBottom + BoxSize.y - 130, AvatarSize, AvatarSize + 80).Shift(side * SpeakerOffset, 0);
    bubble.m_Avatar = Picture(portrait, "Portrait").Fill(10, 10, 10, 90);

    const Widget box = Group(root, "Box").BottomCentre(BoxBottom, BoxSize.x, BoxSize.y);
    bubble.m_Talk = Picture(box, "Talk");
    const Widget arrow = Picture(box, "Arrow").TopCentre(-62, 120, 110).Shift(side * 60, 0);
    // One picture serves both sides: the left bubble keeps it as drawn, with a scale of 1, and the
    // right one flips it with -1.
    arrow.Rect().scale.x = -side;
    bubble.m_Arrow = arrow;

    const Widget tag = Tag(box, "Name", "", color, 44).TopCentre(8, 240, 70).Shift(side * SpeakerOffset, 0);
    bubble.m_CharacterName = tag.Child("Text");
    // The words stop 104 above the foot of the box, just clear of the tap hint, which reaches up
    // to 58 + 44 = 102.
    bubble.m_Conversion = Label(box, "Page", "", 48).Fill(84, 84, 84, 104).AlignLeft();
    bubble.m_tipsTxt = Label(box, "Tips", "Tap to Continue", 32, Theme::SoftInk)
                           .BottomRight(96, 58, 420, 44)
                           .AlignRight()
                           .Playing(Clips::Bob(5));
}

}  // namespace

void BuildDialogueBubbles(const GameSceneParts& parts) {
    // The root and each bubble are hidden separately, so a bubble is seen only once both it and
    // the root are shown.
    const Widget root = Group(parts.dialogue, "Bubbles").Hidden();
    AddBubble(root, "Left", -1, Theme::Pink);
    AddBubble(root, "Right", 1, Theme::Violet);
    parts.Manager<game::GameTutorialManager>().m_dialogueRoot = root;
}

}  // namespace scenes

/*
 * Builds the tutorial's overlay, which dims the screen around a target, points a hand at it and
 * shows a line of text, and hands it to the tutorial director. The director holds the zone's rect
 * and, through it, decides what is pointed at; ZoneLayout then arranges hand and dialog around
 * that rect in each frame. The director also receives the layers that can cover a target, the
 * buttons of two invitation tutorials and the spoken lines from a JSON asset. The popups and the
 * makeover menu must already exist when this runs.
 */
#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/scene/Assets.h"
#include "engine/ui/Raycaster.h"
#include "game/tutorial/GameTutorialManager.h"
#include "game/ui/MakeoverMenu.h"
#include "game/ui/MenuManager.h"
#include "game/ui/PopupMenu.h"
#include "scenes/game/StoryParts.h"
#include "scenes/kit/Kit.h"

namespace scenes {
namespace {

using engine::Canvas;
using engine::Vec2;

constexpr Vec2 BoxSize{1020, 250};
constexpr float HandSize = 170;
constexpr float HandReach = 30;  // how far its fingertip lies inside the target
constexpr float AvatarSize = 200;

// Keeps the hand and the box on screen and the box off the target, wherever the director puts the zone.
class ZoneLayout final : public engine::Component {
public:
    // AddZone fills these handles before the hidden zone is first shown; AfterFrame uses them
    // without a check.
    engine::Handle<engine::Rect> point;
    engine::Handle<engine::Rect> hand;
    engine::Handle<engine::Rect> box;
    engine::Handle<engine::Object> avatar;
    engine::Handle<engine::Object> text;

private:
    void Deactivated() override { point->anchoredPosition = Vec2(0); }  // the next target may give no hint

    // Works in canvas units with the origin at the screen's centre, so the lower and upper borders
    // are -edge and edge. It runs after the frame's other work in order to follow a zone that was
    // moved in the same frame.
    void AfterFrame() override {
        const engine::Box pixels = engine::RectOf(Owner()).WorldBox();
        float bottom = Canvas::ToLocal(pixels.min).y;
        float top = Canvas::ToLocal(pixels.max).y;
        const float edge = Canvas::Size().y / 2;

        const bool handBelow = bottom - HandSize > -edge;
        // Distance between the centres of zone and hand. For a target 200 high it is (200 + 170) /
        // 2 - 30 = 155: the hand then begins 70 from the centre, 30 inside the target's border at
        // 100.
        const float reach = (top - bottom + HandSize) / 2 - HandReach;
        hand->anchoredPosition.y = handBelow ? -reach : reach;
        hand->rotation = handBelow ? 0 : 180;
        // The hand's strip is counted as part of the target from here on, so the box keeps clear
        // of both.
        if (handBelow)
            bottom -= HandSize;
        else
            top += HandSize;

        const float clearance = BoxSize.y / 2 + Theme::Margin;
        // Below is preferred if the box fits there with a margin on either side, otherwise it goes
        // above. When neither side has room, the clamp in the next line keeps the box on screen,
        // even if it then covers part of the target.
        const float y = bottom - 2 * clearance > -edge ? bottom - clearance : top + clearance;
        box->SetWorldPosition(Canvas::ToScreen({0, std::clamp(y, clearance - edge, edge - clearance)}));
        // With the avatar the text starts at 256, which is 32 past the portrait's right side at 24
        // + 200.
        Widget(*text).Sides(avatar->ActiveSelf() ? AvatarSize + 56 : 50, 40);
    }
};

// The tracks find their objects by name, so "Finger" and "Ring" must match the names given in
// AddZone. First and last keys are equal, which makes the loop seamless. The finger is moved and
// not its parent, whose position and turn ZoneLayout sets; in a turned hand the motion turns too
// and still leads away from the target.
engine::ControllerRef Beckoning() {
    const auto clip = engine::MakeClip({.name = "Beckon",
                                        .loop = true,
                                        .tracks = {
                                            {"Finger", "move", {{0, Vec2(0)}, {0.45f, Vec2(0, -34)}, {0.9f, Vec2(0)}}},
                                            {"Ring", "alpha", {{0, 1.0f}, {0.45f, 0.35f}, {0.9f, 1.0f}}},
                                        }});
    engine::AnimatorController controller;
    controller.layers.emplace_back().states.emplace_back().clip = clip;
    return std::make_shared<const engine::AnimatorController>(std::move(controller));
}

Widget AddZone(Widget parent) {
    const Widget zone = Group(parent, "Zone").Centre(0, 0).Hidden();
    zone.Add<engine::Animator>(Beckoning());
    auto& layout = zone.Add<ZoneLayout>();

    const Widget mask = Group(zone, "Mask");
    mask.Add<engine::CanvasGroup>().alpha = 0.55f;  // what is talked about can still be made out
    Spotlight(mask, "BG");
    // Reaches 10 beyond the target on each side, the width of its border. The canvas group is what
    // the "Ring" alpha track fades.
    Panel(zone, "Ring", engine::Color(0), Theme::Radius + 8)
        .Fill(-10)
        .Border(10, Theme::Gold)
        .Add<engine::CanvasGroup>();

    // An offset given to this point shifts the hand along with it, while ZoneLayout only sets the
    // hand's height within it.
    const Widget point = Group(zone, "Point").Centre(0, 0);
    const Widget hand = Group(point, "Beckoner").Centre(HandSize, HandSize);
    Picture(hand, "Finger", "👆");

    // Does not block, so a tap on the dialog reaches what lies beneath.
    const Widget box = Card(zone, "Dialog").Centre(BoxSize.x, BoxSize.y).Blocking(false).Playing(Clips::SpringIn());
    layout.text = Label(box, "Text", "", 44).Fill(50, 20, 40, 30).AlignLeft();
    const Widget avatar = Panel(box, "Avatar", Theme::Tray).MidLeft(24, AvatarSize, AvatarSize).Shift(0, 4);
    Picture(avatar, "Portrait", "Sprites/Avatars/NPC/Happy/Coco");

    layout.point = point;
    layout.hand = hand;
    layout.box = box;
    layout.avatar = avatar;
    return zone;
}

game::GameTutorialManager::Lines ReadLines(const engine::Json& list) {
    game::GameTutorialManager::Lines lines;
    for (const engine::Json& line : list.Items()) lines.push_back(line.Text());
    return lines;
}

// The mail button, then the opened invitation's Accept.
game::GameTutorialManager::Targets InvitationTargets(const game::MenuManager& menus, const std::string& game) {
    const game::PopupMenu* opened = menus.GetMinigamesPopup(game + "/Open");
    const engine::Object* accept = opened ? opened->Owner().FindBelow("Accept") : nullptr;
    return {engine::RectOf(menus.makeoverMenu->m_MailButton->Owner()), accept ? accept->Get<engine::Rect>() : nullptr};
}

}  // namespace

void BuildClickZone(const GameSceneParts& parts) {
    auto& director = parts.Manager<game::GameTutorialManager>();
    director.m_clickZoneRect = AddZone(parts.clickZone);
    // Each of these layers gets a raycaster of its own, through which the director can ask about
    // that layer separately.
    for (engine::Object* layer :
         {&parts.popups, &parts.dialogue, &parts.storyScreens, &parts.lockScreen, &parts.loadingRoom})
        director.m_coveringLayers.emplace_back(layer->Add<engine::Raycaster>());
    director.lstRectInterviewTutorial = InvitationTargets(parts.menus, "Conference");
    director.lstRectPhotoShootTutorial = InvitationTargets(parts.menus, "Photoshoot");

    const engine::Json lines = engine::ReadJsonAsset("story/tutorials.json");
    director.lsConversationEpics = ReadLines(lines["epic"]);
    director.lstConversationReply = ReadLines(lines["reply"]);
    director.lstConversationInterview = ReadLines(lines["interview"]);
    director.lstConversationPhotoShoot = ReadLines(lines["photoShoot"]);
}

}  // namespace scenes

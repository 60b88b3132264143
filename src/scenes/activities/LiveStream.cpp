// The viewer counter, the comments, the donation card and the prompt of the reply game.
#include "engine/animation/Animator.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/activities/live/ChatPopupMenu.h"
#include "game/activities/live/DonatePopupMenu.h"
#include "game/activities/live/GameLiveManager.h"
#include "game/core/GamePoolingManager.h"
#include "game/room/RoomManager.h"
#include "scenes/activities/Activities.h"
#include "scenes/activities/ActivityWidgets.h"

namespace scenes {
namespace {

using engine::AnimatorController;
using Align = engine::Layout::Align;

constexpr float ChatWidth = 570;
constexpr float ChatHeight = 360;
// A share of the canvas height, measured from the bottom edge.
constexpr float ChinShare = 0.527f;           // how far up the screen the chat may reach
constexpr float ChatBottomWithoutTray = 314;  // over the row of buttons above the tray
constexpr float LeastChatRoom = 130;          // a comment of one line
constexpr float OfferHeight = 124;
// The clips in AddReactions address "Reaction1" and "Reaction2" by name, so there must be at least
// two slots.
constexpr int ReactionSlots = 3;
constexpr engine::Color BubbleColor{engine::Vec3(Theme::Ink), 0.78f};
constexpr engine::Color NameColor = engine::Rgb(0xffd3e4);

// Fades a bubble out once newer ones have pushed it beyond the top of the comment area, towards the customer's face.
class FadeWhenPushedOut : public engine::Component {
public:
    engine::Handle<engine::Rect> bubble;
    engine::Handle<engine::CanvasGroup> look;

private:
    // A bubble that is used again may still be transparent from its last time, so it starts out
    // opaque.
    void Activated() override { look->alpha = 1; }
    void FrameStep() override {
        const engine::Rect* area = bubble->ParentRect();
        // Compares the upper edges in world space. A bubble without a parent counts as fitting,
        // and the extra 1 keeps one that is level with the edge from flickering.
        const bool fits = !area || bubble->WorldBox().max.y <= area->WorldBox().max.y + 1;
        // Eight per second makes a full fade last an eighth of a second, whatever the frame rate.
        look->alpha = glm::clamp(look->alpha + (fits ? 8.0f : -8.0f) * engine::Time().delta, 0.0f, 1.0f);
    }
};

// Keeps the chat between the row of buttons over the card tray and the customer's face, in every view and on every
// screen. Where the raised tray leaves no room for a comment there, the chat fades away rather than lie under it.
class StayAboveTray : public engine::Component {
public:
    engine::Handle<engine::Rect> box;
    engine::Handle<engine::Rect> tray;
    engine::Handle<engine::CanvasGroup> look;

private:
    void FrameStep() override {
        // Read anew every frame, because the tray changes its height while it is being pulled.
        const float bottom = ChatBottomWithoutTray + tray->Size().y;
        // On a canvas 1920 high the limit lies at about 1012. A tray of 400 puts the bottom at 714
        // and leaves 298, so the chat shows. A tray of 600 leaves only 98, less than
        // LeastChatRoom, and the chat fades.
        const float room = engine::Canvas::Size().y * ChinShare - bottom;
        box->anchoredPosition.y = bottom;
        // With a high tray the room can be negative; the box then gets no height instead of a
        // negative one.
        box->sizeDelta.y = glm::clamp(room, 0.0f, ChatHeight);
        const bool fits = room >= LeastChatRoom;
        look->alpha = glm::clamp(look->alpha + (fits ? 8.0f : -8.0f) * engine::Time().delta, 0.0f, 1.0f);
        // Once it is at most half visible the chat also lets go of taps, so an almost invisible
        // box does not swallow those meant for what is beneath it.
        look->interactable = look->blocksPointer = look->alpha > 0.5f;
    }
};

void AddAnimator(Widget widget, std::vector<AnimatorController::State> states) {
    widget.Add<engine::Animator>(
        std::make_shared<AnimatorController>(AnimatorController{{{.states = std::move(states)}}}));
}

void AddViewerCounter(Widget area, game::GameLiveManager& live) {
    const Widget box = Group(area, "LiveBox").TopLeft(Theme::Margin, 256, 420, 60).Row(12, Align::Start);
    LiveTag(box).Width(130);
    const Widget counter = IconLabel(box, "Viewers", "👀", "0", 34, Theme::White, 190).Width(200);
    counter.Padding(16, 0, 20, 0).FitContent().Add<engine::Image>(Theme::Glass, engine::BoxStyle{.radius = 18});

    // A single key at the start, so the text is gold from the first moment of the surge rather
    // than blending towards it.
    const engine::Track glow{"Text", "color", {{0, Theme::Gold}}};
    // Copies the clip before the glow is added, so the track goes into this copy and not into the
    // clip that Clips::Pulse returned.
    engine::Clip surge = *Clips::Pulse(1.1f, 0.6f);
    surge.tracks.push_back(glow);
    AddAnimator(counter, {{.clip = engine::MakeClip(std::move(surge)), .when = {{"isUpView", 1}}}});
    live.goLiveBox = box;
    live.m_view = counter.Child("Text");
    // Assigned after AddAnimator, so the counter already carries its animator.
    live.m_viewAnimator = counter;
}

// Fills the right end of a comment's header. Three pictures of 34, a gap of 4, 76 for the total
// and four spacings of 2 make up the row's width of 190.
void AddReactions(Widget header, game::ChatPopupMenu& menu) {
    const Widget row = Group(header, "Reactions").Right(0, 190).Row(2, Align::End);
    // Counts from 1 because the names must match those that the clips below look for.
    for (int slot = 1; slot <= ReactionSlots; ++slot)
        menu.m_reaction.push_back(Picture(row, "Reaction" + std::to_string(slot)).Centre(34, 34));
    Group(row, "Gap").Width(4);
    menu.m_totalReaction = Label(row, "Total", "", 28, Theme::White).FitWidth(76);

    // The order matters: a clip's position, counted from 1, is the "emo" value that plays it. The
    // first three move the first picture, the last two the second.
    const std::vector moves{Clips::Pulse(1.3f, 0.7f, "Reaction1"), Clips::Bob(7, 0.6f, "Reaction1"),
                            Clips::Wiggle("Reaction1"), Clips::Pulse(1.3f, 0.9f, "Reaction2"),
                            Clips::Bob(7, 0.8f, "Reaction2")};
    std::vector<AnimatorController::State> states;
    states.reserve(moves.size());
    // The size is read before the new state goes in, so the values run from 1 to 5: 1 pulses
    // "Reaction1" and 4 pulses "Reaction2". No state answers to 0.
    for (const engine::ClipRef& move : moves)
        states.push_back({.clip = move, .when = {{"emo", static_cast<float>(states.size() + 1)}}});
    AddAnimator(row, std::move(states));
    menu.m_reactionAnimator = row;
}

// Makes the model that the pool's comment bubbles come from. The outer object carries the menu and
// its slide, the plate inside it the look and the texts.
engine::Object& AddBubbleTemplate(engine::Scene& scene) {
    const Widget bubble = Widget(scene.AddTemplate("Comment")).Height(100).Column(0).FitContent();
    auto& menu = AddMenu<game::ChatPopupMenu>(bubble, Clips::SlideIn({-140, 0}), nullptr);
    menu.checkShowScreen = false;

    const Widget plate = Panel(bubble, "Plate", BubbleColor, 34).Height(100);
    // The 98 on the left keeps the text clear of the avatar, which ends at 12 + 74 = 86.
    plate.Column(0).Padding(98, 8, 18, 12).FitContent();
    // Taken out of the layout, or the column would stack the avatar above the header instead of
    // leaving it at the side.
    menu.m_avatar = Portrait(plate, "Avatar").TopLeft(12, 11, 74, 74).IgnoreLayout().Child("Picture");
    const Widget header = Group(plate, "Header").Height(38);
    // Stops 190 short of the right end, the width of the reactions row, so a long name cannot run
    // under the pictures.
    menu.m_name = Label(header, "Name", "", 28, NameColor).Fill(0, 0, 190, 0).AlignLeft().OneLine();
    AddReactions(header, menu);
    menu.m_comment = Label(plate, "Text", "", Theme::SmallText, Theme::White).Height(38).AlignLeft().FitHeight();

    auto& fade = bubble.Add<FadeWhenPushedOut>();
    fade.bubble = bubble;
    // The fade works on the plate, while the menu's own clip plays on the bubble around it.
    fade.look = plate.Get<engine::CanvasGroup>();
    return bubble;
}

// The common shell of the cards under the comments: hidden at first, of fixed height, sliding in
// and out on the left with a sound on arrival.
Widget Offer(Widget offers, std::string name, std::string sound) {
    const engine::Vec2 aside{-220, 0};
    return Group(offers, std::move(name))
        .Height(OfferHeight)
        .ShowsWith(Clips::WithSound(Clips::SlideIn(aside), std::move(sound)), Clips::SlideOut(aside))
        .Hidden();
}

void AddDonationCard(Widget offers, game::GameLiveManager& live) {
    const Widget root = Offer(offers, "Donation", "coin");
    auto& menu = root.Add<game::DonatePopupMenu>();
    menu.checkShowScreen = false;
    const Widget card = PlainButton(root, "Claim", Theme::Gold).OnClick(menu, &game::DonatePopupMenu::OnOK);
    Picture(card, "Gift", "🎁").TopLeft(16, 16, 82, 82).Playing(Clips::Wiggle());
    menu.m_name = Label(card, "Name", "", 32).TopLeft(112, 12, 215, 48).AlignLeft().OneLine();
    menu.m_time = Label(card, "Time", "", 28).TopLeft(112, 60, 270, 42).AlignLeft().OneLine();
    const Widget amount = Tag(card, "Amount", "", Theme::White, 36).TopRight(16, 12, 220, 52);
    menu.m_money = amount.Child("Text").Tint(Theme::GreenInk);
    menu.m_ads = Picture(card, "Video", "🎬").TopRight(24, 66, 42, 42);
    live.m_donateGO = root;
}

void AddReplyPrompt(Widget offers, game::GameLiveManager& live) {
    const Widget root = Offer(offers, "ReplyPrompt", "mail");
    const Widget card = PlainButton(root, "Content", Theme::Violet);
    // The prompt has no menu of its own, unlike the donation card, so the tap goes straight to the
    // live manager.
    card.OnClick(live, &game::GameLiveManager::OnClickReplyToChat);
    Picture(card, "Icon", "💬").TopLeft(16, 16, 82, 82).Playing(Clips::Wiggle());
    Label(card, "Title", "Your fans are calling!", 36, Theme::White).Top(12, 50).Sides(112, 16).AlignLeft().OneLine();
    Label(card, "Hint", "Tap to reply to the chat", 28, Theme::White).Top(60, 42).Sides(112, 16).AlignLeft();
    Badge(card, "Badge");
    live.m_replyToChatGO = root;
}

void AddChatBox(Widget area, Widget tray, game::GameLiveManager& live) {
    const Widget box =
        Group(area, "ChatBox").BottomLeft(24, ChatBottomWithoutTray, ChatWidth, ChatHeight).Column(10, Align::End);
    auto& sinking = box.Add<StayAboveTray>();
    // With the pivot in the lower left corner, the position that StayAboveTray writes is the lower
    // edge, and a change of height moves only the upper one.
    sinking.box = box.Pivot(0, 0);
    sinking.tray = tray;
    sinking.look = box.Add<engine::CanvasGroup>();
    live.goChatBox = box;
    // Starts from no height and takes what the offers leave. In a box of 360, one offer of 124 and
    // the spacing of 10 leave 226 for comments.
    live.m_content = Group(box, "Comments").Height(0).Flexible().Column(8, Align::End);
    // Grows with the offers that are showing, which pushes the comments up when a card appears.
    const Widget offers = Group(box, "Offers").Height(0).Column(12).FitContent();
    AddReplyPrompt(offers, live);
    AddDonationCard(offers, live);
}

}  // namespace

void BuildLiveStream(const GameSceneParts& parts) {
    auto& live = parts.Manager<game::GameLiveManager>();
    const Widget area = parts.AddGroupMember(parts.liveStream, "Stream", {game::VISIBLE_GROUP_TYPE::cut_scene});
    AddViewerCounter(area, live);
    AddChatBox(area, parts.tray, live);
    // BuildCatalogues puts this template into the room manager. Run before it, this line would
    // pass on an object that is not yet there.
    live.m_PhoneGO = parts.Manager<game::RoomManager>().m_phoneObject;
    parts.Manager<game::GamePoolingManager>().m_createLiveComment = {AddBubbleTemplate(parts.scene), 0};
}

}  // namespace scenes

/*
 * Builds the task card and its smaller preview as templates around an EconomyItem. Each helper
 * adds one part of the card's white face and stores the widgets in the item's fields, so the item
 * can fill in texts, pictures and states without looking them up. AddFrame has to come first,
 * because the buy button's purchase clip is put on the picture that it creates. A purchase clip
 * carries an event back to PurchaseFeedback, which turns it into sound and vibration.
 */
#include "scenes/economy/TaskCard.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/scene/World.h"
#include "game/core/GameManager.h"
#include "game/economy/EconomyItem.h"
#include "game/services/GameHapticManager.h"
#include "game/services/GameSoundManager.h"
#include "scenes/kit/Kit.h"

namespace scenes {

using game::EconomyItem;

namespace {

constexpr float Inset = 16;
constexpr float ButtonBottom = 22;
constexpr float ButtonHeight = 84;
// The rows are stacked from the bottom: info at 114, name at 152, plate at 200. In a card 390 high
// the plate gets 390 - 200 - 16 = 174, and a lower card takes its whole loss from there.
constexpr float InfoBottom = ButtonBottom + ButtonHeight + 8;
constexpr float NameBottom = InfoBottom + 38;
constexpr float PlateBottom = NameBottom + 48;
constexpr float ButtonText = 40;

// A held card buys thirty times a second, which is too often for a sound.
class PurchaseFeedback : public engine::Component {
public:
    static constexpr const char* Marker = "Bought";

    void AnimationEvent(std::string_view name, std::string_view /*argument*/) override {
        // With purchases 33 ms apart, those at 33 and 67 ms are dropped and the one at 100 ms is
        // heard, so about every third one sounds. Unscaled time keeps that pace when the game's
        // time is slowed or stopped.
        if (name != Marker || engine::Time().unscaled < _quietUntil) return;
        _quietUntil = engine::Time().unscaled + 0.09;
        game::Hub().GameSoundManager().PlayUISoundByAudioClip("buy");
        game::Hub().GameHapticManager().Play(engine::HapticType::LightImpact);
    }

private:
    double _quietUntil = 0;
};

// Answers the card's white face.
Widget AddFrame(Widget root, EconomyItem& card, float plateBottom, float nameBottom) {
    root.Centre(TaskCardSize.x, TaskCardSize.y);
    const Widget face = Card(root, "Card");
    // Held by insets on all four sides instead of a height, which is what lets the picture shrink
    // with the card.
    const Widget plate = Panel(face, "Plate", Theme::Blush, 26).Fill(Inset, Inset, Inset, plateBottom);
    card.m_Icon = Picture(plate, "Picture").Fill(6);
    card.m_TaskName = Label(face, "Name", "", 36).Bottom(nameBottom, 46, Inset).OneLine();
    return face;
}

void AddMainInfo(Widget face, EconomyItem& card) {
    const Widget info = Group(face, "Info");
    const Widget bar = ProgressBar(info, "Level").BottomLeft(Inset, InfoBottom, 104, 34);
    card.m_MainInfo = info;
    card.m_Fill = bar;
    card.m_Progress = Label(bar, "Text", "", 28).OneLine();
    card.m_TaskIncome =
        Label(info, "Income", "", 28, Theme::GreenInk).BottomRight(Inset, InfoBottom, 178, 34).AlignRight().OneLine();

    const Widget dial = Disc(info, "Generator", Theme::White).TopRight(Inset + 8, Inset + 8, 40, 40);
    card.m_GeneratorImg = FillRing(dial, "Ring", Theme::Gold, 8).Fill(5);
}

Widget OnButtonRow(Widget widget) {
    return widget.Bottom(ButtonBottom, ButtonHeight, Inset);
}

// Expects m_Icon to be set, as the purchase clip belongs to the picture and not to the button.
void AddBuyButton(Widget face, EconomyItem& card) {
    const Widget buy = OnButtonRow(IconTextButton(face, "Buy", "💰", "", Theme::Green, ButtonText)).Radius(26);
    buy.WithClip(Clips::Pop(0.9f)).Get<engine::Button>().face = nullptr;  // the card tints it
    // One widget serves as both the task and the upgrade field, so a change made through either
    // shows on the same button.
    card.m_Task = buy;
    card.m_upgrade = buy;
    card.m_UpgradeInteractable = Theme::Green;
    card.m_UpgradeUninteractable = engine::Rgb(0xb5aabf);
    card.m_MoneyCost = buy.Child("Icon");
    card.m_UpgradeSpeed = buy.Child("Text").WithClip(Clips::Pop(1.3f));

    // A copy, so that the event added below stays out of the clip that Clips::Pop answered.
    engine::Clip bought = *Clips::Pop(1.14f);
    // At time 0 the event comes as the clip starts, so sound and picture go together.
    bought.events.push_back({0, PurchaseFeedback::Marker, ""});
    const Widget picture = Widget(card.m_Icon->Owner()).WithClip(engine::MakeClip(std::move(bought)));
    // Has to sit on the object that plays the clip, where the clip's event arrives.
    picture.Add<PurchaseFeedback>();
    card.m_UpgradeAnimation = picture;
}

// A status button covers the whole card.
Widget AddStatus(Widget face, EconomyItem& card, std::string name) {
    const Widget status = Group(face, std::move(name)).Clickable().Hidden();
    // At the size of the whole card, the usual shrinking under a finger would move everything on
    // it.
    status.Get<engine::Button>().pressedScale = 1;
    // The order of the calls decides the index, so a status added or moved in AddTaskCardTemplate
    // shifts those after it.
    card.m_TaskStatus.push_back(status);
    return status;
}

Widget AddCaption(Widget status, std::string name, std::string_view picture, std::string text, engine::Color color) {
    const Widget caption = OnButtonRow(Card(status, std::move(name), color)).Radius(26);
    IconLabel(caption, "Label", picture, std::move(text), ButtonText, Theme::White, 200).Fill(0, 0, 0, Theme::Edge);
    return caption;
}

// Both captions take the same place on the button row, so they are alternatives: one is meant to
// show at a time.
void AddUnlockStatus(Widget face, EconomyItem& card, std::string name, const std::string& text) {
    const Widget status = AddStatus(face, card, std::move(name));
    AddCaption(status, "Free", "✨", text, Theme::Pink).Playing(Clips::Pulse(1.05f));
    AddCaption(status, "Ads", "🎬", text, Theme::Violet).Playing(Clips::Pulse(1.05f));
}

void AddLockedStatus(Widget face, EconomyItem& card) {
    const Widget locked = AddStatus(face, card, "Locked");
    const Widget veil = Panel(locked, "Veil", engine::Rgb(0xe4dbea, 0.68f), 26).Fill(Inset, Inset, Inset, PlateBottom);
    Picture(veil, "Lock", "🔒").Centre(76, 76);
    Label(locked, "Hint", "Finish first:", 28, Theme::SoftInk).Bottom(InfoBottom, 34, Inset);
    const Widget needs = OnButtonRow(Group(locked, "Needs")).Row(10);
    // Three slots just fit: 3 * 88 + 2 * 10 = 284 of the 320 - 2 * 16 = 288 units in the row. A
    // fourth would need narrower frames.
    for (int slot = 0; slot < 3; ++slot) {
        const Widget frame = Panel(needs, "Slot", Theme::Track, 22).Centre(ButtonHeight + 4, ButtonHeight);
        card.m_LockedDependency.push_back(Picture(frame, "Picture").Fill(4));
    }
}

// Both badges use the top left corner, where they overlap when shown together; the top right one
// belongs to the generator dial. They start hidden.
void AddBadges(Widget face, EconomyItem& card) {
    const Widget fresh = Tag(face, "New", "NEW", Theme::Pink, 28).TopLeft(6, 6, 100, 44).Rotate(8);
    card.m_Highlight = fresh.Playing(Clips::Pulse(1.12f)).Hidden();
    const Widget timer = Disc(face, "Timer", Theme::White).TopLeft(Inset + 8, Inset + 8, 110, 44).Hidden();
    card.m_TimerCost = timer;
    card.m_TaskAdsTimerCost = IconLabel(timer, "Label", "⏱️", "", 28, Theme::Ink, 60).Child("Text");
}

}  // namespace

// The statuses land in m_TaskStatus as Locked 0, Free 1, Finish 2 and Complete 3. Keep that order,
// and keep AddFrame ahead of AddBuyButton.
engine::Object& AddTaskCardTemplate(engine::Scene& scene) {
    const Widget root = scene.AddTemplate("TaskCard");
    auto& card = root.Add<EconomyItem>();
    const Widget face = AddFrame(root, card, PlateBottom, NameBottom);
    AddMainInfo(face, card);
    AddBuyButton(face, card);
    AddLockedStatus(face, card);
    AddUnlockStatus(face, card, "Free", "Free!");
    AddUnlockStatus(face, card, "Finish", "Finish!");
    AddCaption(AddStatus(face, card, "Complete"), "Done", "⭐", "Done!", Theme::Green);
    AddBadges(face, card);

    // Two players on the same channels: the entrance undoes what the exit leaves standing.
    root.Playing(Clips::SpringIn());
    card.m_HideAnimation = root.Add<engine::ClipPlayer>();
    card.m_HideAnimation->AddClip(Clips::ShrinkOut());
    return root;
}

engine::Object& AddPreviewCardTemplate(engine::Scene& scene) {
    const Widget root = scene.AddTemplate("PreviewCard");
    // Without a button row the name moves down to 30 and the plate to 90. Only the icon and name
    // fields are set here, so code that handles a preview must not count on the others.
    AddFrame(root, root.Add<EconomyItem>(), 90, 30);
    return root;
}

}  // namespace scenes

// The mail that invites to a minigame: its notice, the opened letter, and the balloon in the living room.
#include "engine/ui/Image.h"
#include "game/activities/minigames/InvitationLetter.h"
#include "game/ui/ConfirmPopupMenu.h"
#include "game/ui/InfoPopupMenu.h"
#include "game/ui/MenuManager.h"
#include "scenes/activities/Activities.h"
#include "scenes/activities/ActivityWidgets.h"

namespace scenes {
namespace {

using game::ConfirmPopupMenu;

// What sets one minigame's mail apart from another's. AddBalloon, AddNotice and AddLetter build
// the same widgets for each entry and take the differences from here.
struct Invitation {
    std::string scene;
    std::string title;
    std::string icon;
    std::string sender;
    // Needs at least one entry, as AddLetter shows the first one as the initial text.
    std::vector<std::string> letters;  // each reads right whether it is the first mail of its game or the tenth
    engine::Color color;
    engine::Vec2 balloonShift;  // keeps it off the customer's face
};

// A card that slides in from above and out again without being tapped. It starts hidden, and the
// menu on it does the showing.
void AddNotice(Widget root, const Invitation& invitation) {
    const Widget notice = Card(root, "New").TopLeft(400, 250, 520, 150).Blocking(false).Hidden();
    const engine::Vec2 above{0, 160};
    auto& menu =
        AddMenu<game::InfoPopupMenu>(notice, Clips::WithSound(Clips::SlideIn(above), "mail"), Clips::SlideOut(above));
    menu.checkShowScreen = false;
    menu.m_AutoHide = true;
    menu.timePopupDelay = 1.6f;
    // Taps go through the notice to whatever lies under it, so it does not get in the way while it
    // is up.
    notice.Get<engine::CanvasGroup>().blocksPointer = false;
    Picture(notice, "Icon", "💌").TopLeft(16, 23, 94, 94).Playing(Clips::Wiggle());
    Label(notice, "Title", "New invitation!", 44, invitation.color).Top(16, 60).Sides(122, 16).AlignLeft().OneLine();
    Label(notice, "Text", invitation.title, 34).Top(74, 48).Sides(122, 16).AlignLeft().OneLine();
}

// The opened letter: paper and sender, a portrait that carries the game's icon, and the two
// answers, all in the body of a common popup.
void AddLetter(Widget root, const Invitation& invitation) {
    const PopupParts popup = Popup(root, "Open", {invitation.title, {900, 1040}, invitation.color});
    auto& menu = AddMenu<game::InvitationLetter>(popup);
    menu.timePopupDelay = 0.25f;

    const Widget paper = Panel(popup.body, "Paper", Theme::Blush, 40).Fill(0, 190, 0, 180);
    // The menu gets the whole list along with the label, so it can put another letter in place of
    // the first.
    menu.m_letters = invitation.letters;
    menu.m_letter = Label(paper, "Text", invitation.letters.front(), 42).Fill(40, 130, 40, 90);
    Label(paper, "Sender", "– " + invitation.sender, 38, invitation.color).Bottom(26, 56, 44).AlignRight();
    const Widget portrait = Panel(popup.body, "Portrait", invitation.color, 56).TopCentre(10, 290, 290);
    const Widget frame = Panel(portrait, "Frame", Theme::Tray, 48).Fill(10);
    // The sender is both the signature and the last part of the picture's path: "Max" gives
    // "Sprites/Avatars/NPC/Happy/Max". A new sender needs a picture of that very name.
    Picture(frame, "Picture", "Sprites/Avatars/NPC/Happy/" + invitation.sender).Fill(10, 10, 10, 0);
    Picture(portrait, "Icon", invitation.icon).BottomRight(-56, -14, 130, 130).Playing(Clips::Wiggle());

    const Widget buttons = Group(popup.body, "Buttons").Bottom(0, 140).Row(28).ShareEqually();
    // Marked as the back action, so leaving by the back key declines the invitation rather than
    // accepts it.
    TextButton(buttons, "Decline", "Not now", Theme::Violet).OnClick(menu, &game::InvitationLetter::OnBack).AsBack();
    TextButton(buttons, "Accept", "Accept").OnClick(menu, &game::InvitationLetter::OnOK);
}

// The root is put on the visitor's head or on the phone; the balloon floats above that point.
void AddBalloon(const GameSceneParts& parts, Widget root, const Invitation& invitation) {
    // Has no size of its own: it is just the point that the bubble stands on, and the object that
    // the menu shows and hides.
    const Widget anchor = Group(root, "Ballon").Centre(0, 0).Hidden();
    auto& menu = AddMenu<ConfirmPopupMenu>(anchor, Clips::SpringIn(), Clips::ShrinkOut());
    menu.checkShowScreen = false;
    menu.timePopupDelay = 0.2f;

    // The bubble is 170 high and its plate takes the upper 140, which leaves 30 at the foot for
    // the tail to show.
    const Widget bubble = Group(anchor, "Bubble").BottomCentre(0, 150, 170).Playing(Clips::Bob());
    // Moves the bubble alone. The anchor stays on its point, so a shift of (-130, 70) sets the
    // photo shoot's balloon to the left and higher.
    bubble.Shift(invitation.balloonShift.x, invitation.balloonShift.y);
    // A square turned on its corner. It is added before the plate, which therefore covers its
    // upper part and leaves a point below.
    Panel(bubble, "Tail", invitation.color, 8).BottomCentre(12, 44, 44).Rotate(45);
    Panel(bubble, "Plate", Theme::White, 48).Top(0, 140).Border(7, invitation.color);
    Picture(bubble, "Icon", invitation.icon).TopCentre(24, 92, 92);
    bubble.OnClick(menu, &ConfirmPopupMenu::OnOK);
    // The bubble joins the group, not the anchor, so that the group and the menu do not both
    // switch the same object.
    parts.AddToGroup(game::VISIBLE_GROUP_TYPE::cut_scene, bubble);
}

}  // namespace

// Gives every invitation a root named after its scene, with balloon, notice and letter beneath it,
// and hands the menu manager their common parent.
void BuildInvitations(const GameSceneParts& parts) {
    // The values follow the order of the fields in Invitation. A further minigame needs only
    // another entry here, as the loop below builds its widgets.
    const Invitation invitations[] = {
        {"Conference",
         "Press Conference",
         "🎤",
         "Max",
         {"Word is out about your show! The press has a few questions. Charm the crowd, and the tips will pour in.",
          "The newsroom can't stop talking about you. Come and meet the press: a few questions, a big crowd, and tips "
          "for every smile.",
          "Quick, the cameras are waiting! I've saved you the best seat on the stage. Answer sweetly, and the crowd "
          "will tip.",
          "Hold the front page! Our readers have questions, and only you can answer them. Pop down to the press room?",
          "Extra, extra! The crowd is in, the microphones are on, and everyone wants to hear from you. Shall we?"},
         Theme::Pink,
         {0, 0}},
        {"Photoshoot",
         "Photo Shoot",
         "📸",
         "Max",
         {"I found a lovely spot, and my camera is ready. Pick a look that suits the place: the better the match, "
          "the bigger the fee!",
          "The light is perfect today! Come out for a few photos. Choose a look that fits the scene, and the magazine "
          "pays more.",
          "My camera keeps asking about you. I know just the place: match your look to it, and watch the fee grow!",
          "Grab your bag, we're off on a shoot! Dress for the place I've picked: every good match means a bigger fee.",
          "A new spot, a new story! The closer your look fits the place, the bigger the fee. See you there?"},
         Theme::Violet,
         {-130, 70}},
    };
    const Widget mail = Group(parts.screens, "Minigames");
    mail.Object().MoveToFirst();  // a balloon never lies over another screen or a popup
    for (const Invitation& invitation : invitations) {
        const Widget root = Group(mail, invitation.scene);
        // The balloon goes first so that within its root the notice and the letter are drawn over
        // it.
        AddBalloon(parts, root, invitation);
        AddNotice(root, invitation);
        AddLetter(root, invitation);
    }
    parts.menus.m_minigames = mail;
}

}  // namespace scenes

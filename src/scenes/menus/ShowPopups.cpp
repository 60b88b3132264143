/*
 * Builds four popups for the big moments of the show: unlocked items, a before-and-after preview,
 * the reveal and the next show. AddShowcase makes the common frame, a dimmer below a stage with
 * its words, and the other helpers reach into it through the child names Dimmer and Stage, so
 * those names have to stay in step. The unlock and preview popups close on a tap anywhere, while
 * the other two are wired to their button alone. Each finished menu is handed to parts.menus.
 */
#include <algorithm>

#include "game/ui/ConfirmPopupMenu.h"
#include "game/ui/ItemUnlockPopupMenu.h"
#include "game/ui/MenuManager.h"
#include "game/ui/NewShowPopupMenu.h"
#include "game/ui/RevealPopupMenu.h"
#include "scenes/economy/TaskCard.h"
#include "scenes/kit/Kit.h"
#include "scenes/menus/MenuScreens.h"

namespace scenes {

namespace {

// Sets the active children in up to two centred rows, and scales them down as far as it takes.
class CardSpread final : public engine::Arranger {
    // Counts the active children, takes a second row from the fourth card on and rounds the
    // columns up, so that the first row is the full one. Five cards give two rows of three
    // columns; the last row holds two, whose place.x values are -1 and 1, so at scale 1 they sit
    // 172 left and right of the centre.
    void Apply() override {
        const engine::Vec2 cell(344, 414);
        const auto count = static_cast<int>(std::ranges::count_if(Owner().Children(), &engine::Object::ActiveSelf));
        const int rows = count > 3 ? 2 : 1;
        // At least one column, so that an empty spread does not divide by zero in the next line.
        const int columns = std::max(1, (count + rows - 1) / rows);
        const engine::Vec2 room = engine::RectOf(Owner()).Size() / (cell * engine::Vec2(columns, rows));
        // The tighter of width and height decides, and a few cards in a large area grow to 1.15 at
        // most.
        const float scale = std::min({room.x, room.y, 1.15f});
        for (int i = 0; i < count; ++i) {
            const int row = i / columns;
            const int inRow = std::min(columns, count - row * columns);
            const engine::Vec2 place(2 * (i % columns) - (inRow - 1), (rows - 1) - 2 * row);
            const engine::Vec2 position = place * cell * scale / 2.0f;
            // Indexing goes by child order, so the active cards have to come before any inactive
            // child.
            const Widget card = *Owner().Children()[static_cast<size_t>(i)];
            card.Centre(320, 390).Shift(position.x, position.y).Rect().scale = engine::Vec2(scale);
        }
    }
};

// A moment to celebrate: no card, but a headline and turning rays over the dimmed room.
template <class T>
T& AddShowcase(Widget layer, std::string name, std::string headline, std::string line, std::string sound) {
    const Widget root = Group(layer, std::move(name)).Hidden();
    Blocker(root, "Dimmer", engine::Rgb(0x3a1546, 0.84f));
    const Widget stage = Group(root, "Stage").Centre(1080, 1500);
    Sunburst(stage, "Rays", engine::Rgb(0xff9cc4)).Centre(1300, 1300);
    Label(stage, "Headline", std::move(headline), 96, Theme::White).Top(20, 140, 50).OneLine().Outline(9, Theme::Pink);
    Label(stage, "Line", std::move(line), 44, Theme::White).Top(170, 120, 100).AlignTop();
    Emitter(root, "Stars", Effects::Twinkle({1000, 1100}));
    return AddMenu<T>(root, Clips::WithSound(Clips::SpringIn("Stage"), std::move(sound)), Clips::ShrinkOut("Stage"));
}

Widget StageOf(const game::Menu& menu) {
    return *menu.Owner().Child("Stage");
}

// Behind the stage, where it leaves the words readable.
Widget AddConfetti(const game::Menu& menu, engine::ParticleSettings settings) {
    const Widget confetti = Emitter(menu.Owner(), "Confetti", std::move(settings));
    // Index 0 is the dimmer and the stage was at 1, so the particles slip in between the two. This
    // counts on AddShowcase adding those first.
    confetti.Object().SetSiblingIndex(1);
    return confetti;
}

Widget AddGoButton(const game::Menu& menu, std::string text) {
    return TextButton(StageOf(menu), "Go", std::move(text), Theme::Green, 56).BottomCentre(110, 560, 150);
}

// The whole screen takes the tap, and the button says so.
void CloseOnAnyTap(game::PopupMenu& menu, std::string text) {
    // A pressed scale of 1 keeps the full-screen dimmer from shrinking under the finger, which
    // would bare the edges of the room.
    Widget(menu.Owner()).Child("Dimmer").OnClick(menu, &game::PopupMenu::OnBack).Get<engine::Button>().pressedScale = 1;
    AddGoButton(menu, std::move(text)).AsBack().OnClick(menu, &game::PopupMenu::OnBack);
    menu.m_tipsTxt = Label(StageOf(menu), "Tips", "", 34, Theme::White).Bottom(30, 56, 100);
}

// An instant photo with the picture "Photo" and a caption.
Widget Snapshot(Widget stage, std::string name, std::string caption, engine::Color backdrop,
                std::string_view picture = {}) {
    // Taps go through the photo to the dimmer behind it, which CloseOnAnyTap relies on.
    const Widget frame = Card(stage, std::move(name)).Blocking(false);
    Panel(frame, "Backdrop", backdrop, 22).Fill(22, 22, 22, 110);
    Picture(frame, "Photo", picture).Fill(22, 22, 22, 110);
    Label(frame, "Caption", std::move(caption), 48).Bottom(22, 76, 20).OneLine();
    return frame;
}

void AddArrow(Widget stage) {
    const Widget disc = Pill(stage, "Arrow", Theme::Gold).Centre(130, 138).Blocking(false).Playing(Clips::Pulse(1.12f));
    // The strokes lie at heights -9 and 19 with opposite tilts of 45 degrees, and meet in an
    // arrowhead around a point 5 above the centre of the disc.
    for (const float side : {-1.0f, 1.0f})
        Disc(disc, "Stroke", Theme::White).Centre(56, 18).Shift(4, 5 + 14 * side).Rotate(-45 * side);
}

void AddItemUnlock(const GameSceneParts& parts) {
    auto& menu = AddShowcase<game::ItemUnlockPopupMenu>(parts.popups, "ItemUnlockPopup", "Milestone!",
                                                        "The viewers love it. New tasks unlocked:", "milestone");
    const Widget cards = Group(StageOf(menu), "Cards").Middle(900, 30, 10);
    cards.Add<CardSpread>();
    // Without this the cards would catch the taps meant for the dimmer behind them.
    cards.Add<engine::CanvasGroup>().blocksPointer = false;
    menu.m_content = cards;
    menu.m_itemTemplate = AddPreviewCardTemplate(parts.scene);
    AddConfetti(menu, Effects::Confetti());
    CloseOnAnyTap(menu, "Let's go!");
    parts.menus.itemUnlock = menu;
}

void AddPreview(const GameSceneParts& parts) {
    auto& menu = AddShowcase<game::ConfirmPopupMenu>(parts.popups, "PreviewPopup", "Just imagine...",
                                                     "A little soap, a little style and you.", "sparkle");
    const Widget stage = StageOf(menu);
    Snapshot(stage, "Before", "Today", engine::Rgb(0xd8d3c0), "Sprites/Avatars/Nora_before")
        .Centre(440, 700)
        .Shift(-255, -10)
        .Rotate(5);
    Snapshot(stage, "After", "Soon!", engine::Rgb(0xffd9e8), "Sprites/Avatars/Nora_after")
        .Centre(480, 780)
        .Shift(240, 10)
        .Rotate(-4)
        .Playing(Clips::Bob(14, 2.4f));
    AddArrow(stage);
    CloseOnAnyTap(menu, "Let's do it!");
    parts.menus.previewPopup = menu;
}

void AddReveal(const GameSceneParts& parts) {
    // The same words fill the labels and wordsBefore, so what the popup is built with and what the
    // menu holds cannot drift apart.
    const game::RevealPopupMenu::Words before{"The big reveal!", "Everyone is watching. Ready?"};
    auto& menu =
        AddShowcase<game::RevealPopupMenu>(parts.popups, "RevealPopup", before.headline, before.line, "milestone");
    menu.wordsBefore = before;
    menu.wordsAfter = {"Stunning!", "Everyone saw her new look, and the fans love it!"};
    menu.m_headline = StageOf(menu).Child("Headline");
    menu.m_line = StageOf(menu).Child("Line");
    const Widget photo = Snapshot(StageOf(menu), "Snapshot", "Tonight's star", engine::Rgb(0xffd9e8));
    menu.m_avatar = photo.Centre(620, 708).Rotate(-3).Playing(Clips::Bob(14, 2.4f)).Child("Photo");
    menu.m_ButtonName = AddGoButton(menu, "").OnClick(menu, &game::RevealPopupMenu::RevealClicked).Child("Text");
    AddConfetti(menu, Effects::Confetti());
    parts.menus.revealPopup = menu;
}

void AddNextShow(const GameSceneParts& parts) {
    auto& menu =
        AddShowcase<game::NewShowPopupMenu>(parts.popups, "NextShowPopup", "What a show!",
                                            "Word has got around. Someone new needs your magic.", "applause_good");
    const Widget stage = StageOf(menu);
    const Widget done = Snapshot(stage, "Current", "Glowing!", engine::Rgb(0xffd9e8));
    // Child comes last in the chain, because the placement calls apply to the frame while the
    // handle must point at the photo inside it.
    menu.m_curCharAvatar = done.Centre(430, 518).Shift(-260, -10).Rotate(5).Child("Photo");
    const Widget next = Snapshot(stage, "Next", "Up next", engine::Rgb(0xe2d6fb));
    menu.m_nextCharAvatar =
        next.Centre(480, 568).Shift(245, 10).Rotate(-4).Playing(Clips::Bob(14, 2.4f)).Child("Photo");
    AddArrow(stage);
    AddGoButton(menu, "New show").OnClick(menu, &game::NewShowPopupMenu::NewShowClicked);
    // TopCentre puts the emitter at a point of no size on the top edge, from which the rain
    // starts.
    AddConfetti(menu, Effects::ConfettiRain()).TopCentre(0, 0, 0);
    parts.menus.newShowPopup = menu;
}

}  // namespace

void BuildShowPopups(const GameSceneParts& parts) {
    AddItemUnlock(parts);
    AddPreview(parts);
    AddReveal(parts);
    AddNextShow(parts);
}

}  // namespace scenes

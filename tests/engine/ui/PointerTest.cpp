/*
 * Pushes pointer, key and text events into a small interface and checks which object hears each,
 * and in what order. A test places objects under the canvas, has some of them append their events
 * to one shared text, sends input at positions, and compares what Heard() returns. Heard() hands
 * over only what came since its last call, so a call that is left out shifts the later
 * expectations. Destroying, covering or disabling an object between two events is how the tests
 * reach the states in the middle of a press.
 */
#include "InterfaceTest.h"
#include "engine/device/Display.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ColliderHandler.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Look.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"

namespace engine {
namespace {

using PointerTest = test::InterfaceTest;

TEST_F(PointerTest, TheTopObjectTakesAPressAndPassesItUpToAHandler) {
    Listen(Place(canvas, "Behind", {0, 0}, {600, 600}));
    Object& card = Place(canvas, "Card", {100, 100}, {300, 300});
    Listen(card);
    auto& button = Place(card, "Buy", {0, 0}, {100, 100}).Add<Button>();
    button.onClick.Add(card, [&] { heard += "bought "; });
    RectOf(button.Owner()).blocksPointer = true;

    Tap({150, 150});
    EXPECT_EQ(Heard(), "bought ");
    // A button that cannot be used still swallows the press: neither it nor the card above it in
    // the tree reports anything.
    button.SetInteractable(false);
    Tap({150, 150});
    EXPECT_EQ(Heard(), "");
    // Once disabled, the button no longer counts as a handler, so the press it blocks goes up to
    // the card.
    button.SetEnabled(false);
    Tap({150, 150});
    EXPECT_EQ(Heard(), "Card:down Card:up Card:click ");

    auto& group = card.Add<CanvasGroup>();
    group.interactable = false;
    Tap({150, 150});
    EXPECT_EQ(Heard(), "");
    // A group that does not block takes the card and all in it out of the search, and the object
    // behind gets the tap.
    group.blocksPointer = false;
    Tap({150, 150});
    EXPECT_EQ(Heard(), "Behind:down Behind:up Behind:click ");
}

TEST_F(PointerTest, NoClickAfterLeavingBeingCoveredCancellingOrDragging) {
    Object& view = Place(canvas, "View", {0, 0}, {500, 500});
    Object& card = Place(view, "Card", {0, 0}, {400, 400});
    Listen(card);

    Send(Kind::Down, {100, 100});
    // The card ends at x = 400, so a release at 450 lies outside it: the exit comes before the up,
    // and no click follows.
    Send(Kind::Up, {450, 100});
    EXPECT_EQ(Heard(), "Card:down Card:exit Card:up ");

    Send(Kind::Down, {100, 100});
    Send(Kind::Cancel, {100, 100});
    EXPECT_EQ(Heard(), "Card:down Card:up ");

    Send(Kind::Down, {100, 100});
    // Covers the card while the finger rests. The exit has to come from the passing of time alone,
    // as no pointer event is sent.
    Object& popup = canvas.AddChild("Popup");
    RectOf(popup).blocksPointer = true;
    Step(0.2);
    EXPECT_EQ(Heard(), "Card:down Card:exit ");
    // The release still goes to the card that took the press, not to the popup that now lies on
    // top.
    Send(Kind::Up, {100, 100});
    EXPECT_EQ(Heard(), "Card:up ");
    popup.Destroy();

    // With a scroll view above the card, a move of 100 turns the press into a drag. The card gets
    // its up at once, and the real release adds nothing, even back at the starting point.
    view.Add<ScrollView>();
    Send(Kind::Down, {100, 100});
    Send(Kind::Move, {200, 100});
    EXPECT_EQ(Heard(), "Card:down Card:up ");
    Send(Kind::Up, {100, 100});
    EXPECT_EQ(Heard(), "");
}

TEST_F(PointerTest, AHandlerMayDestroyItsObject) {
    Object& card = Place(canvas, "Card", {0, 0}, {400, 400});
    // The card goes away between its up and its click, so the click must not reach the destroyed
    // object.
    Listen(card).onPointerUp.Add(canvas, [&] { card.Destroy(); });
    Tap({100, 100});
    EXPECT_EQ(Heard(), "Card:down Card:up ");
}

TEST_F(PointerTest, OnlyWhatAFingerCanReachIsLookedAtOrTakesTheBackKey) {
    for (const auto& [name, x] : {std::pair{"Open", 0.0f}, {"Covered", 500.0f}}) {
        auto& button = Place(canvas, name, {x, 0}, {400, 400}).Add<Button>();
        button.isBack = true;
        // The name is copied into the handler, which runs long after the loop's pair is gone.
        button.onClick.Add(canvas, [this, name = name] { heard += name; });
    }
    Object& spotlight = Place(canvas, "Spotlight", {10, 40}, {30, 30});
    spotlight.Add<Canvas>(5);
    // This shape takes the pointer around its rectangle and leaves the inside open. The hole spans
    // x 10 to 40 and y 40 to 70, so a part of Open can be reached and nothing of Covered.
    spotlight.Add<Image>().shape = Image::Shape::Surround;
    spotlight.MoveToFirst();  // its canvas's order keeps it on top

    const Look look = Look::Take();
    ASSERT_EQ(look.controls.size(), 1U);
    EXPECT_EQ(look.controls[0].path, "Canvas/Open");
    // This point is on Open but outside the hole, so the spotlight takes the tap.
    Tap({300, 300});
    EXPECT_EQ(Heard(), "");
    // Look must give a point that a finger can reach, here one inside the hole. The tap and the
    // back key then add one "Open" each.
    Tap(look.controls[0].at);
    Send(Kind::Back);
    EXPECT_EQ(Heard(), "OpenOpen");

    // With both buttons in reach, the back key goes to just one, the one placed later.
    spotlight.SetActive(false);
    Send(Kind::Back);
    EXPECT_EQ(Heard(), "Covered");
}

TEST_F(PointerTest, APressMayEnableTheSliderThatItThenDrags) {
    Object& track = Place(canvas, "Track", {0, 100}, {200, 400});
    Object& handle = Place(track, "Handle", {0, 0}, {200, 100});
    auto& slider = track.Add<Slider>();
    slider.vertical = true;
    slider.handle = RectOf(handle);
    slider.SetValue(0.25f);
    slider.SetEnabled(false);
    // The slider is still disabled when the press arrives, so the target of the drag must be
    // looked up after the down handlers have run.
    Listen(handle).onPointerDown.Add(track, [&] { slider.SetEnabled(true); });

    Send(Kind::Down, {100, 260});
    // A move of 100 on a track 400 high adds 0.25 to the value of 0.25. The handle moves by the
    // finger's travel and does not jump to it.
    Send(Kind::Move, {100, 360});
    EXPECT_FLOAT_EQ(slider.Value(), 0.5f);
    EXPECT_EQ(Heard(), "Handle:down ");
    // The release also sets the value, which stops at 1 although the finger is far past the end of
    // the track.
    Send(Kind::Up, {100, 1500});
    EXPECT_EQ(slider.Value(), 1);
    EXPECT_EQ(Heard(), "Handle:up ");
}

TEST_F(PointerTest, AFieldTakesWholeCharactersWhileItHasTheFocus) {
    auto& field = Place(canvas, "Name", {0, 0}, {400, 100}).Add<InputField>();
    field.characterLimit = 4;
    const auto type = [&](std::string text) {
        // Text waits in the input queue until a frame takes it, so each push needs one.
        world.Input().Push({.kind = Kind::Text, .text = std::move(text)});
        Frame();
    };
    type("early");
    Tap({50, 50});
    EXPECT_TRUE(TheDevice().display.wantsKeyboard);
    // The line break is dropped, and the limit of 4 counts what a reader sees: Z, o, ë and the
    // emoji, which is several code points joined together. Backspace below takes away that whole
    // emoji.
    type("Zo\në👩‍🎤 and more");
    EXPECT_EQ(field.GetText(), "Zoë👩‍🎤");
    Send(Kind::Backspace);
    Tap({900, 900});
    type("late");
    EXPECT_EQ(field.GetText(), "Zoë");
    EXPECT_FALSE(TheDevice().display.wantsKeyboard);
}

TEST_F(PointerTest, TellsWhetherThePointerIsOverTheInterface) {
    auto& raycaster = canvas.Add<Raycaster>();
    RectOf(Place(canvas, "Panel", {0, 0}, {400, 400})).blocksPointer = true;
    Tap({100, 100});
    EXPECT_TRUE(ColliderHandler::IsButtonPressed(&raycaster));
    Tap({900, 900});
    EXPECT_FALSE(ColliderHandler::IsButtonPressed(&raycaster));
    // The last tap was off the panel, so this answer comes from the missing event system and not
    // from the pointer.
    canvas.SetActive(false);
    EXPECT_TRUE(ColliderHandler::IsButtonPressed(&raycaster)) << "without an event system";
}

}  // namespace
}  // namespace engine

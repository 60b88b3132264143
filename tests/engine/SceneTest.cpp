/*
 * Checks the order of a component's life in the world: creation, activation, frames and
 * destruction, and with them copies, events, routines, delayed calls, game time and scene loading.
 * Most tests attach a Witness that writes its callbacks into the fixture's journal, then compare
 * the journal with the exact expected order. Take empties the journal as it reads it, so each
 * check sees only what happened since the last one, and a bare Take drops the setup.
 */
#include <gmock/gmock.h>

#include <stdexcept>

#include "engine/scene/Timer.h"
#include "support/TestWorld.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Journal = std::vector<std::string>;

// Writes each of its callbacks down.
class Witness : public Component {
public:
    Witness(Journal& journal, std::string name, int order = 0)
        : _journal(&journal), _name(std::move(name)), _order(order) {}

    void Note(const std::string& what) const { _journal->push_back(_name + " " + what); }
    // Names the parent of the object it runs on, which tells a copy from its original. The owner
    // must have a parent.
    void Ping() { Note("ping on " + Owner().Parent()->Name()); }

    // Each note marks the point up to which the routine has got, so the journal shows where it was
    // cut off.
    Routine Waits() {
        Note("begins");
        co_await EndOfFrame();
        Note("end of frame");
        co_await Seconds(1);
        Note("a second later");
    }

    Handle<Object> friendOf;
    Event<> called;
    // Runs inside Activated, which lets a test change the world in the middle of an activation.
    Action whenActivated;

private:
    void Created() override { Note("created"); }
    void Activated() override {
        Note("on");
        Invoke(whenActivated);
    }
    void Deactivated() override { Note("off"); }
    void Destroyed() override { Note("destroyed"); }
    void Paused() override { Note("paused"); }
    void Resumed() override { Note("resumed"); }
    void FirstFrame() override { Note("first"); }
    void FrameStep() override { Note("step"); }
    void AfterFrame() override { Note("after"); }
    // Lower orders step first; the default is 0.
    int StepOrder() const override { return _order; }

    Journal* _journal;
    std::string _name;
    int _order;
};

class SceneTest : public testing::Test {
protected:
    Journal Take() { return std::exchange(journal, {}); }
    Witness& AddWitness(const std::string& name) { return test.AddRoot(name).Add<Witness>(journal, name); }

    // Declared before the world, so that it outlives the witnesses, which keep a pointer to it and
    // may still write while the world is torn down.
    Journal journal;
    test::TestWorld test;
};

TEST_F(SceneTest, ASceneCreatesEverythingButRunsOnlyWhatIsActive) {
    test.world.Scenes().LoadNow("Scene", [&](Scene& scene) {
        scene.AddRoot("A").Add<Witness>(journal, "a");
        scene.AddRoot("B").Add<Witness>(journal, "early", -1);
        scene.AddRoot("Hidden").AddChild("C").Add<Witness>(journal, "hidden");
        scene.Roots().back()->SetActive(false);
        scene.AddTemplate("T").Add<Witness>(journal, "template");
        // Nothing is called while the builder runs; the callbacks wait until the whole scene
        // stands.
        EXPECT_THAT(journal, IsEmpty());
    });
    // Creation and activation follow the order of adding. Only the frame callbacks below follow
    // StepOrder, where "early" with -1 overtakes "a". The hidden witness is created but not
    // switched on, and the template gets no callback at all.
    EXPECT_THAT(Take(), ElementsAre("a created", "early created", "hidden created", "a on", "early on"));
    test.Frame();
    EXPECT_THAT(Take(), ElementsAre("early first", "a first", "early step", "a step", "early after", "a after"));
    // Find reaches inactive objects, but not templates.
    EXPECT_TRUE(Find("Hidden/C"));
    EXPECT_FALSE(Find("T"));
}

TEST_F(SceneTest, ACallbackMaySwitchItsOwnObjectOffAgain) {
    Object& parent = test.AddRoot("Parent");
    parent.SetActive(false);
    // Switches the parent off before it is B's turn, so B hears neither "on" nor "off", and
    // neither of them gets a first frame.
    parent.AddChild("A").Add<Witness>(journal, "a").whenActivated = [&] { parent.SetActive(false); };
    parent.AddChild("B").Add<Witness>(journal, "b");
    Take();
    parent.SetActive(true);
    test.Frame();
    EXPECT_THAT(Take(), ElementsAre("a on", "a off"));
}

TEST_F(SceneTest, ACopyPointsIntoItselfAndKeepsOuterReferences) {
    Object& outside = test.AddRoot("Outside");
    Object& card = test.world.Scenes().Persistent().AddTemplate("Card");
    auto& button = card.Add<Witness>(journal, "button");
    auto& label = card.AddChild("Label").Add<Witness>(journal, "label");
    button.friendOf = label.Owner();
    label.friendOf = outside;
    button.called.Add(label, &Witness::Ping);
    // The same listener is added twice on purpose: the copy must ping once. The closure is not
    // carried over to the copy either.
    button.called.Add(label, &Witness::Ping);
    button.called.Add(label, [&] { journal.emplace_back("closure"); });

    Object& copy = card.Copy(test.AddRoot("List"));
    copy.SetName("Copy");
    Take();
    copy.Get<Witness>()->called.Raise();
    // "on Copy" proves that the copied event calls the copied label, whose parent is the copy, and
    // not the original under Card.
    EXPECT_THAT(Take(), ElementsAre("label ping on Copy"));
    EXPECT_EQ(copy.Get<Witness>()->friendOf.Get(), copy.Child("Label"));
    EXPECT_EQ(copy.Child("Label")->Get<Witness>()->friendOf.Get(), &outside);
    EXPECT_EQ(button.friendOf.Get(), &label.Owner());
}

TEST_F(SceneTest, NothingOutlivesItsOwner) {
    auto& witness = AddWitness("w");
    const Handle<Witness> handle = witness;
    Event<> event;
    event.Add(witness, [] { ADD_FAILURE() << "listener"; });
    // The last argument ties the call to the witness; with the owner destroyed, it must not run
    // when its time comes.
    Timer::DelayedCall(
        0.1f, [] { ADD_FAILURE() << "delayed call"; }, &witness);
    witness.StartRoutine(witness.Waits());
    Take();

    witness.Owner().Destroy();
    event.Raise();
    test.Step(2);
    EXPECT_FALSE(handle);
    EXPECT_THAT(Take(), ElementsAre("w off", "w destroyed"));
}

TEST_F(SceneTest, ARoutineStartsAtOnceAndEndsWithADeactivation) {
    auto& witness = AddWitness("w");
    // Disabling the component does not stop its routines; only deactivating the object does. It
    // also keeps the frame callbacks out of the journal.
    witness.SetEnabled(false);
    Take();
    witness.StartRoutine(witness.Waits());
    EXPECT_THAT(Take(), ElementsAre("w begins"));
    test.Step(0.9);
    EXPECT_THAT(Take(), ElementsAre("w end of frame"));
    // The one-second wait begins in the first frame, so at 0.9 seconds it is still open and at 1.1
    // it is over.
    test.Step(0.2);
    EXPECT_THAT(Take(), ElementsAre("w a second later"));

    const RoutineHandle routine = witness.StartRoutine(witness.Waits());
    witness.Owner().SetActive(false);
    // Switching the object on again does not revive the routine, so "begins" stays its only note.
    witness.Owner().SetActive(true);
    test.Step(2);
    EXPECT_FALSE(routine.IsRunning());
    EXPECT_THAT(Take(), ElementsAre("w begins"));
}

TEST_F(SceneTest, DelayedCallsRunInTheOrderAddedAndAreJudgedWhenDue) {
    auto& shown = test.AddRoot("Shown").Add<Component>();
    auto& hidden = test.AddRoot("Hidden").Add<Component>();
    const auto note = [&](const char* what) { return [this, what] { journal.emplace_back(what); }; };
    // Due later than the calls below but added first, so it runs first when one long frame covers
    // them all.
    Timer::DelayedCall(0.5f, note("slow"), &shown);
    Timer::DelayedCall(
        0.2f, [&] { Timer::AtEndOfFrame(note("nested"), &shown); }, &shown);
    Timer::DelayedCall(0.2f, note("dropped"), &hidden);
    // The final true makes the call run although its owner is hidden; the one above is dropped for
    // the same owner.
    Timer::DelayedCall(0.2f, note("forced"), &hidden, true);
    // The owner is hidden when this is added but shown again when it falls due at 1.5 seconds, and
    // only the latter counts.
    Timer::DelayedCall(1.5f, note("shown again"), &hidden);
    hidden.Owner().SetActive(false);

    test.Frame(1);
    EXPECT_THAT(Take(), ElementsAre("slow", "forced"));
    hidden.Owner().SetActive(true);
    test.Frame(1);
    // The nested call was made during the first frame's delayed calls and has to wait for the end
    // of the next frame.
    EXPECT_THAT(Take(), ElementsAre("shown again", "nested"));
}

TEST_F(SceneTest, AFailingDelayedCallIsDroppedAndTheRestWaitForTheNextFrame) {
    auto& owner = test.AddRoot("Owner").Add<Component>();
    const auto note = [&](const char* what) { return [this, what] { journal.emplace_back(what); }; };
    Timer::DelayedCall(0.1f, note("before"), &owner);
    // An exception uses up its own call and ends the round for that frame. The calls behind it
    // stay queued, so "after" comes one frame later.
    Timer::DelayedCall(
        0.1f, [] { throw std::runtime_error("broken"); }, &owner);
    Timer::DelayedCall(0.1f, note("after"), &owner);
    // Throws an int, to show that failures other than std::exception are held back as well.
    Timer::DelayedCall(
        0.1f, [] { throw 7; }, &owner);
    Timer::DelayedCall(0.1f, note("last"), &owner);

    ASSERT_NO_THROW(test.Frame(0.2));
    EXPECT_THAT(Take(), ElementsAre("before"));
    ASSERT_NO_THROW(test.Frame());
    EXPECT_THAT(Take(), ElementsAre("after"));
    ASSERT_NO_THROW(test.Frame());
    EXPECT_THAT(Take(), ElementsAre("last"));
    test.Frame();
    EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(SceneTest, GameTimeStandsStillInALongGapAndUnderAnAd) {
    AddWitness("w");
    test.Frame(1);
    Take();
    test.Frame(60);
    // A gap of 60 seconds is treated as a pause: the frame still steps, but game time does not
    // move.
    EXPECT_THAT(Take(), ElementsAre("w paused", "w resumed", "w step", "w after"));
    test.device.ads.ShowDebugger();
    test.Frame(2);
    EXPECT_DOUBLE_EQ(Time().game, 1);
    // Unscaled time counts everything, 1 + 60 + 2 = 63, while game time keeps only the first
    // second.
    EXPECT_DOUBLE_EQ(Time().unscaled, 63);
}

TEST_F(SceneTest, AHeldSceneWaitsAndThenReplacesTheOthers) {
    SceneList& scenes = test.world.Scenes();
    scenes.LoadNow("Old", [](Scene& scene) { scene.AddRoot("OldRoot"); });
    scenes.Register("New", [](Scene& scene) { scene.AddRoot("NewRoot"); });
    test.AddRoot("Kept");
    const auto load = scenes.Load("New", LoadSceneMode::Single);
    load->allowActivation = false;
    test.Step(1);
    // A held load stops at 0.9; the rest belongs to the activation, and until then the old scene
    // stays in place.
    EXPECT_FLOAT_EQ(load->progress, 0.9f);
    EXPECT_TRUE(Find("OldRoot") && !Find("NewRoot"));

    load->allowActivation = true;
    test.Frame();
    // The single load removes the scene "Old", but not the root that was added through the test
    // world.
    EXPECT_TRUE(load->done && !Find("OldRoot") && Find("NewRoot") && Find("Kept"));
}

}  // namespace

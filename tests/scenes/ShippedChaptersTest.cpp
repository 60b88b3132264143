/*
 * Holds the chapter texts in the game's assets against the running game, row by row. Each text
 * whose file name begins with C becomes a parameter; SetUp saves a game with its customer, starts
 * it, parses the text again for the test's own use and keeps the loaded room. The tests then look
 * up what the rows name: objects, timelines, pictures, sounds and other rows. SCOPED_TRACE puts
 * the row into a failure's message, and ASSERT ends a test early where going on would make no
 * sense.
 */
#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <set>

#include "engine/animation/Animator.h"
#include "engine/animation/Timeline.h"
#include "engine/base/Json.h"
#include "engine/base/Strings.h"
#include "engine/graphics/Model.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Assets.h"
#include "game/content/Chapter.h"
#include "game/content/EpicDatabase.h"
#include "game/content/MissionDatabase.h"
#include "game/tutorial/StoryTouchPopupMenu.h"
#include "support/GameFixture.h"

using namespace game;
using engine::Find;

namespace {

int RoomOf(const InfoDatabase& task) {
    const std::map<std::string, int> rooms{{"Makeup", 1}, {"Cloth", 2}, {"Room", 3}};
    return rooms.at(task.Catalogue());
}

// Without a dot find gives npos and the whole map is the head: "Bed.Pillow" gives "Bed", and "Bed"
// stays as it is.
std::string HeadOf(const std::string& map) {
    return map.substr(0, map.find('.'));
}

// What the rules of the game ask of a chapter. One that breaks any of this strands the player or shows a hole.
class ShippedChapter : public test::GameFixture, public testing::WithParamInterface<std::string> {
protected:
    // The save has to be written before Start, which builds the driver on that folder. value
    // throws when the text does not parse, so no test body runs on an empty chapter. room belongs
    // to this run's world and has to be fetched again after another Start.
    void SetUp() override {
        SeedSave(fmt::format(R"({{"Users": [{{"Name": "{}"}}]}})", customer));
        Start();
        chapter = ParseChapter(customer, engine::ReadAsset("texts/" + GetParam() + ".json")).value();
        room = &driver->World().Scenes().Loaded(customer)->Top();
    }

    static void ExpectSprite(const std::string& path) {
        EXPECT_TRUE(engine::LoadSprite(path)) << "no picture " << path;
    }

    const InfoDatabase* Task(const std::function<bool(const InfoDatabase&)>& matches) const {
        for (const auto& task : chapter.tasks)
            if (matches(task->GetInfoDatabase())) return &task->GetInfoDatabase();
        return nullptr;
    }
    // Takes the last row for the latest one, which holds because the test of the order lets
    // milestones only stay or rise. It needs at least one task.
    int LastMilestone() const { return chapter.tasks.back()->GetInfoDatabase().Milestone(); }

    // A chat line comes back only once two thirds of the others have been shown; enough of them keep it away for a
    // quarter of an hour at the pace of the milestone's waves (those of the last row past the rows).
    double LinesForAQuarterHour(int milestone) const {
        const auto found = std::ranges::find(chapter.milestones, milestone, &Milestoneset::ID);
        const Milestoneset& row = found == chapter.milestones.end() ? *chapter.milestones.back() : **found;
        // With gaps of 10 to 20 seconds and up to 2 comments a wave, 900 / 15 * 2 gives 120
        // comments. As two thirds of the lines must pass before one returns, 120 * 3 / 2 = 180
        // lines are needed.
        const double commentsAQuarterHour =
            15 * 60 / ((row.TimeAppearEvent().x + row.TimeAppearEvent().y) / 2) * row.MaxComment();
        return commentsAQuarterHour * 3 / 2;
    }

    // Both C1 and a variant such as C1_B give C1, so a customer's name has to be two characters
    // long.
    const std::string customer = GetParam().substr(0, 2);
    Chapter chapter;
    engine::Object* room = nullptr;
};

TEST_P(ShippedChapter, ItsTasksComeInOrderAndCanAllBeFinished) {
    EXPECT_GE(chapter.tasks.size(), 24U);
    EXPECT_GE(LastMilestone(), 5);
    EXPECT_GT(chapter.tasks.front()->GetIncomeDatabase(0), 0);
    std::set<std::string> maps;
    std::set<std::string> collected;
    int milestone = 0;
    for (const auto& row : chapter.tasks) {
        const InfoDatabase& task = row->GetInfoDatabase();
        SCOPED_TRACE(task.Name());
        // Starting from 0, milestones such as 0, 0, 1, 2 pass; a jump from 0 to 2 or a step back
        // fails.
        EXPECT_TRUE(task.Milestone() == milestone || task.Milestone() == milestone + 1);
        milestone = task.Milestone();
        EXPECT_GE(task.MaxLevel(), 2);
        // Other tests find a task by its map, so two rows with one map would hide one of them.
        EXPECT_TRUE(maps.insert(task.Map()).second) << "its map is taken";
        // What a row collects goes into the set after its own check, so a row can need only what
        // earlier rows yield, which rules out circles.
        for (const auto& [needed, level] : row->GetDependency().Get())
            EXPECT_TRUE(collected.contains(needed)) << needed;
        collected.insert(task.Collect());
    }
}

TEST_P(ShippedChapter, EveryTaskHasItsObjectAndItsPictures) {
    for (const auto& row : chapter.tasks) {
        const InfoDatabase& task = row->GetInfoDatabase();
        SCOPED_TRACE(task.Name());
        ExpectSprite("Sprites/Tasks/" + task.Name());
        if (task.Map().starts_with("All")) continue;
        const engine::Object* object = room->FindBelow(HeadOf(task.Map()));
        ASSERT_TRUE(object);
        EXPECT_EQ(Find(HeadOf(task.Map())), object) << "an object of the interface has the same name";
        if (task.Type() == UpgradeType::Remove) {
            EXPECT_FALSE(task.Catalogue() == "Room" && object->Child("CamView")) << "nothing would switch it off";
            continue;
        }
        // The view may hang on the object itself or in the archive, there under the full map and
        // not its head.
        EXPECT_TRUE(object->Child("CamView") || room->FindBelow("Archive/" + task.Map() + "/CamView"));
        EXPECT_TRUE(room->FindBelow("RoomCamera")->FindBelow(task.Icon())) << "no point for its change icon";
        ExpectSprite("Sprites/Tasks/_Mini/" + task.Icon());
        for (int option = 1; option <= 4; ++option)
            ExpectSprite(fmt::format("Sprites/Options/{}/{}_{:02}", customer, task.Name(), option));
    }
}

// A removal that plays nothing would make its object vanish in a blink.
// A card's picture is a view of the game's own models, as the options are, so that a tray never mixes flat
// symbols with rendered ones.
TEST_P(ShippedChapter, EveryTaskIconIsAViewOfAModel) {
    // No row is left out here, so a removal needs its small picture too, which
    // EveryTaskHasItsObjectAndItsPictures does not ask of it.
    for (const auto& row : chapter.tasks) {
        const InfoDatabase& task = row->GetInfoDatabase();
        SCOPED_TRACE(task.Name());
        for (const std::string& path : {"Sprites/Tasks/" + task.Name(), "Sprites/Tasks/_Mini/" + task.Icon()}) {
            const engine::SpriteRef sprite = engine::LoadSprite(path);
            ASSERT_TRUE(sprite) << "no picture " << path;
            EXPECT_TRUE(sprite->picture && sprite->emoji.empty()) << path << " is not rendered from a model";
        }
    }
}

TEST_P(ShippedChapter, EveryRemovalPlaysAScene) {
    for (const auto& row : chapter.tasks) {
        const InfoDatabase& task = row->GetInfoDatabase();
        if (task.Type() != UpgradeType::Remove) continue;
        SCOPED_TRACE(task.Name());
        // Outside the Room catalogue the scene is a child of ActionCare named after the full map;
        // inside it, the object in the room carries the scene.
        if (task.Catalogue() != "Room") {
            const engine::Object* scene = Find("ActionCare")->Child(task.Map());
            EXPECT_TRUE(scene && scene->Get<engine::Timeline>());
            continue;
        }
        const engine::Object* object = room->FindBelow(HeadOf(task.Map()));
        ASSERT_TRUE(object);
        const auto* animator = object->Get<engine::Animator>();
        // A map Bed.Rug_02 is looked up at the object Bed, with the layer Options/Remove_02.
        const engine::Object* layer =
            object->FindBelow(task.Map().ends_with("_02") ? "Options/Remove_02" : "Options/Remove");
        EXPECT_TRUE((animator && animator->FirstClipLength() > 0) || (layer && layer->Get<engine::Timeline>()));
    }
}

TEST_P(ShippedChapter, ItsStoryNamesOnlyWhatExistsAndEveryRowCanPlay) {
    EXPECT_GE(chapter.stories.size(), 20U);
    for (const char* suffix : {"", "_room"}) ExpectSprite("Sprites/Avatars/" + chapter.info->Name() + suffix);
    std::set<std::string> revealed;
    int number = 0;
    for (const auto& row : chapter.stories) {
        SCOPED_TRACE(row->ID());
        const auto& trigger = row->Dependence();
        // An ID such as S12 counts as 12. exchange hands back the number before and keeps the new
        // one; the start at 0 means that a first row without an event must be 1.
        const int previous = std::exchange(number, std::stoi(row->ID().substr(1)));
        // After row 7 one without an event must be 8, while one with an event may be 10.
        EXPECT_TRUE(trigger.EventType() == StoryEvent::None ? number == previous + 1 : number > previous)
            << "it is never reached";
        EXPECT_LE(number, 55);
        for (const std::string& name : row->UIDisplay())
            EXPECT_TRUE(Find(name) && revealed.insert(name).second) << name;
        if (!row->Tutorial().empty()) {
            EXPECT_TRUE(row->Tutorial() == "Tutorial_00" || Find("Menus")->FindBelow(row->Tutorial()));
            EXPECT_EQ(trigger.EventType(), StoryEvent::None);
            continue;
        }
        EXPECT_FALSE(row->Conversion().empty());
        EXPECT_TRUE(std::ranges::any_of(engine::FindComponents<StoryTouchPopupMenu>(), [&](const auto* bubble) {
            return bubble->Owner().Name() == row->Direction();
        }));
        ExpectSprite("Sprites/Avatars/NPC/" + row->Emotion() + "/" + row->Name());
        ExpectSprite("Sprites/Dialogs/talk_" + row->Type());

        if (trigger.EventType() == StoryEvent::Milestone) {
            // With a last milestone of 5 an End trigger may name 4 at most; another trigger must
            // name 1 or more.
            EXPECT_TRUE(trigger.TriggerType() == StoryTrigger::End ? trigger.EventValue() < LastMilestone()
                                                                   : trigger.EventValue() > 0);
        } else if (trigger.EventType() == StoryEvent::Task) {
            const InfoDatabase* task = Task([&](const auto& one) { return one.ID() == trigger.EventValue(); });
            ASSERT_TRUE(task);
            EXPECT_TRUE(trigger.TriggerType() == StoryTrigger::End || row->RoomCamera() == RoomOf(*task));
        }
    }
}

TEST_P(ShippedChapter, ItsPhotoShootsHaveTheirSetsAndTasks) {
    const auto stage = engine::Object::Detached("Stage");
    engine::LoadModel("models/photoshoot/scene.json", *stage);
    ASSERT_FALSE(chapter.minigames.empty());
    for (const auto& set : chapter.minigames) {
        EXPECT_TRUE(stage->Child(set->Theme())) << set->Theme();
        // For C1 the two lists must hold four options together and the milestone must be 4. Other
        // customers pass at once.
        EXPECT_TRUE(customer != "C1" || (set->Makeup().size() + set->Cloth().size() == 4 && set->Milestone() == 4));
        for (const auto* options : {&set->Makeup(), &set->Cloth()}) {
            for (const Optionset& option : *options) {
                const InfoDatabase* task = Task([&](const auto& one) { return one.Map() == option.Name(); });
                // A shoot at milestone 4 can use only changes from milestone 3 or lower, so that
                // the player has already made them by then.
                EXPECT_TRUE(task && task->Type() == UpgradeType::Change && task->Milestone() < set->Milestone())
                    << option.Name();
            }
        }
    }
}

TEST_P(ShippedChapter, ItsCutScenesMoveWhatExistsAndPlaySoundsThatExist) {
    for (const char* path : {"Reveal/Cutscene", "Reveal/RevealCustomer"})
        EXPECT_TRUE(Find(path)->Get<engine::Timeline>()) << path;
    EXPECT_TRUE(Find("Character")->Child("Hip/Spine/Chest/Shoulder_R/ArmUp_R/Arm_R/Hand_R/Weapon"));
    EXPECT_TRUE(Find("CRoom/NPC_position"));
    for (const auto* timeline : room->GetAllBelow<engine::Timeline>()) {
        SCOPED_TRACE(timeline->Owner().Path());
        for (const engine::Track& track : timeline->GetClip().tracks) {
            // A track's node is sought from the timeline's owner first, and by name in the whole
            // game if that finds nothing.
            engine::Object* node = engine::FindTrackNode(timeline->Owner(), track);
            EXPECT_TRUE(engine::BoundChannel(node ? node : Find(track.node), track.property).IsBound())
                << track.node << ":" << track.property;
        }
        // Events of other names pass unchecked; a Sound event with the argument click needs
        // sounds/click.ogg.
        for (const engine::ClipEvent& event : timeline->GetClip().events)
            EXPECT_TRUE(event.name != "Sound" || driver->Device().assets.Exists("sounds/" + event.argument + ".ogg"))
                << event.argument;
    }
}

// The talk of her conferences and her chat: enough for each milestone that three conferences there ask nine different
// questions and that no chat line comes twice in a quarter of an hour, and no praise of a part of her look before it is
// done.
TEST_P(ShippedChapter, ItsTalkIsPlentifulAndTrueAtEachMilestone) {
    const engine::Json interview = engine::Json::Parse(engine::ReadAsset("texts/interview.json"));
    const engine::Json live = engine::Json::Parse(engine::ReadAsset("texts/live.json"));
    std::map<std::string, int> doneAfter;  // by map: the milestone that finishes it
    for (const auto& task : chapter.tasks)
        doneAfter[task->GetInfoDatabase().Map()] = task->GetInfoDatabase().Milestone();
    std::set<std::string> viewers;
    for (const engine::Json& name : live["name"].Items()) viewers.insert(name["Name"].Text());

    for (int milestone = 0; milestone <= LastMilestone(); ++milestone) {
        const std::string key = customer + ":" + std::to_string(milestone);
        SCOPED_TRACE(key);
        int questions = 0;
        // A question without points suits any milestone; one with points counts only where it
        // lists the key, such as C1:3.
        for (const engine::Json& question : interview["questions"].Items()) {
            const auto points = question["Question_ID"].Items();
            questions +=
                points.empty() || std::ranges::any_of(points, [&](const auto& at) { return at.Text() == key; });
        }
        EXPECT_GE(questions, 3 * 3);

        int lines = 0;
        for (const engine::Json& comment : live["comment"].Items()) {
            const std::string words = comment["Comment"].Text();
            const std::vector<std::string> keys = engine::Split(comment["Milestone"].Text(), ' ');
            for (const std::string& at : keys) {
                if (at.starts_with(customer + ":")) {
                    // Three characters are skipped, as in C1:4; points of other customers are left
                    // to the tests of their own chapters.
                    EXPECT_LE(std::stoi(at.substr(3)), LastMilestone()) << words;
                }
            }
            if (!comment["Fan"].Text().empty()) {
                EXPECT_TRUE(viewers.contains(comment["Fan"].Text())) << words;
            }
            if (comment["Milestone"].Text() == "start") continue;
            EXPECT_FALSE(words.starts_with("First") || words.starts_with("Second")) << words << " is for the start";
            // A line without a milestone belongs to each of them; one that lists some is skipped
            // elsewhere.
            if (!comment["Milestone"].Text().empty() && std::ranges::find(keys, key) == keys.end()) continue;
            // Lines tied to a fan are checked like the others but do not count towards the number
            // needed.
            lines += comment["Fan"].Text().empty();
            const std::string about = comment["About"].Text();
            if (about.empty()) continue;
            bool named = false;
            for (const std::string& map : engine::Split(about, ' ')) {
                if (!doneAfter.contains(map)) continue;
                named = true;
                // A part finished in milestone 2 may be praised from 3 on. A line with praise but
                // no milestone is tested at 0 as well, where it fails, so it has to list its
                // milestones.
                EXPECT_LT(doneAfter[map], milestone) << words << ": " << map << " is not done yet";
            }
            EXPECT_TRUE(named) << words << " praises nothing of hers";
        }
        EXPECT_GE(lines, LinesForAQuarterHour(milestone));
    }
}

using ShippedTables = test::GameFixture;

TEST_F(ShippedTables, EveryMissionAndEpicHasItsPicture) {
    Start();
    // Without this check an empty table would pass, since the loop below would have nothing to
    // test.
    ASSERT_FALSE(MissionDatabase::Get().empty());
    for (const MissionRef& mission : MissionDatabase::Get())
        EXPECT_TRUE(engine::LoadSprite(mission->GetInfo().Icon())) << mission->GetInfo().ID();
    ASSERT_FALSE(EpicDatabase::Get().empty());
    for (const EpicRef& epic : EpicDatabase::Get())
        EXPECT_TRUE(engine::LoadSprite(epic->GetInfo().Icon())) << epic->GetInfo().ID();
}

// Runs while the tests are being registered, before a fixture exists, so it lists the folder
// through platform. C1_B.json becomes C1_B.
std::vector<std::string> ChapterTexts() {
    std::vector<std::string> names;
    for (const std::string& file : platform::AssetFolder(platform::FindResourceFolder()).List("assets/texts"))
        if (file.starts_with('C')) names.push_back(file.substr(0, file.find('.')));
    return names;
}

// The text's name becomes part of the test's name, so it may hold only letters, digits and
// underscores and must not repeat.
INSTANTIATE_TEST_SUITE_P(All, ShippedChapter, testing::ValuesIn(ChapterTexts()),
                         [](const auto& one) { return one.param; });

}  // namespace

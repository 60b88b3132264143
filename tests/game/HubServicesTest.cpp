/*
 * Drives the game's shared services through a started headless game and checks what reaches the
 * player or the log. Pools and effects are judged by which copies and callbacks come back, sound
 * and vibration by the counters of the simulated device, and analytics by the recorded events. The
 * tests share the save that is seeded before the start. Several checks depend on simulated
 * seconds, so the lengths of the steps matter.
 */
#include "engine/ui/Button.h"
#include "game/core/GameManager.h"
#include "game/core/GamePoolingManager.h"
#include "game/core/GameState.h"
#include "game/services/GameAnalyticsManager.h"
#include "game/services/HapticHandler.h"
#include "game/services/SoundHandler.h"
#include "game/ui/MenuManager.h"
#include "support/GameFixture.h"

namespace game {
namespace {

class HubServicesTest : public test::GameFixture {
protected:
    void SetUp() override {
        // Sound starts switched off here, which the first click of the widget test relies on.
        SeedSave(R"({"_soundSetting": false, "Users": [{"Name": "C1", "Money": 40, "TutorialViewed": ["All"]}]})");
        Start();
    }
    engine::Object& AddRoot(std::string name) { return driver->World().Scenes().Persistent().AddRoot(std::move(name)); }

    // Each key is followed by a space, so the expected strings end in one too. The keys stay in
    // the order of the event, and at(0) throws if the event was not logged.
    std::string KeysOf(std::string_view event) const {
        std::string keys;
        for (const auto& member : Events(event).at(0).Members()) keys += member.first + " ";
        return keys;
    }
};

TEST_F(HubServicesTest, PoolsGrowOrRunOutAndHoldEachCopyOnce) {
    const auto source = engine::Object::Detached("Spark");
    engine::Object& parent = AddRoot("Sparks");
    ObjectPool fixed = ObjectPool::CreatePool({source.get(), 1}, &parent);
    engine::Object* copy = fixed.GetInstance();
    EXPECT_TRUE(engine::IsActive(copy));
    // If the second return stored the copy again, the last GetInstance below would hand it out
    // twice instead of giving null.
    for (int twice = 0; twice < 2; ++twice) fixed.ReturnInstance(copy);
    EXPECT_FALSE(engine::IsActive(copy));
    EXPECT_EQ(fixed.GetInstance(), copy);
    EXPECT_EQ(fixed.GetInstance(), nullptr);

    ObjectPool growing = ObjectPool::CreatePool({source.get(), 0}, &parent);
    const std::array copies{growing.GetInstance(), growing.GetInstance(), growing.GetInstance()};
    for (engine::Object* one : copies) growing.ReturnInstance(one);
    // The copies went back in the order 0, 1, 2, so number 2 would be next. Once destroyed it must
    // be skipped, and number 1 comes out. The parent then has three children: the fixed pool's
    // copy and the two survivors.
    copies[2]->Destroy();
    EXPECT_EQ(growing.GetInstance(), copies[1]);
    EXPECT_EQ(parent.Children().size(), 3U);
}

TEST_F(HubServicesTest, OnlyTheUpgradeEffectDropsItsCallbackWithoutACopy) {
    GamePoolingManager& pools = Hub().GamePoolingManager();
    int coins = 0;
    int upgrades = 0;
    // No step runs inside the loop, so no copy can come back in between. The money effect still
    // calls back 100 times, the upgrade effect only as often as its pool has copies.
    for (int i = 0; i < 100; ++i) {
        pools.AddMoneyButtonEffect({0, 0}, {9, 9}, [&] { ++coins; });
        pools.AddUpgradeEffect({0, 0}, [&] { ++upgrades; });
    }
    Step(1.2);
    EXPECT_EQ(coins, 100);
    EXPECT_EQ(upgrades, pools.m_createUpgrade.InitialSize);
}

TEST_F(HubServicesTest, TheTaskDoneEffectLocksTheScreenUntilItCallsBack) {
    const auto locked = [] { return engine::IsActive(Hub().MenuManager().m_lockScreen); };
    std::optional<bool> lockedAtCallback;
    // An empty optional does not equal false, so the last check fails both when the callback never
    // ran and when the screen was still locked as it ran.
    Hub().GamePoolingManager().AddTaskDoneEffect({0, 0}, {9, 9}, [&] { lockedAtCallback = locked(); });
    Step(1.4);
    EXPECT_TRUE(locked());
    Step(0.2);
    EXPECT_EQ(lockedAtCallback, false);
}

TEST_F(HubServicesTest, AWidgetSoundsAndVibratesAsTheSettingsAllow) {
    engine::Object& widget = AddRoot("Widget");
    auto& button = widget.Add<engine::Button>();
    widget.Add<SoundHandler>(SOUND_PLAY::CLICKED, "shutter");
    widget.Add<HapticHandler>(EVENT_PLAY::CLICKED, engine::HapticType::Selection);
    platform::Headless& senses = driver->Senses();
    // Drops whatever the start itself has counted.
    senses.haptics.presets = 0;

    button.Click();
    EXPECT_EQ(senses.audio.effects["shutter"], 0);
    Hub().GameState().SetSoundSetting(true);
    // The clicks fall at 0, 0.2 and 0.4 seconds. The first one is mute but vibrates, the second
    // sounds only, and the third does both, which makes two of each.
    for (int click = 0; click < 2; ++click) {
        Step(0.2);
        button.Click();
    }
    EXPECT_EQ(senses.audio.effects["shutter"], 2);
    EXPECT_EQ(senses.haptics.presets, 2) << "the middle click falls into the cool-down";

    Hub().GameState().SetVibrationSetting(false);
    // A second outlasts the cool-down, so only the setting can hold the vibration back.
    Step(1);
    button.Click();
    EXPECT_EQ(senses.haptics.presets, 2);
}

TEST_F(HubServicesTest, EventsCarryTheirParametersInOrder) {
    GameAnalyticsManager& analytics = Hub().GameAnalyticsManager();
    analytics.TaskUpgrade(1, 2, 3.5);
    analytics.ReplyToChat("step", "c1", -1);
    analytics.MinigamesClaimTotal("Conference", 5e12, "");
    analytics.CustomerRevealDone();
    EXPECT_EQ(KeysOf("task_upgrade"), "task upgrade_speed level cost income money customer progress play_time ");
    EXPECT_EQ(KeysOf("step"), "id progress customer play_time ");
    EXPECT_EQ(Events("conference_claim_total").at(0)["result"].Dump(), "5000000000000");
    EXPECT_EQ(KeysOf("C1_reveal_done"), "play_time ");

    // The list is read in pairs. The repeated "a", the empty key, "b" without a value and the
    // unpaired "c" are all dropped, which leaves a = 1.
    analytics.LogEvent("x", {"a", "1", "a", "2", "", "3", "b", std::nullopt, "c"});
    Hub().GameState().IncreaseRWDonateShown();
    EXPECT_EQ(Events("x").at(0).Dump(), R"({"a":"1"})");
    const std::string log = ReadFile("analytics.jsonl");
    EXPECT_TRUE(engine::Contains(log, R"("service":"campaign","name":"x")"));
    EXPECT_FALSE(engine::Contains(log, R"("service":"campaign","name":"step")"));
    EXPECT_TRUE(engine::Contains(log, R"("property":"rw_donate_shown","value":"1")"));
}

}  // namespace
}  // namespace game

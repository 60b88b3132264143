#include "scenes/game/PooledEffects.h"

#include "engine/animation/Clip.h"
#include "engine/ui/Canvas.h"
#include "game/services/HapticHandler.h"
#include "game/services/SoundHandler.h"
#include "scenes/game/GameSceneParts.h"
#include "scenes/kit/Kit.h"

// The rules carry a template's root along a straight line. The curve, the spin and the pop are its child's clip.
namespace scenes {
namespace {

using engine::Ease;
using engine::Vec2;

constexpr const char* Coin = "Sprites/Effects/Coin";
constexpr const char* Star = "Sprites/Effects/Star";

Widget Template(engine::Scene& scene, std::string name) {
    return Widget(scene.AddTemplate(std::move(name))).Centre(0, 0);
}

engine::ClipRef Motion(std::vector<engine::Track> tracks) {
    return engine::MakeClip({.name = "Motion", .tracks = std::move(tracks)});
}

Widget Sounding(Widget effect, std::string clip, float volume = 1) {
    effect.Add<game::SoundHandler>(game::SOUND_PLAY::ENABLED, std::move(clip), volume);
    return effect;
}

// A ring that widens and fades.
void AddShockwave(Widget effect, float size, engine::Color color) {
    const Widget wave = Group(effect, "Wave").Centre(size, size);
    Disc(wave, "Ring", engine::Color(0)).Border(10, color);
    wave.Playing(Motion({
        {"", "stretch", {{0, 0.2f}, {0.35f, 1.0f, Ease::Out}}},
        {"", "alpha", {{0, 1.0f}, {0.35f, 0.0f, Ease::In}}},
    }));
}

// Pops up, swings out to one side on its way and shrinks into the counter.
Widget Flying(engine::Scene& scene, std::string name, std::string_view picture, float size, float swing) {
    const Widget effect = Template(scene, std::move(name));
    Picture(effect, "Picture", picture)
        .Centre(size, size)
        .Playing(Motion({
            {"", "stretch", {{0, 0.3f}, {0.2f, 1.25f, Ease::OutBack}, {0.8f, 0.85f}, {1, 0.2f, Ease::In}}},
            {"", "move", {{0, Vec2(0)}, {0.3f, Vec2(swing, -150), Ease::Out}, {0.9f, Vec2(0)}}},
            {"", "turn", {{0, 0.0f}, {0.9f, 360.0f, Ease::Out}}},
        }));
    return effect;
}

Widget UpgradeBurst(engine::Scene& scene) {
    const Widget effect = Template(scene, "UpgradeBurst");
    AddShockwave(effect, 220, Theme::White);
    engine::ParticleSettings stars = Effects::Sparkle();
    stars.colors = {Theme::Gold, Theme::Green, Theme::Pink};
    stars.count = 7;
    stars.life = {0.4f, 0.6f};
    stars.speed = {550, 1000};
    stars.size = {34, 56};
    stars.spread = 130;
    Emitter(effect, "Stars", stars);
    return effect;
}

// A card has earned its second's income.
Widget GeneratorPop(engine::Scene& scene) {
    const Widget effect = Template(scene, "GeneratorPop");
    effect.Add<engine::Canvas>(ScreensSortOrder + 1);  // it belongs to its card, so it stays behind the popups
    Picture(effect, "Coin", Coin)
        .Centre(46, 46)
        .Playing(Motion({
            {"", "stretch", {{0, 0.2f}, {0.25f, 1.0f, Ease::OutBack}}},
            {"", "move", {{0, Vec2(0)}, {0.8f, Vec2(0, 80), Ease::Out}}},
            {"", "alpha", {{0.45f, 1.0f}, {0.8f, 0.0f}}},
        }));
    return effect;
}

// Swells on the card for half a second, then spins off to the milestone bar.
Widget TaskDoneStar(engine::Scene& scene) {
    const Widget effect = Sounding(Template(scene, "TaskDoneStar"), "task_done");
    effect.Add<game::HapticHandler>(game::EVENT_PLAY::ENABLED, game::HAPTIC_PATTERN::Carillon);
    Picture(effect, "Rays", "Sprites/Effects/Rays")
        .Centre(520, 520)
        .Tint(Theme::Gold)
        .Playing(Motion({
            {"", "stretch", {{0, 0.0f}, {0.3f, 1.0f, Ease::Out}, {0.5f, 1.0f}, {0.75f, 0.0f}}},
            {"", "turn", {{0, 0.0f}, {0.75f, 60.0f, Ease::Linear}}},
        }));
    AddShockwave(effect, 480, Theme::Gold);
    Emitter(effect, "Sparkle", Effects::Sparkle());
    Picture(effect, "Star", "⭐")
        .Centre(190, 190)
        .Playing(Motion({
            {"", "stretch", {{0, 0.0f}, {0.3f, 1.15f, Ease::OutBack}, {0.5f, 1.0f}, {1, 0.4f, Ease::Out}}},
            {"", "turn", {{0, 40.0f}, {0.3f, 0.0f, Ease::OutBack}, {0.5f, 0.0f}, {1, -360.0f, Ease::Out}}},
        }));
    return effect;
}

Widget TaskDoneSparkle(engine::Scene& scene) {
    const Widget effect = Sounding(Template(scene, "TaskDoneSparkle"), "sparkle");
    AddShockwave(effect, 300, Theme::White);
    engine::ParticleSettings stars = Effects::Sparkle();
    stars.life = {0.3f, 0.5f};
    Emitter(effect, "Stars", stars);
    Picture(effect, "Flash", Star)
        .Centre(130, 130)
        .Tint(Theme::Gold)
        .Playing(Motion({
            {"", "stretch", {{0, 0.6f}, {0.15f, 1.3f, Ease::Out}, {0.45f, 0.0f, Ease::In}}},
        }));
    return effect;
}

// A fountain from the money button, which stands at the right edge.
Widget MoneyBurst(engine::Scene& scene) {
    const Widget effect = Sounding(Template(scene, "MoneyBurst"), "coin");
    engine::ParticleSettings coins = Effects::Coins();
    coins.count = 44;
    coins.emitSeconds = 1.2f;
    coins.life = {1.3f, 1.7f};
    coins.speed = {1300, 2200};
    coins.direction = 106;
    coins.spread = 34;
    Emitter(effect, "Coins", coins);
    return effect;
}

}  // namespace

// Effects that may be skipped have fixed pools, which caps what a held card or an auto-tap can put on screen.
void BuildPooledEffects(engine::Scene& scene, game::GamePoolingManager& pools) {
    constexpr int Growing = 0;
    pools.m_createMoney = {Flying(scene, "FlyingCoin", Coin, 84, 70), 16};
    pools.m_createMoneyReward = {Flying(scene, "FlyingReward", "💰", 120, -120), Growing};
    pools.m_createGem = {Sounding(Flying(scene, "FlyingGem", "💎", 90, -140), "gem", 0.5f), Growing};
    pools.m_createUpgrade = {UpgradeBurst(scene), 6};
    pools.m_createGenerator = {GeneratorPop(scene), Growing};
    pools.m_createDoneTask = {TaskDoneStar(scene), Growing};
    pools.m_createDoneTaskEnd = {TaskDoneSparkle(scene), Growing};
    pools.m_createForceMoney = {MoneyBurst(scene), Growing};
    pools.m_createSoundMoney = {Sounding(Template(scene, "MoneySound"), "coin", 0.7f), 10};
}

}  // namespace scenes

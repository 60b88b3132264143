/*
 * Fills the hub's services with their starting data when the game scene is built. BuildHubSettings
 * fetches each manager from the scene parts and passes it to a helper that writes straight into
 * its public fields, so nothing is returned. The pooled effects also need the scene, because their
 * templates are added to it. The sounds and patterns set here are what other screens later ask for
 * by name or by position.
 */
#include "scenes/game/HubSettings.h"

#include "game/core/GamePoolingManager.h"
#include "game/services/GameAnalyticsManager.h"
#include "game/services/GameHapticManager.h"
#include "game/services/GameSoundManager.h"
#include "game/services/SponsoredVideoAds.h"
#include "scenes/game/PooledEffects.h"

namespace scenes {
namespace {

// Clips are requested elsewhere by these same strings, such as "popup" in AnimateMenu and "page"
// on the story's skip button, so a rename has to be made in both places. The effects are appended,
// not assigned: a second call would list them all twice.
void SetUpSound(game::GameSoundManager& sound) {
    sound.musicControl = {"room"};
    for (const char* clip : {"tap",           "buy",    "coin",    "gem",          "task_done",
                             "milestone",     "reveal", "shutter", "applause_bad", "applause_medium",
                             "applause_good", "popup",  "deny",    "mail",         "page",
                             "correct",       "wrong",  "swish",   "scrub",        "sparkle"})
        sound.sfxControl.push_back({clip});
}

// Each pulse is its seconds, then the strength of the low and of the high motor.
void SetUpHaptics(game::GameHapticManager& haptics) {
    // The rows hold no name, so position alone tells the patterns apart; keep the order when
    // editing. An entry with a single number gives just its seconds and spaces out its neighbours.
    // The times of the first row add up to 0.23 seconds.
    haptics.DemoItems = {
        {{0.03f, 0.2f, 0.8f}, {0.09f}, {0.03f, 0.2f, 0.6f}, {0.06f}, {0.02f, 0.1f, 0.4f}},  // Dice
        {{0.06f, 0.9f, 0.2f}, {0.1f}, {0.04f, 0.5f, 0.5f}, {0.05f}, {0.08f, 1, 0.4f}},      // Drums
        {{0.15f, 0.8f, 0.3f}, {0.08f}, {0.15f, 0.6f, 0.2f}, {0.08f}, {0.35f, 0.4f, 0}},     // GameOver
        {{0.07f, 0.9f, 0}, {0.1f}, {0.1f, 0.6f, 0}},                                        // HeartBeats
        {{0.04f, 0, 1}, {0.06f, 0.1f, 0.6f}, {0.08f, 0.2f, 0.3f}},                          // Laser
        {{0.1f, 0.8f, 0.8f}, {0.15f, 0.5f, 0.4f}, {0.25f, 0.2f, 0.1f}},                     // PowerOff
        {{0.04f, 0.3f, 0.7f}, {0.14f}, {0.07f, 0.8f, 0.9f}},                                // Reload
        {{0.12f, 0.1f, 0.2f}, {0.12f, 0.3f, 0.5f}, {0.1f, 0.6f, 1}},                        // Teleport
        {{0.04f, 0, 0.4f}, {0.08f}, {0.04f, 0, 0.6f}, {0.08f}, {0.12f, 0.2f, 0.9f}},        // Carillon
    };
}

// The services behind these are local and take any text. A release for a store puts its own accounts here.
void SetUpAnalytics(game::GameAnalyticsManager& analytics) {
    analytics.campaignAttributionDevKey = "local-developer-key";
    analytics.campaignAttributionAppID = "makeover";
    // One literal fills the fields of both platforms. Giving each its own account means splitting
    // the chained assignments.
    analytics.appTokenAndroid = analytics.appTokenIOS = "local-app-token";
    analytics.tokenFullAdsClickAndroid = analytics.tokenFullAdsClickiOS = "full-ads-click";
    analytics.tokenVideoAdsClickAndroid = analytics.tokenVideoAdsClickiOS = "video-ads-click";
}

}  // namespace

void BuildHubSettings(const GameSceneParts& parts) {
    SetUpSound(parts.Manager<game::GameSoundManager>());
    SetUpHaptics(parts.Manager<game::GameHapticManager>());
    SetUpAnalytics(parts.Manager<game::GameAnalyticsManager>());
    BuildPooledEffects(parts.scene, parts.Manager<game::GamePoolingManager>());
    parts.hub.Add<game::SponsoredVideoAds>();
}

}  // namespace scenes

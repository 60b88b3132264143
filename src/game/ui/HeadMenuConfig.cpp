/*
 * Applies the remote configuration to the bar. RemoteConfigUpdate switches the gem group, has
 * ReadPromotedGames turn the promoted games from JSON into item sets, and then calls InitRef to
 * look up the offers' sliders and texts again.
 */
#include <algorithm>

#include "engine/base/Json.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameManager.h"
#include "game/ui/HeadMenu.h"

namespace game {

namespace {

constexpr std::string_view DefaultCrossPromotion = R"({"cross_promotion": [
    {"name": "Quendrill", "description": "Game short description", "icon": "",
     "urlAndroid": "https://example.com/games/quendrill", "urliOS": "https://example.com/games/quendrill"},
    {"name": "Parvessa", "description": "Game short description", "icon": "",
     "urlAndroid": "https://example.com/games/parvessa", "urliOS": "https://example.com/games/parvessa"}]})";

// Of two games with one name the first is kept.
std::vector<CrossPromotionItemSet> ReadPromotedGames(const engine::Json& list) {
    std::vector<CrossPromotionItemSet> games;
    for (const engine::Json& game : list.Items()) {
        const std::string name = game["name"].Text();
        if (std::ranges::count(games, name, &CrossPromotionItemSet::Name) > 0) continue;
        // The values go in by position, with the icon last, although the JSON default names it
        // before the two addresses.
        games.push_back(
            {name, game["description"].Text(), game["urlAndroid"].Text(), game["urliOS"].Text(), game["icon"].Text()});
    }
    return games;
}

}  // namespace

void HeadMenu::RemoteConfigUpdate(bool /*isOnline*/) {
    GameConfigManager& config = Hub().GameConfigManager();
    engine::SetActive(_gemGroup, config.GetConfigValueBool("config_gem", "enable", true, false));
    const engine::Json promotion = config.GetValueJson("config_cross_promotion", DefaultCrossPromotion);
    // Without the key the list from an earlier call stays. A key with an empty list does replace
    // it, and then no game is promoted.
    if (promotion.Has("cross_promotion")) _crossPromotionItemSets = ReadPromotedGames(promotion["cross_promotion"]);
    InitRef();
}

}  // namespace game

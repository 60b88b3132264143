/*
 * Turns the configured product text into the shop's package list and then passes the configuration
 * report on as an event. The list is replaced first, so whoever handles the event already reads
 * the new packages.
 */
#include "game/economy/ExchangeDatabase.h"

#include <algorithm>

#include "engine/base/Json.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameEventManager.h"
#include "game/core/GameManager.h"

namespace game {
namespace {

// The fallback handed over with the configuration key. Values are seconds, so "15 mins" is 900.
// The "type" field is not read.
constexpr const char* BuiltInProducts = R"({"exchange": [
    {"packageID": 1, "type": 1, "display": "5 mins", "price": 100, "value": 300, "label": 0},
    {"packageID": 2, "type": 0, "display": "15 mins", "price": 300, "value": 900, "label": 0},
    {"packageID": 3, "type": 0, "display": "1 hour", "price": 1100, "value": 3600, "label": 1},
    {"packageID": 4, "type": 0, "display": "2 hours", "price": 2000, "value": 7200, "label": 0},
    {"packageID": 5, "type": 0, "display": "7 hours", "price": 6000, "value": 25200, "label": 2}]})";

std::vector<ExchangeItemSet> ReadPackages(const engine::Json& entries) {
    std::vector<ExchangeItemSet> packages;
    for (const engine::Json& entry : entries.Items()) {
        const std::string id = entry["packageID"].Text();
        // The first entry with an id wins and later ones are skipped, so an id names one package.
        if (std::ranges::find(packages, id, &ExchangeItemSet::PackageID) != packages.end()) continue;
        packages.push_back({id, entry["icon"].Text(), entry["display"].Text(), entry["price"].Number(),
                            entry["value"].Number(), entry["label"].Int()});
    }
    return packages;
}

}  // namespace

void ExchangeDatabase::RemoteConfigUpdate(bool isOnline) {
    const auto products =
        engine::Json::Parse(Hub().GameConfigManager().GetValueString("config_product", BuiltInProducts));
    // Without an "exchange" entry the previous list stays; an entry with no items empties it.
    if (products.Has("exchange")) _packages = ReadPackages(products["exchange"]);
    Hub().GameEventManager().RemoteConfigUpdate(isOnline);
}

}  // namespace game

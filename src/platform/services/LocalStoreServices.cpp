/*
 * Writes requests for sponsored videos and reviews to the log, flushing each one at once. A review
 * request also hands back an operation that a later poll marks as done.
 */
#include "platform/services/LocalStoreServices.h"

#include <nlohmann/json.hpp>

namespace platform {

void LocalSponsoredVideo::Start(const Settings& settings) {
    auto ccpa = nlohmann::ordered_json::array();
    // A flag that was not given becomes null, so that it differs from false and the later flags
    // keep their places.
    for (const auto& flag : settings.ccpa) ccpa.push_back(flag ? nlohmann::ordered_json(*flag) : nullptr);
    _requests.Add({{"service", "sponsored-video"},
                   {"request", "start"},
                   {"inGameShopping", settings.inGameShopping},
                   {"gdprAccepted", settings.gdprAccepted},
                   {"ccpa", ccpa}});
    _requests.Flush();
}

std::shared_ptr<const engine::ReviewOperation> LocalReview::Record(const char* request) {
    _requests.Add({{"service", "review"}, {"request", request}});
    _requests.Flush();
    auto operation = std::make_shared<engine::ReviewOperation>();
    // The caller gets the operation unfinished, as from a real store. The capture keeps it alive
    // even if the caller lets go of it first.
    _completions.Add([operation] { *operation = {.done = true, .info = "local"}; });
    return operation;
}

}  // namespace platform

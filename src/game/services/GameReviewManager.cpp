/*
 * Asks the store for a review prompt in two waits, first for the request and then for the launch,
 * as a routine on the manager. The choice of milestone is separate: the caller compares and then
 * calls ShowReview.
 */
#include "game/services/GameReviewManager.h"

#include "engine/base/LoggingUtils.h"
#include "engine/device/ReviewService.h"
#include "engine/scene/World.h"
#include "game/core/GameManager.h"
#include "game/services/GameAnalyticsManager.h"

namespace game {
namespace {

class AndroidAppReview : public IAppReview {
public:
    void ShowReview(engine::Component& host) override { host.StartRoutine(RequestAndLaunch()); }

private:
    // The store decides whether a prompt is really shown.
    static engine::Routine RequestAndLaunch() {
        engine::ReviewService& service = engine::TheDevice().review;
        const auto request = service.RequestFlow();
        while (!request->done) co_await engine::NextFrame();
        if (request->failed) co_return;
        // The launch needs the info that a finished, successful request carries, so the two cannot
        // run side by side.
        const auto launch = service.LaunchFlow(request->info);
        while (!launch->done) co_await engine::NextFrame();
    }
};

}  // namespace

void GameReviewManager::FirstFrame() {
    _appReview = std::make_shared<AndroidAppReview>();
}

int GameReviewManager::GetNextTargetReviewPopup(int promptsPassed) {
    // With none passed the target is 1; after one it is 1 + 1 * 2 = 3, after two 5.
    if (promptsPassed <= 0) return ReviewMilestone;
    return engine::TruncateToInt(ReviewFactorB + static_cast<double>(promptsPassed) * ReviewFactorA);
}

void GameReviewManager::ShowReview() {
    if (!ReviewEnable) return;
    // Also the case before the first frame, when no reviewer exists yet.
    if (!_appReview) return engine::LoggingUtils::LOGI("In-app review does not support for this platform");
    Hub().GameAnalyticsManager().RatingShow();
    _appReview->ShowReview(*this);
}

}  // namespace game

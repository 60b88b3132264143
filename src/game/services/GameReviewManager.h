#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace game {

class IAppReview {
public:
    virtual ~IAppReview() = default;
    virtual void ShowReview(engine::Component& host) = 0;
};

// Asks the store for its review prompt: at milestone 1, then at every second one.
class GameReviewManager : public engine::Component {
public:
    static constexpr bool ReviewEnable = true;
    static constexpr int ReviewMilestone = 1;
    static constexpr int ReviewFactorA = 2;
    static constexpr int ReviewFactorB = 1;

    static int GetNextTargetReviewPopup(int promptsPassed);
    void ShowReview();

private:
    void FirstFrame() override;

    std::shared_ptr<IAppReview> _appReview;
};

}  // namespace game

#pragma once

#include "engine/device/SponsoredVideoService.h"
#include "engine/scene/World.h"

namespace game {

// Starts the in-game sponsored-video service. Nothing else talks to it.
class SponsoredVideoAds : public engine::Component {
private:
    void Created() override {
        engine::TheDevice().sponsoredVideo.Start(
            {.inGameShopping = true, .gdprAccepted = true, .ccpa = {true, false, std::nullopt}});
    }
};

}  // namespace game

/*
 * Declares a start call that takes a shopping flag and consent answers together.
 */
#pragma once

#include <array>
#include <optional>

#include "engine/device/Device.h"

namespace engine {

class SponsoredVideoService : public Service {
public:
    struct Settings {
        bool inGameShopping = false;
        bool gdprAccepted = false;
        // An empty entry is distinct from both true and false.
        std::array<std::optional<bool>, 3> ccpa;
    };

    virtual void Start(const Settings& settings) = 0;
};

}  // namespace engine

#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace game {

enum class OFFER_TYPE { random, x2, auto_tap, offline_earning };

// An offer travels between the menus, the ad manager and its provider as its name.
inline constexpr std::array<std::string_view, 4> OfferTypeNames{"random", "x2", "auto_tap", "offline_earning"};

constexpr std::string_view OfferTypeName(OFFER_TYPE type) {
    return OfferTypeNames[static_cast<size_t>(type)];
}

constexpr std::optional<OFFER_TYPE> ParseOfferType(std::string_view name) {
    for (size_t i = 0; i < OfferTypeNames.size(); ++i)
        if (OfferTypeNames[i] == name) return static_cast<OFFER_TYPE>(i);
    return std::nullopt;
}

}  // namespace game

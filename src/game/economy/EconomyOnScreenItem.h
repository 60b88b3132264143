#pragma once

#include <string>

#include "engine/scene/Object.h"

namespace engine {
class Image;
}

namespace game {

// A change icon. It sits on an object with a button.
class EconomyOnScreenItem : public engine::Component {
public:
    void Set(const std::string& icon, engine::Action click);
    static void ShowIcon(engine::Image* image, const std::string& icon);  // upright, however its frame is turned

    engine::Handle<engine::Image> m_Icon;
};

}  // namespace game

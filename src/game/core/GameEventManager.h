#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace game {

// The configuration's switch for the extra event option of the option popup.
class GameEventManager : public engine::Component {
public:
    void RemoteConfigUpdate(bool isOnline);
    const std::string& GetCharacter() const { return _character; }
    bool ShowOptionEvent(std::string_view character) const;

private:
    bool _enable = false;
    std::string _character;  // the ids of the customers that have it
};

}  // namespace game

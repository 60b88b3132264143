#pragma once

#include "engine/scene/Component.h"

namespace game {

// Offers what the room would have earned while the player was away, once for each return.
class GameOfflineEarningManager : public engine::Component {
public:
    void RemoteConfigUpdate(bool isOnline);
    void UpdateOfflineEarning();  // polled by the main screen

    bool OfflineEarningChecked() const { return _decided; }
    void SetOfflineEarningChecked(bool decided) { _decided = decided; }

private:
    void Resumed() override { _decided = false; }

    bool _configured = false;
    bool _decided = false;
    float _thresholdSeconds = 180;
    float _minimumSeconds = 300;
    float _maximumSeconds = 18000;
    float _factor = 1;
};

}  // namespace game

#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace game {

// Reports the tracking-authorisation status. This platform has no consent prompt, so none is ever shown.
class ATTManager : public engine::Component {
public:
    static ATTManager& Instance();  // the scene's, or else a new one

    static int Status();
    void RemoteConfigUpdate(bool isOnline);
    const std::string& VersionToShow() const { return _versionToShow; }

    static bool AllowToShow() { return false; }
    void ShowPreATT(const engine::Action& /*yes*/) {}
    void ShowATT() {}

private:
    void FirstFrame() override;

    std::string _versionToShow = "14.5";
};

}  // namespace game

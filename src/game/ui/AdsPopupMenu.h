#pragma once

#include <optional>

#include "game/ui/ConfirmPopupMenu.h"

namespace engine {
class Button;
}

namespace game {

// Offers a reward in two forms: a plain claim, and a larger one whose button works only while a video is ready.
class AdsPopupMenu : public ConfirmPopupMenu {
public:
    using ConfirmPopupMenu::Set;
    // No title keeps the one shown.
    void Set(std::optional<std::string_view> title, std::string_view value, std::string_view extraValue,
             engine::Action ok, engine::Action back);

    engine::Handle<engine::Button> reward;  // the watch-video button; its click is wired by the scene
    engine::Handle<engine::Object> rewardAvailable;
    engine::Handle<engine::Object> rewardUnavailable;
    engine::Handle<engine::Text> m_title;
    engine::Handle<engine::Text> m_rewardValue;
    engine::Handle<engine::Text> m_rewardExtraValue;
    engine::Handle<engine::Object> btnBack;

protected:
    void FrameStep() override;
    void ShowBackButton() { engine::SetActive(btnBack, true); }

private:
    bool _rewardReady = true;
};

}  // namespace game

#pragma once

#include <string_view>

#include "game/ui/PopupMenu.h"

namespace game {

// The generic popup: an info text, a value text, and an action each for OK and back.
class ConfirmPopupMenu : public PopupMenu {
public:
    // Replaces both actions. An empty text keeps what is shown.
    void Set(engine::Action ok, engine::Action back, std::string_view info = {}, std::string_view value = {});
    virtual void OnOK() { Answer(onOk); }
    void OnBack() override { Answer(onBack); }

    engine::Handle<engine::Text> m_Info;
    engine::Handle<engine::Text> m_Value;
    bool m_autoHide = true;  // either button closes it

protected:
    void Activated() override;

    engine::Action onOk;
    engine::Action onBack;

private:
    void Answer(const engine::Action& action);
};

}  // namespace game

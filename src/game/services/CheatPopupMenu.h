#pragma once

#include <string>

#include "game/ui/PopupMenu.h"

namespace engine {
class InputField;
}

namespace game {

// A debugging aid for the builds that the configuration names.
class CheatPopupMenu : public PopupMenu {
public:
    void AddMoney(const engine::InputField& input);  // an amount, or the id of a customer to switch to
    void AddMaxMoney();
    void ResetMoney();
    void AddGem(const std::string& text);
    void ClearPreferences();
    void Reset();
    void ShowMediationDebugger();
    void ShowMinigames();
    void SwitchDependency(engine::Object& button);  // these two write the new setting on their button
    void SwitchStoryDependency(engine::Object& button);
    void ToC4() { SwitchCustomer("C4"); }
    void EconomySync();  // downloads each chapter's text, from the folder that the entry field names

    // Set in the scene
    engine::Handle<engine::InputField> m_inputField;
    engine::Handle<engine::Text> m_log;

private:
    void Activated() override;

    bool SwitchCustomer(const std::string& customer);
    engine::Routine GetText(std::string customer, std::string folder);
    void Log(const std::string& line);
};

}  // namespace game

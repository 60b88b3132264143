#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/ui/PopupMenu.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace game {

// Numbered options with Yes and No: the look of a finished task, a conference answer, an outfit for a photo.
// Each option's button is named with its number and holds its mark as the child "Select".
class OptionalPopupMenu : public PopupMenu {
public:
    void SetListener(std::function<void(int)> selected, engine::Action yes, engine::Action no);
    void Clear() override;

    void Set(std::string_view name, int index, bool isShowNoButton);  // the item's pictures; index 0 marks none
    void SetText(std::string_view title, const std::vector<std::string>& values);

    virtual void OnSelected(engine::Object& go);  // `go` is the option's button
    virtual void OnYes() { RunThenMoveOff(onYes); }
    virtual void OnNo() { RunThenMoveOff(onNo); }

    std::vector<engine::Handle<engine::Object>> optionals;             // the marks, in option order
    std::vector<engine::Handle<engine::Image>> optionalDecos;          // the pictures, parallel to the marks
    std::vector<engine::Handle<engine::Object>> lsOptionalDecoEvents;  // the marks of the event options
    engine::Handle<engine::Button> m_yes;
    engine::Handle<engine::Button> m_no;
    engine::Handle<engine::Text> m_title;

private:
    std::function<void(int)> onSelected;
    engine::Action onYes;
    engine::Action onNo;
    engine::Handle<engine::Object> curSelected;  // the mark
};

}  // namespace game

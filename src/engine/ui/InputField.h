#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Input.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Rect.h"

namespace engine {

class Text;

// One line that the player types. A tap gives it the focus; a tap elsewhere takes it away.
class InputField : public Component, public PressHandler {
public:
    const std::string& GetText() const { return _text; }
    void SetText(std::string_view text);  // drops control characters and what is beyond the limit
    bool IsFocused() const;
    void Type(const InputEvent& key);

    int characterLimit = 0;  // none at 0
    bool focusOnActivation = false;
    Handle<Text> label;
    Handle<Object> placeholder;  // shown while it is empty
    Handle<Rect> caret;          // a child of the label
    Event<const std::string&> onValueChanged;
    Event<> onSubmit;  // the enter key

private:
    void Activated() override;
    void Deactivated() override;
    void AfterFrame() override;
    void OnPointerDown(const PointerEvent& event) override;
    ControlKind Kind() const override { return ControlKind::Input; }

    std::string _text;
};

}  // namespace engine

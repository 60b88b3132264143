/*
 * Keeps one line of typed text and shows it through a label, a placeholder and a caret. Typing and
 * erasing both go through SetText, so the filter, the limit and the change event apply to them
 * alike. The focus itself lives in the EventSystem, and this code only asks for it or gives it up.
 */
#include "engine/ui/InputField.h"

#include "engine/base/Strings.h"
#include "engine/device/Fonts.h"
#include "engine/scene/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

std::string Join(const std::vector<std::u32string>& glyphs) {
    std::string text;
    for (const std::u32string& glyph : glyphs) text += EncodeUtf8(glyph);
    return text;
}

}  // namespace

void InputField::SetText(std::string_view text) {
    std::vector<std::u32string> glyphs = SplitGlyphs(text);
    std::erase_if(glyphs, [](const std::u32string& glyph) { return glyph[0] < U' ' || glyph[0] == 0x7f; });
    // The limit counts glyphs, not bytes, and cuts from the end, so at the limit newly typed text
    // is dropped.
    if (characterLimit > 0 && std::ssize(glyphs) > characterLimit) glyphs.resize(characterLimit);
    const std::string before = std::exchange(_text, Join(glyphs));
    if (label) label->SetText(_text);
    SetActive(placeholder, _text.empty());
    // Raised last, when the label and the placeholder already agree with the text, and not at all
    // if filtering left it as it was.
    if (_text != before) onValueChanged.Raise(_text);
}

bool InputField::IsFocused() const {
    return RunState<EventSystem>().Focus() == this;
}

void InputField::Type(const InputEvent& key) {
    if (key.kind == InputEvent::Kind::Text) {
        SetText(_text + key.text);
    } else if (key.kind == InputEvent::Kind::Backspace && !_text.empty()) {
        // Erases a whole glyph, which may be several code points, so no broken UTF-8 stays behind.
        std::vector<std::u32string> glyphs = SplitGlyphs(_text);
        glyphs.pop_back();
        SetText(Join(glyphs));
    } else if (key.kind == InputEvent::Kind::Submit) {
        RunState<EventSystem>().SetFocus(nullptr);
        onSubmit.Raise();
    }
}

void InputField::OnPointerDown(const PointerEvent& /*event*/) {
    RunState<EventSystem>().SetFocus(this);
}

void InputField::Activated() {
    if (focusOnActivation) RunState<EventSystem>().SetFocus(this);
}

void InputField::Deactivated() {
    if (IsFocused()) RunState<EventSystem>().SetFocus(nullptr);
}

void InputField::AfterFrame() {
    if (!caret || !label) return;
    // While focused, the caret shows for the first 0.6 of each second.
    const bool shown = IsFocused() && std::fmod(Time().unscaled, 1.0) < 0.6;
    caret->Owner().SetActive(shown);
    if (!shown) return;
    const TextLayout& layout = label->LayoutIn(RectOf(label->Owner()).Size());
    // Both anchors go to one corner of the parent, so that the position can be counted from there
    // to the end of the text.
    caret->anchorMin = caret->anchorMax = Vec2(0);
    caret->anchoredPosition = layout.end + Vec2(caret->sizeDelta.x, layout.size * Fonts::CapHeight / 2);
}

}  // namespace engine

#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/ui/TextLayout.h"

namespace engine {

// A UTF-8 text that stays within its Rect. It is only ever text, never markup. Channels: color, alpha.
class Text final : public Component {
public:
    explicit Text(std::string text = {}) : _text(std::move(text)) {}

    const std::string& GetText() const { return _text; }
    void SetText(std::string_view text);  // cheap: it is laid out only when drawn or measured
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }

    const TextLayout& LayoutIn(Vec2 box) const;
    Vec2 PreferredSize(float maxWidth) const;  // at full size

    Channel FindChannel(std::string_view property) override;

    TextStyle style;
    float outline = 0;
    Color outlineColor{0, 0, 0, 1};

private:
    struct Cached {
        TextLayout layout;
        TextStyle style;
        Vec2 box{-1};
    };
    const TextLayout& Refresh(Cached& cached, Vec2 box) const;

    std::string _text;
    Color _color{1};
    mutable Cached _shown;
    mutable Cached _measured;
};

}  // namespace engine

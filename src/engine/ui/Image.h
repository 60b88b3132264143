#pragma once

#include <optional>

#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Component.h"

namespace engine {

// A rounded box in the image's colour. Shades multiply that colour, so a tinted box keeps its looks.
struct BoxStyle {
    float radius = 0;  // cut to half the shorter side, so a large one gives a pill or a disc
    float edge = 0;    // the thickness of its lower edge
    Color edgeShade{0.8f, 0.8f, 0.8f, 1};
    Color bottomShade{1};  // a gradient down the face
    float border = 0;
    Color borderColor{1};
};

// Draws a picture or a plain shape in its Rect. Channels: color, alpha, fill.
class Image final : public Component {
public:
    enum class Shape {
        Picture,   // its sprite or render texture; nothing without one
        Box,       // by `box`
        Surround,  // the whole screen but for its own rounded Rect: only there do presses get through
    };
    enum class Fit { Contain, Cover, Stretch };
    enum class FillMethod { Horizontal, Vertical, Radial };  // from the left, the bottom, or clockwise from the top

    Image() = default;
    explicit Image(SpriteRef sprite) : _sprite(std::move(sprite)) {}
    Image(Color color, BoxStyle style) : shape(Shape::Box), box(style), _color(color) {}

    const SpriteRef& GetSprite() const { return _sprite; }
    void SetSprite(SpriteRef sprite) { _sprite = std::move(sprite); }
    const RenderTextureRef& Texture() const { return _texture; }
    void SetTexture(RenderTextureRef texture) { _texture = std::move(texture); }  // in place of a sprite

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    void SetAlpha(float alpha) { _color.a = alpha; }
    void SetOverrideColor(std::optional<Color> color) { _override = color; }  // a disabled button's look
    Color ShownColor() const { return _override.value_or(_color); }

    float FillAmount() const { return _fill; }
    void SetFillAmount(float amount) { _fill = amount > 0 ? glm::min(amount, 1.0f) : 0; }

    Channel FindChannel(std::string_view property) override;

    Shape shape = Shape::Picture;
    BoxStyle box;
    Fit fit = Fit::Contain;
    FillMethod fillMethod = FillMethod::Horizontal;

private:
    SpriteRef _sprite;
    RenderTextureRef _texture;
    Color _color{1};
    std::optional<Color> _override;
    float _fill = 1;
};

}  // namespace engine

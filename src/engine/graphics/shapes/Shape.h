#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/base/Math.h"
#include "engine/graphics/Texture.h"

// The shapes of a model file as plain records; docs/models.md says what each field means.
namespace engine {

struct Ball {
    Vec3 size{1};
    float square = 0;
    float taper = 0;
    Vec2 cut{0, 1};
};

struct RoundedBox {
    Vec3 size{1};
    float round = 0;
};

struct Lathe {
    std::vector<Vec2> profile;
    std::optional<float> cornerRadius;  // straight lines with such corners, in place of a spline
    int pleats = 0;
    Vec2 pleatDepth{0};
    Vec2 arc{0, 360};
    float thickness = 0;
};

struct Tube {
    enum class Caps { Round, Flat, None };
    std::vector<Vec4> points;  // w is the radius
    float flat = 1;
    Vec3 up{0, 0, 1};
    bool sharp = false;
    bool closed = false;
    Caps caps = Caps::Round;
};

struct Extrusion {
    std::vector<Vec2> outline;
    float depth = 0;
    bool smooth = false;
    float bend = 0;
};

struct Sheet {
    Vec2 size{1};
    bool round = false;
};

struct Blob {
    Vec2 size{1};
};

using Form = std::variant<Ball, RoundedBox, Lathe, Tube, Extrusion, Sheet, Blob>;

// How a texture lies on a shape. All but Fit measure in metres.
enum class Mapping { Wrap, Front, Top, Face, Fit };

// What shapes inherit from their groups and nodes.
struct Style {
    std::optional<Color> color;
    std::optional<Color> fade;
    float outline = 1;
    float detail = 1;
    bool unlit = false;
    bool plain = false;
    TextureRef texture;
    Mapping mapping = Mapping::Wrap;
    Vec2 tile{0.1f};

    struct BoneStop {
        float at = 0;  // a height, or the number of a tube's point
        std::string bone;
    };
    std::vector<BoneStop> bones;  // ascending; between two stops the shape blends
    bool bonesAlongTube = false;
};

struct Shape {
    Form form;
    Mat4 placement{1};  // in the node's space
    Style style;
    bool wearsMaterial = false;
};

struct Squeeze {
    Vec3 centre{0};
    Vec3 size{1};
    float above = 0;
};

}  // namespace engine

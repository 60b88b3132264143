#pragma once

#include <string_view>
#include <vector>

#include "engine/graphics/Ray.h"

namespace platform {

// Finds the part of a picture that differs from the frame before. Most of the time the camera and the room stand
// still, and drawing only around the customer saves most of the work. Areas run from -1 to 1 on both axes.
class ChangedArea {
public:
    static constexpr engine::Box Whole{engine::Vec2(-1), engine::Vec2(1)};
    static constexpr engine::Box Nothing{engine::Vec2(1), engine::Vec2(-1)};
    static constexpr float OutlineReach = 0.03f;  // beyond a mesh

    // Tells apart the ways in which a thing can look. A pointer among the values stands for what it points to.
    struct Fingerprint {
        template <class T>
        Fingerprint& Add(const T* values, size_t count = 1) {
            const std::string_view bytes(reinterpret_cast<const char*>(values),
                                         count * sizeof(T));  // NOLINT(bugprone-sizeof-expression)
            hash = hash * 31 + std::hash<std::string_view>()(bytes);
            return *this;
        }

        size_t hash = 0;
    };

    void Note(Fingerprint look, const engine::Box& area) { _now.push_back({look.hash, area}); }
    engine::Box EndFrame();          // around all that was noted for only one of the last two frames
    void Forget() { _now.clear(); }  // what was noted in a frame that was not drawn after all

private:
    struct Thing {
        size_t look;
        engine::Box area;
    };

    std::vector<Thing> _before;
    std::vector<Thing> _now;
};

// Around the picture of a box; the whole when it reaches behind the camera, and nothing when it is out of sight.
engine::Box AreaOf(const engine::Bounds& bounds, const engine::Mat4& toClip);

}  // namespace platform

/*
 * Compares what was noted in two successive frames and returns a box around the differences.
 * AreaOf gives the boxes of things in the same -1 to 1 coordinates.
 */
#include "platform/gl/ChangedArea.h"

#include <algorithm>
#include <iterator>

namespace platform {

using engine::Box;

Box ChangedArea::EndFrame() {
    // The set difference needs both lists in order of look; _before was sorted when it was still
    // _now.
    std::ranges::sort(_now, {}, &Thing::look);
    std::vector<Thing> changed;
    std::ranges::set_symmetric_difference(_before, _now, std::back_inserter(changed), {}, &Thing::look, &Thing::look);
    _before.swap(_now);
    _now.clear();

    // Nothing has its minimum at 1 and its maximum at -1, so the first changed thing replaces it
    // entirely.
    Box around = Nothing;
    for (const Thing& thing : changed)
        around = {glm::min(around.min, thing.area.min), glm::max(around.max, thing.area.max)};
    return around;
}

Box AreaOf(const engine::Bounds& bounds, const engine::Mat4& toClip) {
    if (bounds.IsEmpty()) return ChangedArea::Nothing;
    engine::Bounds seen;
    int cornersBehind = 0;
    for (int corner = 0; corner < 8; ++corner) {
        const engine::Vec4 clip = toClip * engine::Vec4(bounds.Corner(corner), 1);
        if (clip.w > 1e-3f)
            seen.Include(clip / clip.w);
        else
            ++cornersBehind;
    }
    // Dividing by w is meaningless for corners behind the camera, so a box that is partly behind
    // gets no tighter area than the whole.
    if (cornersBehind > 0) return cornersBehind < 8 ? ChangedArea::Whole : ChangedArea::Nothing;
    const Box area{glm::max(engine::Vec2(seen.min) - ChangedArea::OutlineReach, -1.0f),
                   glm::min(engine::Vec2(seen.max) + ChangedArea::OutlineReach, 1.0f)};
    // A box from 1.2 to 1.5 becomes 1.17 to 1 after widening and clamping, and counts as out of
    // sight.
    return area.min.x < area.max.x && area.min.y < area.max.y ? area : ChangedArea::Nothing;
}

}  // namespace platform

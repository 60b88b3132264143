#include "scenes/economy/IconClearance.h"

#include <algorithm>
#include <optional>
#include <span>
#include <utility>

#include "engine/ui/Canvas.h"
#include "engine/ui/Rect.h"
#include "game/economy/EconomyOnScreenItem.h"

namespace scenes {
namespace {

// Each icon keeps the place that the tab gave it, and stands there unless an obstacle covers it. The obstacles count
// whether they show or not, so that an icon does not hop when an offer comes and goes.
class IconClearance : public engine::Component {
public:
    explicit IconClearance(Obstacles obstacles) : _findObstacles(std::move(obstacles)) {}

private:
    static constexpr float GapUnits = 16;  // also clear of an offer's video mark, which stands out of its corner

    struct Icon {
        engine::Handle<engine::Rect> rect;
        engine::Vec2 own;  // as the tab placed it
    };

    void FirstFrame() override { _obstacles = _findObstacles(); }

    void AfterFrame() override {
        TakeNewIcons();
        std::vector<engine::Box> taken;
        for (const auto& obstacle : _obstacles)
            if (obstacle) taken.push_back(RestingBox(*obstacle));
        const size_t obstacles = taken.size();
        std::vector<Icon*> covered;
        for (Icon& icon : _icons) {
            icon.rect->anchoredPosition = icon.own;
            const engine::Box box = icon.rect->WorldBox();
            if (Clear(box, {taken.begin(), taken.begin() + static_cast<std::ptrdiff_t>(obstacles)}))
                taken.push_back(box);
            else
                covered.push_back(&icon);
        }
        for (Icon* icon : covered) {
            const engine::Box box = icon->rect->WorldBox();
            const engine::Vec2 shift = LeastClearShift(box, taken).value_or(engine::Vec2(0));
            icon->rect->anchoredPosition = icon->own + shift / icon->rect->WorldScale();
            taken.push_back({box.min + shift, box.max + shift});
        }
    }

    void TakeNewIcons() {
        std::erase_if(_icons, [](const Icon& icon) { return !icon.rect; });
        for (engine::Object* child : Owner().Children()) {
            if (!child->Get<game::EconomyOnScreenItem>()) continue;  // a group icon places only its inner button
            engine::Rect& rect = engine::RectOf(*child);
            if (std::ranges::none_of(_icons, [&](const Icon& icon) { return icon.rect == &rect; }))
                _icons.push_back({rect, rect.anchoredPosition});
        }
    }

    // Where it stands when its clips of coming and going are over.
    static engine::Box RestingBox(engine::Rect& rect) {
        const engine::Vec2 move = std::exchange(rect.move, engine::Vec2(0));
        const engine::Vec2 stretch = std::exchange(rect.stretch, engine::Vec2(1));
        const engine::Box box = rect.WorldBox();
        rect.move = move;
        rect.stretch = stretch;
        return box;
    }

    static float Gap() { return GapUnits * engine::Canvas::Scale(); }

    static bool Clear(const engine::Box& box, std::span<const engine::Box> others) {
        const float gap = Gap();
        return std::ranges::none_of(others, [&](const engine::Box& other) {
            return box.min.x < other.max.x + gap && box.max.x > other.min.x - gap && box.min.y < other.max.y + gap &&
                   box.max.y > other.min.y - gap;
        });
    }

    // Up, left or right past a box in the way, or up past one and aside past another: the shortest that is clear of
    // all of them and on the screen.
    static std::optional<engine::Vec2> LeastClearShift(const engine::Box& box, const std::vector<engine::Box>& taken) {
        const float gap = Gap();
        std::vector<float> across{0};
        std::vector<float> up{0};
        for (const engine::Box& other : taken) {
            across.push_back(other.min.x - gap - box.max.x);
            across.push_back(other.max.x + gap - box.min.x);
            up.push_back(other.max.y + gap - box.min.y);
        }
        std::vector<engine::Vec2> shifts;
        for (const float x : across)
            for (const float y : up)
                if (y >= 0) shifts.emplace_back(x, y);
        std::ranges::sort(shifts, {}, [](engine::Vec2 shift) { return glm::length(shift); });
        const engine::Vec2 screen = engine::Canvas::Size() * engine::Canvas::Scale();
        for (const engine::Vec2 shift : shifts) {
            const engine::Box moved{box.min + shift, box.max + shift};
            const bool onScreen = moved.min.x >= 0 && moved.max.x <= screen.x && moved.max.y <= screen.y;
            if (onScreen && Clear(moved, taken)) return shift;
        }
        return std::nullopt;
    }

    Obstacles _findObstacles;
    std::vector<engine::Handle<engine::Rect>> _obstacles;
    std::vector<Icon> _icons;
};

}  // namespace

void KeepIconsClearOf(engine::Object& layer, Obstacles obstacles) {
    layer.Add<IconClearance>(std::move(obstacles));
}

}  // namespace scenes

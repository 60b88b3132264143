#include "scenes/economy/IconClearance.h"

#include <algorithm>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Rect.h"
#include "game/economy/EconomyOnScreenItem.h"

namespace scenes {
namespace {

// The fields of a rect that place it within its parent.
struct Fields {
    engine::Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta, scale, move, stretch;
    float rotation, turn;

    bool operator==(const Fields&) const = default;
};

Fields FieldsOf(const engine::Rect& rect) {
    return {rect.anchorMin, rect.anchorMax, rect.pivot,   rect.anchoredPosition, rect.sizeDelta,
            rect.scale,     rect.move,      rect.stretch, rect.rotation,         rect.turn};
}

// Without its clips of coming and going.
Fields RestingFieldsOf(const engine::Rect& rect) {
    Fields fields = FieldsOf(rect);
    fields.move = engine::Vec2(0);
    fields.stretch = engine::Vec2(1);
    return fields;
}

// Where a rect stands follows from its fields, those of the rects above it and the screen's size. A copy of the
// fields along the way up tells whether it may have moved, without the lookups and sums of working out where it is.
class PlaceWatch {
public:
    // `resting`: the clips of coming and going of the first rect do not count.
    void Take(const engine::Object* from, bool resting) {
        _from = from;
        _resting = resting;
        _links.clear();
        for (const engine::Object* object = from; object; object = object->Parent()) {
            const auto* rect = object->Get<engine::Rect>();
            _links.push_back(
                {object, rect, object->Components().size(), rect ? Read(*rect, object == from) : Fields{}});
        }
    }

    // `from` must be the object that it was taken from, or null when that one is gone.
    bool Changed(const engine::Object* from) const {
        if (from != _from) return true;
        const engine::Object* object = from;
        for (const Link& link : _links) {
            if (object != link.object || object->Components().size() != link.components) return true;
            if (link.rect && Read(*link.rect, object == from) != link.fields) return true;
            object = object->Parent();
        }
        return object != nullptr;
    }

private:
    struct Link {
        const engine::Object* object;
        const engine::Rect* rect;
        size_t components;  // a rect added on the way up would place the ones below it anew
        Fields fields;
    };

    Fields Read(const engine::Rect& rect, bool first) const {
        return first && _resting ? RestingFieldsOf(rect) : FieldsOf(rect);
    }

    const engine::Object* _from = nullptr;
    bool _resting = false;
    std::vector<Link> _links;
};

const engine::Object* OwnerOf(const engine::Rect* rect) {
    return rect ? &rect->Owner() : nullptr;
}

// Each icon keeps the place that the tab gave it, and stands there unless an obstacle covers it. The obstacles count
// whether they show or not, so that an icon does not hop when an offer comes and goes. The icons are placed again only
// when something that they clear has changed: an icon that comes, goes or gets a new place, an obstacle's resting
// place or the screen.
class IconClearance : public engine::Component {
public:
    explicit IconClearance(Obstacles obstacles) : _findObstacles(std::move(obstacles)) {}

    int placings = 0;

private:
    static constexpr float GapUnits = 16;  // also clear of an offer's video mark, which stands out of its corner

    struct Icon {
        engine::Handle<engine::Rect> rect;
        engine::Vec2 own;     // as the tab placed it
        engine::Vec2 placed;  // where it was put last, which the tab's new place for it would overwrite
        Fields fields;        // the rest as it was then
    };

    void FirstFrame() override {
        for (const auto& obstacle : _findObstacles()) _obstacles.push_back({obstacle, {}});
    }

    void AfterFrame() override {
        if (!HasChanged()) return;
        Place();
        Remember();
        ++placings;
    }

    // Also takes the icons that came and the new places that the tab gave them.
    bool HasChanged() {
        bool changed = std::erase_if(_icons, [](const Icon& icon) { return !icon.rect; }) > 0;
        changed |= _screen != engine::World::Current().ScreenSize();
        if (_version != Owner().ChildrenVersion()) changed |= TakeNewIcons();
        for (Icon& icon : _icons) {
            if (icon.rect->anchoredPosition != icon.placed) {
                icon.own = icon.rect->anchoredPosition;
                changed = true;
            }
            changed = changed || FieldsOf(*icon.rect) != icon.fields;
        }
        if (changed || _layer.Changed(&Owner())) return true;
        return std::ranges::any_of(
            _obstacles, [](const Obstacle& obstacle) { return obstacle.watch.Changed(OwnerOf(obstacle.rect)); });
    }

    void Place() {
        std::vector<engine::Box> taken;
        for (const Obstacle& obstacle : _obstacles)
            if (obstacle.rect) taken.push_back(RestingBox(*obstacle.rect));
        const size_t obstacles = taken.size();
        std::vector<std::pair<Icon*, engine::Box>> covered;
        for (Icon& icon : _icons) {
            icon.rect->anchoredPosition = icon.own;
            const engine::Box box = icon.rect->WorldBox();
            if (Clear(box, {taken.begin(), taken.begin() + static_cast<std::ptrdiff_t>(obstacles)}))
                taken.push_back(box);
            else
                covered.emplace_back(&icon, box);
        }
        for (const auto& [icon, box] : covered) {
            const engine::Vec2 shift = LeastClearShift(box, taken).value_or(engine::Vec2(0));
            icon->rect->anchoredPosition = icon->own + shift / icon->rect->WorldScale();
            taken.push_back({box.min + shift, box.max + shift});
        }
    }

    void Remember() {
        _screen = engine::World::Current().ScreenSize();
        _layer.Take(&Owner(), false);
        for (Icon& icon : _icons) {
            icon.placed = icon.rect->anchoredPosition;
            icon.fields = FieldsOf(*icon.rect);
        }
        for (Obstacle& obstacle : _obstacles) obstacle.watch.Take(OwnerOf(obstacle.rect), true);
    }

    // True when one came or went.
    bool TakeNewIcons() {
        _version = Owner().ChildrenVersion();
        bool changed = false;
        for (engine::Object* child : Owner().Children()) {
            if (!child->Get<game::EconomyOnScreenItem>()) continue;  // a group icon places only its inner button
            engine::Rect& rect = engine::RectOf(*child);
            if (std::ranges::any_of(_icons, [&](const Icon& icon) { return icon.rect == &rect; })) continue;
            _icons.push_back({rect, rect.anchoredPosition, rect.anchoredPosition, FieldsOf(rect)});
            changed = true;
        }
        return changed;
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

    struct Obstacle {
        engine::Handle<engine::Rect> rect;
        PlaceWatch watch;
    };

    Obstacles _findObstacles;
    std::vector<Obstacle> _obstacles;
    std::vector<Icon> _icons;
    unsigned _version = ~0U;
    engine::Vec2 _screen{-1};
    PlaceWatch _layer;
};

}  // namespace

void KeepIconsClearOf(engine::Object& layer, Obstacles obstacles) {
    layer.Add<IconClearance>(std::move(obstacles));
}

int IconPlacings(const engine::Object& layer) {
    const auto* clearance = layer.Get<IconClearance>();
    return clearance ? clearance->placings : 0;
}

}  // namespace scenes

#include "scenes/economy/CardRows.h"

#include <algorithm>

#include "engine/scene/World.h"
#include "engine/ui/Rect.h"
#include "scenes/economy/TaskCard.h"

namespace scenes {

using engine::Vec2;

namespace {

constexpr float Padding = 24;
constexpr float Spacing = 18;
constexpr float TwoRowsFrom = 660;
constexpr int ColumnsInView = 3;
constexpr float GlideRate = 14;

struct Grid {
    int columns = 1;
    Vec2 size{0};  // of a card
};

// With more than three columns the fourth peeps in, to show that the list goes on.
float CardWidth(int columns) {
    return columns > ColumnsInView ? TaskCardSize.x - 16 : TaskCardSize.x + 12;
}

// The raised tray holds two rows of cards when there are more than three. So that no large part of it stands empty,
// the cards of a single row grow to its height, and two columns to its width.
Grid GridFor(int count, Vec2 view) {
    if (view.y < TwoRowsFrom || count <= ColumnsInView) {
        const int columns = std::max(count, 1);
        return {columns, {CardWidth(columns), std::max(TaskCardSize.y, view.y - Padding - Spacing)}};
    }
    const int columns = std::max(2, (count + 1) / 2);
    const float width = columns < ColumnsInView ? (view.x - 2 * Padding - Spacing) / 2 : CardWidth(columns);
    return {columns, {width, (view.y - Padding - 2 * Spacing) / 2}};
}

}  // namespace

void CardRows::Apply() {
    engine::Rect& content = RectOf(Owner());
    const Vec2 view = content.ParentRect()->Size();
    if (!_gliding && !_placed.empty() && view == _view && _version == Owner().ChildrenVersion()) return;
    _view = view;
    _version = Owner().ChildrenVersion();
    _gliding = false;

    const auto count = static_cast<int>(std::ranges::count_if(Owner().Children(), &engine::Object::ActiveSelf));
    const auto [columns, size] = GridFor(count, view);
    const float length = static_cast<float>(columns) * (size.x + Spacing) - Spacing;
    const float left = std::max(Padding, (view.x - length) / 2);

    int index = 0;
    for (engine::Object* card : Owner().Children()) {
        if (!card->ActiveSelf()) continue;
        const Vec2 corner = Vec2(index % columns, index / columns) * (size + Spacing) + Vec2(left, Padding);
        Place(*card, (corner + size / 2.0f) * Vec2(1, -1), size);
        ++index;
    }
    content.sizeDelta.x = length + 2 * left;
    engine::SetActive(emptyNote, count == 0);
}

void CardRows::Place(engine::Object& card, Vec2 position, Vec2 size) {
    engine::Rect& rect = RectOf(card);
    rect.anchorMin = rect.anchorMax = {0, 1};
    rect.sizeDelta = size;
    const bool isNew = std::ranges::find(_placed, &card, &engine::Handle<engine::Object>::Get) == _placed.end();
    if (isNew) _placed.emplace_back(card);
    if (isNew || glm::distance(rect.anchoredPosition, position) < 1) {
        rect.anchoredPosition = position;
        return;
    }
    rect.anchoredPosition += (position - rect.anchoredPosition) * std::min(engine::Time().delta * GlideRate, 1.0f);
    _gliding = true;
}

}  // namespace scenes

/*
 * Takes a snapshot of the interface in two passes: a walk in drawing order gathers the labels,
 * then a HitMap built for the occasion supplies the areas that become controls. Both lists hold
 * their own copies of paths and texts, so they can be read after the interface has changed.
 */
#include "engine/ui/Look.h"

#include "engine/ui/HitMap.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

void AddLabel(const Visit& visit, std::vector<Look::Label>& labels) {
    constexpr float FaintestAlpha = 0.02f;
    const auto* text = visit.object->Get<Text>();
    if (!text || !text->IsRunning() || text->GetText().empty()) return;
    // The alpha from the walk multiplies the text's own: 0.1 over a text at 0.1 gives 0.01, and
    // the label is left out.
    if (visit.alpha * text->GetColor().a < FaintestAlpha || IsEmpty(visit.ShownBox())) return;
    const bool shortened = text->LayoutIn(visit.frame.box.Size()).shortened;
    labels.push_back({visit.object->Path(), text->GetText(), visit.ShownBox(), shortened});
}

void AddControls(const HitMap& map, const HitMap::Area& area, std::vector<Look::Control>& controls) {
    Object& object = *area.object;
    const auto add = [&](ControlKind kind, Vec2 at, bool enabled) {
        controls.push_back({object, object.Path(), kind, area.ShownBox(), at, enabled});
    };
    if (const auto at = map.PointToPress(area)) {
        // The handler is sought with the very point that is reported, since an object may have
        // several and TakesPress() can depend on the place.
        const auto* handler =
            FindHandler<PressHandler>(object, [&](const PressHandler& one) { return one.TakesPress(*at); });
        add(handler->Kind(), *at, handler->IsInteractable());
    }
    // Asked apart from the press, so one object can yield two controls, such as a button and a
    // scroll.
    if (const auto* scroll = object.Get<ScrollView>())
        if (const auto at = map.PointToDrag(area)) add(ControlKind::Scroll, *at, scroll->CanScroll());
}

}  // namespace

Look Look::Take() {
    Look look;
    WalkInterface(WalkPurpose::Drawing, [&](const Visit& visit) { AddLabel(visit, look.texts); });
    const HitMap map;
    for (const HitMap::Area& area : map.Areas()) AddControls(map, area, look.controls);
    return look;
}

std::string_view NameOf(ControlKind kind) {
    // Indexed by the enumerator's number, so the order must match ControlKind: Slider is 3 and
    // gives "slider".
    constexpr std::array<std::string_view, 5> Names{"button", "card", "input", "slider", "scroll"};
    return Names[static_cast<size_t>(kind)];
}

}  // namespace engine

/*
 * Walks the object trees of the running canvases and hands each visitor the frame, clip, alpha and
 * group flags gathered on the way down. The Visit is passed by value, so what one child changes
 * does not reach its siblings.
 */
#include "engine/ui/InterfaceWalk.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {
namespace {

void Squash(Rect::Frame& frame, float factor) {
    // The shift keeps the centre in place: with a factor of 0.9 a centre at x = 100 goes to 90,
    // and the added 10 brings it back.
    if (factor != 1)
        frame.toWorld = frame.toWorld * Affine{{factor, 0}, {0, factor}, frame.box.Centre() * (1 - factor)};
}

void Walk(Object& object, Visit visit, WalkPurpose purpose, const std::function<void(const Visit&)>& visitor) {
    visit.object = &object;
    visit.rect = object.Get<Rect>();
    if (visit.rect) visit.frame = visit.rect->FrameWithin(visit.frame);
    if (const auto* group = object.Get<CanvasGroup>(); group && group->Enabled()) {
        visit.alpha *= std::clamp(group->alpha, 0.0f, 1.0f);
        visit.interactable &= group->interactable;
        visit.blocksPointer &= group->blocksPointer;
    }
    if (purpose == WalkPurpose::Drawing) {
        // Leaves out the whole subtree, as alpha only shrinks on the way down.
        if (visit.alpha <= 0) return;
        if (const auto* button = object.Get<Button>()) Squash(visit.frame, button->Squash());
    }
    visitor(visit);

    // Set after the visitor has run, so the clip binds the children and not the object itself.
    if (visit.rect && visit.rect->clipsChildren) visit.clip = visit.ShownBox();
    if (IsEmpty(visit.clip)) return;
    for (Object* child : object.Children())
        if (child->ActiveSelf() && !child->Get<Canvas>()) Walk(*child, visit, purpose, visitor);
}

}  // namespace

void WalkInterface(WalkPurpose purpose, const std::function<void(const Visit&)>& visitor) {
    const Rect::Frame screen = Rect::ScreenFrame();
    for (const Canvas* canvas : Canvas::Running()) {
        const Object* parent = canvas->Owner().Parent();
        const Rect* above = parent ? parent->GetAbove<Rect>() : nullptr;
        // A canvas inside another takes its frame from the Rect above it, but starts with the full
        // screen as clip and with alpha and flags of its own.
        const Visit start{.frame = above ? above->WorldFrame() : screen, .clip = screen.toWorld.Bounds(screen.box)};
        Walk(canvas->Owner(), start, purpose, visitor);
    }
}

}  // namespace engine

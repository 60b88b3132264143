/*
 * Lays the pointer overlay over a target control. Bind looks up the parts, Show and Hide switch
 * the whole overlay, and PlaceOver copies the target's place, size, pivot and rotation to it, then
 * moves the box and the pointer to the hints found below the target. A part that was not found is
 * null, so it is checked before use.
 */
#include "game/tutorial/ClickZone.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {
namespace {

constexpr std::string_view Speed = "_speed";
constexpr float HurryFactor = 1.1f;

template <class T>
T* PartOf(const engine::Object& object, std::string_view path) {
    const engine::Object* child = object.Child(path);
    return child ? child->Get<T>() : nullptr;
}

}  // namespace

void ClickZone::Bind(engine::Rect* zone) {
    _zone = zone;
    if (!zone) return;
    const engine::Object& root = zone->Owner();
    _mask = PartOf<engine::Rect>(root, "Mask");
    _background = PartOf<engine::Image>(root, "Mask/BG");
    _clickZoneAnimator = root.GetBelow<engine::Animator>();
    _pointRectTrans = PartOf<engine::Rect>(root, "Point");
    if (_pointRectTrans) _anchoredPointDefault = _pointRectTrans->anchoredPosition;
    _dialogRect = PartOf<engine::Rect>(root, "Dialog");
    if (_dialogRect) _dialogueText = _dialogRect->Owner().GetBelow<engine::Text>();
    _avatarTrans = root.Child("Dialog/Avatar");
}

bool ClickZone::IsShown() const {
    return _zone && _zone->Owner().ActiveInScene();
}

void ClickZone::Show(std::string_view text, bool withDialogue, bool withAvatar) {
    if (!_zone) return;
    _zone->Owner().SetActive(true);
    if (_dialogueText) _dialogueText->SetText(text);
    // A box without a text part is shown whatever withDialogue says.
    if (_dialogRect) _dialogRect->Owner().SetActive(withDialogue || !_dialogueText);
    engine::SetActive(_avatarTrans, withAvatar);
    // Undoes the gain of earlier Hurry calls.
    if (_clickZoneAnimator) _clickZoneAnimator->SetFloat(Speed, 1);
}

void ClickZone::Hide() {
    if (_zone) _zone->Owner().SetActive(false);
}

void ClickZone::PlaceOver(const engine::Rect& target) {
    if (!_zone) return;
    const float angle = target.WorldRotation();
    if (_dialogRect) _dialogRect->rotation = angle;
    if (_mask) _mask->rotation = angle;
    _zone->anchoredPosition = engine::Canvas::ToLocal(target.WorldPosition());
    // Dividing by the canvas scale turns world size into canvas units: 100 wide at world scale 1.5
    // on a canvas of scale 3 gives 50.
    _zone->sizeDelta = target.Size() * target.WorldScale() / engine::Canvas::Scale();
    _zone->pivot = target.pivot;
    _zone->rotation = angle;

    // The hints are looked up only when the target changes, so one added later to the same target
    // goes unnoticed.
    if (_target != &target) FindHints(target);
    // Without a "Tutorial" child the box and the pointer stay where an earlier call left them.
    if (!_dialogHint) return;
    if (_dialogRect) _dialogRect->anchoredPosition = _dialogHint->anchoredPosition;
    if (!_pointRectTrans) return;
    _pointRectTrans->scale = _pointHint ? _pointHint->scale : engine::Vec2(1);
    _pointRectTrans->anchoredPosition = _pointHint ? _pointHint->anchoredPosition : _anchoredPointDefault;
}

void ClickZone::FindHints(const engine::Rect& target) {
    _target = &target;
    _dialogHint = PartOf<engine::Rect>(target.Owner(), "Tutorial");
    _pointHint = PartOf<engine::Rect>(target.Owner(), "Tutorial/Point");
}

bool ClickZone::TipContains(engine::Vec2 screenPoint) const {
    return _dialogRect && _dialogRect->Owner().ActiveInScene() && _dialogRect->ContainsScreenPoint(screenPoint);
}

void ClickZone::ShowTutorialBG(float alpha) {
    if (_background) _background->SetAlpha(alpha);
}

void ClickZone::Hurry() {
    // The gain compounds: from 1, three calls give 1.1, 1.21 and 1.331.
    if (_clickZoneAnimator) _clickZoneAnimator->SetFloat(Speed, _clickZoneAnimator->GetFloat(Speed) * HurryFactor);
}

}  // namespace game

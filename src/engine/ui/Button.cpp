#include "engine/ui/Button.h"

#include "engine/animation/Ease.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"

namespace engine {

void Button::SetInteractable(bool interactable) {
    _interactable = interactable;
    if (face) face->SetOverrideColor(interactable ? std::nullopt : std::optional(disabledColor));
}

void Button::Click() {
    if (!_interactable) return;
    onFeedback.Raise();
    onClick.Raise();
}

void Button::SetDown(bool down) {
    if (down == _down) return;
    _down = down;
    _changedAt = Time().unscaled;
}

// It follows from the time of the last press or release, so an idle button needs no step.
float Button::Squash() const {
    const double seconds = _down ? 0.06 : 0.22;
    const auto progress = static_cast<float>((Time().unscaled - _changedAt) / seconds);
    if (progress >= 1) return _down ? pressedScale : 1;
    return _down ? glm::mix(1.0f, pressedScale, Eased(Ease::Out, progress))
                 : glm::mix(pressedScale, 1.0f, Eased(Ease::OutBack, progress));
}

}  // namespace engine

#pragma once

#include <string_view>

#include "engine/scene/Object.h"

namespace engine {
class Animator;
class Image;
class Rect;
class Text;
}  // namespace engine

namespace game {

// The overlay of a pointer step: "Mask/BG" dims the screen, "Point" points and "Dialog" explains.
// Whatever the scene leaves out is skipped.
class ClickZone {
public:
    void Bind(engine::Rect* zone);

    bool IsShown() const;
    void Show(std::string_view text, bool withDialogue, bool withAvatar);
    void Hide();
    void PlaceOver(
        const engine::Rect& target);  // its child "Tutorial" places the box, and "Tutorial/Point" the pointer
    void ShowTutorialBG(float alpha);
    void Hurry();  // the pointer grows more insistent
    bool TipContains(engine::Vec2 screenPoint) const;

private:
    void FindHints(const engine::Rect& target);

    engine::Handle<engine::Rect> _zone;
    engine::Handle<engine::Rect> _mask;
    engine::Handle<engine::Image> _background;
    engine::Handle<engine::Animator> _clickZoneAnimator;
    engine::Handle<engine::Rect> _pointRectTrans;
    engine::Vec2 _anchoredPointDefault{0};
    engine::Handle<engine::Rect> _dialogRect;
    engine::Handle<engine::Text> _dialogueText;
    engine::Handle<engine::Object> _avatarTrans;

    engine::Handle<const engine::Rect> _target;  // whose hints these are
    engine::Handle<engine::Rect> _dialogHint;
    engine::Handle<engine::Rect> _pointHint;
};

}  // namespace game

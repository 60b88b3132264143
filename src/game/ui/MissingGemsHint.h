#pragma once

#include <string>

#include "engine/scene/Object.h"

namespace engine {
class Rect;
class Text;
}  // namespace engine

namespace game {

// Says, for a moment, how many gems a purchase still lacks: over the button, or at its own place when the scene gives
// it one. It sits on a gem popup, whose rows find it above them; a popup without one lets a greyed button keep silent.
class MissingGemsHint : public engine::Component {
public:
    static std::string Words(int missing);  // "70 more gems to go!"

    void Show(const engine::Rect& button, int missing);

    // Set in the scene
    engine::Handle<engine::Object> bubble;  // its clip plays each time that it shows
    engine::Handle<engine::Text> words;
    engine::Handle<const engine::Rect> place;  // optional: where it stands
    engine::Handle<engine::Object> standsFor;  // optional: what it hides while it stands there

private:
    void AfterFrame() override;
    void Deactivated() override;
    void StandInPlace();
    void Hide();

    engine::Handle<const engine::Rect> _button;
    float _shownSeconds = 0;
};

}  // namespace game

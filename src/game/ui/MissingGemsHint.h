#pragma once

#include <string>

#include "engine/scene/Object.h"

namespace engine {
class Rect;
class Text;
}  // namespace engine

namespace game {

// Says, for a moment and over the button, how many gems a purchase still lacks. It sits on a gem popup, whose rows
// find it above them; a popup without one lets a greyed button keep silent.
class MissingGemsHint : public engine::Component {
public:
    static std::string Words(int missing);  // "70 more gems to go!"

    void Show(const engine::Rect& button, int missing);

    // Set in the scene
    engine::Handle<engine::Object> bubble;  // its clip plays each time that it shows
    engine::Handle<engine::Text> words;

private:
    void AfterFrame() override;
    void Deactivated() override;
    void FollowButton();

    engine::Handle<const engine::Rect> _button;
    float _shownSeconds = 0;
};

}  // namespace game

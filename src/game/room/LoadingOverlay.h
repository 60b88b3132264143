#pragma once

#include "engine/scene/Object.h"

namespace game {

// The screen that covers a scene load: "LoadingRoom" under "Menus". The rooms and the minigames share it, so a fade
// that one of them began never takes it away from the other. All of it does nothing when there is no overlay.
class LoadingOverlay {
public:
    static LoadingOverlay& Instance();

    engine::Object* Overlay();  // found once, and kept
    void Show();
    void Hide();                // it fades, and is gone a second later
    void Fade(float duration);  // shows it for that many seconds

private:
    void SetLoaded(bool loaded);
    void Later(float seconds, engine::Action action);  // unless it is shown again meanwhile

    engine::Handle<engine::Object> _overlay;
    int _showing = 0;
};

}  // namespace game

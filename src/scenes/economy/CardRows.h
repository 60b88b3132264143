#pragma once

#include "engine/ui/Layout.h"

namespace scenes {

// Lays a tab's cards out in its scroll view: in one row, or in two while the tray is pulled up.
// Cards glide to their places when a neighbour goes.
class CardRows : public engine::Arranger {
public:
    engine::Handle<engine::Object> emptyNote;  // shown while there is no card

private:
    void Apply() override;
    void Deactivated() override { _placed.clear(); }
    void Place(engine::Object& card, engine::Vec2 position, engine::Vec2 size);

    std::vector<engine::Handle<engine::Object>> _placed;
    engine::Vec2 _view{0};
    unsigned _version = 0;
    bool _gliding = false;
};

}  // namespace scenes

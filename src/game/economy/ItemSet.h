#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/scene/Object.h"

namespace engine {
class Animator;
}

namespace game {

// What one task acts on in the room scene. Whatever the scene lacks is none.
struct ItemSet {
    static constexpr int Slots = 5;

    int id = 0;
    std::string map;
    std::string name;
    bool isRemove = false;

    engine::Handle<engine::Object> go;
    engine::Handle<engine::Object> camView;
    std::array<engine::Handle<engine::Object>, Slots> items;  // "Model_00" to "Model_04"
    std::array<engine::Handle<engine::Object>, 2> remove;     // "Remove", and the layer over it
    int currentIndex = -1;                                    // the saved option
    engine::Handle<engine::Animator> animator;
    engine::Handle<engine::Object> playableDirector;
};

using ItemRef = std::shared_ptr<ItemSet>;

}  // namespace game

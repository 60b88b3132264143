#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

// How to take a picture of a model; docs/models.md says what each field means.
struct Picture {
    template <class T>
    struct Setting {
        std::string node;
        std::string name;
        T value;
    };

    // Options and surfaces put on named nodes: a picture's own look, the option that it shows, or what she wears.
    struct Wear {
        std::vector<std::pair<std::string, int>> choices;
        std::vector<std::pair<std::string, std::string>> materials;
        std::vector<Setting<std::string>> textures;
    };

    std::string model;
    std::string customer;  // whose saved look the `live` nodes wear while her scene is not loaded
    std::vector<std::string> only;
    std::vector<std::string> live;
    std::string outfit;  // with `live`: an outfit that the game may have kept for her, worn in place of her look
    std::vector<std::string> hide;
    std::vector<std::string> show;
    Wear look;
    Wear option;  // over whichever look the picture starts from
    std::vector<Setting<int>> frames;
    std::vector<std::pair<std::string, float>> parameters;
    float time = 0.5f;

    Vec2 view{15, 8};
    std::vector<std::string> focus;
    float zoom = 1;
    std::optional<Vec3> centre;
    float span = 1;
    std::string camera;
    float aspect = 1;
    Color background{0};
};

}  // namespace engine

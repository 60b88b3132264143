#pragma once

#include <string>
#include <vector>

#include "engine/graphics/pictures/Stage.h"
#include "engine/scene/World.h"
#include "platform/Headless.h"
#include "platform/LocalDevice.h"
#include "platform/files/TemporaryFolder.h"
#include "platform/gl/GlWindow.h"
#include "platform/gl/Studio.h"
#include "preview/Sheet.h"

namespace preview {

constexpr std::string_view LiveCamera = "live";  // in place of a node: whichever view the game would show

// What to show of a model: each view at each time.
struct ModelViews {
    engine::Picture picture;
    std::vector<std::string> cameras;
    int turnaround = 0;
    std::string timeline;
    std::vector<std::string> triggers;
    std::vector<float> times{0.5f};
};

// Renders models and sprites onto a sheet, with the game's own renderer and without a display.
class Preview {
public:
    Preview(glm::ivec2 size, const std::string& assetFolder);

    void AddModel(const ModelViews& views);
    bool AddSprites(const std::vector<engine::SpriteRef>& sprites);  // reports those that fail, and answers false
    const Sheet& GetSheet() const { return _sheet; }

private:
    void Start(const engine::Stage& stage, const ModelViews& views);
    void StepTo(float time);
    void AddViews(const engine::Stage& stage, const ModelViews& views, float time);
    void AddShot(const engine::Stage& stage, const engine::Picture& framing, const std::string& caption);
    platform::Pixels Render(const engine::Sprite& sprite);

    glm::ivec2 _size;
    platform::TemporaryFolder _folder;
    platform::Headless _senses;
    platform::LocalDevice _device;
    engine::World _world;
    platform::GlWindow _window;
    platform::TextureCache _textures;
    platform::Studio _studio{_textures};
    Sheet _sheet;
};

}  // namespace preview

#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/graphics/Material.h"
#include "engine/scene/Object.h"

namespace engine {

class Geometry;

// Shows the shapes of one node. Channels: "blend" (blend weight 0), "opacity" and "frame.NAME".
class MeshRenderer : public Component {
public:
    struct Bone {
        Handle<Object> object;
        Mat4 bind{1};  // from the node's space into the bone's, both at rest
    };

    explicit MeshRenderer(std::shared_ptr<const Geometry> geometry = nullptr) : _geometry(std::move(geometry)) {}

    const MaterialRef& GetMaterial() const { return _material; }  // null on a node that names none
    void SetMaterial(MaterialRef material) { _material = std::move(material); }
    void SetTexture(std::string_view property, TextureRef texture);  // on the shared material, if there is one

    // From 0 to 100. There is one blend shape, number 0: the node's squeezed form.
    float BlendWeight(int shape) const { return shape == 0 ? _blendWeight : 0; }
    void SetBlendWeight(int shape, float weight);

    // Picks among the files of the textures that have {name} in their path. Unlike the material it is not shared.
    int Frame(std::string_view name) const;
    void SetFrame(std::string_view name, int frame);

    const std::shared_ptr<const Geometry>& GetGeometry() const { return _geometry; }
    Channel FindChannel(std::string_view property) override;

    std::vector<Bone> bones;  // in the order of the geometry's bone names
    float opacity = 1;

private:
    void Activated() override;
    void Deactivated() override;

    std::shared_ptr<const Geometry> _geometry;
    MaterialRef _material;
    std::vector<std::pair<std::string, int>> _frames;
    float _blendWeight = 0;
};

}  // namespace engine

/*
 * Holds the state that one renderer adds to its geometry and offers blend weight, opacity and
 * frames as channels. The setters for blend weight and frames change this renderer alone, while
 * SetTexture passes through to the shared material. Activation puts the renderer on the running
 * list and deactivation takes it off.
 */
#include "engine/graphics/MeshRenderer.h"

#include <algorithm>

#include "engine/graphics/Running.h"

namespace engine {

void MeshRenderer::SetTexture(std::string_view property, TextureRef texture) {
    if (_material) _material->SetTexture(property, std::move(texture));
}

void MeshRenderer::SetBlendWeight(int shape, float weight) {
    if (shape == 0) _blendWeight = std::clamp(weight, 0.0f, 100.0f);
}

int MeshRenderer::Frame(std::string_view name) const {
    for (const auto& [known, frame] : _frames)
        if (known == name) return frame;
    return 0;
}

void MeshRenderer::SetFrame(std::string_view name, int frame) {
    const auto known = std::ranges::find(_frames, name, [](const auto& one) { return std::string_view(one.first); });
    if (known != _frames.end())
        known->second = frame;
    else
        _frames.emplace_back(name, frame);
}

Channel MeshRenderer::FindChannel(std::string_view property) {
    constexpr std::string_view FramePrefix = "frame.";
    if (property == "blend")
        return {[this] { return Vec4(_blendWeight); }, [this](Vec4 value) { SetBlendWeight(0, value.x); }};
    if (property == "opacity") return {[this] { return Vec4(opacity); }, [this](Vec4 value) { opacity = value.x; }};
    if (!property.starts_with(FramePrefix)) return {};
    const std::string name(property.substr(FramePrefix.size()));
    // The name is captured as a string of its own, since the property view may be gone when the
    // channel is used. A written 1.6 becomes 2.1 and is cut to frame 2.
    return {[this, name] { return Vec4(static_cast<float>(Frame(name))); },
            [this, name](Vec4 value) { SetFrame(name, TruncateToInt(value.x + 0.5)); }, true};
}

void MeshRenderer::Activated() {
    Running<MeshRenderer>::Add(*this);
}

void MeshRenderer::Deactivated() {
    Running<MeshRenderer>::Remove(*this);
}

}  // namespace engine

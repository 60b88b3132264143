#pragma once

#include <memory>

namespace engine {

// A picture that a camera draws into and an image shows. It keeps the last frame drawn for as long as it is held.
struct RenderTexture {
    int width = 0;
    int height = 0;
};
using RenderTextureRef = std::shared_ptr<const RenderTexture>;

inline RenderTextureRef MakeRenderTexture(int width, int height) {
    return std::make_shared<RenderTexture>(RenderTexture{width, height});
}

}  // namespace engine

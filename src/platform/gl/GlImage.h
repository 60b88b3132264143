#pragma once

#include "platform/gl/Pixels.h"
#include "platform/gl/Viewport.h"

namespace platform {

// Owns a GL texture. Making one changes the bound texture.
class GlImage {
public:
    explicit GlImage(glm::ivec2 size);  // to draw into
    explicit GlImage(const Pixels& pixels, bool repeats = false);
    GlImage(const GlImage&) = delete;
    GlImage& operator=(const GlImage&) = delete;
    ~GlImage();

    unsigned Id() const { return _texture; }
    glm::ivec2 Size() const { return _size; }

    // These change the bound framebuffer.
    unsigned Framebuffer();
    Pixels Read();
    void CopyTo(unsigned framebuffer, const Viewport& viewport);

private:
    GlImage(glm::ivec2 size, const void* data, bool repeats);

    glm::ivec2 _size;
    unsigned _texture = 0;
    unsigned _framebuffer = 0;
};

}  // namespace platform

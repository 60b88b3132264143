/*
 * Makes RGBA textures, either empty or filled from pixels with all their smaller levels, and reads
 * or copies them through a framebuffer. That framebuffer is made when it is first asked for, so
 * images that are only sampled never have one.
 */
#include "platform/gl/GlImage.h"

#include <GLES3/gl3.h>

namespace platform {

GlImage::GlImage(glm::ivec2 size, const void* data, bool repeats) : _size(size) {
    glGenTextures(1, &_texture);
    glBindTexture(GL_TEXTURE_2D, _texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, data);
    // GL's default filter expects smaller levels, and a texture without them would count as
    // incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

// Null data reserves the memory but leaves the contents undefined until something is drawn.
GlImage::GlImage(glm::ivec2 size) : GlImage(size, nullptr, false) {}

// The smaller levels are made here rather than by glGenerateMipmap, which a software driver runs as a shader that it
// first compiles, for a tenth of a second, for many a size.
GlImage::GlImage(const Pixels& pixels, bool repeats) : GlImage(pixels.size, pixels.data.data(), repeats) {
    // From the second round on, above points to level itself; that works because Halved returns a
    // new image before level is overwritten. A 4 by 4 image gets level 1 of 2 by 2 and level 2 of
    // 1 by 1, where the loop ends.
    const Pixels* above = &pixels;
    Pixels level;
    for (int index = 1; above->size != glm::ivec2(1); ++index, above = &level) {
        level = above->Halved();
        glTexImage2D(GL_TEXTURE_2D, index, GL_RGBA8, level.size.x, level.size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     level.data.data());
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
}

GlImage::~GlImage() {
    // GL ignores the name 0, so an image without a framebuffer needs no check.
    glDeleteFramebuffers(1, &_framebuffer);
    glDeleteTextures(1, &_texture);
}

unsigned GlImage::Framebuffer() {
    if (_framebuffer == 0) {
        glGenFramebuffers(1, &_framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture, 0);
    }
    // It is bound here only when newly made, so callers bind the returned name themselves.
    return _framebuffer;
}

Pixels GlImage::Read() {
    Pixels pixels(_size);
    glBindFramebuffer(GL_FRAMEBUFFER, Framebuffer());
    glReadPixels(0, 0, _size.x, _size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data.data());
    return pixels;
}

void GlImage::CopyTo(unsigned framebuffer, const Viewport& viewport) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, Framebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    // Equal sizes are copied pixel for pixel; only a scaled copy is smoothed.
    const bool sameSize = _size == glm::ivec2(viewport.width, viewport.height);
    glBlitFramebuffer(0, 0, _size.x, _size.y, viewport.x, viewport.y, viewport.x + viewport.width,
                      viewport.y + viewport.height, GL_COLOR_BUFFER_BIT, sameSize ? GL_NEAREST : GL_LINEAR);
}

}  // namespace platform

#include "platform/gl/Studio.h"

#include "engine/graphics/pictures/Stage.h"

namespace platform {
namespace {

constexpr int Samples = 4;  // which every OpenGL ES 3 device has
constexpr float PictureLineShare = 1.0f / 170;

}  // namespace

Studio::Easel::Easel(glm::ivec2 size) {
    glGenFramebuffers(1, &_framebuffer);
    glGenRenderbuffers(2, _buffers.data());
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    auto attach = [&](unsigned buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, Samples, format, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    attach(_buffers[0], GL_RGBA8, GL_COLOR_ATTACHMENT0);
    attach(_buffers[1], GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
}

Studio::Easel::~Easel() {
    glDeleteFramebuffers(1, &_framebuffer);
    glDeleteRenderbuffers(2, _buffers.data());
}

void Studio::Render(const Shot& shot, GlImage& image) {
    const glm::ivec2 size = image.Size();
    _meshes.Prepare(shot, size);
    const unsigned target = image.Framebuffer();
    const Easel* known = _easels.Find({size.x, size.y});
    const Easel& easel = known ? *known : _easels.Add({size.x, size.y}, size);

    glBindFramebuffer(GL_FRAMEBUFFER, easel.Framebuffer());
    glViewport(0, 0, size.x, size.y);
    const engine::Color ground = shot.background;
    glClearColor(ground.r * ground.a, ground.g * ground.a, ground.b * ground.a, ground.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_DEPTH_TEST);
    _meshes.Paint();
    _particles.Paint(shot, size);
    glDisable(GL_DEPTH_TEST);

    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void Studio::Render(const engine::Picture& picture, GlImage& image) {
    const engine::Stage stage(picture);
    const float lineShare = std::min(PictureLineShare, 2.0f / static_cast<float>(image.Size().y));
    Render({stage.Framing(picture), stage.Subject(), {}, picture.background, lineShare}, image);
}

void Studio::EndFrame() {
    _meshes.EndFrame();
    _easels.EndFrame();
}

}  // namespace platform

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
    ChangedArea everything;
    Update(shot, image, everything);
}

void Studio::Update(const Shot& shot, GlImage& image, ChangedArea& changes) {
    const glm::ivec2 size = image.Size();
    const float aspect = static_cast<float>(size.x) / static_cast<float>(size.y);
    changes.Note(ChangedArea::Fingerprint().Add(&size).Add(&shot.viewpoint).Add(&shot.background), ChangedArea::Whole);
    _meshes.Prepare(shot, aspect, changes);
    _particles.Prepare(shot, aspect, changes);
    const engine::Box area = changes.EndFrame();
    if (area.min.x < area.max.x) Paint(shot.background, image, area);
}

void Studio::Paint(const engine::Color& ground, GlImage& image, const engine::Box& area) {
    const glm::ivec2 size = image.Size();
    const glm::ivec2 from = glm::floor((area.min + 1.0f) * 0.5f * engine::Vec2(size));
    const glm::ivec2 to = glm::ceil((area.max + 1.0f) * 0.5f * engine::Vec2(size));
    const unsigned target = image.Framebuffer();
    const Easel* known = _easels.Find({size.x, size.y});
    const Easel& easel = known ? *known : _easels.Add({size.x, size.y}, size);

    glBindFramebuffer(GL_FRAMEBUFFER, easel.Framebuffer());
    glViewport(0, 0, size.x, size.y);
    glClearColor(ground.r * ground.a, ground.g * ground.a, ground.b * ground.a, ground.a);
    glScissor(from.x, from.y, to.x - from.x, to.y - from.y);
    glEnable(GL_SCISSOR_TEST);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    _meshes.Paint(area);
    _particles.Paint();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_SCISSOR_TEST);

    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
    glBlitFramebuffer(from.x, from.y, to.x, to.y, from.x, from.y, to.x, to.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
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

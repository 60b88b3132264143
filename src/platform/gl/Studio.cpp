/*
 * Paints shots into images by way of a multisampled framebuffer, the easel, and resolves the
 * result with a blit. Update repaints only the changed area and may leave its upper rows in
 * `_work` for a later call; Begin and Continue paint a picture in strips of rows. Update and
 * Continue both call Finish first, because preparing another shot replaces the mesh and particle
 * data that unfinished work still needs.
 */
#include "platform/gl/Studio.h"

#include <limits>
#include <utility>

#include "engine/graphics/pictures/Stage.h"

namespace platform {
namespace {

constexpr int Samples = 4;           // which every OpenGL ES 3 device has
constexpr float FirstShare = 0.58f;  // over a half, as the second call also has the samples to resolve
constexpr float PictureLineShare = 1.0f / 170;

constexpr double EaselSeconds = 10;  // after which an easel larger than every image asked for is let go

}  // namespace

Studio::Easel::Easel(glm::ivec2 size) : _size(size) {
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

void Studio::Update(const Shot& shot, GlImage& image, ChangedArea& changes, std::optional<float> mostPixels,
                    SurfaceTextures::Deadline mergeUntil) {
    // Must come before Prepare, which would swap the old shot's data under its unpainted rows.
    Finish();
    const engine::Vec2 size = image.Size();
    // A new size, viewpoint or background affects every pixel, so it is noted for the whole image.
    changes.Note(ChangedArea::Fingerprint().Add(&size).Add(&shot.viewpoint).Add(&shot.background), ChangedArea::Whole);
    // Until the meshes are ready the image keeps what it shows.
    if (!_meshes.Prepare(shot, size.x / size.y, changes, mergeUntil)) {
        changes.Forget();
        return;
    }
    _particles.Prepare(shot, size.x / size.y, changes);
    const engine::Box area = changes.EndFrame();
    if (area.min.x >= area.max.x) return;

    // From the range -1 to 1 to pixels, rounded outwards so that pixels touched in part are
    // included: -0.5 to 0.5 on a width of 101 gives 25 to 76.
    const glm::ivec2 from = glm::floor((area.min + 1.0f) * 0.5f * size);
    const glm::ivec2 to = glm::ceil((area.max + 1.0f) * 0.5f * size);
    _work = Work{&image, shot.background, from, to, from.y};
    // A large area is split by rows: from 100 to 200, this call stops at 158, and the next Finish
    // paints the rest and resolves it all.
    if (mostPixels && static_cast<float>((to.x - from.x) * (to.y - from.y)) > *mostPixels)
        PaintUpTo(static_cast<int>(glm::mix(from.y, to.y, FirstShare)));
    else
        Finish();
}

bool Studio::Finish() {
    if (!_work) return false;
    // A copy, as PaintUpTo moves `nextRow` on and the work is reset below.
    const auto [image, ground, from, to, nextRow] = *_work;
    const unsigned target = image->Framebuffer();
    PaintUpTo(to.y);
    // Only the drawing side is rebound; PaintUpTo has left the easel bound for reading.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
    // Resolving samples requires equal rectangles on both sides. The blit obeys the scissor, which
    // PaintUpTo has switched off again.
    glBlitFramebuffer(from.x, from.y, to.x, to.y, from.x, from.y, to.x, to.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    _work.reset();
    return true;
}

void Studio::PaintUpTo(int row) {
    const glm::ivec2 size = _work->image->Size();
    // The strip begins where the last one ended, and `nextRow` moves on in the same step.
    const glm::ivec2 from(_work->from.x, std::exchange(_work->nextRow, row));
    const glm::ivec2 to(_work->to.x, row);
    glBindFramebuffer(GL_FRAMEBUFFER, EaselFor(size).Framebuffer());
    // The viewport spans the whole image even for a strip, so that the strips fit together; the
    // scissor confines both the clear and the drawing.
    glViewport(0, 0, size.x, size.y);
    glScissor(from.x, from.y, to.x - from.x, to.y - from.y);
    glEnable(GL_SCISSOR_TEST);
    const engine::Color ground = _work->ground;
    // Premultiplied, like all that is blended over it.
    glClearColor(ground.r * ground.a, ground.g * ground.a, ground.b * ground.a, ground.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    glEnable(GL_DEPTH_TEST);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    auto toArea = [&](glm::ivec2 pixel) { return engine::Vec2(pixel) / engine::Vec2(size) * 2.0f - 1.0f; };
    _meshes.Paint({toArea(from), toArea(to)});
    _particles.Paint();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_SCISSOR_TEST);
}

void Studio::Render(const engine::Picture& picture, GlImage& image) {
    Begin(picture, image);
    Continue(std::numeric_limits<float>::infinity());
}

void Studio::Begin(const engine::Picture& picture, GlImage& image) {
    auto stage = std::make_unique<engine::Stage>(picture);
    // Holds the line to about 2 pixels on tall images: at a height of 512 the share is 2/512,
    // while at 256 it stays 1/170, about 1.5 pixels.
    const float lineShare = std::min(PictureLineShare, 2.0f / static_cast<float>(image.Size().y));
    Shot shot{stage->Framing(picture), stage->Subject(), {}, picture.background, lineShare};
    // The stage is kept beside the shot because the shot only points to its renderers. A picture
    // still in hand is dropped.
    _picture = PictureInHand{std::move(stage), std::move(shot), &image, 0};
}

// Needs a Begin before it, and an image that lives until this returns true.
bool Studio::Continue(float mostPixels, SurfaceTextures::Deadline mergeUntil) {
    Finish();
    GlImage& image = *_picture->image;
    const glm::ivec2 size = image.Size();
    const float aspect = static_cast<float>(size.x) / static_cast<float>(size.y);
    ChangedArea everything;
    // No row is painted then, and the next call tries the same strip again.
    if (!_meshes.Prepare(_picture->shot, aspect, everything, mergeUntil)) return false;
    _particles.Prepare(_picture->shot, aspect, everything);
    // At least one row, so that each strip moves on. It stays a float because the limit may be
    // infinite, which has no int value; the comparison below comes before the cast for the same
    // reason.
    const float rows = std::max(1.0f, std::floor(mostPixels / static_cast<float>(size.x)));
    const int from = _picture->nextRow;
    const int to = rows >= static_cast<float>(size.y - from) ? size.y : from + static_cast<int>(rows);
    _work = Work{&image, _picture->shot.background, {0, from}, {size.x, to}, from};
    // Each strip is resolved at once, so other shots may use the easel between calls.
    Finish();
    _picture->nextRow = to;
    if (to < size.y) return false;
    _picture.reset();
    return true;
}

const Studio::Easel& Studio::EaselFor(glm::ivec2 size) {
    _largestAsked = glm::max(_largestAsked, size);
    // Grows by each side separately and does not shrink here: 200 by 400 and then 300 by 100 gives
    // 300 by 400. Smaller images use its lower left corner.
    if (!_easel || glm::any(glm::greaterThan(size, _easel->Size())))
        _easel.emplace(_easel ? glm::max(size, _easel->Size()) : size);
    return *_easel;
}

void Studio::EndFrame(double now) {
    _meshes.EndFrame(now);
    if (now - _askedSince < EaselSeconds) return;
    // Unfinished work keeps its samples on the easel.
    if (!_work && _easel && _largestAsked != _easel->Size()) _easel.reset();
    // Starts a new period, so that only sizes asked for from now on count at the next check.
    _largestAsked = glm::ivec2(0);
    _askedSince = now;
}

}  // namespace platform

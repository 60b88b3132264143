#pragma once

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/Math.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Sprite.h"
#include "platform/gl/ChangedArea.h"
#include "platform/gl/FrameCache.h"
#include "platform/gl/GlImage.h"
#include "platform/gl/Rasteriser.h"

namespace platform {

// Its colours are premultiplied by alpha, and (0, 0) is its bottom left. Good until the end of the frame.
struct GlTexture {
    unsigned id = 0;       // 0: there is nothing to show (yet)
    engine::Vec2 size{0};  // pixels, in the picture's own proportions
};

Pixels Rasterise(const engine::Sprite& sprite, int side);  // a file or an emoji

// The GL textures of sprites and render textures. Asking may change the bound texture, and no other GL state.
class TextureCache {
public:
    // Sharp enough to be shown at that many pixels. A drawing from a file and the picture of a model come in a later
    // frame; meanwhile a drawing shows at another size, if one is at hand.
    GlTexture Get(const engine::SpriteRef& sprite, engine::Vec2 pixels);
    GlTexture Get(const engine::RenderTextureRef& texture);

    // For whoever draws them. An image shows from when its drawer calls it done.
    struct Job {
        const engine::Picture& picture;
        GlImage& image;
    };
    std::optional<Job> TakeQueuedPicture();
    void PictureDone();
    // What a camera draws into, with what the image showed when it was drawn last.
    struct Target {
        explicit Target(glm::ivec2 size) : image(size) {}

        GlImage image;
        ChangedArea changes;
    };
    Target& TargetOf(const engine::RenderTextureRef& texture);

    // Turns the drawings that are ready, or with `wait` all that were asked for, into textures. False when none was
    // under way. Throws AssetError for a file that cannot be read.
    bool UploadDrawings(bool wait = false);

    void EndFrame(double now);  // on the world's unscaled clock

private:
    using SizedSprite = std::pair<engine::SpriteRef, int>;  // with the pixels of its longer side

    GlTexture StandIn(const SizedSprite& key);
    GlTexture EarlierLook(const engine::SpriteRef& sprite);
    void AskForDrawing(const SizedSprite& key);

    FrameCache<SizedSprite, GlImage> _sprites{120};
    std::vector<SizedSprite> _queued;
    std::optional<SizedSprite> _painting;  // handed out, and not done
    std::map<int, SizedSprite> _drawing;   // by ticket, until uploaded
    std::deque<Rasteriser::Done> _drawn;   // and not uploaded yet
    int _lastTicket = 0;
    Rasteriser _rasteriser;
    std::map<engine::RenderTextureRef, Target> _targets;
    std::map<engine::SpriteRef, SizedSprite> _lastLook;  // of a picture that follows her look: the last one shown
};

}  // namespace platform

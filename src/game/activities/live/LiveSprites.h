#pragma once

#include <string_view>

namespace engine {
class Image;
}

namespace game {

// The pictures of the stream's viewers and of their reactions. A missing picture leaves the image empty.
void ShowViewerAvatar(engine::Image& image, std::string_view sprite);
void ShowReaction(engine::Image& image, std::string_view reaction);

}  // namespace game

#include "engine/ui/CanvasGroup.h"

#include "engine/ui/Channels.h"

namespace engine {

// Exposes alpha by name; another name gives an empty channel.
Channel CanvasGroup::FindChannel(std::string_view property) {
    return property == "alpha" ? ChannelOf(alpha) : Channel{};
}

}  // namespace engine

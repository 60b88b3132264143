#pragma once

#include <string>
#include <vector>

#include "engine/animation/Clip.h"
#include "engine/scene/Object.h"

namespace engine {

// The channel that one track drives. It does nothing when the node or property is missing, or once they are gone.
class BoundChannel {
public:
    BoundChannel(Object* node, std::string_view property);

    bool IsBound() const { return _node && _channel.set; }
    bool IsStepped() const { return _channel.stepped; }
    Vec4 Get() const { return IsBound() ? _channel.get() : Vec4(0); }
    void Set(Vec4 value) const;
    Vec4 Neutral() const;  // what it shows when no clip drives it: no offset, or else its present value

private:
    Handle<Object> _node;
    Channel _channel;
    std::string _property;
};

// The channels of whoever plays clips. They are bound to one object, so a copy starts without any.
struct BoundChannels : std::vector<BoundChannel> {
    BoundChannels() = default;
    // A copy's base is empty on purpose; GCC wants that said.
    // NOLINTNEXTLINE(bugprone-copy-constructor-init,readability-redundant-member-init)
    BoundChannels(const BoundChannels&) : std::vector<BoundChannel>() {}
    BoundChannels& operator=(const BoundChannels&) = delete;
    ~BoundChannels() = default;

    void Apply(const Clip& clip, float time) const;  // when there is one for each of the clip's tracks
};

Object* FindTrackNode(Object& player, const Track& track);

// Moves `time` on by `seconds`, wrapping or stopping at the end, and fires the markers passed. True at the end.
bool AdvanceClip(const Clip& clip, float& time, float seconds, Object& player);

}  // namespace engine

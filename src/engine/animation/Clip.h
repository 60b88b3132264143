#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Ease.h"
#include "engine/base/Json.h"
#include "engine/base/Math.h"

namespace engine {

struct Key {
    Key(float time, Vec4 value, Ease ease = Ease::Smooth) : time(time), value(value), ease(ease) {}
    Key(float time, Vec3 value, Ease ease = Ease::Smooth) : Key(time, Vec4(value, 0), ease) {}
    Key(float time, Vec2 value, Ease ease = Ease::Smooth) : Key(time, Vec4(value, 0, 0), ease) {}
    Key(float time, float value, Ease ease = Ease::Smooth) : Key(time, Vec4(value), ease) {}

    float time;
    Vec4 value;
    Ease ease;  // of the way to this key
};

// One value over time. `node` is a name or path at any depth below the player's object, empty for that object.
// `property` is a channel of one of the node's components, or else one of the object's own: "active", "position",
// "rotation", "scale", and "move", "turn", "stretch", which are relative to those.
struct Track {
    std::string node;
    std::string property;
    std::vector<Key> keys;

    Vec4 Sample(float time, bool stepped = false) const;
};

// Reaches Component::AnimationEvent on the player's object and on its ancestors.
struct ClipEvent {
    float time = 0;
    std::string name;
    std::string argument;
};

struct Clip {
    std::string name;
    float length = 0;
    bool loop = false;
    std::vector<Track> tracks;
    std::vector<ClipEvent> events;
};
using ClipRef = std::shared_ptr<const Clip>;

ClipRef MakeClip(Clip clip);  // a length of 0 becomes that of the longest track

// {"length": 2, "loop": true, "events": [[0.5, "Sound", "shutter"]],
//  "tracks": {"Head:turn": [[0, 0,0,0], [1, 0,0,5, "out"]], "Sparkle:active": [[0, 0], [1, 1]], ":alpha": ...}}
// A key is its time, one to four numbers or a colour text, then optionally linear, smooth, in, out, back or step.
// Throws AssetError, naming `source`.
ClipRef ReadClip(std::string name, const Json& json, std::string_view source);

}  // namespace engine

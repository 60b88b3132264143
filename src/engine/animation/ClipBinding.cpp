/*
 * Connects a clip's tracks to the scene and moves clip time. A BoundChannel looks for its property
 * in the node's components first and then among the object's own, and holds a getter and setter
 * for it. AdvanceClip moves the time and fires the markers passed; sampling and writing values is
 * left to the caller or to Apply.
 */
#include "engine/animation/ClipBinding.h"

#include <cmath>

namespace engine {
namespace {

// The channel refers to the vector inside the node, so it may be used only while that node lives.
// BoundChannel checks its handle before each call.
Channel VectorChannel(Vec3& vector) {
    return {[&vector] { return Vec4(vector, 0); }, [&vector](Vec4 value) { vector = value; }};
}

// The angles that Rotation() turns into this rotation.
Vec3 AnglesOf(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // Rounding can push the entry slightly past 1, where asin would give NaN and spoil the whole
    // rotation.
    const float pitch = std::asin(glm::clamp(-m[2][1], -1.0f, 1.0f));
    return glm::degrees(Vec3(pitch, std::atan2(m[2][0], m[2][2]), std::atan2(m[0][1], m[1][1])));
}

Channel RotationChannel(Quat& rotation) {
    return {[&rotation] { return Vec4(AnglesOf(rotation), 0); },
            [&rotation](Vec4 value) { rotation = Rotation(value); }};
}

Channel ObjectChannel(Object& node, std::string_view property) {
    if (property == "position") return VectorChannel(node.position);
    if (property == "move") return VectorChannel(node.move);
    if (property == "scale") return VectorChannel(node.scale);
    if (property == "stretch") return VectorChannel(node.stretch);
    if (property == "rotation") return RotationChannel(node.rotation);
    if (property == "turn") return RotationChannel(node.turn);
    if (property != "active") return {};
    return {[&node] { return Vec4(node.ActiveSelf() ? 1 : 0); },
            [&node](Vec4 value) { node.SetActive(value.x >= 0.5f); }, true};
}

void FireMarkers(const Clip& clip, float from, float to, Object& player) {
    for (const ClipEvent& event : clip.events) {
        // The start counts and the end doesn't: a marker exactly at `to` fires in the next step,
        // and not in both.
        if (event.time < from || event.time >= to) continue;
        for (Object* object = &player; object; object = object->Parent())
            for (size_t i = 0; i < object->Components().size(); ++i)  // NOLINT(modernize-loop-convert)
                object->Components()[i]->AnimationEvent(event.name, event.argument);
    }
}

}  // namespace

BoundChannel::BoundChannel(Object* node, std::string_view property) : _node(node), _property(property) {
    if (!node) return;
    for (const auto& component : node->Components()) {
        _channel = component->FindChannel(property);
        // The first component that offers a setter wins, even over a property of the object with
        // the same name.
        if (_channel.set) return;
    }
    _channel = ObjectChannel(*node, property);
}

void BoundChannel::Set(Vec4 value) const {
    if (IsBound()) _channel.set(value);
}

Vec4 BoundChannel::Neutral() const {
    // Offsets rest at 0, and a stretch at 1, whatever they are now. Other properties have no fixed
    // rest, so their present value is taken.
    if (_property == "move" || _property == "turn") return Vec4(0);
    return _property == "stretch" ? Vec4(1) : Get();
}

void BoundChannels::Apply(const Clip& clip, float time) const {
    // Switching an object may make the player bind another clip, hence the two bounds.
    for (size_t i = 0; i < size() && i < clip.tracks.size(); ++i)
        (*this)[i].Set(clip.tracks[i].Sample(time, (*this)[i].IsStepped()));
}

Object* FindTrackNode(Object& player, const Track& track) {
    return track.node.empty() ? &player : player.FindBelow(track.node);
}

bool AdvanceClip(const Clip& clip, float& time, float seconds, Object& player) {
    const float from = time;
    const float to = from + seconds;
    if (to < clip.length) {
        // The time is stored before the markers fire, here and below. A handler may enter another
        // state and reset it, and a later write would undo that.
        time = to;
        FireMarkers(clip, from, to, player);
        return false;
    }
    const bool wraps = clip.loop && clip.length > 0;
    // With a looping clip of 2 seconds, 0.2 seconds on from 1.9 gives 2.1 and lands at 0.1.
    // Markers from 1.9 on fire first, then those before 0.1.
    const float landing = wraps ? std::fmod(to, clip.length) : clip.length;
    time = landing;
    // The open end includes a marker placed exactly at the clip's length. A clip that already
    // rests at its end has `from` equal to the length and fires nothing again.
    if (from < clip.length) FireMarkers(clip, from, INFINITY, player);
    if (wraps) FireMarkers(clip, 0, landing, player);
    return !clip.loop;
}

}  // namespace engine

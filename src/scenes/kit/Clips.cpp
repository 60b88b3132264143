/*
 * Builds the keyframe clips that widgets and menus play. Every movement is written against the
 * rest state, which is scale 1, offset 0 and angle 0: entrances end there, exits leave from it and
 * loops return to it. The Once and Loop helpers wrap the tracks into a clip, and the last two
 * functions derive a new clip from an existing one.
 */
#include "scenes/kit/Clips.h"

namespace scenes::Clips {
namespace {

using engine::ClipRef;
using engine::Ease;
using engine::Track;
using engine::Vec2;

ClipRef Once(std::string name, std::vector<Track> tracks) {
    return engine::MakeClip({.name = std::move(name), .tracks = std::move(tracks)});
}

ClipRef Loop(std::string name, Track track) {
    return engine::MakeClip({.name = std::move(name), .loop = true, .tracks = {std::move(track)}});
}

// The empty node means the widget itself, so the whole widget fades even when a clip moves just
// one child.
Track Fade(float from, float to, float seconds) {
    return {"", "alpha", {{0, from}, {seconds, to, Ease::Linear}}};
}

}  // namespace

ClipRef FadeIn(float seconds) {
    return Once("FadeIn", {Fade(0, 1, seconds)});
}

ClipRef FadeOut(float seconds) {
    return Once("FadeOut", {Fade(1, 0, seconds)});
}

// Opaque at 0.14 seconds, well before the spring settles at 0.34, so the overshoot of OutBack can
// be seen.
ClipRef SpringIn(const std::string& node) {
    return Once("SpringIn", {Fade(0, 1, 0.14f), {node, "stretch", {{0, 0.7f}, {0.34f, 1.0f, Ease::OutBack}}}});
}

ClipRef ShrinkOut(const std::string& node) {
    return Once("ShrinkOut", {Fade(1, 0, 0.15f), {node, "stretch", {{0, 1.0f}, {0.15f, 0.82f, Ease::In}}}});
}

ClipRef SlideIn(Vec2 from, const std::string& node) {
    return Once("SlideIn", {Fade(0, 1, 0.16f), {node, "move", {{0, from}, {0.3f, Vec2(0), Ease::Out}}}});
}

ClipRef SlideOut(Vec2 to, const std::string& node) {
    return Once("SlideOut", {Fade(1, 0, 0.2f), {node, "move", {{0, Vec2(0)}, {0.2f, to, Ease::In}}}});
}

ClipRef Pulse(float scale, float seconds, const std::string& node) {
    return Loop("Pulse", {node, "stretch", {{0, 1.0f}, {seconds / 2, scale}, {seconds, 1.0f}}});
}

ClipRef Bob(float height, float seconds, const std::string& node) {
    return Loop("Bob", {node, "move", {{0, Vec2(0)}, {seconds / 2, Vec2(0, height)}, {seconds, Vec2(0)}}});
}

// The swings die down within 0.6 seconds. The last key, at 2, adds 1.4 seconds of rest before the
// loop repeats.
ClipRef Wiggle(const std::string& node) {
    return Loop("Wiggle",
                {node,
                 "turn",
                 {{0, 0.0f}, {0.1f, 11.0f}, {0.24f, -10.0f}, {0.38f, 7.0f}, {0.5f, -4.0f}, {0.6f, 0.0f}, {2, 0.0f}}});
}

// A full turn looks the same as none, so the wrap is invisible, and the linear ease keeps the
// speed even across it.
ClipRef Spin(float seconds, const std::string& node) {
    return Loop("Spin", {node, "turn", {{0, 0.0f}, {seconds, -360.0f, Ease::Linear}}});
}

ClipRef Pop(float scale, const std::string& node) {
    return Once("Pop", {{node, "stretch", {{0, 1.0f}, {0.07f, scale, Ease::Out}, {0.26f, 1.0f}}}});
}

ClipRef Shake(const std::string& node) {
    Track track{node, "move", {}};
    // The time comes from the number of keys already present: 0, 0.06 and so on up to 0.36 for the
    // seventh. Another offset lengthens the shake; keep the final 0 so that the widget ends in
    // place.
    for (const float x : {0.0f, -18.0f, 16.0f, -12.0f, 8.0f, -4.0f, 0.0f})
        track.keys.emplace_back(0.06f * static_cast<float>(track.keys.size()), Vec2(x, 0));
    return Once("Shake", {track});
}

// Works on a copy, so others that hold the same clip keep its old name. The clip must not be null.
ClipRef Named(std::string name, const ClipRef& clip) {
    engine::Clip copy = *clip;
    copy.name = std::move(name);
    return engine::MakeClip(std::move(copy));
}

ClipRef WithSound(const ClipRef& clip, std::string sound) {
    engine::Clip copy = *clip;
    copy.events.push_back({0, "Sound", std::move(sound)});
    return engine::MakeClip(std::move(copy));
}

}  // namespace scenes::Clips

/*
 * Drives the owner's objects from a clip. Play binds each track to its node and shows time 0, then
 * AnimationStep advances _time and applies the channels while _playing holds. Stopping early
 * applies the clip's last frame.
 */
#include "engine/animation/ClipPlayer.h"

#include "engine/scene/World.h"

namespace engine {

void ClipPlayer::AddClip(ClipRef clip) {
    if (!_default) _default = clip;
    _clips.push_back(std::move(clip));
}

void ClipPlayer::Play(std::string_view name) {
    for (const ClipRef& clip : _clips)
        if (clip->name == name) return Play(clip);
}

void ClipPlayer::Play(const ClipRef& clip) {
    if (!clip) return;
    // Replaying the current clip keeps its bindings and skips the jump to the end.
    if (clip != _current || _channels.empty()) {
        // A clip that is cut short must not leave the object half faded or askew.
        if (_playing && _current) _channels.Apply(*_current, _current->length);
        _current = clip;
        _channels.clear();
        for (const Track& track : clip->tracks) _channels.emplace_back(FindTrackNode(Owner(), track), track.property);
    }
    _time = 0;
    _playing = true;
    _channels.Apply(*clip, 0);
}

void ClipPlayer::Activated() {
    if (playOnActivation) Play();
}

void ClipPlayer::Deactivated() {
    if (std::exchange(_playing, false)) _channels.Apply(*_current, _current->length);
}

void ClipPlayer::AnimationStep() {
    if (!_playing) return;
    const ClipRef clip = _current;
    const bool ended = AdvanceClip(*clip, _time, unscaledTime ? Time().unscaledDelta : Time().delta, Owner());
    // If _current was replaced while AdvanceClip ran, the old clip must not draw over the new
    // one's first frame.
    if (clip != _current) return;
    if (ended) _playing = false;
    _channels.Apply(*clip, _time);
}

}  // namespace engine

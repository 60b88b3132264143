/*
 * Poses scene objects from a clip and restores them afterwards. The first Show calls Bind, which
 * records each channel's value before anything is applied; Release writes those values back and
 * empties the channels, so the next Show binds afresh.
 */
#include "engine/animation/Timeline.h"

#include "engine/scene/World.h"

namespace engine {

void Timeline::Play() {
    // Restores the scene first, so that a replay records the original values again.
    Release();
    _time = 0;
    _playing = true;
    _paused = false;
    Show(0);
}

void Timeline::Show(float time) {
    if (_channels.empty()) Bind();
    _channels.Apply(*_clip, time);
}

void Timeline::Activated() {
    if (playOnActivation) Play();
}

void Timeline::AnimationStep() {
    if (!_playing || _paused) return;
    const bool ended = AdvanceClip(*_clip, _time, Time().delta, Owner());
    // Playback may have stopped during AdvanceClip; a Show now would bind and pose the restored
    // scene again.
    if (!_playing) return;
    if (!ended) return Show(_time);
    // Released before the event, so listeners find the scene restored and may call Play.
    Release();
    stopped.Raise();
}

void Timeline::Bind() {
    _before.clear();
    for (const Track& track : _clip->tracks) {
        Object* node = FindTrackNode(Owner(), track);
        const BoundChannel& channel = _channels.emplace_back(node ? node : Find(track.node), track.property);
        _before.push_back(channel.Get());
    }
}

void Timeline::Release() {
    _playing = false;
    // Taken out first: putting a switch back may deactivate this very object.
    const auto channels = std::exchange(static_cast<std::vector<BoundChannel>&>(_channels), {});
    const auto before = std::exchange(_before, {});
    for (size_t i = 0; i < channels.size(); ++i) channels[i].Set(before[i]);
}

}  // namespace engine

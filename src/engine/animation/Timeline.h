#pragma once

#include <vector>

#include "engine/animation/ClipBinding.h"

namespace engine {

// A cut scene: a clip whose tracks reach any object of the loaded scenes (those below its own object come first).
// It has the last word over animators, and puts back all that it changed when it stops.
class Timeline : public Component {
public:
    explicit Timeline(ClipRef clip) : _clip(std::move(clip)) {}

    void Play();  // from the start
    // Of the playback alone, unlike the app's own Paused and Resumed.
    void Pause() { _paused = true; }    // NOLINT(bugprone-virtual-near-miss)
    void Resume() { _paused = false; }  // NOLINT(bugprone-virtual-near-miss)
    void Show(float time);              // poses the scene as at that time, without firing markers
    bool IsPlaying() const { return _playing; }
    float Duration() const { return _clip->length; }
    const Clip& GetClip() const { return *_clip; }

    bool playOnActivation = true;  // when its object is activated or it is enabled
    Event<> stopped;               // it reached its end

private:
    void Activated() override;
    void Deactivated() override { Release(); }
    void AnimationStep() override;
    int StepOrder() const override { return 10; }
    void Bind();
    void Release();

    ClipRef _clip;
    BoundChannels _channels;
    std::vector<Vec4> _before;
    float _time = 0;
    bool _playing = false;
    bool _paused = false;
};

}  // namespace engine

#pragma once

#include <string_view>
#include <vector>

#include "engine/animation/ClipBinding.h"

namespace engine {

// Plays one clip at a time on its object. A finished clip leaves its last values standing.
class ClipPlayer : public Component {
public:
    void AddClip(ClipRef clip);  // the first one added is the default
    ClipRef DefaultClip() const { return _default; }

    // Each starts from the beginning and shows the first frame at once; a missing clip does nothing.
    void Play() { Play(_default); }
    void Play(std::string_view name);
    void Play(const ClipRef& clip);
    bool IsPlaying() const { return _playing; }

    bool playOnActivation = false;  // the default clip, whenever the object is shown
    bool unscaledTime = false;

private:
    void Activated() override;
    void Deactivated() override;
    void AnimationStep() override;

    std::vector<ClipRef> _clips;
    ClipRef _default;
    ClipRef _current;
    BoundChannels _channels;
    float _time = 0;
    bool _playing = false;
};

}  // namespace engine

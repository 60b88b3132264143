#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/ClipBinding.h"

namespace engine {

// Blends the clips of a controller by named parameters. The parameters outlast a deactivation; the states start over.
// Each parameter is also a channel ("Character:Pose"), and the float "_speed", once set, scales the playback.
class Animator : public Component {
public:
    explicit Animator(ControllerRef controller);

    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;  // 0 until set
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1.0f : 0.0f); }
    void SetInteger(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);

    void Play(std::string_view state);  // enters it at once and stays on its last frame
    void Advance(float seconds);        // also poses an object that is in no scene
    float FirstClipLength() const;
    float CurrentStateLength() const;  // of the first layer

    Channel FindChannel(std::string_view property) override;

private:
    struct LayerState {
        int state = -1;
        float time = 0;
        bool entered = false;  // by trigger or Play, not by its conditions
        bool held = false;
        int previous = -1;
        float previousTime = 0;
        float fade = 1;
        std::vector<std::vector<size_t>> slots;  // for each state and track, its place in _channels
    };

    void Activated() override;
    void AnimationStep() override;
    void Bind();
    void ChooseState(size_t layer);
    int StateByConditions(const AnimatorController::Layer& layer) const;
    void Enter(size_t layer, int state);
    void AdvanceLayer(size_t layer, float seconds);
    void Blend(size_t layer);
    void Mix(size_t layer, int state, float time, float weight);

    ControllerRef _controller;
    std::vector<std::pair<std::string, float>> _parameters;
    std::vector<std::string> _triggers;
    std::vector<LayerState> _layers;
    BoundChannels _channels;
    std::vector<Vec4> _neutral;
    std::vector<Vec4> _values;
    std::vector<Vec4> _below;
    std::vector<Vec4> _written;
    bool _fresh = true;
};

}  // namespace engine

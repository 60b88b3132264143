/*
 * Plays a controller's layers and writes the blended result to the channels of the nodes below the
 * owner. Each Advance binds the channels if needed, lets every layer choose a state, moves the
 * clips on, and blends the layers in order over the neutral values. Parameters and triggers set
 * between two steps take effect in the next one. All layers share one list of values, in which a
 * slot stands for one node and property.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/scene/World.h"

namespace engine {

// "_speed" must stay the first parameter, because AnimationStep reads it by position. SetFloat
// only overwrites or appends, which keeps it there.
Animator::Animator(ControllerRef controller)
    : _controller(std::move(controller)), _parameters{{"_speed", 1.0f}}, _layers(_controller->layers.size()) {}

void Animator::SetFloat(std::string_view name, float value) {
    for (auto& [known, stored] : _parameters) {
        if (known != name) continue;
        stored = value;
        return;
    }
    _parameters.emplace_back(name, value);
}

float Animator::GetFloat(std::string_view name) const {
    for (const auto& [known, stored] : _parameters)
        if (known == name) return stored;
    return 0;
}

void Animator::SetTrigger(std::string_view name) {
    // A trigger waits here until the next Advance, which drops it even if no state answered to it.
    _triggers.emplace_back(name);
}

void Animator::ResetTrigger(std::string_view name) {
    std::erase(_triggers, name);
}

Channel Animator::FindChannel(std::string_view property) {
    for (const auto& layer : _controller->layers) {
        const auto tests = [&](const AnimatorController::State& state) {
            return std::ranges::any_of(state.when, [&](const auto& condition) { return condition.first == property; });
        };
        const bool isWeight = layer.weight == property;
        // A name that no layer uses gets no channel, so BoundChannel goes on to the next component
        // or to the object's own properties.
        if (!isWeight && std::ranges::none_of(layer.states, tests)) continue;
        const std::string name(property);
        // Parameters in conditions are stepped, since conditions compare for equality: halfway
        // from 1 to 2, a blended 1.5 would match no state. A layer's weight may glide.
        return {[this, name] { return Vec4(GetFloat(name)); }, [this, name](Vec4 value) { SetFloat(name, value.x); },
                !isWeight};
    }
    return {};
}

void Animator::Play(std::string_view state) {
    for (size_t layer = 0; layer < _layers.size(); ++layer) {
        const auto& states = _controller->layers[layer].states;
        for (int i = 0; i < std::ssize(states); ++i) {
            if (states[i].clip->name != state) continue;
            Enter(layer, i);
            // Held without a trigger, the state stays until a trigger or another Play replaces it.
            // Full fade skips the blend that Enter has just begun.
            _layers[layer].entered = _layers[layer].held = true;
            _layers[layer].fade = 1;
        }
    }
}

float Animator::FirstClipLength() const {
    for (const auto& layer : _controller->layers)
        if (!layer.states.empty()) return layer.states.front().clip->length;
    return 0;
}

float Animator::CurrentStateLength() const {
    return _layers.empty() || _layers[0].state < 0 ? 0 : _controller->layers[0].states[_layers[0].state].clip->length;
}

void Animator::Activated() {
    // Only the slots survive, because they index _channels, which stays bound.
    for (LayerState& layer : _layers) layer = {.slots = std::move(layer.slots)};
    // Enter starts without a fade while this is set. Advance clears it, so it has to be set again
    // below.
    _fresh = true;
    Advance(0);
    _fresh = true;  // whoever shows the object sets its parameters next, and wants no fade from the default pose
}

void Animator::AnimationStep() {
    Advance(Time().delta * _parameters.front().second);
}

void Animator::Advance(float seconds) {
    if (_channels.empty()) Bind();
    for (size_t i = 0; i < _layers.size(); ++i) ChooseState(i);
    // Cleared only after all layers have chosen, so one trigger can start a state in several of
    // them.
    _triggers.clear();

    _values = _neutral;
    for (size_t i = 0; i < _layers.size(); ++i) {
        AdvanceLayer(i, seconds);
        Blend(i);
    }
    // Only changes are written, which leaves a channel that no state drives to the game.
    for (size_t i = 0; i < _values.size(); ++i)
        if (std::exchange(_written[i], _values[i]) != _values[i]) _channels[i].Set(_values[i]);
    _fresh = false;
}

// Gives each node and property one channel, however many clips drive it.
void Animator::Bind() {
    std::map<std::pair<std::string_view, std::string_view>, size_t> known;
    for (size_t i = 0; i < _layers.size(); ++i) {
        _layers[i].slots.clear();
        for (const auto& state : _controller->layers[i].states) {
            auto& slots = _layers[i].slots.emplace_back();
            for (const Track& track : state.clip->tracks) {
                // Two clips that both turn "Head" get the same slot, which lets them blend into
                // each other. The views in the map point into the controller's tracks, which
                // outlive it.
                const auto [entry, isNew] = known.try_emplace({track.node, track.property}, _channels.size());
                if (isNew) _channels.emplace_back(FindTrackNode(Owner(), track), track.property);
                slots.push_back(entry->second);
            }
        }
    }
    // A copy keeps the neutral values of its source, which may have been in the middle of a clip.
    for (size_t i = _neutral.size(); i < _channels.size(); ++i) _neutral.push_back(_channels[i].Neutral());
    // NaN equals nothing, so the first pass writes every channel.
    _written.assign(_channels.size(), Vec4(NAN));
}

void Animator::ChooseState(size_t layer) {
    const auto& settings = _controller->layers[layer];
    LayerState& now = _layers[layer];
    for (int i = 0; !_triggers.empty() && i < std::ssize(settings.states); ++i) {
        if (std::ranges::find(_triggers, settings.states[i].trigger) == _triggers.end()) continue;
        // Entering happens even if this state is already playing, which starts its clip again.
        Enter(layer, i);
        now.entered = true;
        now.held = settings.states[i].hold;
        return;
    }
    // A looping clip wraps before it reaches its length, so once triggered it keeps the layer
    // until another trigger or Play.
    if (now.entered && (now.held || now.time < settings.states[now.state].clip->length)) return;
    now.entered = false;
    // A state that still holds is not entered again and keeps its time. With no match the answer
    // is -1, and the layer fades out.
    if (const int wanted = StateByConditions(settings); wanted != now.state) Enter(layer, wanted);
}

int Animator::StateByConditions(const AnimatorController::Layer& layer) const {
    const auto holds = [this](const auto& condition) { return GetFloat(condition.first) == condition.second; };
    // A state without conditions matches at once, so those listed after it are reached only by
    // trigger or Play.
    for (int i = 0; i < std::ssize(layer.states); ++i)
        if (layer.states[i].trigger.empty() && std::ranges::all_of(layer.states[i].when, holds)) return i;
    return -1;
}

void Animator::Enter(size_t layer, int state) {
    LayerState& now = _layers[layer];
    // The previous state's time is kept but not moved on: the fade starts from a still pose. If a
    // fade was under way, the older of its two states is dropped.
    now.previous = std::exchange(now.state, state);
    now.previousTime = std::exchange(now.time, 0.0f);
    now.fade = _fresh ? 1 : 0;
}

void Animator::AdvanceLayer(size_t layer, float seconds) {
    const auto& settings = _controller->layers[layer];
    LayerState& now = _layers[layer];
    // With a fade of 0.25 seconds, a step of 0.05 adds 0.2, so five steps complete it. A fade of 0
    // is complete at once and must not be divided by.
    now.fade = settings.fade > 0 ? std::min(1.0f, now.fade + seconds / settings.fade) : 1;
    if (now.state >= 0) AdvanceClip(*settings.states[now.state].clip, now.time, seconds, Owner());
}

void Animator::Blend(size_t layer) {
    const auto& settings = _controller->layers[layer];
    const LayerState& now = _layers[layer];
    const float weight = settings.weight.empty() ? 1 : std::clamp(GetFloat(settings.weight), 0.0f, 1.0f);
    // A layer with no weight changes no values, though its clip has moved on and fired its
    // markers.
    if (weight == 0 || (now.state < 0 && now.fade == 1)) return;

    // Both states are measured from this copy. Over 0, with 10 fading to 20 at a share of 0.5, the
    // sum is 5 + 10 = 15; measured from the running value, the second would add only 7.5.
    _below = _values;
    const float share = Eased(Ease::Smooth, now.fade);
    if (share < 1) Mix(layer, now.previous, now.previousTime, weight * (1 - share));
    Mix(layer, now.state, now.time, weight * share);
}

// Adds one state's pull away from what the layers below left. A switch follows the state that has most of the say.
void Animator::Mix(size_t layer, int state, float time, float weight) {
    if (state < 0) return;
    const auto& settings = _controller->layers[layer];
    const auto& tracks = settings.states[state].clip->tracks;
    for (size_t i = 0; i < tracks.size(); ++i) {
        const size_t slot = _layers[layer].slots[state][i];
        // A switch can't be half on, so it is set outright at a weight of 0.5 or more. At exactly
        // half each, the new state wins because it is mixed last. In a layer of weight 0.6 neither
        // reaches 0.5 at that point, and the value from below stays.
        const bool stepped = _channels[slot].IsStepped();
        const Vec4 value = tracks[i].Sample(time, stepped);
        if (!stepped)
            _values[slot] += (value - (settings.additive ? _neutral[slot] : _below[slot])) * weight;
        else if (weight >= 0.5f)
            _values[slot] = settings.additive ? _below[slot] + value - _neutral[slot] : value;
    }
}

}  // namespace engine

#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace engine {

// Named events that the markers of a clip on this object, or below it, fire by their names.
class AnimationTriggerEvent : public Component {
public:
    // The same method of the same owner is registered once.
    template <class Owner, class Base>
    void AddAnimationEvent(const std::string& evtName, Owner& owner, void (Base::*cb)()) {
        if (cb) _evtDict[evtName].Add(owner, cb);
    }
    template <class Base>
    void RemoveAnimationEvent(std::string_view evtName, Entity& owner, void (Base::*cb)()) {
        if (const auto known = _evtDict.find(evtName); cb && known != _evtDict.end()) known->second.Remove(owner, cb);
    }
    void TriggerEvent(std::string_view evtName) const {
        if (const auto known = _evtDict.find(evtName); known != _evtDict.end()) known->second.Raise();
    }

    void AnimationEvent(std::string_view name, std::string_view /*argument*/) override { TriggerEvent(name); }

private:
    std::map<std::string, Event<>, std::less<>> _evtDict;
};

}  // namespace engine

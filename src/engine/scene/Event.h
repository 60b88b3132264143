#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Handle.h"

namespace engine {

using Action = std::function<void()>;

// Runs a stored callback, if there is one. It runs on a copy, so the callback may replace itself meanwhile.
template <class... Parameters, class... Arguments>
void Invoke(const std::function<void(Parameters...)>& callback, Arguments&&... arguments) {
    if (auto running = callback) running(std::forward<Arguments>(arguments)...);
}

// A list of listeners, each ending with its owner. It is raised over a snapshot, so listeners may change it.
// When its object is copied, method listeners go along (pointing into the copy) and closures stay behind.
template <class... Args>
class Event {
public:
    Event() = default;
    Event(const Event& other) {
        for (const auto& listener : other._listeners)
            if (listener->method != MethodKey{}) _listeners.push_back(std::make_shared<Listener>(*listener));
    }
    Event& operator=(const Event&) = delete;
    ~Event() = default;

    void Add(Entity& owner, std::function<void(Args...)> closure) {
        if (closure) Append(owner, {}, [closure = std::move(closure)](Entity&, Args... args) { closure(args...); });
    }

    // The same method of the same owner is registered once.
    template <class Owner, class Base, class Result, class... Parameters>
    void Add(Owner& owner, Result (Base::*method)(Parameters...)) {
        Remove(owner, method);
        Append(owner, std::bit_cast<MethodKey>(method),
               [method](Entity& self, Args... args) { (static_cast<Owner&>(self).*method)(args...); });
    }

    template <class Base, class Result, class... Parameters>
    void Remove(Entity& owner, Result (Base::*method)(Parameters...)) {
        const auto key = std::bit_cast<MethodKey>(method);
        std::erase_if(_listeners, [&](const auto& one) { return one->owner.Get() == &owner && one->method == key; });
    }

    void Clear() { _listeners.clear(); }

    void Raise(Args... args) const {
        const auto snapshot = _listeners;
        for (const auto& listener : snapshot)
            if (Entity* owner = listener->owner) listener->call(*owner, args...);
    }

private:
    using MethodKey = std::array<std::uintptr_t, 2>;
    struct Listener {
        Handle<Entity> owner;
        MethodKey method;
        std::function<void(Entity&, Args...)> call;
    };

    void Append(Entity& owner, MethodKey method, std::function<void(Entity&, Args...)> call) {
        std::erase_if(_listeners, [](const auto& one) { return !one->owner; });
        _listeners.push_back(std::make_shared<Listener>(Listener{owner, method, std::move(call)}));
    }

    std::vector<std::shared_ptr<Listener>> _listeners;
};

}  // namespace engine

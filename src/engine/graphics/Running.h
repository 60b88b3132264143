#pragma once

#include <vector>

#include "engine/scene/World.h"

namespace engine {

// The running components of one type in the order of their activation, so that nobody has to search the scenes.
template <class T>
class Running {
public:
    static void Add(T& component) { RunState<Running>()._list.emplace_back(component); }
    static void Remove(T& component) {
        std::erase_if(RunState<Running>()._list, [&](const Handle<T>& one) { return !one || one.Get() == &component; });
    }

    static const std::vector<Handle<T>>& All() {
        auto& list = RunState<Running>()._list;
        std::erase_if(list, [](const Handle<T>& one) { return !one; });
        return list;
    }
    static T* Last() {
        const auto& list = All();
        return list.empty() ? nullptr : list.back().Get();
    }

private:
    std::vector<Handle<T>> _list;
};

}  // namespace engine

#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

// For each step of the frame, the running components that take it. A frame costs nothing for the others.
class StepLists {
public:
    std::uint64_t NextSerial() { return ++_serial; }
    void Enlist(Component& component);  // when it starts running

    void RunFirstFrames();
    void Run(Component::Step step);

private:
    struct Entry {
        Handle<Component> component;
        int order;
        std::uint64_t serial;

        bool operator<(const Entry& other) const {
            return order != other.order ? order < other.order : serial < other.serial;
        }
    };

    void Tidy(Component::Step step);

    std::array<std::vector<Entry>, Component::StepCount> _lists;
    std::array<bool, Component::StepCount> _untidy{};
    std::vector<Entry> _unstarted;
    std::uint64_t _serial = 0;
};

}  // namespace engine

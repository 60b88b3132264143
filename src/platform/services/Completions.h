#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace platform {

// What a service has to tell the game at the start of the next frame.
class Completions {
public:
    void Add(std::function<void()> completion) { _pending.push_back(std::move(completion)); }
    void Deliver() {
        for (const auto& completion : std::exchange(_pending, {})) completion();
    }

private:
    std::vector<std::function<void()>> _pending;
};

}  // namespace platform

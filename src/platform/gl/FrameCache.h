#pragma once

#include <limits>
#include <map>
#include <utility>

namespace platform {

// Keeps values for as long as they are asked for, and that many seconds longer. The seconds are the caller's clock,
// so that a value lasts as long however seldom frames are drawn.
template <class Key, class T>
class FrameCache {
public:
    explicit FrameCache(double keptSeconds) : _keptSeconds(keptSeconds) {}

    T* Find(const Key& key) {
        const auto entry = _entries.find(key);
        if (entry == _entries.end()) return nullptr;
        entry->second.lastAsked = AskedThisFrame;
        return &entry->second.value;
    }

    // Makes the value from the arguments, unless there is one.
    template <class... Args>
    T& Add(const Key& key, Args&&... args) {
        return _entries.try_emplace(key, AskedThisFrame, std::forward<Args>(args)...).first->second.value;
    }

    void EndFrame(double now) {
        for (auto entry = _entries.begin(); entry != _entries.end();) {
            double& asked = entry->second.lastAsked;
            if (asked == AskedThisFrame) asked = now;
            entry = now - asked > _keptSeconds ? _entries.erase(entry) : std::next(entry);
        }
    }

private:
    // What was asked for in this frame counts from its end, which a long pause may put far from the frame before.
    static constexpr double AskedThisFrame = std::numeric_limits<double>::infinity();

    struct Entry {
        template <class... Args>
        explicit Entry(double asked, Args&&... args) : lastAsked(asked), value(std::forward<Args>(args)...) {}

        double lastAsked;
        T value;
    };

    double _keptSeconds;
    std::map<Key, Entry> _entries;
};

}  // namespace platform

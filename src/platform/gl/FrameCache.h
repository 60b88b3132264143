#pragma once

#include <map>
#include <utility>

namespace platform {

// Keeps values for as long as they are asked for, and that many frames longer.
template <class Key, class T>
class FrameCache {
public:
    explicit FrameCache(int keptFrames) : _keptFrames(keptFrames) {}

    T* Find(const Key& key) {
        const auto entry = _entries.find(key);
        if (entry == _entries.end()) return nullptr;
        entry->second.idleFrames = 0;
        return &entry->second.value;
    }

    // Makes the value from the arguments, unless there is one.
    template <class... Args>
    T& Add(const Key& key, Args&&... args) {
        return _entries.try_emplace(key, 0, std::forward<Args>(args)...).first->second.value;
    }

    void EndFrame() {
        for (auto entry = _entries.begin(); entry != _entries.end();)
            entry = ++entry->second.idleFrames > _keptFrames ? _entries.erase(entry) : std::next(entry);
    }

private:
    struct Entry {
        template <class... Args>
        explicit Entry(int idle, Args&&... args) : idleFrames(idle), value(std::forward<Args>(args)...) {}

        int idleFrames;
        T value;
    };

    int _keptFrames;
    std::map<Key, Entry> _entries;
};

}  // namespace platform

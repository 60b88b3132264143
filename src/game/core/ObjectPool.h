#pragma once

#include <vector>

#include "engine/scene/Object.h"

namespace game {

struct PoolObject {
    engine::Handle<engine::Object> Object;  // the template
    int InitialSize = 0;                    // 0 makes a pool that grows; any other size is fixed
};

// Inactive copies of a template, waiting to be used again. Taking one answers null when a fixed pool has none free.
class ObjectPool {
public:
    ObjectPool() = default;
    ObjectPool(PoolObject source, engine::Object* parent) : _source(std::move(source)), _parent(parent) {}
    static ObjectPool CreatePool(const PoolObject& source, engine::Object* parent);  // filled at once

    void InitializePool();
    engine::Object* AllocateInstance();
    engine::Object* GetInstance();
    engine::Object* GetInstance(engine::Vec2 anchoredPosition);
    engine::Object* GetInstanceObject();  // not activated
    void ReturnInstance(engine::Object* instance);

private:
    PoolObject _source;
    engine::Handle<engine::Object> _parent;
    std::vector<engine::Handle<engine::Object>> _free;
};

}  // namespace game

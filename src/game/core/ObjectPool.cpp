/*
 * Copies the template under one parent and lends the copies out from the back of _free. A taken
 * copy leaves _free, so the pool loses track of it until ReturnInstance hides it and puts it back.
 */
#include "game/core/ObjectPool.h"

#include <algorithm>

#include "engine/ui/Rect.h"

namespace game {

using engine::Object;

ObjectPool ObjectPool::CreatePool(const PoolObject& source, Object* parent) {
    ObjectPool pool(source, parent);
    pool.InitializePool();
    return pool;
}

void ObjectPool::InitializePool() {
    for (int i = 0; i < _source.InitialSize; ++i) AllocateInstance();
}

Object* ObjectPool::AllocateInstance() {
    if (!_source.Object || !_parent) return nullptr;
    _source.Object->SetActive(false);  // or each new copy would show, and sound, for a moment
    Object& copy = _source.Object->Copy(*_parent);
    _free.emplace_back(copy);
    return &copy;
}

Object* ObjectPool::GetInstanceObject() {
    while (!_free.empty() && !_free.back()) _free.pop_back();  // destroyed with a parent that it had been lent to
    // A growing pool makes one copy at a time, on demand; a fixed one of 5 answers null to the
    // sixth caller until a copy comes back.
    if (_free.empty() && _source.InitialSize == 0) AllocateInstance();
    if (_free.empty()) return nullptr;
    Object* copy = _free.back();
    _free.pop_back();
    return copy;
}

Object* ObjectPool::GetInstance() {
    Object* copy = GetInstanceObject();
    engine::SetActive(copy, true);
    return copy;
}

Object* ObjectPool::GetInstance(engine::Vec2 anchoredPosition) {
    Object* copy = GetInstanceObject();
    if (copy) engine::RectOf(*copy).anchoredPosition = anchoredPosition;
    engine::SetActive(copy, true);
    return copy;
}

void ObjectPool::ReturnInstance(Object* instance) {
    if (!instance) return;
    instance->SetActive(false);
    // A second return of the same copy is ignored, or two later callers would be given one object.
    if (std::ranges::find(_free, instance, &engine::Handle<Object>::Get) == _free.end()) _free.emplace_back(instance);
}

}  // namespace game

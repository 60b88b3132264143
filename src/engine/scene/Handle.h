#pragma once

#include <concepts>
#include <cstddef>
#include <memory>

namespace engine {

class Entity;

// What handles point at. It outlives its entity, so that they can tell that the entity is gone.
struct Anchor {
    Entity* entity = nullptr;
    std::shared_ptr<Anchor> twin;  // set only while the entity is being copied: the anchor of its copy
};

// The common base of objects and components: something that handles, listeners, tweens and calls can belong to.
class Entity {
public:
    Entity() : _anchor(std::make_shared<Anchor>(Anchor{this, nullptr})) {}
    Entity(const Entity& source);
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity() { _anchor->entity = nullptr; }

    bool IsDestroyed() const { return _anchor->entity == nullptr; }

private:
    template <class T>
    friend class Handle;
    friend class Object;

    std::shared_ptr<Anchor> _anchor;
};

// A reference to an object or component that reads as none once its target is destroyed. Use it like a pointer.
// A handle that is copied as part of Object::Copy and points inside the copied subtree points into the copy.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : _anchor(target ? static_cast<const Entity*>(target)->_anchor : nullptr) {}
    Handle(T& target) : Handle(&target) {}
    Handle(const Handle& other) : _anchor(other._anchor && other._anchor->twin ? other._anchor->twin : other._anchor) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Handle(const Handle<U>& other)
        : _anchor(other._anchor) {}
    Handle(Handle&&) noexcept = default;
    Handle& operator=(const Handle&) = default;
    Handle& operator=(Handle&&) noexcept = default;
    ~Handle() = default;

    T* Get() const { return _anchor ? static_cast<T*>(_anchor->entity) : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    operator T*() const { return Get(); }

private:
    template <class U>
    friend class Handle;

    std::shared_ptr<Anchor> _anchor;
};

}  // namespace engine

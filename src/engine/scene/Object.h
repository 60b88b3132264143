#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class Scene;

// A named node of a scene, with a place in 3D and its components. (Interface objects are placed by their Rect.)
// Hold on to one through a Handle; a plain pointer is good until the end of the frame.
class Object final : public Entity {
public:
    // An object outside every scene: a template, or a model to take a picture of. Its components get no callbacks.
    static std::unique_ptr<Object> Detached(std::string name);
    ~Object() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    std::string Path() const;  // "Menus/Head/Money"

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInScene() const { return _activeInScene; }
    void SetActive(bool active);  // callbacks are synchronous, reach descendants and may re-enter

    Object* Parent() const { return _parent && !_parent->_isSceneTop ? _parent : nullptr; }
    const std::vector<Object*>& Children() const { return _children; }  // copy it before changing it in a loop
    Object& AddChild(std::string name);
    Object& Copy(Object& parent) const;  // the subtree, as the last child of `parent`; inner handles follow
    void SetParent(Object& parent);      // keeps the local placement
    void SetSiblingIndex(int index);     // clamped
    void MoveToFirst() { SetSiblingIndex(0); }
    void MoveToLast() { SetSiblingIndex(1 << 30); }
    void Destroy();  // at once: callbacks run and handles read none; the memory lasts until the end of the frame

    // Lookups see inactive objects too.
    Object* Child(std::string_view path) const;      // a direct child, or "Options/Model_01"
    Object* FindBelow(std::string_view path) const;  // the same from any depth: depth first, children in order

    // A component that cannot be copied (say so by deleting its copy constructor) is left out of copies.
    template <class T, class... Args>
    T& Add(Args&&... args);
    template <class T>
    T* Get() const;
    template <class T>
    T* GetBelow(bool includeInactive = true) const;  // here or below, depth first
    template <class T>
    std::vector<T*> GetAllBelow(bool includeInactive = true) const;
    template <class T>
    T* GetAbove() const;  // here or on the nearest ancestor
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    // Counts the changes to the set and order of active children, so that a layout can tell when to run again.
    unsigned ChildrenVersion() const { return _childrenVersion; }

    Vec3 position{0};
    Quat rotation = NoRotation;
    Vec3 scale{1};
    // What animation lays over the placement, so that one clip fits figures of any build.
    Vec3 move{0};
    Quat turn = NoRotation;
    Vec3 stretch{1};

    Mat4 LocalMatrix() const;
    Mat4 WorldMatrix() const;
    Vec3 WorldPosition() const { return WorldMatrix()[3]; }
    Quat WorldRotation() const;
    void SetWorldPosition(Vec3 point);
    void FaceTowards(Vec3 worldPoint);  // turns +z to the point, as a figure looks
    void AimAt(Vec3 worldPoint);        // turns -z to the point, as a camera looks

private:
    friend class Scene;
    friend class Component;
    explicit Object(std::string name) : _name(std::move(name)) {}
    Object(const Object& source);

    void Attach(std::unique_ptr<Component> component);
    void Adopt(Object& child);
    void Leave();
    void GoLive();
    void RefreshActive();
    void MarkActive(bool parentActive, std::vector<Component*>& changed);
    std::unique_ptr<Object> CopyTree() const;
    void ForEachEntity(const std::function<void(const Entity&)>& visit) const;
    void Retire(bool notifyDeactivation);

    std::string _name;
    Object* _parent = nullptr;
    std::vector<Object*> _children;  // owned
    std::vector<std::unique_ptr<Component>> _components;
    unsigned _childrenVersion = 0;
    bool _activeSelf = true;
    bool _activeInScene = false;
    bool _live = false;  // part of a scene that has been activated
    bool _isSceneTop = false;
    bool _retiring = false;
};

template <class T, class... Args>
T& Object::Add(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    if constexpr (std::is_copy_constructible_v<T>) {
        static_cast<Component&>(added)._copy = [](const Component& source) -> std::unique_ptr<Component> {
            return std::make_unique<T>(static_cast<const T&>(source));
        };
    }
    Attach(std::move(component));
    return added;
}

template <class T>
T* Object::Get() const {
    for (const auto& component : _components)
        if (auto* match = dynamic_cast<T*>(component.get())) return match;
    return nullptr;
}

template <class T>
T* Object::GetBelow(bool includeInactive) const {
    if (T* own = Get<T>()) return own;
    for (const Object* child : _children) {
        if (!includeInactive && !child->_activeSelf) continue;
        if (T* found = child->GetBelow<T>(includeInactive)) return found;
    }
    return nullptr;
}

template <class T>
std::vector<T*> Object::GetAllBelow(bool includeInactive) const {
    std::vector<T*> found;
    auto collect = [&](const Object& object, auto& self) -> void {
        for (const auto& component : object._components)
            if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
        for (const Object* child : object._children)
            if (includeInactive || child->_activeSelf) self(*child, self);
    };
    collect(*this, collect);
    return found;
}

template <class T>
T* Object::GetAbove() const {
    for (const Object* object = this; object; object = object->_parent)
        if (T* found = object->Get<T>()) return found;
    return nullptr;
}

// Both skip what is missing, as most steps on optional parts of a scene do.
inline void SetActive(Object* object, bool active) {
    if (object) object->SetActive(active);
}
inline bool IsActive(const Object* object) {
    return object && object->ActiveInScene();
}

}  // namespace engine

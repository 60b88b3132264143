/*
 * Builds and takes apart trees of objects, and keeps their active flags and component callbacks in
 * step with the shape of the tree. A parent owns its children through plain pointers, so an object
 * that leaves one list must go to a new owner at once. A subtree gets no callbacks until it is
 * live; GoLive brings that about, and RefreshActive handles later changes. Retire ends it all,
 * while the World holds on to a destroyed object.
 */
#include "engine/scene/Object.h"

#include <algorithm>

#include "engine/scene/RoutineRunner.h"
#include "engine/scene/World.h"

namespace engine {

std::unique_ptr<Object> Object::Detached(std::string name) {
    return std::unique_ptr<Object>(new Object(std::move(name)));
}

// Takes over the object's own values only. Parent, children, components and the live flag keep
// their defaults, and CopyTree then fills in children and components.
Object::Object(const Object& source)
    : Entity(source),
      position(source.position),
      rotation(source.rotation),
      scale(source.scale),
      move(source.move),
      turn(source.turn),
      stretch(source.stretch),
      _name(source._name),
      _activeSelf(source._activeSelf) {}

Object::~Object() {
    for (Object* child : _children) delete child;
}

std::string Object::Path() const {
    return Parent() ? Parent()->Path() + "/" + _name : _name;
}

void Object::SetActive(bool active) {
    if (active == _activeSelf || _retiring) return;
    _activeSelf = active;
    if (_parent) ++_parent->_childrenVersion;
    RefreshActive();
}

// Every flag of the subtree is settled before the first callback looks at any.
void Object::RefreshActive() {
    if (!_live) return;
    std::vector<Component*> changed;
    MarkActive(_isSceneTop || (_parent && _parent->_activeInScene), changed);
    // Routines of the subtree end before its components hear of the deactivation. Without a
    // changed component no owner went inactive, so the sweep is skipped.
    if (!changed.empty() && !_activeInScene) RunState<RoutineRunner>().EndThoseOfInactiveOwners();
    for (Component* component : changed) component->RefreshRunning();
}

void Object::MarkActive(bool parentActive, std::vector<Component*>& changed) {
    const bool active = parentActive && _activeSelf;
    // Descendants depend on what lies above only through this flag, so if it keeps its value the
    // walk can stop here.
    if (active == _activeInScene) return;
    _activeInScene = active;
    for (const auto& component : _components) changed.push_back(component.get());
    for (Object* child : _children) child->MarkActive(active, changed);
}

void Object::GoLive() {
    std::vector<Component*> components;
    const auto enliven = [&](Object& object, auto& self) -> void {
        object._live = true;
        object._activeInScene = object._activeSelf && (object._isSceneTop || object._parent->_activeInScene);
        for (const auto& component : object._components) components.push_back(component.get());
        for (Object* child : object._children) self(*child, self);
    };
    enliven(*this, enliven);
    // The list was gathered before any callback, so a component that Create adds is not created
    // twice: its object is already live and Attach deals with it. All are created before the first
    // is refreshed.
    for (Component* component : components) component->Create();
    for (Component* component : components) component->RefreshRunning();
}

void Object::Attach(std::unique_ptr<Component> component) {
    Component& added = *_components.emplace_back(std::move(component));
    added._owner = this;
    if (!_live) return;
    added.Create();
    added.RefreshRunning();
}

Object& Object::AddChild(std::string name) {
    Object& child = *Detached(std::move(name)).release();
    Adopt(child);
    return child;
}

void Object::Adopt(Object& child) {
    child._parent = this;
    _children.push_back(&child);
    ++_childrenVersion;
    if (_live && !child._live)
        child.GoLive();
    else
        child.RefreshActive();
}

void Object::Leave() {
    std::erase(_parent->_children, this);
    ++_parent->_childrenVersion;
    _parent = nullptr;
}

void Object::SetParent(Object& parent) {
    if (!_parent || _parent == &parent) return;
    Leave();
    parent.Adopt(*this);
}

void Object::SetSiblingIndex(int index) {
    if (!_parent) return;
    auto& siblings = _parent->_children;
    // This object counts among the siblings, so the range is never empty. With four of them
    // MoveToLast asks for 1 << 30 and gets 3, which is the end once the object is taken out.
    const int place = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (siblings[place] == this) return;
    std::erase(siblings, this);
    siblings.insert(siblings.begin() + place, this);
    ++_parent->_childrenVersion;
}

// While the twins are set, every handle into the subtree that gets copied turns into a handle into the copy.
Object& Object::Copy(Object& parent) const {
    ForEachEntity([](const Entity& entity) { entity._anchor->twin = std::make_shared<Anchor>(); });
    Object& copy = *CopyTree().release();
    ForEachEntity([](const Entity& entity) { entity._anchor->twin.reset(); });
    // The copy gets its callbacks only now, when it is whole and the twins are gone, so handles
    // that those callbacks copy are not redirected.
    parent.Adopt(copy);
    return copy;
}

std::unique_ptr<Object> Object::CopyTree() const {
    std::unique_ptr<Object> copy(new Object(*this));
    for (const auto& component : _components) {
        if (!component->_copy) continue;
        auto twin = component->_copy(*component);
        twin->_copy = component->_copy;
        copy->Attach(std::move(twin));
    }
    for (const Object* child : _children) copy->Adopt(*child->CopyTree().release());
    return copy;
}

void Object::ForEachEntity(const std::function<void(const Entity&)>& visit) const {
    visit(*this);
    for (const auto& component : _components) visit(*component);
    for (const Object* child : _children) child->ForEachEntity(visit);
}

void Object::Destroy() {
    if (_retiring || IsDestroyed() || !_parent) return;
    Retire(true);
    if (_parent) Leave();
    World::Current()._destroyed.emplace_back(this);
}

void Object::Retire(bool notifyDeactivation) {
    _retiring = true;
    if (notifyDeactivation) {
        _activeSelf = false;
        RefreshActive();
    }
    // Clearing `_created` first keeps Destroyed from running twice when a callback destroys an
    // object further down.
    for (Component* component : GetAllBelow<Component>())
        if (std::exchange(component->_created, false)) component->Destroyed();
    // Handles are emptied last, so that they still lead to these entities during the callbacks
    // above.
    ForEachEntity([](const Entity& entity) { entity._anchor->entity = nullptr; });
}

Object* Object::Child(std::string_view path) const {
    const size_t slash = path.find('/');
    for (Object* child : _children) {
        if (child->_name != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return child;
        // Names may repeat: if the first "Options" has no "Model_01", the search goes on to the
        // next sibling called "Options".
        if (Object* found = child->Child(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

Object* Object::FindBelow(std::string_view path) const {
    const size_t slash = path.find('/');
    for (Object* child : _children) {
        Object* found = nullptr;
        if (child->_name == path.substr(0, slash))
            found = slash == std::string_view::npos ? child : child->Child(path.substr(slash + 1));
        if (!found && !child->_children.empty()) found = child->FindBelow(path);
        if (found) return found;
    }
    return nullptr;
}

}  // namespace engine

#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Object.h"

namespace engine {

// A set of objects that are loaded and unloaded together. While it is being built its components get no callbacks;
// when it goes live all are created in tree order (so the first root's first component comes first), then activated.
class Scene {
public:
    explicit Scene(std::string name);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    const std::string& Name() const { return _top->Name(); }
    Object& AddRoot(std::string name) { return _top->AddChild(std::move(name)); }
    const std::vector<Object*>& Roots() const { return _top->Children(); }
    Object& Top() const { return *_top; }  // the unseen parent of the roots: for lookups, copies and model loading

    // An object to make copies from. It lives with the scene, never runs, and no lookup finds it.
    Object& AddTemplate(std::string name);

private:
    friend class SceneList;
    void GoLive() { _top->GoLive(); }
    void Retire(bool notifyDeactivation) { _top->Retire(notifyDeactivation); }

    std::unique_ptr<Object> _top;
    std::vector<std::unique_ptr<Object>> _templates;
};

enum class LoadSceneMode { Single, Additive };

// A load or unload under way. It advances once a frame.
struct SceneOperation {
    float progress = 0;  // stops at 0.9 while activation is held
    bool allowActivation = true;
    bool done = false;
};

// The scenes that can be loaded, and those that are.
class SceneList {
public:
    using Builder = std::function<void(Scene&)>;

    SceneList();

    void Register(std::string name, Builder builder);  // the order of registration gives the build index
    bool Exists(std::string_view name) const;
    std::string NameAt(int buildIndex) const;

    std::shared_ptr<SceneOperation> Load(std::string name, LoadSceneMode mode);  // an unknown name is just done
    std::shared_ptr<SceneOperation> Unload(std::string name);
    Scene& LoadNow(std::string name, const Builder& builder);  // additively, within the call

    Scene* Loaded(std::string_view name) const;
    Scene& Persistent() const { return *_loaded.front(); }                      // survives every load
    const std::vector<std::unique_ptr<Scene>>& All() const { return _loaded; }  // in load order

private:
    friend class World;
    struct Job {
        std::shared_ptr<SceneOperation> operation;
        std::string name;
        bool unload = false;
        LoadSceneMode mode = LoadSceneMode::Additive;
        std::unique_ptr<Scene> built;
    };

    void Step();
    void Advance(Job& job);
    Scene& Activate(std::unique_ptr<Scene> scene);
    void Remove(Scene* scene);
    const Builder* BuilderOf(std::string_view name) const;
    void RetireAll();

    std::vector<std::pair<std::string, Builder>> _builders;
    std::vector<std::unique_ptr<Scene>> _loaded;
    std::vector<std::unique_ptr<Job>> _jobs;
};

}  // namespace engine

/*
 * Builds, activates and removes scenes. Load and Unload only queue a job and return its operation
 * for the caller to watch; Step then advances the queued jobs. A scene is built while its objects
 * are not live, then appended to `_loaded` and brought to life. The first entry of that list is
 * the persistent scene, and Remove refuses to take it out.
 */
#include "engine/scene/Scene.h"

#include <algorithm>

namespace engine {

Scene::Scene(std::string name) : _top(Object::Detached(std::move(name))) {
    // The mark makes Object::Parent hide this object, so roots appear to have no parent.
    _top->_isSceneTop = true;
}

Scene::~Scene() = default;

Object& Scene::AddTemplate(std::string name) {
    return *_templates.emplace_back(Object::Detached(std::move(name)));
}

SceneList::SceneList() {
    Activate(std::make_unique<Scene>("Persistent"));
}

void SceneList::Register(std::string name, Builder builder) {
    _builders.emplace_back(std::move(name), std::move(builder));
}

const SceneList::Builder* SceneList::BuilderOf(std::string_view name) const {
    for (const auto& [registered, builder] : _builders)
        if (registered == name) return &builder;
    return nullptr;
}

bool SceneList::Exists(std::string_view name) const {
    return BuilderOf(name) != nullptr;
}

std::string SceneList::NameAt(int buildIndex) const {
    return buildIndex >= 0 && buildIndex < std::ssize(_builders) ? _builders[buildIndex].first : "";
}

std::shared_ptr<SceneOperation> SceneList::Load(std::string name, LoadSceneMode mode) {
    _jobs.push_back(std::make_unique<Job>(Job{std::make_shared<SceneOperation>(), std::move(name), false, mode}));
    return _jobs.back()->operation;
}

std::shared_ptr<SceneOperation> SceneList::Unload(std::string name) {
    _jobs.push_back(std::make_unique<Job>(Job{std::make_shared<SceneOperation>(), std::move(name), true}));
    return _jobs.back()->operation;
}

Scene& SceneList::LoadNow(std::string name, const Builder& builder) {
    auto scene = std::make_unique<Scene>(std::move(name));
    builder(*scene);
    return Activate(std::move(scene));
}

Scene* SceneList::Loaded(std::string_view name) const {
    for (const auto& scene : _loaded)
        if (scene->Name() == name) return scene.get();
    return nullptr;
}

void SceneList::Step() {
    // The count is taken beforehand, so jobs queued by callbacks wait for the next Step.
    for (size_t i = 0, count = _jobs.size(); i < count; ++i) Advance(*_jobs[i]);  // NOLINT(modernize-loop-convert)
    std::erase_if(_jobs, [](const auto& job) { return job->operation->done; });
}

// A load builds its scene in one frame and activates it in a later one.
void SceneList::Advance(Job& job) {
    SceneOperation& operation = *job.operation;
    if (job.unload) {
        Remove(Loaded(job.name));
    } else if (job.built) {
        // While activation is held, the built scene waits in its job and the old ones stay loaded.
        // A Single load removes those only afterwards, newest first, until the persistent scene is
        // left.
        if (!operation.allowActivation) return;
        while (job.mode == LoadSceneMode::Single && _loaded.size() > 1) Remove(_loaded.back().get());
        Activate(std::move(job.built));
    } else if (const Builder* builder = BuilderOf(job.name)) {
        job.built = std::make_unique<Scene>(job.name);
        (*builder)(*job.built);
        operation.progress = 0.9f;
        return;
    }
    operation.progress = 1;
    operation.done = true;
}

Scene& SceneList::Activate(std::unique_ptr<Scene> scene) {
    Scene& added = *_loaded.emplace_back(std::move(scene));
    // The scene is already listed, so callbacks can find it through Loaded.
    added.GoLive();
    return added;
}

void SceneList::Remove(Scene* scene) {
    if (!scene || scene == &Persistent()) return;
    scene->Retire(true);
    // Looked up again by address, since the callbacks of Retire may have changed the list.
    std::erase_if(_loaded, [scene](const auto& loaded) { return loaded.get() == scene; });
}

void SceneList::RetireAll() {
    // Backwards, so that the persistent scene goes last.
    for (size_t i = _loaded.size(); i-- > 0;) _loaded[i]->Retire(false);
}

}  // namespace engine

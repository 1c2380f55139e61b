/*
 * Changes scenes in two stages: a template is read, at once or on a worker, and ChangeIfDue later
 * swaps it in at a fixed point of the frame. One load can be pending at a time, and a newer one
 * takes its place. The load's state is shared between the caller's handle, the worker and the
 * pending slot, and lives as long as any of them. Objects are also found by path here, and
 * messages sent to them by name.
 */
#include "engine/scene/Scene.h"

#include <atomic>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/assets/Archive.h"
#include "engine/core/Guarded.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/WorkerPool.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"

namespace Engine {

struct SceneLoad::State {
    explicit State(std::string_view sceneName) : name(sceneName) {}

    void Read() {
        const std::shared_ptr<Archive> archive = Archive::OpenShipped("scenes");
        std::optional<std::string> bytes =
            archive ? archive->ReadBytes(name + std::string(Template::SUFFIX)) : std::nullopt;
        // A missing file or an exception leaves `tree` null, which ChangeIfDue reports as a failed
        // load.
        if (bytes) Guarded(*this, [&] { tree = std::make_unique<Template>(AssetSource{name, *bytes, archive}); });
        // Set last, even after a failure: the atomic flag hands `tree` over to the main thread,
        // which must not touch it earlier.
        isRead = true;
    }

    std::string name;
    std::unique_ptr<Template> tree;  ///< The reading thread's until isRead.
    std::atomic<bool> isRead = false;
    bool isAllowed = false;
    bool isActivated = false;
};

float SceneLoad::Progress() const {
    if (_state->isActivated) return 1;
    return _state->isRead ? HELD_PROGRESS : 0;
}

void SceneLoad::AllowActivation() const {
    _state->isAllowed = true;
}

namespace Scene {
namespace {

std::string s_activeName;
std::shared_ptr<SceneLoad::State> s_nextScene;

// Searches depth first and returns the first match. Inactive children are passed over with all
// that is below them.
Ref<SceneObject> FindBelow(const SceneObject& parent, std::string_view firstName, std::string_view rest) {
    for (int index = 0; index < parent.ChildCount(); ++index) {
        const SceneObject& child = parent.ChildAt(index);
        if (!child.IsActive()) continue;
        Ref<SceneObject> found = child.Name() == firstName ? child.Find(rest) : nullptr;
        // A child with the right name but without the rest of the path does not end the search; it
        // goes on below that child and then among its siblings.
        if (!found) found = FindBelow(child, firstName, rest);
        if (found) return found;
    }
    return {};
}

void ReleaseUnusedMemory() {
    Archive::UnloadUnusedAssets();
#ifdef __GLIBC__
    // Freed pictures leave holes in the heap, which the system gets back only on request.
    malloc_trim(0);
#endif
}

}  // namespace

const std::string& ActiveName() {
    return s_activeName;
}

void Load(std::string_view name) {
    s_nextScene = std::make_shared<SceneLoad::State>(name);
    // Blocks until the file is read, but the current scene stays until ChangeIfDue runs.
    s_nextScene->Read();
    s_nextScene->isAllowed = true;
}

SceneLoad LoadInBackground(std::string_view name) {
    s_nextScene = std::make_shared<SceneLoad::State>(name);
    // The task holds its own reference, so the state outlives a newer load that replaces it. Such
    // a replaced load is still read but never activated.
    WorkerPool::Run([load = s_nextScene] { load->Read(); });
    return SceneLoad(s_nextScene);
}

void DontDestroyOnLoad(SceneObject& object) {
    const Ref<SceneObject> parent = object.Parent();
    if (parent) {
        // Climbs to the root, so asking for a child keeps the whole tree it belongs to.
        DontDestroyOnLoad(*parent);
    } else {
        World::KeepAcrossScenes(object);
    }
}

SceneObject& Top() {
    return World::Get().Top();
}

Ref<SceneObject> Find(std::string_view path) {
    const size_t slash = path.find('/');
    if (slash == 0) return Top().Find(path);
    // "Menu/Panel/Button" looks for an active "Menu" at any depth, then for "Panel/Button" below
    // it. A path without a slash is all first name, with an empty rest.
    return FindBelow(Top(), path.substr(0, slash), slash != std::string_view::npos ? path.substr(slash + 1) : "");
}

void PostMessage(std::string objectName, std::string method, std::string argument) {
    MainThread::Post([objectName = std::move(objectName), method = std::move(method), argument = std::move(argument)] {
        // Looked up on delivery, so the receiver may be made after the message is posted.
        const Ref<SceneObject> receiver = Find(objectName);
        if (!receiver || !receiver->SendMessage(method, argument)) {
            Log::Warning("The message {} to {} has no receiver", method, objectName);
        }
    });
}

void ChangeIfDue() {
    if (!s_nextScene || !s_nextScene->isAllowed || !s_nextScene->isRead) return;
    // Empties the slot first, so that hooks run by the change below can ask for another scene
    // without it being lost.
    const std::shared_ptr<SceneLoad::State> load = std::move(s_nextScene);
    if (!load->tree) {
        Log::Error("Cannot load the scene {}", load->name);
        // The current scene has not been touched yet and simply goes on.
        return;
    }
    World::Get().DestroyScene();
    // Before the next scene takes its memory. A scene that is only reloaded would want the same assets again.
    if (s_activeName != load->name) ReleaseUnusedMemory();
    // Set before the objects are made, so that their first hooks already see the new name.
    s_activeName = load->name;
    load->isActivated = true;
    load->tree->InstantiateAsScene();
}

void Clear() {
    World::Get().DestroyAll();
    // After the objects, so that a load requested by one of their last hooks is dropped too.
    s_nextScene.reset();
    s_activeName.clear();
}

}  // namespace Scene
}  // namespace Engine

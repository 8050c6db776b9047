/*
 * Queues scene loads and unloads and carries them out when RunRequests is called. Scenes are
 * direct children of the canvas root, next to the kept node, which lookups by name skip. Events
 * are raised after the tree has changed.
 */
#include "engine/scene/scenes.h"

#include "engine/base/log.h"
#include "engine/base/service.h"
#include "engine/scene/stage.h"
#include "engine/scene/template.h"

namespace quorral::inline engine {

void SceneManager::Load(std::string name, SceneMode mode) {
    _requests.push_back({std::move(name), mode});
}

void SceneManager::Unload(std::string name) {
    _requests.push_back({std::move(name), std::nullopt});
}

Node* SceneManager::Find(std::string_view name) const {
    for (Node* scene : CanvasRoot().Children()) {
        if (scene != &Kept() && scene->Name() == name) return scene;
    }
    return nullptr;
}

std::vector<std::string> SceneManager::LoadedNames() const {
    std::vector<std::string> names;
    for (const Node* scene : CanvasRoot().Children()) {
        if (scene != &Kept()) names.push_back(scene->Name());
    }
    return names;
}

Node& SceneManager::Kept() const {
    return Service<Stage>().Kept();
}

void SceneManager::RunRequests() {
    // The queue is emptied first, so requests made by hooks or event handlers during the loop wait
    // for the next run.
    for (const Request& request : std::exchange(_requests, {})) {
        RunLogged("SceneManager", [&] {
            request.mode ? LoadNow(request.name, *request.mode) : UnloadNow(request.name);
        });
    }
}

void SceneManager::LoadNow(const std::string& name, SceneMode mode) {
    if (mode == SceneMode::Additive && Find(name)) return;

    // Built first, so that a faulty scene leaves the present one standing.
    Template source;
    ParseField(source, "Scenes/" + name);
    std::unique_ptr<Node> scene = source.Build();
    scene->SetName(name);
    scene->SetAnchors({0, 0}, {1, 1});

    if (mode == SceneMode::Single) {
        // Unloading comes before Adopt, or reloading a scene under its own name would also remove
        // the new one.
        for (const std::string& loaded : LoadedNames()) UnloadNow(loaded);
    }
    CanvasRoot().Adopt(std::move(scene));
    // Adopt has appended the scene above the kept node.
    Kept().BringToFront();
    LoadedEvent.Raise(name);
}

void SceneManager::UnloadNow(const std::string& name) {
    Node* scene = Find(name);
    if (!scene) return;
    scene->Destroy();
    // Destroy only queues the node; this removes it before the event is raised.
    Service<Stage>().DestroyDoomed();
    UnloadedEvent.Raise(name);
}

SceneManager& Scenes() {
    return Service<SceneManager>();
}

Node& CanvasRoot() {
    return Service<Stage>().Root();
}

}

// Scenes: the templates under "Scenes/" that fill the canvas, alone or on top of each other.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/scene/node.h"

namespace quorral::inline engine {

enum class SceneMode { Single, Additive };

/// Loads and unloads take effect at the end of the frame, in the order asked.
class SceneManager {
public:
    void Load(std::string name, SceneMode mode = SceneMode::Single);
    void Unload(std::string name);

    /// The root of a loaded scene, or null.
    Node* Find(std::string_view name) const;
    /// Bottom first.
    std::vector<std::string> LoadedNames() const;

    /// The parent of nodes that outlive scenes. It fills the canvas, above the scenes.
    Node& Kept() const;
    void Keep(Node& node) const { node.SetParent(Kept()); }

    Event<std::string> LoadedEvent;
    Event<std::string> UnloadedEvent;

private:
    friend class Engine;

    struct Request {
        std::string name;
        /// Empty for an unload.
        std::optional<SceneMode> mode;
    };

    void RunRequests();
    void LoadNow(const std::string& name, SceneMode mode);
    void UnloadNow(const std::string& name);

    std::vector<Request> _requests;
};

SceneManager& Scenes();

/// The node that the scenes and the kept nodes hang from. Its rectangle is the canvas.
Node& CanvasRoot();

}

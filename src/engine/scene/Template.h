#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/assets/Asset.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

/// A baked tree of objects from which copies are made. It stays usable after its archive has been closed.
class Template : public Asset {
public:
    static constexpr std::string_view SUFFIX = ".template";

    /// Safe on any thread.
    explicit Template(const AssetSource& source);
    ~Template() override;

    /// A copy under the parent, or at the top of the scene, with the template's name and local placement.
    /// The whole tree exists before its first creation hook runs. Faults in the content are logged.
    Ref<SceneObject> Instantiate(Ref<SceneObject> parent = {}) const;
    /// Makes the template's children the roots of the scene.
    void InstantiateAsScene() const;
    /// A configured copy outside the scene, in which no hook ever runs: for reading what a template holds.
    /// It lives as long as the template.
    Ref<SceneObject> Prototype() const;

private:
    struct Unconfigured;

    SceneObject& MakeAsleep(SceneObject& parent) const;
    SceneObject& Build(const nlohmann::ordered_json& node, SceneObject& parent, int layer,
                       std::vector<Unconfigured>& components) const;
    void Configure(const std::vector<Unconfigured>& components) const;

    std::unique_ptr<const nlohmann::ordered_json> _tree;
    std::shared_ptr<Archive> _archive;
    mutable Ref<SceneObject> _prototype;
};

}  // namespace Engine

#pragma once

#include <memory>
#include <span>

#include "skins/materials/MaterialPropertyColorSetter.h"

namespace Engine {
class Mesh;
class MeshFilter;
class MeshRenderer;
}  // namespace Engine

namespace Kestrane::Script::Game {

/// The mesh and materials of one object, which can be made to look like those of another.
class MeshCompEx {
public:
    /// Without an object it logs that and stays empty.
    MeshCompEx(Engine::Ref<Engine::SceneObject> go, bool isConvertSharedMaterialsToPropertyColorMatsWhenUpdate);

    Engine::Ref<Engine::SceneObject> Go() const { return _go; }
    Engine::Ref<Engine::MeshRenderer> MeshRenderer() const { return _meshRenderer; }
    const Utils::MaterialPropertyColorSetter& ColorSetter() const { return _colorSetter; }
    /// Whether it has both a filter and a renderer.
    bool CanDraw() const;

    /// As they were when this was made, or last set here.
    const Engine::Renderer::Materials& SharedMats() const { return _sharedMats; }
    void SetSharedMats(Engine::Renderer::Materials materials);
    const std::shared_ptr<Engine::Mesh>& SharedMeshIns() const { return _sharedMesh; }
    void SetSharedMeshIns(std::shared_ptr<Engine::Mesh> mesh);

    /// Takes the other's mesh and colours, and answers how many of the colour sets were dealt with.
    int UpdateFrom(const MeshCompEx& other, std::span<const Utils::ColorSet> colorSets, bool dontFindIfNoColorSet);
    int UpdateFrom(const MeshCompEx& other);
    void UpdateSharedMesh(const MeshCompEx& other) { SetSharedMeshIns(other._sharedMesh); }

private:
    Engine::Ref<Engine::SceneObject> _go;
    Engine::Ref<Engine::MeshFilter> _meshFilter;
    Engine::Ref<Engine::MeshRenderer> _meshRenderer;
    Engine::Renderer::Materials _sharedMats;
    std::shared_ptr<Engine::Mesh> _sharedMesh;
    Utils::MaterialPropertyColorSetter _colorSetter;
};

}  // namespace Kestrane::Script::Game

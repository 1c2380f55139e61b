/*
 * Wraps an object's mesh filter and renderer and copies another object's look onto them. The mesh
 * is assigned directly, while the materials go through the colour setter, which applies the colour
 * sets on the way.
 */
#include "skins/cars/MeshCompEx.h"

#include "engine/core/Log.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace Kestrane::Script::Game {

// Members are built in the order of their declaration, so the colour setter must stay declared
// after the renderer that it is given.
MeshCompEx::MeshCompEx(Engine::Ref<Engine::SceneObject> go, bool isConvertSharedMaterialsToPropertyColorMatsWhenUpdate)
    : _go(go),
      _meshFilter(go ? go->Get<Engine::MeshFilter>() : nullptr),
      _meshRenderer(go ? go->Get<Engine::MeshRenderer>() : nullptr),
      _colorSetter(_meshRenderer, isConvertSharedMaterialsToPropertyColorMatsWhenUpdate) {
    if (!go) Engine::Log::Error("empty go");
    if (_meshFilter) _sharedMesh = _meshFilter->SharedMesh();
    if (_meshRenderer) _sharedMats = _meshRenderer->SharedMaterials();
}

bool MeshCompEx::CanDraw() const {
    return _meshFilter && _meshRenderer;
}

void MeshCompEx::SetSharedMats(Engine::Renderer::Materials materials) {
    _sharedMats = std::move(materials);
    // Neither setter checks its component, so CanDraw should hold before a call to them or to
    // UpdateFrom.
    _meshRenderer->SetSharedMaterials(_sharedMats);
}

void MeshCompEx::SetSharedMeshIns(std::shared_ptr<Engine::Mesh> mesh) {
    _sharedMesh = std::move(mesh);
    _meshFilter->SetSharedMesh(_sharedMesh);
}

int MeshCompEx::UpdateFrom(const MeshCompEx& other, std::span<const Utils::ColorSet> colorSets,
                           bool dontFindIfNoColorSet) {
    // The sets and the flag must be in place before the shared overload runs the colour setter.
    _colorSetter.SetColorSets(colorSets);
    _colorSetter.IsDontFindIfNoColorSet = dontFindIfNoColorSet;
    return UpdateFrom(other);
}

int MeshCompEx::UpdateFrom(const MeshCompEx& other) {
    UpdateSharedMesh(other);
    // The other's cached materials are read here, not its renderer's present ones, and this
    // object's own cached list stays unchanged.
    return _colorSetter.UpdatePropertyColorsFrom(other._sharedMats);
}

}  // namespace Kestrane::Script::Game

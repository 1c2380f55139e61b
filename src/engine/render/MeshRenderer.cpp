/*
 * Lists the renderer while it is enabled and finds what each submesh is drawn with. The mesh is
 * asked of the filter at each call, so a swapped mesh and its materials count at once.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/assets/Archive.h"
#include "engine/assets/Properties.h"
#include "engine/render/Roster.h"

namespace Engine {

void MeshRenderer::Configure(const Properties& settings) {
    SetSharedMaterials(settings.Get<Materials>("materials", {}));
    settings.Read("castShadows", _castsShadows);
    SetSortingOrder(settings.Get("sortingOrder", 0));
}

void MeshRenderer::OnEnable() {
    Roster<MeshRenderer>().push_back(this);
}

void MeshRenderer::OnDisable() {
    std::erase(Roster<MeshRenderer>(), this);
}

const Mesh* MeshRenderer::GetMesh() const {
    // The filter is looked up until there is one, and then kept.
    if (!_filter) _filter = Get<MeshFilter>();
    const MeshFilter* filter = _filter.Get();
    return filter != nullptr ? filter->SharedMesh().get() : nullptr;
}

const Material& MeshRenderer::MaterialOf(size_t submesh) const {
    const Materials& materials = SharedMaterials();
    // If the slot has no material of its own and the mesh lacks that submesh, or there is no mesh,
    // `at` throws.
    return submesh < materials.size() && materials[submesh] ? *materials[submesh] : *DefaultMaterials().at(submesh);
}

const Renderer::Materials& MeshRenderer::DefaultMaterials() const {
    // It is returned by reference, so the empty list must outlive the call.
    static const Materials NONE;
    const Mesh* mesh = GetMesh();
    return mesh != nullptr ? mesh->Materials() : NONE;
}

}  // namespace Engine

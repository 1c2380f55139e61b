/*
 * Keeps a renderer's materials and property blocks by slot. An empty `_materials` means that the
 * defaults of the derived class apply, so a change to one slot must first copy them.
 */
#include "engine/render/Renderer.h"

namespace Engine {

const Renderer::Materials& Renderer::DefaultMaterials() const {
    static const Materials NONE;
    return NONE;
}

std::shared_ptr<Material> Renderer::SharedMaterial() const {
    const Materials& materials = SharedMaterials();
    return materials.empty() ? nullptr : materials.front();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    // Copying the defaults keeps the other slots as they were. If there are none either, a single
    // slot is made.
    if (_materials.empty()) _materials = DefaultMaterials();
    if (_materials.empty()) _materials.emplace_back();
    _materials.front() = std::move(material);
}

Material& Renderer::OwnMaterial() {
    const std::shared_ptr<Material> current = SharedMaterial();
    // Also true when someone has set another material since the last call; that one is then copied
    // afresh.
    if (!current || current != _ownMaterial) {
        _ownMaterial = current ? std::make_shared<Material>(*current) : std::make_shared<Material>();
        SetSharedMaterial(_ownMaterial);
    }
    return *_ownMaterial;
}

PropertyBlock Renderer::GetPropertyBlock(int slot) const {
    return slot >= 0 && slot < std::ssize(_blocks) ? _blocks[slot] : PropertyBlock{};
}

void Renderer::SetPropertyBlock(const PropertyBlock& block, int slot) {
    if (slot >= std::ssize(_blocks)) _blocks.resize(slot + 1);
    // A negative slot skips the resize and makes at() throw std::out_of_range.
    _blocks.at(slot) = block;
}

}  // namespace Engine

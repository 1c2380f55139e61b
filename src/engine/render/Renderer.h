#pragma once

#include <memory>
#include <vector>

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace Engine {

/// The base of the components that show their object, each slot of it with a material. Disabling one hides it.
class Renderer : public Component {
public:
    using Materials = std::vector<std::shared_ptr<Material>>;

    /// One for each slot. Others may be drawing with them too.
    const Materials& SharedMaterials() const { return _materials.empty() ? DefaultMaterials() : _materials; }
    /// An empty list brings back the default ones.
    void SetSharedMaterials(Materials materials) { _materials = std::move(materials); }
    /// That of the first slot; null without one.
    std::shared_ptr<Material> SharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> material);
    /// The first slot's material, replaced on first use by a copy that only this renderer draws with.
    Material& OwnMaterial();

    /// Empty for a slot that has none.
    PropertyBlock GetPropertyBlock(int slot) const;
    /// An empty block clears the slot's.
    void SetPropertyBlock(const PropertyBlock& block, int slot);

    /// Among blended things, a higher order is drawn over a lower one whatever their distances.
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

private:
    virtual const Materials& DefaultMaterials() const;

    Materials _materials;
    std::shared_ptr<Material> _ownMaterial;
    std::vector<PropertyBlock> _blocks;
    int _sortingOrder = 0;
};

}  // namespace Engine

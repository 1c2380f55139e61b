/*
 * Holds material records in one process-wide map, keyed by hash, and hands out their cloned
 * materials. A request for a property-colour material first makes sure that the shared template is
 * loaded, then clones it once for each new id and serves that copy from then on. Additions all
 * pass through AddCachedMaterial, which refuses a taken hash, while removal and clearing ask
 * TryReset, which spares kept records unless forced.
 */
#include "skins/materials/MaterialExCacheMgr.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "skins/materials/S_MaterialPropertyColorSetter.h"

using Engine::Hash128;

namespace Kestrane::Script::Utils {

MaterialExCacheMgr& MaterialExCacheMgr::Ins() {
    static MaterialExCacheMgr s_instance;
    return s_instance;
}

MaterialExCacheMgr::MaterialPtr MaterialExCacheMgr::GetCachedMaterial(Hash128 hash) const {
    if (hash == Hash128()) {
        Engine::Log::Error("not valid hash code");
        return nullptr;
    }
    const auto found = _dicHashToMatCache.find(hash);
    return found != _dicHashToMatCache.end() ? found->second.MatEx->ClonedMat() : nullptr;
}

MaterialExCacheMgr::MaterialPtr MaterialExCacheMgr::GetCachedPropertyColorMaterial(const MaterialCompEx& record) {
    // First, since loading it sets the template and adds an entry.
    S_MaterialPropertyColorSetter::S_DefPropertyColorMat();
    const Hash128 id = record.PropertyColorId();
    if (!_dicHashToMatCache.contains(id)) {
        // The template is cloned first, so the record's values land on a copy and the shared
        // material keeps its own.
        auto clone = std::make_shared<MaterialCompEx>(PropertyColorMatTemplate->Clone());
        clone->ApplyToClonedMat(record);
        AddCachedMaterial(id, {std::move(clone)});
    }
    return GetCachedMaterial(id);
}

void MaterialExCacheMgr::AddKeptCachedMaterial(std::shared_ptr<MaterialCompEx> record) {
    // Taken before the call, since the move might empty `record` before another argument could ask
    // it for its hash.
    const Hash128 hash = record->HashId();
    AddCachedMaterial(hash, {std::move(record), /*IsKeep=*/true});
}

void MaterialExCacheMgr::TryAddCachedMaterial(const MaterialCompEx& record) {
    if (_dicHashToMatCache.contains(record.HashId())) return;
    AddCachedMaterial(record.HashId(), {std::make_shared<MaterialCompEx>(record.Clone())});
}

void MaterialExCacheMgr::AddCachedMaterial(Hash128 hash, MaterialCompCache entry) {
    if (!_dicHashToMatCache.emplace(hash, std::move(entry)).second) {
        throw std::invalid_argument("a material with these surface values is cached already");
    }
}

void MaterialExCacheMgr::RemoveCachedMaterial(Hash128 hash, bool isForce) {
    const auto found = _dicHashToMatCache.find(hash);
    if (found != _dicHashToMatCache.end() && found->second.TryReset(isForce)) _dicHashToMatCache.erase(found);
}

void MaterialExCacheMgr::ClearCachedMaterial(bool isForce) {
    // Without force, a kept record loses its place in the map but not its material, so whoever
    // else holds the record can go on drawing with it.
    for (const auto& [hash, entry] : _dicHashToMatCache) {
        entry.TryReset(isForce);
    }
    _dicHashToMatCache.clear();
}

bool MaterialExCacheMgr::MaterialCompCache::TryReset(bool isForce) const {
    if (IsKeep && !isForce) return false;
    MatEx->Reset();
    return true;
}

}  // namespace Kestrane::Script::Utils

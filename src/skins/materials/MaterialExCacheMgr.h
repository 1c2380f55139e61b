#pragma once

#include <map>
#include <memory>

#include "skins/materials/MaterialCompEx.h"

namespace Kestrane::Script::Utils {

/// The process's material records, by the hash of their surface values. A reload of the puzzle scene empties it.
class MaterialExCacheMgr {
public:
    using MaterialPtr = MaterialCompEx::MaterialPtr;

    static MaterialExCacheMgr& Ins();

    /// The record of the shared property-colour material, once that has been loaded.
    std::shared_ptr<MaterialCompEx> PropertyColorMatTemplate;

    /// The cloned material of the record with that hash, or null.
    MaterialPtr GetCachedMaterial(Engine::Hash128 hash) const;
    /// A copy of the shared material with the record's surface values; the same copy for the same values.
    MaterialPtr GetCachedPropertyColorMaterial(const MaterialCompEx& record);

    /// A kept record is reset only by force. Throws when its hash is taken.
    void AddKeptCachedMaterial(std::shared_ptr<MaterialCompEx> record);
    /// Adds a clone of the record, unless its hash is taken.
    void TryAddCachedMaterial(const MaterialCompEx& record);
    void RemoveCachedMaterial(Engine::Hash128 hash, bool isForce);
    /// Kept records leave the cache too.
    void ClearCachedMaterial(bool isForce);

private:
    struct MaterialCompCache {
        std::shared_ptr<MaterialCompEx> MatEx;
        bool IsKeep = false;

        bool TryReset(bool isForce) const;
    };

    void AddCachedMaterial(Engine::Hash128 hash, MaterialCompCache entry);

    std::map<Engine::Hash128, MaterialCompCache> _dicHashToMatCache;
};

}  // namespace Kestrane::Script::Utils

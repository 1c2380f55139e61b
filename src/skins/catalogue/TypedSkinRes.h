#pragma once

#include <map>
#include <string>

#include "engine/core/Log.h"
#include "framework/bases/OrderedDictionary.h"
#include "framework/enums/EnumExtention.h"
#include "skins/catalogue/SkinRes.h"
#include "skins/theme/SkinCompConfig.h"

/// A skin whose archive holds one asset for each of its parts, which are the values of `TEnum`. An asset's name is the
/// folder prefix, the skin's id, the part's path and the suffix of the part's kind.
template <class TEnum>
class TypedSkinRes : public SkinRes {
public:
    using Resource = std::shared_ptr<Engine::Asset>;
    using FilePaths = OrderedDictionary<TEnum, std::string>;

    /// An optional part that the archive lacks is in it as null; a needed one is absent.
    const std::map<TEnum, Resource>& MapECompToSkinRes() const { return _mapECompToSkinRes; }

    Resource GetLoadedRes(TEnum part) const {
        const auto found = _mapECompToSkinRes.find(part);
        return found != _mapECompToSkinRes.end() ? found->second : nullptr;
    }

protected:
    using SkinRes::SkinRes;

    void InternalLoad() override {
        SkinRes::InternalLoad();
        if (FilePathFolderPrefix().empty()) Engine::Log::Error("s_pathPrefix should be defined in child");
        if (AbLoaded()) LoadParts(*AbLoaded(), FilePathFolderPrefix() + std::to_string(Id));
    }

    void InternalUnload() override {
        _mapECompToSkinRes.clear();
        SkinRes::InternalUnload();
    }

    void LoadParts(Engine::Archive& archive, const std::string& folder) {
        for (const auto& [part, path] : MapECompToFilePath()) {
            const Kestrane::Script::Skin::SkinCompConfig& config = ConfigOf(part);
            const std::string fullPath = fmt::format("{}{}{}", folder, path, config.FileSuffix());
            Resource asset = config.LoadFrom(archive, fullPath);
            if (!asset && config.IsMissingLogError) {
                Engine::Log::Error("Load res failed! {} = {}", EnumExtention::Str(part).value(), fullPath);
            } else {
                _mapECompToSkinRes[part] = std::move(asset);
            }
        }
    }

private:
    virtual std::string FilePathFolderPrefix() const = 0;
    virtual const FilePaths& MapECompToFilePath() const = 0;
    virtual const Kestrane::Script::Skin::SkinCompConfig& ConfigOf(TEnum part) const = 0;

    std::map<TEnum, Resource> _mapECompToSkinRes;
};

#pragma once

#include "skins/catalogue/EThemeComp.h"
#include "skins/catalogue/TypedSkinRes.h"

/// The look of the whole puzzle scene: scenery, exit, walls, light and ground colours. A theme whose archive cannot be
/// opened has the plain parts of the archive "common".
class ThemeSkinData final : public TypedSkinRes<EThemeComp> {
public:
    using EThemeComp = ::EThemeComp;

    static constexpr const char* AbPrefix = "themeskin.skin";
    static constexpr std::string_view S_TemplatePath = "/Templates";
    static constexpr std::string_view S_Colorsath = "/Colors";

    explicit ThemeSkinData(int id) : TypedSkinRes(id, "skin_theme_", AbPrefix) {}

    bool IsUnlocked() const override;
    bool IsSelected() const override;

private:
    void InternalLoad() override;
    std::string FilePathFolderPrefix() const override { return "Theme/Skin"; }
    const FilePaths& MapECompToFilePath() const override;
    const Kestrane::Script::Skin::SkinCompConfig& ConfigOf(EThemeComp part) const override;
};

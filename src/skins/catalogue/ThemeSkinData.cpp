/*
 * Supplies what is particular to a theme: the path of each part, its configuration and a fallback.
 * The base class opens the archive and walks the paths; if there is no archive, the same paths are
 * read from the common one. They are built once and shared by all themes, as the id is added only
 * at loading.
 */
#include "skins/catalogue/ThemeSkinData.h"

#include "shell/Managers.h"
#include "shell/assets/AssetUtils.h"
#include "shell/player/UserDataManager.h"
#include "skins/SkinManager.h"
#include "skins/theme/ThemeSkin.h"

namespace {

ThemeSkinData::FilePaths MakeFilePaths() {
    using enum EThemeComp;
    ThemeSkinData::FilePaths paths;
    // Without a folder the part's name serves twice: Exit gives "/Templates/Exit/Exit", but
    // SceneTop "/Templates/ScenePart/SceneTop". Theme 8 then loads
    // "Theme/Skin8/Templates/ScenePart/SceneTop" plus a suffix.
    const auto add = [&paths](std::string_view head, EThemeComp part, std::string_view folder = {}) {
        const std::string_view name = EnumExtention::Str(part).value();
        paths.Set(part, fmt::format("{}/{}/{}", head, folder.empty() ? name : folder, name));
    };
    for (const EThemeComp part : {SceneTop, SceneBottom, SceneLeft, SceneRight, SceneBossTop}) {
        add(ThemeSkinData::S_TemplatePath, part, "ScenePart");
    }
    for (const EThemeComp part : {Exit, Wall, UIParticle, LightMain}) {
        add(ThemeSkinData::S_TemplatePath, part);
    }
    for (const EThemeComp part : {CameraBgColor, AroundGroundColor, ParkingGroundColor, ParkingLineColor}) {
        add(ThemeSkinData::S_Colorsath, part);
    }
    return paths;
}

}  // namespace

bool ThemeSkinData::IsUnlocked() const {
    return MeetsUnlockCondition(Managers::Skin()->GetUnlockThemeSkins());
}

bool ThemeSkinData::IsSelected() const {
    return Id == Managers::UserData()->CurrentThemeSkin();
}

void ThemeSkinData::InternalLoad() {
    TypedSkinRes::InternalLoad();
    // Only a missing archive leads to the plain parts; a single part that an open archive lacks is
    // not replaced.
    if (AbLoaded()) return;
    if (const auto common = AssetBundleHelper::Load(Utils::COMMONAB_NAME)) LoadParts(*common, "Theme/Plain");
}

const ThemeSkinData::FilePaths& ThemeSkinData::MapECompToFilePath() const {
    static const FilePaths PATHS = MakeFilePaths();
    return PATHS;
}

const Kestrane::Script::Skin::SkinCompConfig& ThemeSkinData::ConfigOf(EThemeComp part) const {
    using Kestrane::Script::Skin::ThemeSkin;
    ThemeSkin::SInit();
    return ThemeSkin::SMapECompToConfig().at(part);
}

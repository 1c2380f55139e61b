/*
 * Makes the component for a part's type, remembers the id of the skin that it showed last, and
 * builds the texts for log messages.
 */
#include "skins/theme/SkinComp.h"

#include <stdexcept>

#include "engine/core/TypeName.h"
#include "framework/enums/EnumExtention.h"
#include "skins/theme/CameraColorSkinComp.h"
#include "skins/theme/MaterialSkinComp.h"
#include "skins/theme/Skin.h"
#include "skins/theme/TemplateSkinComp.h"

namespace Kestrane::Script::Skin {

std::shared_ptr<SkinComp> SkinComp::CreateSkinComp(Engine::Ref<Engine::SceneObject> holder, ESkinCompType type) {
    switch (type) {
    case ESkinCompType::Template: return std::make_shared<TemplateSkinComp>(holder, true);
    case ESkinCompType::Material: return std::make_shared<MaterialSkinComp>(holder, false);
    // The same class as for Material; the flag is what lets Apply set the colour.
    case ESkinCompType::MaterialColor: return std::make_shared<MaterialSkinComp>(holder, true);
    case ESkinCompType::CameraColor: return std::make_shared<CameraColorSkinComp>(holder);
    }
    throw std::out_of_range("type");
}

void SkinComp::ChangeSkin(int skinResId, const Resource& resource) {
    // Compared before the new id is stored. With id 5 applied twice, the first call finds no id
    // and gives false, and the second gives true for as long as the inner ChangeSkin runs.
    _isSameResChange = _curSkinResId == skinResId;
    if (_isSameResChange) Engine::Log::Info("{}", GetDebugStr());
    _curSkinResId = skinResId;
    ChangeSkin(resource);
    _isSameResChange = false;
}

// Once the id is forgotten, the same skin counts as a new one. MaterialSkinComp and
// CameraColorSkinComp override this with an empty body, so they keep their id.
void SkinComp::ResetSkinComp() {
    _curSkinResId.reset();
    _isSameResChange = false;
}

std::string SkinComp::GetDebugStr() const {
    const std::string type = EnumType != nullptr ? Engine::TypeName(*EnumType->id) : "";
    return EnumVal ? fmt::format("{} {} ", type, PartName()) : type;
}

std::string SkinComp::PartName() const {
    if (EnumType == nullptr || !EnumVal) return {};
    return std::string(EnumExtention::GetEnumString(*EnumVal, *EnumType).value_or(""));
}

void SkinComp::InnerLogChangeSkinMsgGeneral(const Engine::Asset* resource) const {
    // Dereferencing gives the name of the derived skin class, not of Skin.
    const std::string skin = ParentSkin != nullptr ? Engine::TypeName(typeid(*ParentSkin)) : "";
    Engine::Log::Error("{} comp {} changeSkin with {}", skin, PartName(), NameOf(resource));
}

}  // namespace Kestrane::Script::Skin

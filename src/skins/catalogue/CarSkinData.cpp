/*
 * Ties a car skin to the player's data and to its archive: the catalogue's condition decides
 * whether it is unlocked, and the saved id whether it is worn.
 */
#include "skins/catalogue/CarSkinData.h"

#include "game/level/CarType.h"
#include "shell/Managers.h"
#include "shell/assets/TemplateCache.h"
#include "shell/player/UserDataManager.h"
#include "skins/SkinManager.h"

namespace {

std::shared_ptr<Engine::Template> PlainCar(CarType type) {
    switch (type) {
    case CarType::Car2_3: return TemplateCache::Car2x3();
    case CarType::Car2_4: return TemplateCache::Car2x4();
    // Reached by every value other than Car2_3 and Car2_4.
    default: return TemplateCache::Car2x5();
    }
}

}  // namespace

CarSkinData::CarSkinData(int id, UnlockConditionSetting setting)
    : SkinRes(id, "skin_car_", AbPrefix), BodySkinDataIns(id) {
    SetUnlockCondition(setting);
}

bool CarSkinData::IsUnlocked() const {
    return MeetsUnlockCondition(Managers::Skin()->GetUnlockCarSkins());
}

bool CarSkinData::IsSelected() const {
    return Id == Managers::UserData()->CurrentCarSkinId();
}

void CarSkinData::ResetResettable(bool isHard) {
    // Runs on a soft reset too, whereas SkinRes acts only on a hard one.
    BodySkinDataIns.ResetColorIndex();
    SkinRes::ResetResettable(isHard);
}

std::shared_ptr<Engine::Template> CarSkinData::LoadCarTemplate(CarType type) const {
    // The asset name holds the enum's number, so renumbering CarType changes which asset is looked
    // up.
    const std::string name = "car_" + std::to_string(static_cast<int>(type));
    const auto car = AbLoaded() ? AbLoaded()->Load<Engine::Template>(name) : nullptr;
    return car ? car : PlainCar(type);
}

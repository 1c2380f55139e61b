#pragma once

#include "skins/cars/BodySkinData.h"
#include "skins/catalogue/SkinRes.h"

namespace Engine {
class Template;
}
enum class CarType : int32_t;

/// A set of three cars, one of each length, with the colours that their bodies take.
class CarSkinData final : public SkinRes {
public:
    static constexpr const char* AbPrefix = "carskin.skin";

    explicit CarSkinData(int id, UnlockConditionSetting setting = {});

    BodySkinData BodySkinDataIns;

    bool IsUnlocked() const override;
    bool IsSelected() const override;
    /// Any reset starts the body colours from the first again.
    void ResetResettable(bool isHard) override;

    /// The car of that length; the plain one when the archive does not have it.
    std::shared_ptr<Engine::Template> LoadCarTemplate(CarType type) const;
};

namespace CarSkinDataExtension {

/// Whether there is a skin, and its archive is open.
inline bool IsReady(const CarSkinData* data) {
    return data != nullptr && data->AbLoaded();
}

}  // namespace CarSkinDataExtension

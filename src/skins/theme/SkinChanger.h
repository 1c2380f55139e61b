#pragma once

#include <memory>
#include <vector>

#include "engine/core/Signal.h"
#include "skins/theme/Skin.h"

namespace Kestrane::Script::Skin {

/// The skins that one kind of record is applied to, bound again to each new scene.
class SkinChanger : public IResettable {
public:
    using Skins = std::vector<std::unique_ptr<Skin>>;

    const Skins& SkinList() const { return _skinList; }
    bool IsNeedGatherSkins() const { return _isNeedGatherSkins; }
    Engine::Signal<>& OnSkinChanged() { return _onSkinChanged; }

    /// Makes the skins the first time, and binds them afresh after that.
    void GatherSkins(Engine::Ref<Engine::SceneObject> holder = {});
    void ChangeSkin(const SkinRes* skinRes);

    /// A hard reset also drops the skins and the listeners.
    void ResetResettable(bool isHard) override;
    void ResetSkinChanger(bool isHard) { ResetResettable(isHard); }

private:
    virtual Skins InnerGatherSkins(Engine::Ref<Engine::SceneObject> holder) = 0;
    virtual void InnerUpdateSkins(Engine::Ref<Engine::SceneObject> holder) = 0;

    Skins _skinList;
    bool _isNeedGatherSkins = true;
    Engine::Signal<> _onSkinChanged;
};

}  // namespace Kestrane::Script::Skin

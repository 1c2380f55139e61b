#pragma once

#include <memory>
#include <vector>

#include "skins/theme/Reusable.h"
#include "skins/theme/SkinComp.h"

class SkinRes;

namespace Kestrane::Script::Skin {

/// Applies a skin record to the objects that are found from one holder, through a component for each part. A soft
/// reset takes the parts out of the scene; a hard one also forgets the components, to be gathered again.
class Skin : public Reusable {
public:
    explicit Skin(Engine::Ref<Engine::SceneObject> holder) : _skinHolderGo(holder) {}

    Engine::Ref<Engine::SceneObject> SkinHolderGo() const { return _skinHolderGo; }
    /// Lets go of the old holder's parts and gathers those of the new one.
    void SetSkinHolder(Engine::Ref<Engine::SceneObject> holder);
    const std::vector<std::shared_ptr<ISkinComp>>& SkinComps() const { return _skinComps; }
    bool IsNeedGatherComps() const { return _isNeedGatherComps; }
    const SkinRes* CurSkinRes() const { return _curSkinRes; }

    void InitSkin() { InitReusable(); }
    void ResetSkin(bool isHard) { ResetResettable(isHard); }
    virtual void ChangeSkin(const SkinRes* skinRes) { _curSkinRes = skinRes; }

protected:
    virtual void AddSkinComp(std::shared_ptr<ISkinComp> comp) { _skinComps.push_back(std::move(comp)); }

    void InnerInitSoftPart() override;
    void InnerResetSoftPart() override;
    void InnerInitHardPart() override {}
    void InnerResetHardPart() override;
    void InnerDestroyReusable() override {}

private:
    virtual void GatherSkinComp() = 0;

    Engine::Ref<Engine::SceneObject> _skinHolderGo;
    std::vector<std::shared_ptr<ISkinComp>> _skinComps;
    bool _isNeedGatherComps = true;
    const SkinRes* _curSkinRes = nullptr;
};

}  // namespace Kestrane::Script::Skin

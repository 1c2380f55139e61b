#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/scene/SceneObject.h"
#include "skins/theme/SkinCompConfig.h"

struct EnumType;

namespace Kestrane::Script::Skin {

class Skin;

/// What shows one part of a skin in the scene.
class ISkinComp {
public:
    using Resource = std::shared_ptr<Engine::Asset>;

    virtual ~ISkinComp() = default;

    virtual Engine::Ref<Engine::SceneObject> SkinCompHolder() const = 0;
    /// Null stands for a skin that does not have this part.
    virtual void ChangeSkin(const Resource& resource) = 0;
    virtual void ResetSkinComp() = 0;
};

/// A part's component that knows which part it is, and which skin it showed last.
class SkinComp : public ISkinComp {
public:
    /// Throws for a value that is no type.
    static std::shared_ptr<SkinComp> CreateSkinComp(Engine::Ref<Engine::SceneObject> holder, ESkinCompType type);

    explicit SkinComp(Engine::Ref<Engine::SceneObject> holder) : _holder(holder) {}

    // Which part it is, for messages.
    const ::EnumType* EnumType = nullptr;
    std::optional<int> EnumVal;
    const Skin* ParentSkin = nullptr;

    bool IsExpectedNullHolder = false;
    bool IsResCanBeNull = true;
    /// Has every change logged, for tracing a part that looks wrong.
    bool IsLogChangeSkinMsg = false;

    Engine::Ref<Engine::SceneObject> SkinCompHolder() const override { return _holder; }
    std::optional<int> CurSkinResId() const { return _curSkinResId; }
    using ISkinComp::ChangeSkin;
    void ChangeSkin(int skinResId, const Resource& resource);
    void ResetSkinComp() override;
    std::string GetDebugStr() const;

protected:
    /// True only while the skin that it showed last is being applied again.
    bool IsSameResChange() const { return _isSameResChange; }
    static std::string NameOf(const Engine::Asset* resource) { return resource != nullptr ? resource->Name() : "null"; }
    void InnerLogChangeSkinMsgGeneral(const Engine::Asset* resource) const;

private:
    std::string PartName() const;

    Engine::Ref<Engine::SceneObject> _holder;
    std::optional<int> _curSkinResId;
    bool _isSameResChange = false;
};

}  // namespace Kestrane::Script::Skin

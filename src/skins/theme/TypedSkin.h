/*
 * Turns a table of configurations into components and passes each its resource when the skin
 * changes. GatherSkinComp walks the static table, finds each holder and registers a component
 * under its part. Components that outlive a scene are also held in a second map, from which a
 * later gathering takes them again. The concrete skin must fill the table first.
 */
#pragma once

#include <map>
#include <stdexcept>

#include "engine/core/TypeName.h"
#include "skins/catalogue/TypedSkinRes.h"
#include "skins/theme/Skin.h"

namespace Kestrane::Script::Skin {

/// A skin whose parts are the values of an enum, each found and applied as its configuration says.
template <class TSkinCompEnum>
class TypedSkin : public Skin {
public:
    using Part = TSkinCompEnum;
    using Configs = std::map<Part, SkinCompConfig>;

    using Skin::Skin;

    static const Configs& SMapECompToConfig() { return s_mapECompToConfig; }
    static const EnumType& S_SkinCompEnumType() { return TypeOf<Part>(); }

    // Resources made for another enum are logged, and the parts stay as they were, though the base
    // class has already seen the change.
    void ChangeSkin(const SkinRes* skinRes) override {
        Skin::ChangeSkin(skinRes);
        const auto* parts = dynamic_cast<const TypedSkinRes<Part>*>(skinRes);
        if (parts == nullptr) {
            Engine::Log::Error("type not fit");
            return;
        }
        for (const auto& [part, comp] : _mapECompToSkinComp) {
            comp->ChangeSkin(parts->Id, parts->GetLoadedRes(part));
        }
    }

protected:
    static std::string_view NameOf(Part part) { return EnumExtention::Str(part).value(); }

    virtual std::shared_ptr<SkinComp> InnerCreateSkinComp(Part part, Engine::Ref<Engine::SceneObject> holder) {
        // Throws `std::out_of_range` for a part without a configuration.
        const SkinCompConfig& config = s_mapECompToConfig.at(part);
        std::shared_ptr<SkinComp> comp = SkinComp::CreateSkinComp(holder, config.ECompType);
        comp->EnumType = &S_SkinCompEnumType();
        comp->EnumVal = static_cast<int>(part);
        comp->ParentSkin = this;
        comp->IsExpectedNullHolder = config.HierarchyPath.empty();
        comp->IsResCanBeNull = config.IsResCanBeNull;
        return comp;
    }

    using Skin::AddSkinComp;
    void AddSkinComp(Part part, std::shared_ptr<SkinComp> comp) {
        // Both registries need the component: this map finds it by part, the base class gets it
        // without one.
        _mapECompToSkinComp[part] = comp;
        AddSkinComp(std::move(comp));
    }

    std::shared_ptr<SkinComp> CreateManagedSkinComp(Part part, Engine::Ref<Engine::SceneObject> holder) {
        std::shared_ptr<SkinComp> comp = InnerCreateSkinComp(part, holder);
        AddSkinComp(part, comp);
        return comp;
    }

    /// The concrete skin fills it before it is first set up.
    static inline Configs s_mapECompToConfig;

private:
    using Comps = std::map<Part, std::shared_ptr<SkinComp>>;

    void InnerResetSoftPart() override {
        for (const auto& [part, comp] : _mapECompToSkinComp) {
            // Parts configured to be left alone keep what they show through a soft reset.
            if (!s_mapECompToConfig.at(part).IsDontReset()) comp->ResetSkinComp();
        }
    }

    // Leaves the indestructible components in their own map, so the next gathering finds them;
    // InnerDestroyReusable is what drops those.
    void InnerResetHardPart() override {
        Skin::InnerResetHardPart();
        _mapECompToSkinComp.clear();
    }

    void InnerDestroyReusable() override { _mapECompToIndestructibleComp.clear(); }

    void GatherSkinComp() override {
        if (s_mapECompToConfig.empty()) throw std::logic_error("init s_mapECompToHierarchyPath in child");
        // Not const, because KeptComp hands the configuration on by mutable reference.
        for (auto& [part, config] : s_mapECompToConfig) {
            const Engine::Ref<Engine::SceneObject> holder = config.FindHolder(SkinHolderGo());
            // A missing holder is an error only when a path was given. The part then gets no
            // component, while the other parts are still gathered.
            if (!holder && !config.HierarchyPath.empty()) {
                Engine::Log::Error("find go failed! go = {}, {} = {}", SkinHolderGo() ? SkinHolderGo()->Name() : "null",
                                   NameOf(part), config.HierarchyPath);
            } else if (config.IsDontDestroyOnLoad) {
                AddSkinComp(part, KeptComp(part, config, holder));
            } else {
                CreateManagedSkinComp(part, holder);
            }
        }
    }

    std::shared_ptr<SkinComp> KeptComp(Part part, SkinCompConfig& config, Engine::Ref<Engine::SceneObject> holder) {
        // A failure here is only logged; the component is still created and registered.
        if (!config.KeepAcrossScenes(holder)) {
            Engine::Log::Error("Ensure {} {} is root to set DontDestroy", Engine::TypeName(typeid(Part)), NameOf(part));
        }
        // A reference into the map, so the assignment below also stores the component. Once it
        // exists, the holder passed in is not used for it again.
        std::shared_ptr<SkinComp>& comp = _mapECompToIndestructibleComp[part];
        if (!comp) comp = InnerCreateSkinComp(part, holder);
        return comp;
    }

    Comps _mapECompToSkinComp;
    Comps _mapECompToIndestructibleComp;
};

}  // namespace Kestrane::Script::Skin

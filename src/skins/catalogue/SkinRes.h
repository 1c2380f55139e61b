#pragma once

#include <memory>
#include <string_view>

#include "engine/assets/Archive.h"
#include "skins/IResettable.h"
#include "skins/catalogue/IAbRes.h"
#include "skins/catalogue/SkinInfo.h"

/// A skin with an archive, which is open while the skin is the current one of its kind.
class SkinRes : public SkinInfo, public IAbRes, public IResettable {
public:
    /// A skin archive, outside the cache. One that cannot be opened is logged.
    static std::shared_ptr<Engine::Archive> Open(std::string_view abName);

    /// Null while it is closed, and when it could not be opened.
    const std::shared_ptr<Engine::Archive>& AbLoaded() const { return _abLoaded; }

    bool IsUnloadAllWhenUnload() const override { return _isUnloadAllWhenUnload; }
    void SetIsUnloadAllWhenUnload(bool isUnloadAll) override { _isUnloadAllWhenUnload = isUnloadAll; }
    void LoadAb() override;
    void UnLoadAb() override;
    Engine::Signal<>& BeforeAbUnload() override { return _beforeAbUnload; }
    Engine::Signal<>& OnAbLoaded() override { return _onAbLoaded; }

    /// A hard reset closes the archive.
    void ResetResettable(bool isHard) override;

protected:
    using SkinInfo::SkinInfo;

    virtual void InternalLoad();
    virtual void InternalUnload();

private:
    Engine::Signal<> _beforeAbUnload;
    Engine::Signal<> _onAbLoaded;
    bool _isUnloadAllWhenUnload = false;
    bool _isAbLoaded = false;
    std::shared_ptr<Engine::Archive> _abLoaded;
};

#pragma once

#include "engine/core/Signal.h"

/// Something with an asset archive of its own, which it opens and closes on request.
class IAbRes {
public:
    virtual ~IAbRes() = default;

    /// Whether closing also frees the assets that nothing uses any more.
    virtual bool IsUnloadAllWhenUnload() const = 0;
    virtual void SetIsUnloadAllWhenUnload(bool isUnloadAll) = 0;

    // A second call in a row does nothing.
    virtual void LoadAb() = 0;
    virtual void UnLoadAb() = 0;

    virtual Engine::Signal<>& BeforeAbUnload() = 0;
    virtual Engine::Signal<>& OnAbLoaded() = 0;
};

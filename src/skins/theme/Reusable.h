#pragma once

#include <utility>

#include "skins/IResettable.h"

namespace Kestrane::Script::Skin {

/// Something that can be set up again after a reset.
class IReusable : public IResettable {
public:
    virtual void InitReusable() = 0;
    virtual void DestroyReusable() = 0;
};

/// An object with a soft part and a hard part, each of which is set up and torn down at most once in a row.
class Reusable : public IReusable {
public:
    bool IsSoftPartInit() const { return _isSoftPartInit; }
    bool IsHardPartInit() const { return _isHardPartInit; }
    bool IsFullyInit() const { return _isSoftPartInit && _isHardPartInit; }

    void InitReusable() override {
        InitSoftPart();
        InitHardPart();
    }

    void ResetResettable(bool isHard) override {
        ResetSoftPart();
        if (isHard) ResetHardPart();
    }

    void DestroyReusable() override {
        ResetResettable(/*isHard=*/true);
        InnerDestroyReusable();
    }

    void ResetReusable(bool isHard) { ResetResettable(isHard); }

    // Each tells whether its step ran.
    bool InitSoftPart() { return Switch(_isSoftPartInit, true, &Reusable::InnerInitSoftPart); }
    bool InitHardPart() { return Switch(_isHardPartInit, true, &Reusable::InnerInitHardPart); }
    bool ResetSoftPart() { return Switch(_isSoftPartInit, false, &Reusable::InnerResetSoftPart); }
    bool ResetHardPart() { return Switch(_isHardPartInit, false, &Reusable::InnerResetHardPart); }

protected:
    virtual void InnerInitSoftPart() = 0;
    virtual void InnerResetSoftPart() = 0;
    virtual void InnerInitHardPart() = 0;
    virtual void InnerResetHardPart() = 0;
    virtual void InnerDestroyReusable() = 0;

private:
    bool Switch(bool& mark, bool wanted, void (Reusable::*step)()) {
        if (std::exchange(mark, wanted) == wanted) return false;
        (this->*step)();
        return true;
    }

    bool _isSoftPartInit = false;
    bool _isHardPartInit = false;
};

}  // namespace Kestrane::Script::Skin

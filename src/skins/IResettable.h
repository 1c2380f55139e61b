#pragma once

/// Something that can be put back. A soft reset drops what is bound to the present scene; a hard one also drops what
/// has been loaded.
class IResettable {
public:
    virtual ~IResettable() = default;

    virtual void ResetResettable(bool isHard) = 0;
};

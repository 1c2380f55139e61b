#pragma once

#include <optional>

namespace Kestrane::Script::Utils {

/// An optional value with a rule of its own for when two are equal.
template <class T>
class NullableData {
public:
    explicit NullableData(std::optional<T> value = {}, bool isNonValRegardedAsEqual = false)
        : IsNonValRegardedAsEqual(isNonValRegardedAsEqual), _value(value) {}
    NullableData(const NullableData&) = default;
    NullableData& operator=(const NullableData&) = default;
    virtual ~NullableData() = default;

    /// Whether it equals anything while it has no value.
    bool IsNonValRegardedAsEqual;

    const std::optional<T>& NullAbleIns() const { return _value; }
    bool NullableHasValue() const { return _value.has_value(); }
    /// Throws when there is none.
    T Value() const { return _value.value(); }
    void SetValue(T value) { _value = value; }
    void SetNull() { _value.reset(); }

    void Reset(bool isHard) {
        SetNull();
        if (isHard) IsNonValRegardedAsEqual = false;
    }

    /// `isLeftNonValRegardedAsEqual` stands in for this holder's own flag.
    bool Equals(const std::optional<T>& right, std::optional<bool> isLeftNonValRegardedAsEqual = {},
                bool isRightNonValRegardedAsEqual = false) const {
        if (!_value && isLeftNonValRegardedAsEqual.value_or(IsNonValRegardedAsEqual)) return true;
        if (!right) return isRightNonValRegardedAsEqual || !_value;
        return _value && IsValEqualsVal(*right);
    }

    bool Equals(const NullableData& right, std::optional<bool> isLeftNonValRegardedAsEqual = {},
                bool isRightNonValRegardedAsEqual = false) const {
        return Equals(right._value, isLeftNonValRegardedAsEqual, isRightNonValRegardedAsEqual);
    }

private:
    /// Asked only while it has a value.
    virtual bool IsValEqualsVal(T other) const = 0;

    std::optional<T> _value;
};

}  // namespace Kestrane::Script::Utils

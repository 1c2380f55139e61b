#pragma once

#include <cstdint>

/// Hands out the ids 1, 2, 3 and so on, counting apart for each T. Main thread only.
template <class T>
class SimpleUID {
public:
    static int64_t GenerateNew() { return ++s_lId; }

private:
    static inline int64_t s_lId = 0;
};

/// The base of objects that each bear an id unique among all Ts. A copy would share it, so there are none.
template <class T>
class NormalWithSUID {
public:
    NormalWithSUID(const NormalWithSUID&) = delete;
    NormalWithSUID& operator=(const NormalWithSUID&) = delete;

    int64_t SUid() const { return _sUid; }

protected:
    NormalWithSUID() = default;
    ~NormalWithSUID() = default;

private:
    int64_t _sUid = SimpleUID<T>::GenerateNew();
};

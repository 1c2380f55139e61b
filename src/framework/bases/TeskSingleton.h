#pragma once

/// Gives T one process-wide instance, made on first use.
template <class T>
class TeskSingleton {
public:
    static T& Instance() {
        static T instance;
        return instance;
    }
};

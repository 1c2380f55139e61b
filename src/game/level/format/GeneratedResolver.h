#pragma once

#include <memory>
#include <mutex>
#include <typeindex>
#include <unordered_map>

#include "game/level/format/Formatter.h"

namespace GeneratedResolverGetFormatterHelper {

/// A new formatter for one of the types that level files hold, and null for any other.
std::unique_ptr<AnyFormatter> GetFormatter(std::type_index type);

}  // namespace GeneratedResolverGetFormatterHelper

/// Finds the formatter of a type, and keeps it once it is made. Safe to use from any thread.
class GeneratedResolver {
public:
    static GeneratedResolver& Instance();

    /// Null for a type that level files do not hold.
    template <class T>
    const Formatter<T>* GetFormatter() {
        return static_cast<const Formatter<T>*>(Find(typeid(T)));
    }

private:
    const AnyFormatter* Find(std::type_index type);

    std::mutex _mutex;
    std::unordered_map<std::type_index, std::unique_ptr<AnyFormatter>> _formatters;
};

/*
 * Rethrows the exception being handled to learn its type and message, so it must be called from
 * within a catch block.
 */
#include "engine/core/Guarded.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"

namespace Engine {

void LogCurrentException(const std::type_info& thrower) {
    try {
        throw;
    } catch (const std::exception& error) {
        Log::Error("{}: {}", TypeName(thrower), error.what());
    } catch (...) {
        Log::Error("{}: unknown exception", TypeName(thrower));
    }
}

}  // namespace Engine

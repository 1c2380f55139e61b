#include "framework/extensions/SafeLookups.h"

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"

namespace Kestrane::Script::Utils::ExtentionHelper {

void LogIndexOutOfBounds(int index, const std::type_info& list, int length) {
    Engine::Log::Error("index {} out of bound of ary{} (length : {})", index, Engine::TypeName(list), length);
}

}  // namespace Kestrane::Script::Utils::ExtentionHelper

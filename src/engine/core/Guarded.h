#pragma once

#include <typeinfo>

namespace Engine {

/// Logs the exception being handled at error level, naming the type whose code threw it.
void LogCurrentException(const std::type_info& thrower);

/// Runs game code on behalf of `subject`. An exception is logged, so that one faulty hook cannot end the frame.
template <class Subject, class Work>
void Guarded(const Subject& subject, Work&& work) {
    try {
        work();
    } catch (...) {
        LogCurrentException(typeid(subject));
    }
}

}  // namespace Engine

#pragma once

#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Signal.h"

/// Small tests and conversions of names and numbers.
namespace Kestrane::Script::Utils::ExtentionHelper {

/// The name without the marks "(Instance)" and "(Clone)" that copies may bear.
std::string FormatName(std::string_view name);
bool IsApproximatelyEqual(Engine::Vec2 left, Engine::Vec2 right);
bool IsApproximatelyEqual(Engine::Vec3 left, Engine::Vec3 right, bool isIgnoreZ = false);
/// To that many decimals; halves go to the even neighbour.
float Round(float val, int digits);
bool IsNaN(float fVal);

constexpr bool IsNullOrEmpty(std::string_view str) {
    return str.empty();
}

inline void SafeInvoke(const Engine::Signal<>* eventIns) {
    if (eventIns != nullptr) eventIns->Emit();
}

}  // namespace Kestrane::Script::Utils::ExtentionHelper

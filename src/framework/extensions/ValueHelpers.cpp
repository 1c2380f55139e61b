#include "framework/extensions/ValueHelpers.h"

#include <algorithm>
#include <cmath>

using namespace Engine;

namespace Kestrane::Script::Utils::ExtentionHelper {

std::string FormatName(std::string_view name) {
    constexpr std::string_view INSTANCE_MARK = "(Instance)";
    std::string bare(name);
    for (size_t mark = bare.find(INSTANCE_MARK); mark != std::string::npos; mark = bare.find(INSTANCE_MARK, mark)) {
        bare.erase(mark, INSTANCE_MARK.size());
    }
    bare.erase(std::min(bare.find("(Clone)"), bare.size()));
    bare.erase(bare.find_last_not_of(" \t\n\v\f\r") + 1);
    return bare;
}

bool IsApproximatelyEqual(Vec2 left, Vec2 right) {
    return Approximately(left.x, right.x) && Approximately(left.y, right.y);
}

bool IsApproximatelyEqual(Vec3 left, Vec3 right, bool isIgnoreZ) {
    return IsApproximatelyEqual(Vec2{left}, Vec2{right}) && (isIgnoreZ || Approximately(left.z, right.z));
}

float Round(float val, int digits) {
    const double scale = std::pow(10.0, digits);
    return static_cast<float>(std::nearbyint(static_cast<double>(val) * scale) / scale);
}

bool IsNaN(float fVal) {
    return std::isnan(fVal);
}

}  // namespace Kestrane::Script::Utils::ExtentionHelper

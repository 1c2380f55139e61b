#pragma once

#include <memory>
#include <string>

namespace Kestrane::Script::Utils {

class MaterialCompEx;

/// Asks a conversion to give the material of one name a colour record, and tells afterwards how that went.
struct ColorSet {
    static constexpr int NOT_FOUND = -1;

    std::string MatName;
    std::shared_ptr<const MaterialCompEx> ColorMat;
    int FoundedIndex = NOT_FOUND;  ///< The slot of the material of that name.
    bool IsSet = false;            ///< Whether the colour record was applied.
    bool IsProcessed = false;      ///< Whether the conversion is done with it.

    bool IsFounded() const { return FoundedIndex != NOT_FOUND; }
    /// A copy that remembers its slot and can take part in another conversion.
    ColorSet Clone() const { return {MatName, ColorMat, FoundedIndex, IsSet}; }
    void Reset() { *this = {MatName, ColorMat}; }
};

}  // namespace Kestrane::Script::Utils

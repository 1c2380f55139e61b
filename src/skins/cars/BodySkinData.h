#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "skins/materials/ColorSet.h"

/// The body colours of one car skin, handed out in turn to the cars of a level.
class BodySkinData {
public:
    using ColorSet = Kestrane::Script::Utils::ColorSet;
    using ColorRecord = std::shared_ptr<const Kestrane::Script::Utils::MaterialCompEx>;

    enum class EColorPart { Body, End };

    /// Of the body's object, and of the material that takes the colour.
    static constexpr std::string_view NAME_BODY = "body";

    explicit BodySkinData(int skinIndex) : SkinIndex(skinIndex) {}

    const int SkinIndex;
    /// Whether the cars keep the colours they were modelled in.
    bool NoBodyColors = false;
    /// On the levels with these global indexes, only the colours of these names are used.
    std::vector<int> LimitedColorLevelIndex;
    std::vector<std::string> LimitedColorNames;

    /// In the archive's order; read at first use.
    const std::vector<ColorRecord>& BodyColorMats();
    /// One set, with the next colour; with none when the skin has no colours.
    std::span<const ColorSet> GetCurColorSets(std::optional<int> puzzleIndex);
    /// The next of the limited colours; null when there are none.
    ColorRecord GetLimitedBodyColor();
    void ResetColorIndex() { _colorIndex = 0; }

private:
    std::vector<ColorRecord> LoadColors() const;
    ColorRecord GetBodyColor(std::optional<int> puzzleIndex);
    ColorRecord TakeNext(const std::vector<ColorRecord>& colors);

    std::optional<std::vector<ColorRecord>> _bodyColorMats;
    std::vector<ColorRecord> _limitedBodyColorMats;
    std::array<ColorSet, 1> _colorSets{ColorSet{std::string(NAME_BODY)}};
    size_t _colorIndex = 0;
};

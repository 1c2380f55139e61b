/*
 * Loads a skin's body colours once and deals them out in turn. GetCurColorSets picks the full list
 * or the limited one by the level's index, takes the next colour and puts it into the single
 * colour set that it returns.
 */
#include "skins/cars/BodySkinData.h"

#include <algorithm>

#include "skins/catalogue/SkinRes.h"
#include "skins/materials/MaterialCompEx.h"

using Kestrane::Script::Utils::MaterialCompEx;

const std::vector<BodySkinData::ColorRecord>& BodySkinData::BodyColorMats() {
    // An empty result is kept as well, so a skin without colours or an archive is not looked up
    // again.
    if (!_bodyColorMats) _bodyColorMats = LoadColors();
    return *_bodyColorMats;
}

std::vector<BodySkinData::ColorRecord> BodySkinData::LoadColors() const {
    const auto archive = NoBodyColors ? nullptr : SkinRes::Open("car_body_colors.skin" + std::to_string(SkinIndex));
    if (!archive) return {};

    std::vector<ColorRecord> colors;
    for (const auto& material : archive->LoadAll<Engine::Material>()) {
        const auto record = std::make_shared<MaterialCompEx>(material, false, false);
        record->ClearOrgMat();
        colors.push_back(record);
    }
    return colors;
}

std::span<const BodySkinData::ColorSet> BodySkinData::GetCurColorSets(std::optional<int> puzzleIndex) {
    // The returned span views this member, and the next call overwrites the colour, so a caller
    // that keeps a set must clone it.
    _colorSets.front().ColorMat = GetBodyColor(puzzleIndex);
    return _colorSets;
}

BodySkinData::ColorRecord BodySkinData::GetBodyColor(std::optional<int> puzzleIndex) {
    const bool isLimited = puzzleIndex && std::ranges::count(LimitedColorLevelIndex, *puzzleIndex) > 0;
    return isLimited ? GetLimitedBodyColor() : TakeNext(BodyColorMats());
}

BodySkinData::ColorRecord BodySkinData::GetLimitedBodyColor() {
    if (_limitedBodyColorMats.empty()) {
        for (const ColorRecord& color : BodyColorMats()) {
            if (std::ranges::count(LimitedColorNames, color->OrgName()) > 0) _limitedBodyColorMats.push_back(color);
        }
    }
    return TakeNext(_limitedBodyColorMats);
}

BodySkinData::ColorRecord BodySkinData::TakeNext(const std::vector<ColorRecord>& colors) {
    // One counter serves both lists. With 5 colours, 3 of them limited, a count of 4 takes the
    // full list's index 4, and the next limited pick takes 5 % 3 = 2.
    return colors.empty() ? nullptr : colors[_colorIndex++ % colors.size()];
}

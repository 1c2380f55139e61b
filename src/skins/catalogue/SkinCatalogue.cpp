/*
 * Turns three constant tables into skin records, one list for each kind. The first call of Of
 * builds all the lists at once: MakeAll runs a table through its maker function and then gives
 * each record its unlock condition. Callers get references into these lists, so S_Destroy must
 * come after their last use.
 */
#include "skins/catalogue/SkinCatalogue.h"

#include <array>
#include <optional>

#include "skins/catalogue/CarSkinData.h"
#include "skins/catalogue/ExhaustSkinData.h"
#include "skins/catalogue/ThemeSkinData.h"

namespace SkinCatalogue {
namespace {

using enum UnlockSkinWay;

enum class Paint { AnyColor, TwoColorsOnFirstLevel, AsModelled };

struct Entry {
    int id;
    UnlockConditionSetting unlock;
    Paint paint = Paint::AnyColor;
};

// Position and id differ: id 3 stands at position 0, and id 10 at position 4.
constexpr Entry CARS[]{
    {3, {Level, 0}, Paint::TwoColorsOnFirstLevel},
    {1, {Level, 10}},
    {2, {Level, 40}},
    {4, {Level, 100}},
    {10, {Level, 160}, Paint::AsModelled},
    {5, {Coin, 300}, Paint::AsModelled},
    {6, {Coin, 500}},
    {7, {Coin, 600}},
    {8, {Coin, 600}},
    {9, {Coin, 800}},
    {11, {Coin, 800}, Paint::AsModelled},
};

constexpr Entry EXHAUSTS[]{
    {0, {Coin, 0}},   {1, {Coin, 200}}, {2, {Coin, 200}}, {3, {Coin, 300}}, {4, {Coin, 300}},  {5, {Coin, 500}},
    {6, {Coin, 500}}, {7, {Coin, 500}}, {8, {Coin, 500}}, {9, {Coin, 500}}, {10, {Coin, 500}}, {11, {Coin, 500}},
};

constexpr Entry THEMES[]{
    {8, {Level, 0}},   {1, {Level, 20}},  {2, {Level, 60}},  {3, {Level, 120}}, {4, {Level, 180}},
    {5, {Level, 240}}, {6, {Level, 300}}, {7, {Level, 360}}, {0, {Level, 420}},
};

// Empty until the first use and again after S_Destroy, when the next call of Of makes new records.
std::optional<std::array<Records, static_cast<size_t>(SkinType::End)>> s_records;

std::unique_ptr<SkinRes> MakeCar(const Entry& entry) {
    auto car = std::make_unique<CarSkinData>(entry.id);
    BodySkinData& body = car->BodySkinDataIns;
    body.NoBodyColors = entry.paint == Paint::AsModelled;
    if (entry.paint == Paint::TwoColorsOnFirstLevel) {
        body.LimitedColorNames = {"color_1", "color_2"};
        body.LimitedColorLevelIndex = {0};
    }
    return car;
}

std::unique_ptr<SkinRes> MakeExhaust(const Entry& entry) {
    return std::make_unique<ExhaustSkinData>(entry.id, /*engineStartId=*/entry.id);
}

std::unique_ptr<SkinRes> MakeTheme(const Entry& entry) {
    return std::make_unique<ThemeSkinData>(entry.id);
}

Records MakeAll(std::span<const Entry> entries, std::unique_ptr<SkinRes> (*make)(const Entry&)) {
    Records records;
    for (const Entry& entry : entries) {
        // The makers pass on only the id. Without this step UnlockWay would stay Unknown, which
        // unlocks no car or theme.
        records.emplace_back(make(entry))->SetUnlockCondition(entry.unlock);
    }
    return records;
}

}  // namespace

const Records& Of(SkinType type) {
    // The value of SkinType is the index, so the lists must stand in its order: Car 0, Exhaust 1,
    // Theme 2.
    if (!s_records) s_records = {MakeAll(CARS, MakeCar), MakeAll(EXHAUSTS, MakeExhaust), MakeAll(THEMES, MakeTheme)};
    return s_records->at(static_cast<size_t>(type));
}

void S_Destroy() {
    s_records.reset();
}

}  // namespace SkinCatalogue

/*
 * Checks the mapping between enum values and their names, in both directions and for awkward
 * enums. Mappers built through MapEnum or Str are kept and shared in the process, so the tests use
 * separate enums and do not depend on each other's order.
 */
#include <gmock/gmock.h>

#include "framework/enums/EnumExtention.h"
#include "support/LogCapture.h"

using namespace EnumExtention;
using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;

enum class Season { Spring, HighSummer, Autumn };
DESCRIBE_ENUM(Season, Spring, HighSummer, Autumn)
enum class Gappy { Below = -1, Zero = 0, Two = 2 };
DESCRIBE_ENUM(Gappy, Below, Zero, Two)
enum class Aliased { Car, Start = 0, Theme };
DESCRIBE_ENUM(Aliased, Car, Start, Theme)
enum class Narrow : int8_t { Only };
DESCRIBE_ENUM(Narrow, Only)

namespace {

TEST(EnumMapperTest, NamesGoBothWaysThroughOneMapper) {
    // Looking a mapper up does not build one. This holds as long as nothing else in the process
    // has mapped Season before.
    EXPECT_EQ(TryGetEnumStringMapper(TypeOf<Season>()), nullptr);
    const EnumMapper& mapper = MapEnum(TypeOf<Season>());
    EXPECT_EQ(&GetEnumMapper<Season>(), &mapper);
    EXPECT_EQ(Str(Season::HighSummer), "HighSummer");
    EXPECT_EQ(GetEnumStringToLower(Season::HighSummer), "highsummer");
    EXPECT_EQ(mapper.GetEnumStringToUpper(2), "AUTUMN");
    EXPECT_EQ(mapper.GetEnumVal<Season>("Autumn"), Season::Autumn);
    EXPECT_EQ(mapper.IsConsecutive(), true);

    // Numbers past the last value and names in the wrong case give an empty optional rather than
    // an error.
    EXPECT_EQ(GetEnumString(3, TypeOf<Season>()), std::nullopt);
    EXPECT_EQ(mapper.GetEnumStringToLower(3), std::nullopt);
    EXPECT_EQ(mapper.GetEnumVal<Season>("autumn"), std::nullopt);
    EXPECT_EQ(mapper.GetEnumVal<Season>(3), std::nullopt);
}

TEST(EnumMapperTest, NegativeValuesComeLast) {
    const TypedEnumMapper<Gappy> mapper(true);
    // The order is Zero, Two, Below, as if -1 were compared as an unsigned number.
    EXPECT_EQ(mapper.StartEnum(), Gappy::Zero);
    EXPECT_EQ(mapper.EndString(), "Below");
    EXPECT_EQ(mapper.IsConsecutive(), false);
}

TEST(EnumMapperTest, OfTwoNamesForOneValueTheLaterCounts) {
    // The capture has to exist before Aliased is first mapped, because the duplicate is reported
    // while the mapper is built, and once only. The replaced name still leads to its number: "Car"
    // gives 0, though 0 gives "Start".
    const LogCapture log;
    EXPECT_EQ(Str(Aliased::Car), "Start");
    EXPECT_EQ(MapEnum<Aliased>().GetEnumInt("Car"), 0);
    EXPECT_THAT(log.Errors(), ElementsAre("Aliased has duplicate values Start(0), Start will replace previous Car"));
}

TEST(EnumMapperTest, UnsupportedTypesFailLoudly) {
    EXPECT_THAT([] { MapEnum(TypeOf<float>()); }, ThrowsMessage<std::exception>(StrEq("type is not enum")));
    // Narrow has an underlying type of one byte, which is refused both here and by AsInt, with
    // different messages.
    EXPECT_THAT([] { MapEnum<Narrow>(); }, ThrowsMessage<std::exception>(StrEq("type size mismatch")));
    EXPECT_THAT([] { AsInt(Narrow::Only); }, ThrowsMessage<std::exception>(StrEq("type mismatch")));
}

}  // namespace

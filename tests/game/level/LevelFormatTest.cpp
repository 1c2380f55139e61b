/*
 * Pins down the MessagePack form of levels and of the level index, and the checks that a decoded
 * level must pass afterwards. Expected bytes are written as readable tokens, which one helper
 * turns into raw bytes and another decodes. A single valid sample level feeds the round trip, the
 * random mutations and the fault table, and each case spoils its own copy. Decoding and validation
 * are separate steps: a record may decode well and still describe an impossible level.
 */
#include <random>

#include <gmock/gmock.h>

#include "game/level/LevelValidation.h"
#include "game/level/Metrics.h"
#include "game/level/Puzzle.h"
#include "game/level/PuzzlePkg.h"
#include "game/level/format/LevelFormat.h"

namespace {

using namespace std::string_literals;
using testing::HasSubstr;
using testing::Optional;

const MessagePackOptions OPTIONS(GeneratedResolver::Instance());

/// Pairs of hexadecimal digits, and texts as 'name, which stand for the short string form.
std::string Bytes(const std::string& tokens) {
    std::string bytes;
    std::istringstream stream(tokens);
    for (std::string token; stream >> token;) {
        // The type byte is 0xA0 plus the length without the quote mark, so 'pts becomes A3 and
        // three letters. This form holds at most 31 characters, and a text with a space would be
        // split into two tokens.
        if (token[0] == '\'') {
            bytes += static_cast<char>(0xA0 + token.size() - 1) + token.substr(1);
        } else {
            bytes += static_cast<char>(std::stoi(token, nullptr, 16));
        }
    }
    return bytes;
}

// The result is empty when the bytes hold nil and the type allows it; bytes that are no valid
// record throw LevelFormatError instead.
template <class T>
std::optional<T> Read(const std::string& tokens) {
    return LevelFormat::Deserialize<T>(Bytes(tokens), OPTIONS);
}

// Cells are counted from the bottom left. The first car covers x 1 to 4 and y 2 to 3, the second x
// 4 to 5 and y 5 to 7. The fault table relies on these places, so moving a car here can change
// which fault a case meets.
Puzzle Sample() {
    return {.Width = 6,
            .Height = 8,
            .Cars = {{CarType::Car2_4, Orientation::East, {1, 2}}, {CarType::Car2_3, Orientation::South, {4, 5}}},
            .Wall = {.North = {{2, 5}}, .East = {{0, 8}}},
            .Obstacles = {{0, 7}},
            .Grandmas = {{{{0, 0}, {5, 0}}}}};
}

TEST(LevelFormat, WritesAndReadsTheWireForm) {
    // Enums travel as their numbers, here 01 for Car2_4 and 02 for East, so renumbering them would
    // change the meaning of stored levels.
    const std::string level =
        "86 'w 06 'h 08 'c 92 83 't 01 'o 02 'p 92 01 02 83 't 00 'o 01 'p 92 04 05 "
        "'b 84 'n 91 92 02 05 's 90 'w 90 'e 91 92 00 08 'o 91 92 00 07 'p 91 81 'pts 92 92 00 00 92 05 00";
    EXPECT_EQ(LevelFormat::Serialize(Sample(), OPTIONS), Bytes(level));
    EXPECT_EQ(Read<Puzzle>(level), Sample());

    const PuzzlePkg index{{1, 300}, {-40}, 19, 5};
    // Numbers take a short form that fits: 300 needs two bytes, CD 01 2C, and -40 needs one signed
    // byte, D0 D8.
    const std::string indexBytes = "84 'classic 92 01 CD 01 2C 'boss 91 D0 D8 'boss_begin 13 'boss_interval 05";
    EXPECT_EQ(LevelFormat::Serialize(index, OPTIONS), Bytes(indexBytes));
    EXPECT_EQ(Read<PuzzlePkg>(indexBytes), index);
}

TEST(LevelFormat, ReadsEveryFormOfTheSameRecord) {
    const Puzzle expected{.Width = 12, .Height = 3};
    // The unknown key holds an array with a map, a binary block and a float inside. The reader has
    // to step over exactly that much, or it would take the next key from the middle of the value.
    for (const char* tokens : {
             "84 'p C0 'o 90 'h 03 'w 0C",                                   // any order; nil and empty lists
             "84 'w 0C 'x 93 01 81 C3 C4 01 FF CA 00 00 00 00 'h 03 'b C0",  // an unknown key with nested values
             "84 'w 0C 'ww 01 'W 02 'h 03",                                  // keys match exactly
             "83 'w 01 'h 03 'w 0C",                                         // the last wins
             "DE 00 02 D9 01 77 D3 00 00 00 00 00 00 00 0C 'h CD 00 03",     // long forms
         }) {
        EXPECT_EQ(Read<Puzzle>(tokens), expected) << tokens;
    }
    // A nil level is no level, whereas an empty map is a record whose fields all keep their
    // defaults.
    EXPECT_EQ(Read<Puzzle>("C0"), std::nullopt);
    EXPECT_EQ(Read<PuzzlePkg>("80"), PuzzlePkg{});
    // Decoding does not check the range of an enum. LevelValidation has to refuse such a car
    // later, as the fault table shows for the number 3.
    EXPECT_EQ(Read<CarType>("07"), static_cast<CarType>(7));
}

TEST(LevelFormat, ReadsPointsOfAnyLength) {
    // Missing coordinates become 0 and surplus elements are skipped, even a nested array: 4, 9,
    // [1] reads as (4,9), and an empty array as (0,0).
    EXPECT_EQ(Read<std::vector<IVec2>>("93 93 04 09 91 01 91 04 90"), (std::vector<IVec2>{{4, 9}, {4, 0}, {0, 0}}));
    EXPECT_EQ(Read<IVec2>("C0"), std::nullopt);
}

TEST(LevelFormat, RejectsWhatIsNoRecord) {
    // This nesting is well formed down to its closing 00, so only a limit on depth can refuse it.
    // A reader that recursed without one could run out of stack.
    std::string deep = "81 'x";
    for (int i = 0; i < 100'000; ++i) {
        deep += " 91";
    }
    // The huge counts have no data behind them. Reserving memory for them up front could raise
    // another exception, and only LevelFormatError passes. The two integers lie just outside the
    // range, at 2147483648 and -2147483649.
    for (const std::string& tokens : {
             ""s,
             "82 'w 06"s,                          // cut short
             "81 'w CA 41 40 00 00"s,              // a float
             "81 'w CE 80 00 00 00"s,              // above 32 bits
             "81 'w D3 FF FF FF FF 7F FF FF FF"s,  // below 32 bits
             "81 01 02"s,                          // a key that is no string
             "81 'c 91 C0"s,                       // a nil car
             "81 'c DD FF FF FF FF"s,              // four billion cars
             "DF FF FF FF FF"s,                    // four billion entries
             "81 'x DB FF FF FF FF"s,              // a text of four gigabytes
             "C1"s,                                // the unused code
             deep + " 00",
         }) {
        EXPECT_THROW(Read<Puzzle>(tokens), LevelFormatError) << tokens.substr(0, 40);
    }
    // Unlike a level, the index cannot be absent, so nil is an error here and not an empty result.
    EXPECT_THAT([] { Read<PuzzlePkg>("C0"); },
                testing::ThrowsMessage<LevelFormatError>("typecode is null, struct not supported"s));
}

TEST(LevelFormat, HasNoFormatterForOtherTypes) {
    // An unsupported type gives a null pointer, not an exception, so whoever asks the resolver has
    // to check for it.
    EXPECT_EQ(GeneratedResolver::Instance().GetFormatter<PuzzleIndex>(), nullptr);
}

TEST(LevelFormat, AMutatedRecordIsRejectedOrLiesWithinItsLot) {
    const std::string sound = LevelFormat::Serialize(Sample(), OPTIONS);
    // The fixed seed repeats the same mutations on every run, so a failure can be reproduced.
    std::mt19937 random(1);
    int accepted = 0;
    for (int i = 0; i < 30'000; ++i) {
        std::string bytes = sound;
        for (auto changes = 1 + random() % 3; changes > 0; --changes) {
            const size_t at = random() % bytes.size();
            const size_t removed = random() % 2;
            // One change in eight inserts 0 to 5 copies of a byte, the others insert one. Together
            // with the optional removal this gives overwritten, added, lost and repeated bytes. At
            // most three bytes vanish per round, so the record cannot become empty and break the
            // modulo above.
            const size_t inserted = random() % 8 == 0 ? random() % 6 : 1;
            bytes.replace(at, removed, inserted, static_cast<char>(random()));
        }
        try {
            const auto puzzle = LevelFormat::Deserialize<Puzzle>(bytes, OPTIONS);
            // A mutation can turn the whole record into nil, so the optional is tested before it
            // is dereferenced.
            if (!puzzle || LevelValidation::FindFault(*puzzle)) continue;
            ++accepted;
            const Metrics metrics(*puzzle);
            for (const CarData& car : puzzle->Cars) {
                ASSERT_TRUE(metrics.IsInsidePark(metrics.GetCarPosition(car))) << puzzle->ToString();
            }
        } catch (const LevelFormatError&) {
            continue;
        }
    }
    // Without this floor the test would also pass if every mutated record were refused and no car
    // position were ever checked.
    EXPECT_GT(accepted, 100);
}

TEST(LevelValidation, NamesTheFaultOfALevel) {
    EXPECT_EQ(LevelValidation::FindFault(Sample()), std::nullopt);
    // With X = 3 the car of length 4 would end at 7 in a lot 6 wide. With Y = 3 the second car
    // covers row 3, which the first one holds too. INT32_MAX must be refused without the sum of
    // position and length overflowing. A car read without its position counts as outside, not as
    // standing at (0,0).
    const std::pair<void (*)(Puzzle&), const char*> cases[] = {
        {[](Puzzle& p) { p.Width = 0; }, "size"},
        {[](Puzzle& p) { p.Height = 101; }, "size"},
        {[](Puzzle& p) { p.Cars.clear(); }, "no cars"},
        {[](Puzzle& p) { p.Cars[0].Type = static_cast<CarType>(3); }, "unknown"},
        {[](Puzzle& p) { p.Cars[0].Orientaion = Orientation::Unknown; }, "unknown"},
        {[](Puzzle& p) { p.Cars[0].Position.X = 3; }, "outside"},
        {[](Puzzle& p) { p.Cars[1].Position.Y = INT32_MAX; }, "outside"},
        {[](Puzzle& p) { p.Cars[0] = *Read<CarData>("81 't 00"); }, "outside"},
        {[](Puzzle& p) { p.Cars[1].Position.Y = 3; }, "overlaps"},
        {[](Puzzle& p) {
             // A span on the north or south side may end at the width at most, so 7 is too far in
             // a lot 6 wide.
             p.Wall.South = {{0, 7}};
         },
         "wall"},
        {[](Puzzle& p) {
             p.Wall.West = {{-1, 2}};
         },
         "wall"},
        {[](Puzzle& p) { p.Obstacles[0].Y = 8; }, "obstacle"},
        {[](Puzzle& p) { p.Obstacles[0] = p.Cars[0].Position; }, "obstacle (1,2) stands under a car"},
        {[](Puzzle& p) { p.Grandmas[0].PathPoints[1].X = 6; }, "path point"},
    };
    for (const auto& [spoil, fault] : cases) {
        Puzzle puzzle = Sample();
        spoil(puzzle);
        EXPECT_THAT(LevelValidation::FindFault(puzzle), Optional(HasSubstr(fault)));
    }
}

TEST(LevelRecords, PrintThemselves) {
    EXPECT_EQ(Sample().ToString(), "[6x8, Cars:[[Car2_4, East, (1,2)],[Car2_3, South, (4,5)]]]");
    // The overall position comes first, then C or B for the list and the position within it. The
    // trailing space is part of the text, and the log check in PuzzleStoreTest expects it as well.
    EXPECT_EQ((PuzzleIndex{false, 4, 4}.ToString()), "4 : C4 ");
    EXPECT_EQ((PuzzleIndex{true, 3, 25}.ToString()), "25 : B3 ");
}

}  // namespace

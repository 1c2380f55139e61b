/*
 * Describes how each level record maps to MessagePack, almost wholly as data. Enumerations travel
 * as numbers and pairs of integers as arrays, while larger records list their keys and members in
 * `Fields()`, which `MapFormatter` uses for both reading and writing. Nested members go back
 * through the options to the resolver, so their types need an entry in its table. A changed key
 * makes existing files read as if the entry were missing.
 */
#pragma once

#include "game/level/Puzzle.h"
#include "game/level/PuzzlePkg.h"
#include "game/level/format/ShapeFormatters.h"

// The wire form of every record in a level package.

using CarTypeFormatter = EnumFormatter<CarType>;
using CarOrientationFormatter = EnumFormatter<Orientation>;
using IVec2Formatter = PairFormatter<IVec2, &IVec2::X, &IVec2::Y>;
using WallSegmentFormatter = PairFormatter<WallSegment, &WallSegment::Start, &WallSegment::End>;

struct CarDataFormatter : MapFormatter<CarDataFormatter, CarData> {
    /// A car without a position must fail validation, not be parked in the corner.
    static constexpr IVec2 NOWHERE{-1, -1};

    static auto Fields() {
        // `NOWHERE` also stands in for a nil position. The other two fields have no such marker:
        // without "o" a car reads as value 0, which is North.
        return std::tuple(MapField{"t", &CarData::Type}, MapField{"o", &CarData::Orientaion},
                          MapField{"p", &CarData::Position, NOWHERE});
    }
};

struct WallDataFormatter : MapFormatter<WallDataFormatter, WallData> {
    static auto Fields() {
        return std::tuple(MapField{"n", &WallData::North}, MapField{"s", &WallData::South},
                          MapField{"w", &WallData::West}, MapField{"e", &WallData::East});
    }
};

struct GrandmaDataFormatter : MapFormatter<GrandmaDataFormatter, GrandmaData> {
    static auto Fields() { return std::make_tuple(MapField{"pts", &GrandmaData::PathPoints}); }
};

struct PuzzleFormatter : MapFormatter<PuzzleFormatter, Puzzle> {
    // Keys count only within their own record: "p" is the grandmas here but the position in a car,
    // and "w" is the width here but the west side in a wall. `Index` and `DataVersion` are not
    // listed, so they are neither written nor read.
    static auto Fields() {
        return std::tuple(MapField{"w", &Puzzle::Width}, MapField{"h", &Puzzle::Height}, MapField{"c", &Puzzle::Cars},
                          MapField{"b", &Puzzle::Wall}, MapField{"o", &Puzzle::Obstacles},
                          MapField{"p", &Puzzle::Grandmas});
    }
};

/// The index is the one record that has no nil form.
struct PuzzlePkgFormatter : MapFormatter<PuzzlePkgFormatter, PuzzlePkg> {
    static auto Fields() {
        return std::tuple(MapField{"classic", &PuzzlePkg::classicIds}, MapField{"boss", &PuzzlePkg::bossIds},
                          MapField{"boss_begin", &PuzzlePkg::bossBeginIndex},
                          MapField{"boss_interval", &PuzzlePkg::bossInterval});
    }

    std::optional<PuzzlePkg> Deserialize(MessagePackReader& reader, const MessagePackOptions& options) const override {
        // The base class would return an empty optional for nil, so the check comes first. It
        // consumes nothing when the value is not nil, which leaves the map whole for the base
        // class.
        if (reader.TryReadNil()) throw LevelFormatError("typecode is null, struct not supported");
        return MapFormatter::Deserialize(reader, options);
    }

    void Serialize(MessagePackWriter& writer, const std::optional<PuzzlePkg>& index,
                   const MessagePackOptions& options) const override {
        // An empty optional throws `std::bad_optional_access` here instead of being written as
        // nil.
        MapFormatter::Serialize(writer, index.value(), options);
    }
};

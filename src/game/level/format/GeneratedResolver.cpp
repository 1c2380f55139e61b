/*
 * Finds the formatter for a C++ type. A fixed table pairs each type with a function that makes its
 * formatter, and `Find` consults it only on the first request for a type. The resolver owns what
 * it has made and erases nothing, so the pointers it hands out last as long as it does.
 */
#include "game/level/format/GeneratedResolver.h"

#include <array>
#include <utility>

#include "game/level/format/LevelFormatters.h"

namespace {

struct TableEntry {
    std::type_index type;
    std::unique_ptr<AnyFormatter> (*make)();
};

template <class T, class Made>
TableEntry Entry() {
    // `GeneratedResolver::GetFormatter` downcasts with an unchecked `static_cast`, so a wrong
    // pairing has to fail here, at compile time.
    static_assert(std::is_base_of_v<Formatter<T>, Made>);
    return {typeid(T), []() -> std::unique_ptr<AnyFormatter> { return std::make_unique<Made>(); }};
}

template <class T>
TableEntry ListEntry() {
    return Entry<std::vector<T>, ListFormatter<T>>();
}

}  // namespace

std::unique_ptr<AnyFormatter> GeneratedResolverGetFormatterHelper::GetFormatter(std::type_index type) {
    static const std::array TABLE{
        ListEntry<CarData>(),
        ListEntry<GrandmaData>(),
        ListEntry<IVec2>(),
        ListEntry<WallSegment>(),
        ListEntry<int32_t>(),
        Entry<Orientation, CarOrientationFormatter>(),
        Entry<CarType, CarTypeFormatter>(),
        Entry<CarData, CarDataFormatter>(),
        Entry<GrandmaData, GrandmaDataFormatter>(),
        Entry<IVec2, IVec2Formatter>(),
        Entry<Puzzle, PuzzleFormatter>(),
        Entry<PuzzlePkg, PuzzlePkgFormatter>(),
        Entry<WallData, WallDataFormatter>(),
        Entry<WallSegment, WallSegmentFormatter>(),
    };
    for (const TableEntry& entry : TABLE) {
        if (entry.type == type) return entry.make();
    }
    return nullptr;
}

GeneratedResolver& GeneratedResolver::Instance() {
    static GeneratedResolver s_instance;
    return s_instance;
}

const AnyFormatter* GeneratedResolver::Find(std::type_index type) {
    const std::scoped_lock lock(_mutex);
    auto [entry, isNew] = _formatters.try_emplace(type);
    // A type that the table lacks is kept as null, so later requests for it do not search again.
    if (isNew) entry->second = GeneratedResolverGetFormatterHelper::GetFormatter(type);
    return entry->second.get();
}

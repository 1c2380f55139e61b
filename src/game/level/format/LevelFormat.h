#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/level/format/LevelFormatError.h"
#include "game/level/format/MessagePackOptions.h"

/// The files of a level package, a `Puzzle` or the `PuzzlePkg` each, to and from their MessagePack bytes.
namespace LevelFormat {

/// Makes the level records known to the default options. Call it at start-up, before any thread reads or writes.
inline void RegisterResolver() {
    MessagePackOptions::Default() = MessagePackOptions(GeneratedResolver::Instance());
}

/// Nothing for a nil record. Throws `LevelFormatError`. What it returns has not been through `LevelValidation`.
template <class T>
std::optional<T> Deserialize(std::string_view bytes,
                             const MessagePackOptions& options = MessagePackOptions::Default()) {
    MessagePackReader reader(bytes);
    return options.Read<T>(reader);
}

template <class T>
std::string Serialize(const T& record, const MessagePackOptions& options = MessagePackOptions::Default()) {
    MessagePackWriter writer;
    options.Write(writer, record);
    return writer.Bytes();
}

}  // namespace LevelFormat

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "bake/Source.h"

namespace Bake {

/// One file of an archive.
struct Entry {
    std::string name;  ///< The asset's name and the suffix of its type, such as "sedan.mesh".
    std::string bytes;
    Location where;
    bool compress = true;  ///< Off for what is packed already or has to open fast.
};

using Entries = std::vector<Entry>;

/// Turns one kind of source file into entries. It runs on any thread, and what it returns is cached, so it may depend
/// on nothing but what it reads through its Source. It reports a fault by throwing an Error.
struct Compiler {
    std::string_view suffix;
    /// The folder under tools/bake that holds its code. A change there bakes its sources again.
    std::string_view folder;
    Entries (*compile)(Source& source);
    /// Runs once, on the first such file of an archive, and reads the others itself.
    bool wholeArchive = false;
};

}  // namespace Bake

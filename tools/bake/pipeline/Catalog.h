#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "bake/Compiler.h"

namespace Bake {

/// The names of all that a bake made, for the checks that no single source can do.
class Catalog {
public:
    /// Its entries are incomplete, so a name missing from it proves nothing.
    void MarkBroken(const std::string& archive) { _broken.insert(archive); }
    void Add(const std::string& archive, const Entry& entry);
    /// For when all has been added.
    void Check(const Reference& reference);

    const std::vector<std::string>& Errors() const { return _errors; }

private:
    std::map<std::string, std::map<std::string, Location>> _archives;
    std::set<std::string> _stringKeys;
    std::set<std::string> _broken;
    std::vector<std::string> _errors;
};

}  // namespace Bake

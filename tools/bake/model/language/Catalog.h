#pragma once

#include <map>
#include <optional>
#include <string>

#include "bake/Source.h"
#include "bake/model/language/Value.h"

namespace Bake {

inline constexpr std::string_view MODEL_SUFFIX = ".model.yaml";
/// The top-level key that holds a file's named colours and other constants.
inline constexpr std::string_view PALETTE = "palette";

/// Finds the models and the palette entries that a file names. The nearest definition wins.
class Catalog {
public:
    explicit Catalog(Source& source) : _source(source) {}

    /// A node as it reads at the top level of its file.
    Value Open(const Node& node);
    /// "NAME" from that file, its archive or the library, or "ARCHIVE:NAME"; null if there is none.
    const Node* FindModel(const std::string& name, const std::string& file);
    /// From that file's palette, or from a `*palette.model.yaml` of its archive or the library.
    std::optional<Value> FindConstant(std::string_view name, const std::string& file);

private:
    const std::vector<const Node*>& PalettesOf(const std::string& file);

    Source& _source;
    std::map<std::string, std::vector<const Node*>> _palettesByFile;
};

}  // namespace Bake

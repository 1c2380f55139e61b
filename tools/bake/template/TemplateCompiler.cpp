/*
 * Bakes each top-level key of a YAML file into a template entry, with an ObjectBuilder doing the
 * merging.
 */
#include "bake/template/TemplateCompiler.h"

#include <nlohmann/json.hpp>

#include "bake/template/ObjectBuilder.h"

namespace Bake {

Entries CompileTemplates(Source& source) {
    Entries entries;
    for (const Member& member : source.Yaml().Members()) {
        source.Attempt([&] {
            // Nothing lies above a root, so its parameters take their fallbacks.
            Layers nothingAbove;
            // "menus/Shop" gives "Shop". Without a slash, npos + 1 wraps to 0 and the whole key is
            // kept.
            const std::string rootName = member.key.substr(member.key.rfind('/') + 1);
            const ObjectBuilder root(rootName, {{Instantiate(member.value, nothingAbove)}}, source);
            entries.push_back({member.key + ".template", root.Build().dump(), member.value.Where()});
        });
    }
    return entries;
}

}  // namespace Bake

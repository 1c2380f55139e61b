/*
 * Resolves what an object includes into a stack of plain layers. The last layer is the topmost and
 * wins. Each round takes one include out of the stack, fills in the included definition's
 * parameters from the layers above and puts the result at the bottom, where its own include is
 * found in the next round.
 */
#include "bake/template/Layer.h"

#include <algorithm>
#include <optional>

#include <fmt/format.h>

#include "bake/Yaml.h"

namespace Bake {
namespace {

/// Takes the topmost `include` out of the layers, as a layer of its own. Layers that were written for another widget
/// are dropped, since their parameters mean nothing to this one.
std::optional<Layer> TakeInclude(Layers& layers) {
    std::optional<Layer> include;
    for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
        const auto name = layer->keys.Get<std::string>("include", "");
        if (!name.empty() && !include) include = Layer{layer->keys.At("include"), layer->includers};
        if (!name.empty() && name != include->keys.As<std::string>()) {
            // The base of a reverse iterator lies one past its element, so this drops the layer
            // itself and all beneath it.
            layers.erase(layers.begin(), layer.base());
            break;
        }
        layer->keys.Remove("include");
    }
    return include;
}

const Node& FindIncluded(const Node& include, Source& source) {
    const auto name = include.As<std::string>();
    // A widget of the library comes before a template of the same name.
    if (const Node* widget = source.Find(LIBRARY, WIDGET_SOURCE, name)) return *widget;
    if (const Node* sibling = source.Find(source.Archive(), TEMPLATE_SOURCE, name)) return *sibling;
    include.Fail(fmt::format("'{}' is neither a widget nor a template of '{}'", name, source.Archive()));
}

}  // namespace

Node Instantiate(const Node& definition, Layers& above) {
    Node parameters;
    if (const Node* declared = definition.Find("params")) {
        for (const auto& [name, fallback] : declared->Members()) {
            // A fallback may use the parameters declared before it.
            Node value = Substitute(fallback, parameters);
            for (Layer& layer : above) {
                // Layers run from bottom to top, so the topmost value stays. It is removed from
                // each, or it would later be taken for a key of the object.
                if (const Node* given = layer.keys.Find(name)) value = *given;
                layer.keys.Remove(name);
            }
            parameters.Set(name, std::move(value));
        }
    }
    Node keys = definition;
    keys.Remove("params");
    return Substitute(keys, parameters);
}

void ResolveIncludes(Layers& layers, Source& source) {
    while (auto include = TakeInclude(layers)) {
        auto& [name, includers] = *include;
        includers.push_back(name.As<std::string>());
        // The name was just added, so a second one means that it led to itself.
        if (std::ranges::count(includers, includers.back()) > 1) {
            name.Fail(fmt::format("the includes run in a circle: {}", fmt::join(includers, " > ")));
        }
        // This has to precede the insertion, since the parameters come from the layers above only.
        Node keys = Instantiate(FindIncluded(name, source), layers);
        layers.insert(layers.begin(), {std::move(keys), includers});
    }
}

}  // namespace Bake

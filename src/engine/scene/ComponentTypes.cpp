/*
 * Keeps two tables, filled at registration: factories by name, and methods by component type and
 * then name. Text arguments are parsed strictly, and a bad one throws.
 */
#include "engine/scene/ComponentTypes.h"

#include <map>
#include <typeindex>

#include <fmt/core.h>

#include "engine/core/ParseNumber.h"

namespace Engine::ComponentTypes {
namespace {

// The transparent comparison lets a string_view be looked up without making a string of it.
template <class Value>
using ByName = std::map<std::string, Value, std::less<>>;

ByName<Factory> s_factories;
std::map<std::type_index, ByName<Method>> s_methods;

template <class Number>
Number RequireNumber(std::string_view text) {
    const std::optional<Number> number = ParseNumber<Number>(text);
    if (!number) throw std::invalid_argument(fmt::format("'{}' is no number", text));
    return *number;
}

}  // namespace

void AddFactory(std::string_view name, Factory factory) {
    // Registering a name again replaces its factory.
    s_factories[std::string(name)] = factory;
}

void AddMethod(const std::type_info& type, std::string_view name, Method method) {
    s_methods[type][std::string(name)] = std::move(method);
}

std::unique_ptr<Component> Make(std::string_view name) {
    const auto found = s_factories.find(name);
    return found != s_factories.end() ? found->second() : nullptr;
}

const Method* FindMethod(const Component& component, std::string_view name) {
    // The type is the object's real one, not the reference's. Methods registered for a base class
    // are therefore not found on a subclass, which has to register them itself.
    const auto methods = s_methods.find(typeid(component));
    if (methods == s_methods.end()) return nullptr;
    const auto found = methods->second.find(name);
    // Points into the map, whose entries stay in place when others are added.
    return found != methods->second.end() ? &found->second : nullptr;
}

void ParseArgument(std::string_view text, bool& value) {
    // Only these two spellings count: "True" or "1" throws too.
    if (text != "true" && text != "false") throw std::invalid_argument(fmt::format("'{}' is not true or false", text));
    value = text == "true";
}

void ParseArgument(std::string_view text, int& value) {
    value = RequireNumber<int>(text);
}

void ParseArgument(std::string_view text, float& value) {
    value = RequireNumber<float>(text);
}

}  // namespace Engine::ComponentTypes

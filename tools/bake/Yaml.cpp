/*
 * Turns YAML text into Nodes and fills parameters into them. ParseYaml loads the text with
 * yaml-cpp and converts the tree recursively, settling scalar types, resolving merges and giving
 * each node a line number. Substitute then walks such a tree and builds a new one, in which
 * SubstituteText handles both texts and map keys. Faults leave as an Error with the place in the
 * file.
 */
#include "bake/Yaml.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include "engine/core/ParseNumber.h"

namespace Bake {
namespace {

/// An alias inside its own anchor would otherwise unfold for ever.
constexpr int MAX_DEPTH = 100;

template <typename T>
std::optional<T> ParseSigned(std::string_view text) {
    if (text.starts_with('+')) text.remove_prefix(1);
    return Engine::ParseNumber<T>(text);
}

Node::Value ScalarValue(const YAML::Node& yaml) {
    const std::string& text = yaml.Scalar();
    // yaml-cpp tags a plain scalar "?", and a quoted one differently, so "5" in quotes stays text.
    const bool plain = yaml.Tag() == "?";
    if (!plain) return text;
    if (text == "true" || text == "false") return text == "true";
    // Keeps words such as inf and nan from being read as numbers. What passes may still be no
    // number, such as 1-2, and then falls through to text.
    if (text.find_first_not_of("0123456789+-.eE") != std::string::npos) return text;
    // Whole numbers are tried first, so 5 becomes an int64_t and 5.0 a double.
    if (const auto whole = ParseSigned<int64_t>(text)) return *whole;
    if (const auto real = ParseSigned<double>(text)) return *real;
    return text;
}

/// Keys that the map writes itself win over merged ones, and an earlier merged map over a later one.
void MergeInto(Node& map, const Node& merged) {
    for (const Node& base : merged.IsList() ? merged.Items() : Node::List{merged}) {
        for (const auto& [key, value] : base.Members()) {
            if (map.Find(key) == nullptr) map.Set(key, value);
        }
    }
}

Node Convert(const YAML::Node& yaml, const Location& where, int depth);

Node ConvertMap(const YAML::Node& yaml, const Location& where, int depth) {
    Node map(Node::Map{}, where);
    std::vector<std::string> written;
    for (const auto& pair : yaml) {
        // yaml-cpp counts lines from 0, a Location from 1.
        const Location place{where.file, pair.first.Mark().line + 1};
        if (!pair.first.IsScalar()) throw Error(place, "a key must be a text; quote what holds braces");
        const std::string& key = pair.first.Scalar();
        // Checked against the written keys and not against the map, because a merge may have put
        // the same key there and overriding that is allowed.
        if (std::ranges::count(written, key) > 0) throw Error(place, fmt::format("duplicate key '{}'", key));
        written.push_back(key);

        // Runs even for a key that is dropped below, so faults inside an anchor holder are still
        // reported.
        Node value = Convert(pair.second, place, depth + 1);
        if (key == "<<") {
            MergeInto(map, value);
        } else if (depth > 0 || !key.starts_with('.')) {
            // Replaces a value that an earlier merge brought in. With MergeInto skipping keys that
            // exist, the written key wins on either side of the "<<".
            map.Set(key, std::move(value));
        }
    }
    return map;
}

Node Convert(const YAML::Node& yaml, const Location& where, int depth) {
    if (depth > MAX_DEPTH) throw Error(where, "nested too deeply");
    if (yaml.IsMap()) return ConvertMap(yaml, where, depth);
    if (yaml.IsScalar()) return {ScalarValue(yaml), where};
    // Neither map, scalar nor sequence is left only for null.
    if (!yaml.IsSequence()) return {{}, where};
    Node::List items;
    for (const auto& item : yaml) {
        items.push_back(Convert(item, {where.file, item.Mark().line + 1}, depth + 1));
    }
    return {std::move(items), where};
}

// The first character must be a letter, so a text such as "$5" is not taken for a parameter.
bool IsName(std::string_view text) {
    const auto fits = [](unsigned char letter) { return std::isalnum(letter) != 0 || letter == '_'; };
    return !text.empty() && std::isalpha(static_cast<unsigned char>(text[0])) != 0 && std::ranges::all_of(text, fits);
}

// Fails at the place that uses the parameter. One that is present but null counts as found.
const Node& Parameter(const Node& parameters, std::string_view name, const Node& user) {
    const Node* value = parameters.Find(name);
    if (value == nullptr) user.Fail(fmt::format("there is no parameter '{}'", name));
    return *value;
}

Node SubstituteText(const Node& node, const Node& parameters) {
    const auto text = node.As<std::string>();
    // A whole "$name" returns the parameter's node itself, so a number, list or map keeps its
    // type. "${name}" always goes through text: with n as 5, "$n" gives the number and "${n}" the
    // text "5".
    if (text.starts_with('$') && IsName(text.substr(1))) return Parameter(parameters, text.substr(1), node);

    std::string result;
    Location where = node.Where();
    for (size_t at = 0; at < text.size(); ++at) {
        if (text.compare(at, 2, "${") != 0) {
            result += text[at];
            // Skips the second dollar sign, so "$${n}" comes out as "${n}" and is not replaced.
            if (text.compare(at, 2, "$$") == 0) ++at;
            continue;
        }
        const size_t end = text.find('}', at);
        if (end == std::string::npos) node.Fail("'${' is never closed");
        // In "L${n}m" the opening is at 1 and the brace at 4, so the name is the one character
        // from 3.
        const Node& value = Parameter(parameters, text.substr(at + 2, end - at - 2), node);
        // One null parameter makes the whole text null, whatever stands around it.
        if (value.IsNull()) return value;
        result += value.As<std::string>();
        where = value.Where();
        // The loop's own step then moves past the brace.
        at = end;
    }
    return {result, where};
}

}  // namespace

Node ParseYaml(const std::string& text, const std::string& file) {
    try {
        return Convert(YAML::Load(text), {file, 1}, 0);
    } catch (const YAML::Exception& error) {
        // An Error from Convert is no YAML::Exception and passes through with its own place.
        throw Error({file, error.mark.line + 1}, error.msg);
    }
}

Node Substitute(const Node& node, const Node& parameters) {
    if (node.IsText()) return SubstituteText(node, parameters);
    if (node.IsList()) {
        Node::List items;
        for (const Node& item : node.Items()) {
            items.push_back(Substitute(item, parameters));
        }
        return {std::move(items), node.Where()};
    }
    // Null, booleans and numbers hold nothing to replace.
    if (!node.IsMap()) return node;
    Node::Map members;
    for (const auto& [key, value] : node.Members()) {
        // A key has no place of its own, so it borrows that of its value for messages.
        const Node name = SubstituteText({key, value.Where()}, parameters);
        members.push_back({name.As<std::string>(), Substitute(value, parameters)});
    }
    return {std::move(members), node.Where()};
}

}  // namespace Bake

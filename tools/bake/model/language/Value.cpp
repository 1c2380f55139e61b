/*
 * Works out nodes of the model language on demand. A value is a pointer to a node plus the names,
 * seed and lookup count it carries; stepping to a child or binding a name makes a changed copy and
 * leaves the original alone. Number, Color, Items and Find go through Resolved, which follows
 * picks and lone names until neither is left, while Text follows picks only. Nodes and catalog are
 * held by plain pointer, so both must outlive the values.
 */
#include "bake/model/language/Value.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "bake/model/language/Catalog.h"
#include "bake/model/language/Expression.h"

namespace Bake {
namespace {

// The count travels with a value through Lookup and Child, so that names defined by each other end
// in an error and not in endless recursion.
constexpr int MAX_LOOKUPS = 100;

uint64_t SaltOf(std::string_view key) {
    uint64_t salt = 0;
    for (const char letter : key) {
        // The order of letters counts and overflow wraps: "ab" gives 97 * 131 + 98 = 12805, "ba"
        // gives 12935.
        salt = salt * 131 + static_cast<unsigned char>(letter);
    }
    return salt;
}

/// What a name stands for inside a word: a number if it works out as one, else its own word.
std::string Spelled(const Value& value) {
    try {
        return fmt::format("{}", value.Number());
    } catch (const Error&) {
        return value.Text();
    }
}

}  // namespace

// One link in a chain of scopes, newest first. Links do not change once made, so copies of a value
// can share them.
struct Value::Binding {
    std::string name;
    Value value;
    std::shared_ptr<const Binding> outer;
};

Value Value::With(std::string name, Value value) const {
    Value bound = *this;
    bound._bindings = std::make_shared<Binding>(Binding{std::move(name), std::move(value), _bindings});
    return bound;
}

Value Value::With(std::string name, float number) const {
    // Static because a value keeps only a pointer to its node. Evaluate reads `_number` first, so
    // the 0 here does not show.
    static const Node COUNTER(0.0, {});
    Value counter(COUNTER, *_catalog);
    counter._number = number;
    return With(std::move(name), counter);
}

Value Value::WithSeed(uint64_t seed) const {
    Value seeded = *this;
    seeded._seed = seed;
    return seeded;
}

std::optional<Value> Value::Lookup(std::string_view name) const {
    if (_lookups > MAX_LOOKUPS) Fail(fmt::format("'{}' is defined by itself", name));
    const Binding* binding = _bindings.get();
    while (binding != nullptr && binding->name != name) {
        binding = binding->outer.get();
    }
    // The innermost binding hides outer ones of the same name, and any binding hides a constant of
    // the catalog.
    std::optional<Value> found = binding != nullptr ? binding->value : _catalog->FindConstant(name, Where().file);
    // The count continues from the asker and replaces the one stored with the binding; otherwise a
    // cycle would start afresh at each step.
    if (found) found->_lookups = _lookups + 1;
    return found;
}

Value Value::Resolved() const {
    std::optional<Value> next = Picked();
    if (_node->IsText()) {
        const auto text = _node->As<std::string>();
        // Both `wood` and `$wood` look up "wood".
        const std::string_view name = std::string_view(text).substr(text.starts_with('$') ? 1 : 0);
        if (!name.empty() && std::ranges::all_of(name, IsNameLetter)) next = Lookup(name);
    }
    // An unknown name leaves the value as it is, so it can still be read as a plain word.
    return next ? next->Resolved() : *this;
}

std::optional<Value> Value::Picked() const {
    // A `pick` beside other keys is a shape, which places what it picks.
    if (!_node->IsMap() || _node->Find("pick") == nullptr) return std::nullopt;
    const Node* index = _node->Find("index");
    if (_node->Members().size() > (index != nullptr ? 2 : 1)) return std::nullopt;
    // The salts 0 and 1 give the choices and the index separate seeds, so chance in one does not
    // repeat in the other.
    return Pick(Child(_node->At("pick"), 0), index != nullptr ? std::optional(Child(*index, 1)) : std::nullopt);
}

Quantity Value::Evaluate() const {
    const Value value = Resolved();
    const Node& node = *value._node;
    if (value._number) return {Vec3(*value._number)};
    if (node.IsNumber()) return {Vec3(node.As<float>())};
    if (node.IsBool()) return {Vec3(node.As<bool>() ? 1 : 0)};
    if (!node.IsText()) Fail("expected a number or a colour");
    // Passes the resolved value, which carries the names in force where the text was written, not
    // those of the asker.
    return EvaluateExpression(node.As<std::string>(), value);
}

float Value::Number() const {
    const Quantity quantity = Evaluate();
    if (quantity.isColor) Fail("expected a number, not a colour");
    return quantity.channels.x;
}

int Value::Count(int min, int max) const {
    const float count = std::round(Number());
    // Compared as floats, since casting one that does not fit an int is undefined. With a maximum
    // of 3, 3.4 rounds to 3 and passes, while 3.5 rounds to 4 and fails.
    if (count < static_cast<float>(min) || count > static_cast<float>(max)) {
        Fail(fmt::format("expected a number from {} to {}", min, max));
    }
    return static_cast<int>(count);
}

Vec3 Value::Color() const {
    const Quantity quantity = Evaluate();
    if (!quantity.isColor) Fail("expected a colour, not a number");
    return glm::clamp(quantity.channels, 0.0F, 1.0F);
}

Vec2 Value::Pair() const {
    if (!IsList()) return Vec2(Number());
    const std::vector<float> numbers = Numbers(2, 2);
    return {numbers[0], numbers[1]};
}

Vec3 Value::Triple() const {
    if (!IsList()) return Vec3(Number());
    const std::vector<float> numbers = Numbers(3, 3);
    return {numbers[0], numbers[1], numbers[2]};
}

std::vector<float> Value::Numbers(size_t minCount, size_t maxCount) const {
    std::vector<float> numbers;
    std::ranges::transform(Items(), std::back_inserter(numbers), &Value::Number);
    if (numbers.size() < minCount || numbers.size() > maxCount) {
        Fail(minCount == maxCount ? fmt::format("expected {} numbers", minCount)
                                  : fmt::format("expected {} to {} numbers", minCount, maxCount));
    }
    return numbers;
}

std::string Value::Text() const {
    // Uses Picked and not Resolved, so that a lone word stays that word even when a variable has
    // the same name.
    if (const auto picked = Picked()) return picked->Text();
    return Interpolate(_node->As<std::string>());
}

std::string Value::Interpolate(std::string_view text) const {
    const size_t dollar = text.find('$');
    if (dollar == std::string_view::npos) return std::string(text);
    std::string_view rest = text.substr(dollar + 1);
    const bool hasBraces = rest.starts_with('{');
    if (hasBraces) rest.remove_prefix(1);
    const std::string_view name(rest.begin(), std::ranges::find_if_not(rest, IsNameLetter));
    // For "leg_${i}_a" the name is "i" and "_a" remains, which the recursion below handles. Braces
    // are needed where a name letter follows the name directly.
    rest.remove_prefix(name.size() + (hasBraces && rest.size() > name.size() ? 1 : 0));
    const auto value = Lookup(name);
    if (!value) Fail(fmt::format("unknown name '{}'", name));
    return std::string(text.substr(0, dollar)) + Spelled(*value) + Interpolate(rest);
}

std::vector<std::string> Value::Words() const {
    if (!IsList()) return {Text()};
    std::vector<std::string> words;
    std::ranges::transform(Items(), std::back_inserter(words), &Value::Text);
    return words;
}

std::vector<Value> Value::Items() const {
    const Value list = Resolved();
    if (!list._node->IsList()) Fail("expected a list");
    std::vector<Value> items;
    for (const Node& item : list._node->Items()) {
        // Made from the resolved list, so items see the names of the place where the list stands.
        // The index as salt gives equal items different chance.
        items.push_back(list.Child(item, items.size()));
    }
    return items;
}

std::vector<std::string> Value::Keys() const {
    std::vector<std::string> keys;
    std::ranges::transform(Resolved()._node->Members(), std::back_inserter(keys), &Member::key);
    return keys;
}

std::optional<Value> Value::Find(std::string_view key) const {
    const Value map = Resolved();
    if (!map._node->IsMap()) Fail("expected a map");
    const Node* node = map._node->Find(key);
    if (node == nullptr) return std::nullopt;
    // Salted by key and not by position, so adding or moving other keys leaves the chance of this
    // one unchanged.
    Value child = map.Child(*node, SaltOf(key));
    // A name bound to null also counts as missing, which shows only once the text is resolved. The
    // child itself is returned unresolved.
    const bool isNull = (node->IsText() ? child.Resolved()._node : node)->IsNull();
    return isNull ? std::nullopt : std::optional(std::move(child));
}

Value Value::At(std::string_view key) const {
    std::optional<Value> value = Find(key);
    if (!value) Fail(fmt::format("'{}' is missing", key));
    return *value;
}

float Value::Get(std::string_view key, float fallback) const {
    const auto value = Find(key);
    return value ? value->Number() : fallback;
}

int Value::GetCount(std::string_view key, int fallback, int min, int max) const {
    const auto value = Find(key);
    return value ? value->Count(min, max) : fallback;
}

void Value::AllowOnly(std::string_view keys) const {
    for (const Member& member : Resolved()._node->Members()) {
        if (!IsAmong(member.key, keys)) {
            // Fails at the member's own value, so that the error points to the unknown key and not
            // to the whole map.
            member.value.Fail(fmt::format("unknown key '{}'; known here: {}", member.key, keys));
        }
    }
}

Value Value::Child(const Node& node, uint64_t salt) const {
    Value child = WithSeed(Dice::Mix(_seed, salt));
    child._node = &node;
    return child;
}

bool IsAmong(std::string_view word, std::string_view words) {
    for (size_t start = 0; start < words.size();) {
        // The last word has no space after it; the minimum turns `npos` into the end of the text.
        const size_t end = std::min(words.find(' ', start), words.size());
        if (words.substr(start, end - start) == word) return true;
        start = end + 1;
    }
    return false;
}

}  // namespace Bake

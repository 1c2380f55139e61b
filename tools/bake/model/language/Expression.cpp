/*
 * Evaluates an expression while reading it, without building a tree. Whole starts Binary, which
 * handles operators by precedence and gets its values from Operand; that in turn reads literals,
 * names, calls and brackets, going back to Binary for what they enclose. The methods share
 * `_rest`, the unread text, and shorten it as they go. Values are three channels with a colour
 * flag, a plain number filling all three.
 */
#include "bake/model/language/Expression.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

namespace Bake {
namespace {

using Arguments = std::span<const Vec3>;

// Fills all channels, so that a comparison can be used in arithmetic: (3 > 2) * 5 is 5.
Vec3 Truth(bool isTrue) {
    return Vec3(isTrue ? 1 : 0);
}

// A higher precedence binds tighter. All are above 0, so Binary(0) accepts any operator. Order and
// logic look at the first channel only, while == and != compare all three.
struct Operator {
    std::string_view symbol;
    int precedence;
    Vec3 (*apply)(Vec3, Vec3);
};

/// A symbol comes before any that it begins with.
constexpr Operator OPERATORS[] = {
    {"or ", 1, [](Vec3 a, Vec3 b) { return Truth(a.x != 0 || b.x != 0); }},
    {"and ", 2, [](Vec3 a, Vec3 b) { return Truth(a.x != 0 && b.x != 0); }},
    {"==", 3, [](Vec3 a, Vec3 b) { return Truth(a == b); }},
    {"!=", 3, [](Vec3 a, Vec3 b) { return Truth(a != b); }},
    {"<=", 3, [](Vec3 a, Vec3 b) { return Truth(a.x <= b.x); }},
    {">=", 3, [](Vec3 a, Vec3 b) { return Truth(a.x >= b.x); }},
    {"<", 3, [](Vec3 a, Vec3 b) { return Truth(a.x < b.x); }},
    {">", 3, [](Vec3 a, Vec3 b) { return Truth(a.x > b.x); }},
    {"+", 4, [](Vec3 a, Vec3 b) { return a + b; }},
    {"-", 4, [](Vec3 a, Vec3 b) { return a - b; }},
    {"*", 5, [](Vec3 a, Vec3 b) { return a * b; }},
    {"/", 5, [](Vec3 a, Vec3 b) { return a / b; }},
    {"%", 5, [](Vec3 a, Vec3 b) { return glm::mod(a, b); }},
};

// Call checks the arity before `apply`, which is why the functions index their arguments
// unchecked.
struct Function {
    std::string_view name;
    size_t arity;
    Vec3 (*apply)(Arguments, Dice&);
};

// Arguments are worked out before the function runs, so `if` evaluates both branches, and a `rand`
// in the unused one still uses up a draw. The random functions draw once for all three channels.
// Angles are in degrees.
constexpr Function FUNCTIONS[] = {
    {"sin", 1, [](Arguments x, Dice&) { return glm::sin(glm::radians(x[0])); }},
    {"cos", 1, [](Arguments x, Dice&) { return glm::cos(glm::radians(x[0])); }},
    {"sqrt", 1, [](Arguments x, Dice&) { return glm::sqrt(x[0]); }},
    {"abs", 1, [](Arguments x, Dice&) { return glm::abs(x[0]); }},
    {"floor", 1, [](Arguments x, Dice&) { return glm::floor(x[0]); }},
    {"not", 1, [](Arguments x, Dice&) { return Truth(x[0].x == 0); }},
    {"min", 2, [](Arguments x, Dice&) { return glm::min(x[0], x[1]); }},
    {"max", 2, [](Arguments x, Dice&) { return glm::max(x[0], x[1]); }},
    {"mix", 3, [](Arguments x, Dice&) { return glm::mix(x[0], x[1], x[2]); }},
    {"if", 3, [](Arguments x, Dice&) { return x[0].x != 0 ? x[1] : x[2]; }},
    {"rand", 2, [](Arguments x, Dice& dice) { return glm::mix(x[0], x[1], dice.Range(0, 1)); }},
    {"spread", 1, [](Arguments x, Dice& dice) { return x[0] * dice.Spread(1); }},
    {"chance", 1, [](Arguments x, Dice& dice) { return Truth(dice.Range(0, 1) < x[0].x); }},
};

class Parser {
public:
    Parser(std::string_view text, const Value& place) : _text(text), _rest(text), _place(place), _dice(place.Seed()) {}

    Quantity Whole() {
        const Quantity result = Binary(0);
        // Catches text such as "2 3", where no operator follows the first value. Trailing spaces
        // are gone by now, since Accept strips them even when it finds no symbol.
        if (!_rest.empty()) Fail(fmt::format("unexpected '{}'", _rest));
        // One infinite or undefined channel spoils the sum, so a single test covers all three.
        // Only the final result is tested; an infinity in an unused branch of `if` does no harm.
        if (!std::isfinite(result.channels.x + result.channels.y + result.channels.z)) Fail("no finite result");
        return result;
    }

private:
    [[noreturn]] void Fail(const std::string& fault) const { _place.Fail(fmt::format("{} in '{}'", fault, _text)); }

    // Leading spaces go even if the symbol does not match, and Operand relies on this when it
    // looks at the next letter. The minimum covers text that is nothing but spaces.
    bool Accept(std::string_view symbol) {
        _rest.remove_prefix(std::min(_rest.find_first_not_of(' '), _rest.size()));
        if (!_rest.starts_with(symbol)) return false;
        _rest.remove_prefix(symbol.size());
        return true;
    }

    void Close() {
        // In an unquoted YAML list the comma ends the item, so max(1, 2) arrives here as "max(1".
        if (!Accept(")")) Fail("')' is missing (quote an expression that holds commas)");
    }

    // Skips no spaces and may return an empty word.
    std::string_view Word() {
        const std::string_view word(_rest.begin(), std::ranges::find_if_not(_rest, IsNameLetter));
        _rest.remove_prefix(word.size());
        return word;
    }

    Quantity Binary(int outerPrecedence) {
        Quantity left = Operand();
        while (true) {
            const auto* next = std::ranges::find_if(OPERATORS, [&](const Operator& candidate) {
                // The precedence has to be tested first, because Accept consumes the symbol it
                // finds.
                return candidate.precedence > outerPrecedence && Accept(candidate.symbol);
            });
            if (next == std::end(OPERATORS)) return left;
            // The right side takes only tighter operators, so equal ones group from the left: 10 -
            // 4 - 3 is 6 - 3 = 3, and 2 + 3 * 4 is 2 + 12 = 14.
            const Quantity right = Binary(next->precedence);
            left = {next->apply(left.channels, right.channels), left.isColor || right.isColor};
        }
    }

    Quantity Operand() {
        // The sign belongs to the operand alone and binds tighter than any operator: -7 % 4 is
        // (-7) % 4, which glm::mod makes 1.
        if (Accept("-")) return {-Operand().channels};
        if (Accept("#")) return ColorLiteral();
        if (Accept("(")) {
            const Quantity inner = Binary(0);
            Close();
            return inner;
        }
        if (_rest.empty()) Fail("a value is missing");
        if (std::isdigit(static_cast<unsigned char>(_rest.front())) != 0 || _rest.front() == '.')
            return NumberLiteral();
        // The sign is optional: $size and size are the same name.
        Accept("$");
        const std::string_view name = Word();
        return Accept("(") ? Call(name) : Variable(name);
    }

    Quantity ColorLiteral() {
        const auto color = Engine::Color::Parse(fmt::format("#{}", Word()));
        if (!color) Fail("a bad colour");
        // Vec3 drops the fourth channel.
        return {Vec3(color->ToVec4()), true};
    }

    Quantity NumberLiteral() {
        float number = 0;
        const auto [end, error] = std::from_chars(_rest.data(), _rest.data() + _rest.size(), number);
        if (error != std::errc()) Fail("a bad number");
        _rest.remove_prefix(end - _rest.data());
        return {Vec3(number)};
    }

    Quantity Variable(std::string_view name) {
        std::optional<Value> value = _place.Lookup(name);
        if (!value) Fail(fmt::format("unknown name '{}'", name));
        // Parts are picked from the unevaluated value, so only the part that is reached gets
        // evaluated.
        while (Accept(".")) {
            value = Part(*value, Word());
        }
        return value->Evaluate();
    }

    Value Part(const Value& whole, std::string_view key) const {
        if (whole.IsMap()) return whole.At(key);
        const std::vector<Value> items = whole.Items();
        // A failed search gives the largest size_t, so the minimum is whichever search succeeded:
        // "y" and "1" both give 1. The length test below rejects "xy" and an empty key, which
        // would be found at 0.
        const size_t index = std::min(std::string_view("xyz").find(key), std::string_view("0123456789").find(key));
        if (key.size() != 1 || index >= items.size()) Fail(fmt::format("no part '{}'", key));
        return items[index];
    }

    Quantity Call(std::string_view name) {
        std::vector<Vec3> arguments;
        bool isColor = false;
        do {
            const Quantity argument = Binary(0);
            arguments.push_back(argument.channels);
            // One coloured argument makes the result a colour.
            isColor = isColor || argument.isColor;
        } while (Accept(","));
        Close();
        const auto* function = std::ranges::find(FUNCTIONS, name, &Function::name);
        if (function == std::end(FUNCTIONS)) Fail(fmt::format("unknown function '{}'", name));
        if (arguments.size() != function->arity) Fail(fmt::format("'{}' takes {} value(s)", name, function->arity));
        return {function->apply(arguments, _dice), isColor};
    }

    std::string_view _text;
    std::string_view _rest;
    const Value& _place;
    Dice _dice;
};

}  // namespace

Quantity EvaluateExpression(std::string_view text, const Value& place) {
    return Parser(text, place).Whole();
}

Value Pick(const Value& list, const std::optional<Value>& index) {
    const std::vector<Value> items = list.Items();
    if (items.empty()) list.Fail("there is nothing to pick");
    // The choice comes from the list's own seed, so the same seed picks the same item.
    if (!index) return items[Dice(list.Seed()).Bits() % items.size()];
    // With three items, -1 gives 2, and 2.6 rounds to 3 and wraps to 0. Rounding has to come
    // first, or 2.6 would give 2.
    return items[static_cast<size_t>(glm::mod(std::round(index->Number()), static_cast<float>(items.size())))];
}

bool IsNameLetter(char letter) {
    // The cast is needed because isalnum is undefined for negative values, which a plain char can
    // have.
    return std::isalnum(static_cast<unsigned char>(letter)) != 0 || letter == '_';
}

}  // namespace Bake

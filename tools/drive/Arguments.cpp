/*
 * Takes a command's arguments apart by narrowing a view, which has no blanks at either end after
 * each step, so an empty view means that nothing is left. The text given to the constructor is not
 * copied and must outlive the object.
 */
#include "drive/Arguments.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/core/ParseNumber.h"

namespace Drive {
namespace {

constexpr std::string_view BLANKS = " \t\r";

std::string_view Trimmed(std::string_view text) {
    // For blanks alone the search gives npos, which is cut to the length; on the empty rest, npos
    // + 1 wraps to 0.
    text.remove_prefix(std::min(text.find_first_not_of(BLANKS), text.size()));
    return text.substr(0, text.find_last_not_of(BLANKS) + 1);
}

std::string_view FirstWord(std::string_view text) {
    return text.substr(0, text.find_first_of(BLANKS));
}

}  // namespace

Arguments::Arguments(std::string_view text) : _text(Trimmed(text)) {}

std::string Arguments::Word() {
    if (IsEmpty()) throw std::invalid_argument("an argument is missing");
    const std::string_view word = FirstWord(_text);
    _text = Trimmed(_text.substr(word.size()));
    return std::string(word);
}

float Arguments::Number() {
    const std::string word = Word();
    const std::optional<float> number = Engine::ParseNumber<float>(word);
    if (!number) throw std::invalid_argument(word + " is no number");
    return *number;
}

// "Shop 5" gives 5 and leaves "Shop"; a lone "5" or a last word that is no number stays untouched.
std::optional<float> Arguments::TrailingNumber() {
    const size_t blank = _text.find_last_of(BLANKS);
    if (blank == std::string_view::npos) return std::nullopt;
    const std::optional<float> number = Engine::ParseNumber<float>(_text.substr(blank + 1));
    if (number) _text = Trimmed(_text.substr(0, blank));
    return number;
}

bool Arguments::StartsWithNumber() const {
    return Engine::ParseNumber<float>(FirstWord(_text)).has_value();
}

std::string Arguments::Rest() {
    if (IsEmpty()) throw std::invalid_argument("an argument is missing");
    return std::string(std::exchange(_text, {}));
}

}  // namespace Drive

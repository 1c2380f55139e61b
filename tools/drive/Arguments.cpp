#include "drive/Arguments.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace Drive {
namespace {

constexpr std::string_view BLANKS = " \t\r";

std::string_view Trimmed(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(BLANKS), text.size()));
    return text.substr(0, text.find_last_not_of(BLANKS) + 1);
}

std::optional<float> ToNumber(std::string_view word) {
    float number = 0;
    const auto [end, error] = std::from_chars(word.begin(), word.end(), number);
    return error == std::errc() && end == word.end() && std::isfinite(number) ? std::optional(number) : std::nullopt;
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
    const std::optional<float> number = ToNumber(word);
    if (!number) throw std::invalid_argument(word + " is no number");
    return *number;
}

std::optional<float> Arguments::TrailingNumber() {
    const size_t blank = _text.find_last_of(BLANKS);
    if (blank == std::string_view::npos) return std::nullopt;
    const std::optional<float> number = ToNumber(_text.substr(blank + 1));
    if (number) _text = Trimmed(_text.substr(0, blank));
    return number;
}

bool Arguments::StartsWithNumber() const {
    return ToNumber(FirstWord(_text)).has_value();
}

std::string Arguments::Rest() {
    if (IsEmpty()) throw std::invalid_argument("an argument is missing");
    return std::string(std::exchange(_text, {}));
}

}  // namespace Drive

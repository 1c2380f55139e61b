#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Drive {

/// What follows a command's name. Words are taken off its ends; a malformed one throws.
class Arguments {
public:
    explicit Arguments(std::string_view text);

    std::string Word();
    float Number();
    /// Takes the last word if it is a number and something stands before it.
    std::optional<float> TrailingNumber();
    bool StartsWithNumber() const;
    /// All that is left, blanks included, which must not be nothing.
    std::string Rest();
    bool IsEmpty() const { return _text.empty(); }

private:
    std::string_view _text;
};

}  // namespace Drive

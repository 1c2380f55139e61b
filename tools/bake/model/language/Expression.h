#pragma once

#include "bake/model/language/Value.h"

namespace Bake {

/// Works out arithmetic on numbers and colours, with the names and the chance of the value that holds the text.
Quantity EvaluateExpression(std::string_view text, const Value& place);

/// The item of a list at an index, which wraps round, or without one a random item.
Value Pick(const Value& list, const std::optional<Value>& index);

bool IsNameLetter(char letter);

}  // namespace Bake

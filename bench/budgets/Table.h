#pragma once

#include <optional>
#include <string_view>

/// Prints figures beside their budgets, a row at a time.
namespace Table {

void Heading(std::string_view title);
void Row(std::string_view what, double figure, std::string_view unit, std::optional<double> budget = {},
         std::string_view remark = {});
/// How many rows were over their budget, and how busy the machine is.
void Footing();

}  // namespace Table

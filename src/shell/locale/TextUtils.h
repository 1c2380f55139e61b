#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace TextUtils {

/// The key's text in the current language, with `{0}`, `{1}` and so on replaced by the arguments.
std::string GetLocalizedString(std::string_view key, const std::vector<std::string>& arguments = {});
/// The key's text in the default table. Despite the name, that is in the current language.
std::string GetEnglishValueOf(std::string_view key);

/// As 32 lower-case hexadecimal digits.
std::string Md5(std::string_view str);
/// Whether the whole text matches `^[a-zA-Z0-9_-]+@[a-zA-Z0-9_-]+(\.[a-zA-Z0-9_-]+)+$`.
bool VerifyEmailThroughRegular(std::string_view email);

}  // namespace TextUtils

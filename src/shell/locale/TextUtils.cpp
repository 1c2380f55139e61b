/*
 * Fetches localized texts and hashes through the engine, and checks e-mail addresses itself by
 * cutting them into words.
 */
#include "shell/locale/TextUtils.h"

#include <algorithm>
#include <ranges>

#include "engine/core/Hash.h"
#include "engine/locale/Localization.h"

namespace TextUtils {
namespace {

bool IsAddressWord(std::string_view word) {
    constexpr std::string_view ALLOWED = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-";
    // The search finds nothing wrong in an empty word, so without the first test "a@b..c" would
    // pass.
    return !word.empty() && word.find_first_not_of(ALLOWED) == std::string_view::npos;
}

}  // namespace

std::string GetLocalizedString(std::string_view key, const std::vector<std::string>& arguments) {
    return Engine::Localization::Get(key, arguments);
}

std::string GetEnglishValueOf(std::string_view key) {
    return GetLocalizedString(key);
}

std::string Md5(std::string_view str) {
    return Engine::Md5Hex(str);
}

// Matched by hand: std::regex recurses once a character, and a long pasted text would overflow the stack.
bool VerifyEmailThroughRegular(std::string_view email) {
    const size_t at = email.find('@');
    if (at == std::string_view::npos || !IsAddressWord(email.substr(0, at))) return false;
    // A second "@" ends up in the domain and fails there, as it is not an allowed character.
    const std::string_view domain = email.substr(at + 1);
    const auto isWord = [](const auto& label) { return IsAddressWord({label.begin(), label.end()}); };
    // A domain without a dot splits into one valid word, so "a@b" has to be refused by the search
    // for the dot.
    return domain.find('.') != std::string_view::npos && std::ranges::all_of(std::views::split(domain, '.'), isWord);
}

}  // namespace TextUtils

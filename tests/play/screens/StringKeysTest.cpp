#include <algorithm>
#include <regex>
#include <set>

#include <gmock/gmock.h>

#include "engine/storage/Files.h"
#include "play/screens/StringTable.h"
#include "support/EngineTest.h"

namespace {

using StringKeysTest = EngineTest;

/// What the pattern's group matches, in the files with that ending below a folder of the repository.
std::set<std::string> Harvest(const char* folder, std::string_view ending, const std::regex& pattern) {
    std::set<std::string> found;
    for (const auto& file :
         std::filesystem::recursive_directory_iterator(std::filesystem::path(KESTRANE_SOURCES) / folder)) {
        if (!file.path().string().ends_with(ending)) continue;
        const std::string text = Engine::Files::Read(file.path()).value();
        for (std::sregex_iterator match(text.begin(), text.end(), pattern), end; match != end; ++match) {
            found.insert((*match)[1]);
        }
    }
    return found;
}

// The baker checks the keys that templates name.
TEST_F(StringKeysTest, TheCodeNamesOnlyKeysThatExistAndEveryKeyIsNamed) {
    // The code completes these with a number or the name of a building.
    const std::set<std::string> stems{"Win-praise", "Fail-pity", "Feedback-option", "Build-"};
    const std::set<std::string> httpHeaders{"Content-Type", "Accept-Encording"};
    const auto table = StringTable("en");

    std::set<std::string> named = Harvest("src", ".cpp", std::regex(R"re("([A-Z]\w+-\w*)(\{\})?")re"));
    for (const std::string& key : named) {
        EXPECT_TRUE(table.contains(key) || stems.contains(key) || httpHeaders.contains(key))
            << key << " is not in the table";
    }

    for (const char* ending : {".template.yaml", ".widget.yaml"}) {
        named.merge(Harvest("content", ending, std::regex(R"(key: ([\w-]+))")));
    }
    for (const auto& entry : table) {
        const std::string& key = entry.first;
        const bool isCompleted = std::ranges::any_of(
            stems, [&](const std::string& stem) { return named.contains(stem) && key.starts_with(stem); });
        EXPECT_TRUE(named.contains(key) || isCompleted) << key << " is never used";
    }
}

}  // namespace

/*
 * Bakes small content folders written by a test and reads the resulting archives back. Write puts
 * sources under content, TryBake or BakeCleanly turns them into archives with a cache beside them,
 * and EntryNames, EntryOf and JsonOf look inside the result.
 */
#pragma once

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "bake/pipeline/Baker.h"
#include "bake/pipeline/Zip.h"
#include "support/TempFolder.h"

/// Bakes a content folder of the test's own.
class BakeFixture : public testing::Test {
protected:
    void Write(const std::string& path, std::string_view text) const { _folder.Write("content/" + path, text); }

    Bake::Report TryBake() const { return Bake::BakeContent({At("content"), At("archives"), At("cache")}); }

    Bake::Report BakeCleanly() const {
        Bake::Report report = TryBake();
        // Not fatal: the test goes on with the report, so later checks may fail as well.
        EXPECT_THAT(report.errors, testing::IsEmpty());
        return report;
    }

    std::vector<std::string> EntryNames(const std::string& archive) const {
        std::vector<std::string> names;
        for (const Bake::Entry& entry : Bake::ReadZip(At("archives") / archive)) {
            names.push_back(entry.name);
        }
        return names;
    }

    Bake::Entry EntryOf(const std::string& archive, const std::string& name) const {
        for (Bake::Entry& entry : Bake::ReadZip(At("archives") / archive)) {
            if (entry.name == name) return entry;
        }
        // A missing entry ends the test here instead of handing back an empty one.
        throw std::runtime_error("no entry " + name);
    }

    nlohmann::json JsonOf(const std::string& archive, const std::string& name) const {
        return nlohmann::json::parse(EntryOf(archive, name).bytes);
    }

    std::filesystem::path At(const std::string& path) const { return _folder.Path() / path; }

    /// Matches an error by its place and a part of its message.
    static auto ErrorAt(const std::string& place, const std::string& words) {
        return testing::AllOf(testing::StartsWith(place + ": "), testing::HasSubstr(words));
    }

    TempFolder _folder;
};

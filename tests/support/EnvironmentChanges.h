/*
 * Keeps a first-seen value for each variable that goes through Set, and writes those values back
 * in the destructor. A null optional stands for a variable that did not exist, which differs from
 * an empty one.
 */
#pragma once

#include <cstdlib>
#include <map>
#include <optional>
#include <string>

/// Environment variables that a test sets, each put back as it was, or unset again, when this goes.
class EnvironmentChanges {
public:
    EnvironmentChanges() = default;
    EnvironmentChanges(const EnvironmentChanges&) = delete;
    EnvironmentChanges& operator=(const EnvironmentChanges&) = delete;

    ~EnvironmentChanges() {
        for (const auto& [name, before] : _before) {
            if (before) {
                setenv(name.c_str(), before->c_str(), 1);
            } else {
                unsetenv(name.c_str());
            }
        }
    }

    void Set(const std::string& name, const std::string& value) {
        // Only the first Set of a name records it: after A=1, Set 2 and Set 3, the map still holds
        // 1.
        if (!_before.contains(name)) {
            const char* before = std::getenv(name.c_str());
            _before.emplace(name, before != nullptr ? std::optional<std::string>(before) : std::nullopt);
        }
        setenv(name.c_str(), value.c_str(), 1);
    }

private:
    std::map<std::string, std::optional<std::string>> _before;
};

#pragma once

#include <cstdlib>
#include <string>

/// The number in the environment variable SOAK_<name>, through which scripts/soak asks for the long forms.
inline int SoakSetting(const std::string& name, int shortForm) {
    const char* text = std::getenv(("SOAK_" + name).c_str());
    return text != nullptr ? std::stoi(text) : shortForm;
}

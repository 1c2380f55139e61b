#pragma once

#include <stop_token>
#include <string>

namespace WexSdk::Scripts::Data {

/// A scheduled reload of a unit: which attempt it is, and the means to cancel it.
class ReloadAdData {
public:
    ReloadAdData(int currentCount, std::stop_source source) : _currentCount(currentCount), _source(std::move(source)) {}

    int getCurrentCount() const { return _currentCount; }
    std::stop_source getCurrentSource() const { return _source; }
    std::string ToString() const { return "_currentCount:" + std::to_string(_currentCount); }

private:
    int _currentCount;
    std::stop_source _source;
};

}  // namespace WexSdk::Scripts::Data

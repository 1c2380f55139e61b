#pragma once

#include <memory>
#include <string>

namespace Engine {

class Archive;

/// What an asset is decoded from.
struct AssetSource {
    std::string name;  ///< The entry's name without its suffix.
    std::string bytes;
    std::shared_ptr<Archive> archive;  ///< Where the assets that it names are found.
};

/// The base of all that an archive hands out. Assets are shared, and live for as long as anything holds them.
///
/// An asset type has a `static constexpr std::string_view SUFFIX`, and a constructor from `const AssetSource&` that
/// throws on bad data.
class Asset {
public:
    explicit Asset(std::string name = {}) : _name(std::move(name)) {}
    Asset(const Asset&) = default;
    Asset& operator=(const Asset&) = default;
    virtual ~Asset() = default;

    const std::string& Name() const { return _name; }

private:
    std::string _name;
};

}  // namespace Engine

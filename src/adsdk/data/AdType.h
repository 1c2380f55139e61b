/*
 * Gives each ad format one constant object whose address is its identity. The nested classes each
 * own a private token and publish a pointer to it, and the private constructor keeps outside code
 * from making more. Pointers can therefore be compared directly and need no freeing.
 */
#pragma once

#include <string>
#include <string_view>

namespace WexSdk::Scripts::Data {

/// Names a format of ad, as `AdType::Banner::Default`. Only the four tokens below exist, and they are told apart by
/// their addresses.
class AdType {
public:
    class Banner;
    class Interstitial;
    class RewardedVideo;
    class MRec;

    // A copy would have another address and so match no token.
    AdType(const AdType&) = delete;
    AdType& operator=(const AdType&) = delete;

    /// As "Banner_Default".
    std::string ToString() const { return std::string(_kind).append("_").append(value); }

private:
    constexpr AdType(std::string_view kind, std::string_view name) : _kind(kind), value(name) {}

    // Views, not copies: the texts must outlive the token, as string literals do.
    std::string_view _kind;
    std::string_view value;
};

class AdType::Banner final : public AdType {
    using AdType::AdType;
    static const Banner TOKEN;

public:
    static constexpr const Banner* Default = &TOKEN;
};

class AdType::Interstitial final : public AdType {
    using AdType::AdType;
    static const Interstitial TOKEN;

public:
    static constexpr const Interstitial* Default = &TOKEN;
};

class AdType::RewardedVideo final : public AdType {
    using AdType::AdType;
    static const RewardedVideo TOKEN;

public:
    static constexpr const RewardedVideo* MainRewarded = &TOKEN;
};

class AdType::MRec final : public AdType {
    static const AdType TOKEN;

public:
    static constexpr const AdType* Default = &TOKEN;
};

}  // namespace WexSdk::Scripts::Data

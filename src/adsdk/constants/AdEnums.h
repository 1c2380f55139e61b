#pragma once

#include <string_view>

namespace WexSdk::Scripts::Constants {

enum class AdPosition {
    BottomCenter,
    Centered,
    TopCenter,
    BottomLeft,
    BottomRight,
    CenterLeft,
    CenterRight,
    TopLeft,
    TopRight
};

enum class Mediation { Max, Admob };

enum class LoadAdStatus {
    Idle,     ///< Nothing is loaded, or the last ad has closed.
    Loading,  ///< A load request is out.
    Success,  ///< Loaded.
    Showing,  ///< A show request is out.
    Shown,    ///< On the screen.
    Failed    ///< The last load failed, or a rewarded video could not be displayed.
};

enum class CountedEvent { Top10, Top20, Top30, Top40, Top50, Top60 };

/// Bit flags.
namespace WexKeywordType {
inline constexpr int None = 0;
inline constexpr int Channel = 1;
inline constexpr int Campaign = 2;
inline constexpr int UserGroup = 4;
inline constexpr int DeepUser = 8;
inline constexpr int All = Channel | Campaign | UserGroup | DeepUser;
}  // namespace WexKeywordType

/// The codes under which these values travel to and from the plugin.
namespace Extensions {

constexpr int ToInt(AdPosition position) {
    return position >= AdPosition::Centered && position <= AdPosition::TopRight ? static_cast<int>(position) : 0;
}

constexpr int ToInt(Mediation mediation) {
    return mediation == Mediation::Admob ? 1 : 0;
}

constexpr int ToInt(CountedEvent event) {
    return event >= CountedEvent::Top10 && event <= CountedEvent::Top60 ? static_cast<int>(event) + 1 : -1;
}

constexpr Mediation ToMediation(int code) {
    return code == 1 ? Mediation::Admob : Mediation::Max;
}

constexpr Mediation RemoteConfig2Mediation(int style) {
    return ToMediation(style);
}

constexpr std::string_view ToString(Mediation mediation) {
    return mediation == Mediation::Admob ? "Admob" : "Max";
}

}  // namespace Extensions
}  // namespace WexSdk::Scripts::Constants

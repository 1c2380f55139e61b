#pragma once

#include <mutex>
#include <optional>
#include <set>

#include "engine/scene/SceneObject.h"
#include "vendors/PluginHost.h"

/// Stands in for the ad mediation plugin, with ads for the game's own skins and city that need no network. Like the
/// real one it takes calls by name from any thread, and reports through JSON messages to "WexSdkCallbacks".
///
/// Its ads earn nothing, and it has none of the medium rectangles. An unknown method throws.
class HouseAdPlugin final : public PluginObject, public std::enable_shared_from_this<HouseAdPlugin> {
public:
    /// Without fill every load fails. The region, a two-letter code, decides whether consent is needed.
    HouseAdPlugin(bool hasFill, std::string_view region);

    PluginValue Call(std::string_view method, const PluginArguments& arguments) override;

private:
    enum class Format { Banner, MRec, Interstitial, Rv };
    enum class Verb { Load, IsReady, Show, Hide, Destroy };

    std::optional<PluginValue> CallOnSdk(std::string_view method, const PluginArguments& arguments);
    PluginValue CallOnUnit(Verb verb, Format format, const std::string& id);
    void Load(Format format, const std::string& id);
    void FinishLoad(Format format, const std::string& id);
    bool IsReady(Format format, const std::string& id) const;
    void ShowFullScreen(Format format, const std::string& id);
    void SetBannerShown(bool isShown);
    void ReportConsent() const;
    static void Report(Format format, std::string_view outcome, const std::string& id, std::string_view error = {});

    // On the main thread.
    void Present(Format format, const std::string& id);
    void OnClosed(Format format, const std::string& id);

    const bool _hasFill;
    const bool _needsConsent;

    mutable std::mutex _mutex;
    int _platform = 0;
    std::optional<bool> _hasConsent;
    std::set<std::string> _loadedUnits;
    bool _isScreenTaken = false;

    // Main thread only.
    Engine::Ref<Engine::SceneObject> _banner;
    int _fullScreenCount = 0;
};

#pragma once

#include <vector>

#include "engine/scene/Component.h"

class AccountManager;
class AdManager;
class AnalyticsManager;
class AudioManager;
class BuildManager;
class FirebaseManager;
class LocalizationManager;
class NetworkManager;
class PuzzleStore;
class SkinManager;
class UpdateManager;
class UserDataManager;
class VibrationManager;

/// The registry on the service object: it finds the managers beside it, starts them in order and watches until all have
/// started. The rest of the game reaches a manager only through here: `Managers::UserData()->Coins()`.
///
/// An accessor is empty until the service object exists.
class Managers : public Engine::Component {
public:
    static Engine::Ref<NetworkManager> Network() { return s_manager<NetworkManager>; }
    static Engine::Ref<AccountManager> Account() { return s_manager<AccountManager>; }
    static Engine::Ref<AnalyticsManager> Analytics() { return s_manager<AnalyticsManager>; }
    static Engine::Ref<UpdateManager> Updates() { return s_manager<UpdateManager>; }
    static Engine::Ref<FirebaseManager> Firebase() { return s_manager<FirebaseManager>; }
    static Engine::Ref<UserDataManager> UserData() { return s_manager<UserDataManager>; }
    static Engine::Ref<LocalizationManager> Localization() { return s_manager<LocalizationManager>; }
    static Engine::Ref<VibrationManager> Vibration() { return s_manager<VibrationManager>; }
    static Engine::Ref<::PuzzleStore> PuzzleStore() { return s_manager<::PuzzleStore>; }
    static Engine::Ref<AudioManager> Audio() { return s_manager<AudioManager>; }
    static Engine::Ref<AdManager> Ads() { return s_manager<AdManager>; }
    static Engine::Ref<SkinManager> Skin() { return s_manager<SkinManager>; }
    static Engine::Ref<BuildManager> Build() { return s_manager<BuildManager>; }

    /// Whether every manager has started, or five seconds have passed waiting for that.
    static bool IsReady() { return s_isReady; }
    /// True until the first level of this run has been set up.
    static inline bool IsFirstEnterGame = true;

    /// For `Upcalls::enlistManagers`: fills T's accessor from the service object and gives it the next turn to start.
    /// A manager that the object lacks is logged and left out.
    template <class T>
    void Enlist() {
        s_manager<T> = Get<T>();
        AddToStartSequence(s_manager<T>, typeid(T));
    }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void AddToStartSequence(Engine::Ref<Engine::Component> manager, const std::type_info& type);
    Engine::Sequence StartManagers();
    Engine::Sequence ForceReady();
    int CountStarted() const;

    template <class T>
    static inline Engine::Ref<T> s_manager;
    static inline bool s_isReady = false;

    std::vector<Engine::Ref<Engine::Component>> _startSequence;
};

#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "services/server/UpdateNotice.h"
#include "shell/IGameManager.h"

/// Asks the game server once a launch for a notice in the player's language, and shows it before the next level starts.
class UpdateManager : public Engine::Component, public IGameManager {
public:
    ManagerStatus status() const override { return _status; }
    /// Reports Started at once; the check goes on behind.
    void Startup() override;

    /// Shows the notice that is waiting, once, and runs the callback when that has closed. With none, runs it at once.
    void ShowDialogIfNeed(std::function<void()> completeCallback);

    /// The notice that the player does not want to see again.
    static int SkippedMssageId();
    static void SetSkippedMssageId(int id);

    std::function<void()> CompleteCallback;

private:
    Engine::Sequence CheckUpdate();
    void OnUpdateReply(bool ok, const std::string& reply);
    void ShowDialog(UpdateNotice notice);
    void Complete();

    ManagerStatus _status = ManagerStatus::Shutdown;
    std::optional<UpdateNotice> _pendingNotice;
};

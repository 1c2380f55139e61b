#pragma once

enum class ManagerStatus { Shutdown, Initializing, Started };

/// What every manager on the service object implements, beside being a component.
class IGameManager {
public:
    /// Shutdown until its start-up; the game is ready when every manager says Started.
    virtual ManagerStatus status() const = 0;
    /// May finish at once, or leave work running that reports Started later.
    virtual void Startup() = 0;

protected:
    ~IGameManager() = default;
};

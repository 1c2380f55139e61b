#pragma once

#include "engine/scene/Component.h"

/// The base of the components that count seconds down to zero and show what is left.
///
/// Settings: `FullTime`.
class Countdown : public Engine::Component {
public:
    /// Shows the time, and with `isStart` lets it run.
    void Init(float remainingTime, bool isStart);

    float FullTime = 0;

protected:
    float RemainingTime() const { return _remainingTime; }

private:
    void Configure(const Engine::Properties& settings) override;
    void OnUpdate() override;
    virtual void Show() const = 0;

    float _remainingTime = 0;
    bool _isStart = false;
};

/// Fills the image beside it as the time runs out.
class ProgressCountdown : public Countdown {
public:
    /// How much of FullTime has passed, from 0 to 1.
    float GetPercentage() const;

private:
    void Show() const override;
};

/// Writes the remaining time, as "01:15", into the text beside it.
class TextCountdown : public Countdown {
private:
    void Show() const override;
};

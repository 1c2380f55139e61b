/*
 * Keeps game time and real time as running sums that Advance moves on once a frame. The frame loop
 * then calls NextPhysicsStep until it returns false; each true return takes one fixed step out of
 * the unstepped time. Real time and the calendar offset are atomic for readers on other threads,
 * while the rest are plain variables.
 */
#include "engine/core/Clock.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <limits>

namespace Engine::Clock {
namespace {

constexpr int64_t MILLISECONDS_PER_SECOND = 1000;
// Stands for a calendar that was never set, so that UnixMilliseconds reads the system clock.
constexpr int64_t MACHINE_CALENDAR = std::numeric_limits<int64_t>::min();

double s_time = 0;
float s_delta = 0;
int64_t s_frameCount = 0;
int64_t s_stepCount = 0;
double s_unsteppedTime = 0;
bool s_inPhysicsStep = false;
std::atomic<double> s_realtime = 0;
std::atomic<int64_t> s_unixMillisecondsAtStart = MACHINE_CALENDAR;

int64_t RealMilliseconds() {
    return static_cast<int64_t>(Realtime() * MILLISECONDS_PER_SECOND);
}

}  // namespace

double Time() {
    return s_time;
}

float DeltaTime() {
    return s_inPhysicsStep ? FIXED_DELTA : s_delta;
}

double Realtime() {
    return s_realtime;
}

int64_t FrameCount() {
    return s_frameCount;
}

int64_t UnixMilliseconds() {
    using namespace std::chrono;
    const int64_t atStart = s_unixMillisecondsAtStart;
    if (atStart != MACHINE_CALENDAR) return atStart + RealMilliseconds();
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void SetUnixSeconds(int64_t seconds) {
    // Stores the calendar at real time zero: setting 1000 s after 5 s have run stores 995000 ms.
    s_unixMillisecondsAtStart = seconds * MILLISECONDS_PER_SECOND - RealMilliseconds();
}

bool InPhysicsStep() {
    return s_inPhysicsStep;
}

int64_t StepCount() {
    return s_stepCount;
}

float StepFraction() {
    // While steps are still owed the ratio can pass 1, hence the cap.
    return std::min(static_cast<float>(s_unsteppedTime / FIXED_DELTA), 1.0F);
}

void Advance(double realSeconds) {
    // A stall of 3 s adds 3 to real time but only 0.1 to game time.
    const double delta = std::min<double>(realSeconds, MAX_DELTA);
    s_realtime = s_realtime + realSeconds;
    s_delta = static_cast<float>(delta);
    s_time += delta;
    s_unsteppedTime += delta;
    ++s_frameCount;
}

bool NextPhysicsStep() {
    // The last, false call also clears the flag, which returns DeltaTime to the frame's own
    // length.
    s_inPhysicsStep = s_unsteppedTime >= FIXED_DELTA;
    if (s_inPhysicsStep) {
        s_unsteppedTime -= FIXED_DELTA;
        ++s_stepCount;
    }
    return s_inPhysicsStep;
}

}  // namespace Engine::Clock

/*
 * Moves the object along a track by adding speed times frame time to a position, in whichever
 * update callback the settings name. Every move goes through SetPosAndChartPos, which standardizes
 * the position, places the object and raises the events. One flag per event keeps it from being
 * raised again until Reset clears both. Reset returns to the position that OnCreate recorded.
 */
#include "framework/camera/FollowDollyChart.h"

#include "engine/assets/Properties.h"
#include "engine/core/Clock.h"
#include "engine/render/Renderer.h"

using namespace Engine;

void FollowDollyChart::Configure(const Properties& settings) {
    settings.Read("m_Path", m_Path);
    settings.ReadEnum("m_UpdateMethod", m_UpdateMethod, {"update", "physics", "late"});
    settings.ReadEnum("m_PositionUnits", m_PositionUnits, {"distance", "normalized"});
    settings.Read("m_Speed", m_Speed);
    settings.Read("m_Position", m_Position);
    settings.Bind("OnEvent_ReachEnd", OnEvent_ReachEnd);
    settings.Bind("OnEvent_ReachCustom", OnEvent_ReachCustom);
    settings.Read("CustomPercentToReach", CustomPercentToReach);
    settings.Read("IsDebugging", IsDebugging);
    settings.Read("IsAutoStartFollow", IsAutoStartFollow);
    settings.Read("OnlyRenderWhenStartFollow", OnlyRenderWhenStartFollow);
    settings.Read("IsAwakeSetPos0", IsAwakeSetPos0);
}

void FollowDollyChart::OnCreate() {
    if (IsAwakeSetPos0) SetPosAndChartPos(0);
    // Recorded after the optional jump, so Reset goes back to the start of the track if that was
    // asked for, and otherwise to the configured position.
    _orgPos = m_Position;
    ShowRenderer(!OnlyRenderWhenStartFollow);
}

void FollowDollyChart::OnStart() {
    if (IsAutoStartFollow) StartFollow();
}

void FollowDollyChart::StartFollow() {
    _startFollow = true;
    ShowRenderer(true);
}

void FollowDollyChart::ResetAndStartFollow() {
    Reset();
    StartFollow();
}

void FollowDollyChart::Reset() {
    // Both flags are cleared before the move, because the move itself can raise the events when
    // the start already lies at or past a threshold.
    _hasOnEvent_ReachEnd = false;
    _hasOnEvnet_ReachCustom = false;
    SetPosAndChartPos(_orgPos);
}

void FollowDollyChart::Advance(UpdateMethod moment) {
    if (_startFollow && moment == m_UpdateMethod) SetPosAndChartPos(m_Position + m_Speed * Clock::DeltaTime());
}

void FollowDollyChart::SetPosAndChartPos(float pos) {
    m_Position = pos;
    // Without a track the position still counts on, but the object stays put and no event is
    // raised.
    if (!m_Path) return;
    m_Position = m_Path->Standardize(pos, m_PositionUnits);
    Object().SetPosition(m_Path->PointAt(m_Position, m_PositionUnits));

    // Worked out for each event, since a listener of the first may have begun a new run.
    const auto hasReached = [this](float share) { return m_Position / m_Path->Length(m_PositionUnits) >= share; };
    // The flag is set before Emit, so a listener may call Reset without its cleared flag being set
    // again afterwards. On a track 20 long, a share of 0.5 is reached at position 10.
    if (hasReached(CustomPercentToReach) && !std::exchange(_hasOnEvnet_ReachCustom, true)) OnEvent_ReachCustom.Emit();
    if (hasReached(1) && !std::exchange(_hasOnEvent_ReachEnd, true)) OnEvent_ReachEnd.Emit();
}

void FollowDollyChart::ShowRenderer(bool isShown) {
    if (!_renderer) _renderer = Get<Renderer>();
    if (_renderer) _renderer->SetEnabled(isShown);
}

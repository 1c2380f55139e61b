#pragma once

/// Lets templates name the popups that open and end a level.
void RegisterPanelComponents();

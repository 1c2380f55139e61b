#pragma once

class Settings;

/// Tells the shell which managers there are, and ties its upcalls to the subsystems. Call it before the first scene.
void InstallManagerRoster(const Settings& settings);

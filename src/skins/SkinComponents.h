#pragma once

/// Lets templates name the components of the skins.
void RegisterSkinComponents();

#pragma once

/// Makes the city's components known to templates, with the camera rig and gestures that only its scene uses.
void RegisterCityComponents();

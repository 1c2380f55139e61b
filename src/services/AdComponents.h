#pragma once

/// Makes the components of ads, analytics and consent known to templates and messages.
void RegisterAdComponents();

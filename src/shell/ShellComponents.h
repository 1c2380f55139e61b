#pragma once

/// Makes the shell's components known to templates.
void RegisterShellComponents();

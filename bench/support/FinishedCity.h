#pragma once

/// Raises every building of every town to its highest level, without saving.
void BuildEverything();

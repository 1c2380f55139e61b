#pragma once

#include <string>
#include <vector>

#include "levels/package/Package.h"

namespace Levels {

struct AuditReport {
    /// A table of the levels' figures, stretch by stretch.
    std::string curve;
    /// Every promise that the package breaks; none for one that may be shipped.
    std::vector<std::string> faults;
};

/// Solves every level afresh from its record, and checks it and the curve against what docs/levels.md promises.
AuditReport Audit(const Package& package);

}  // namespace Levels

#pragma once

namespace Consent {

/// Tells the ad plugin whether ads may be personalised, and remembers that for later launches.
void Choose(bool isGiven);

}  // namespace Consent

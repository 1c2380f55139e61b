#pragma once

// The namespace Kestrane::Script::Utils::ExtentionHelper, which these headers fill between them.
#include "framework/extensions/IndestructibleRoot.h"
#include "framework/extensions/ObjectHelpers.h"
#include "framework/extensions/SafeLookups.h"
#include "framework/extensions/ValueHelpers.h"

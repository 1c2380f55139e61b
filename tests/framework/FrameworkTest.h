#pragma once

#include <gmock/gmock.h>

#include "framework/FrameworkComponents.h"
#include "support/EngineTest.h"

/// A running engine whose templates may name the framework's components.
class FrameworkTest : public EngineTest {
protected:
    FrameworkTest() { RegisterFrameworkComponents(); }
};

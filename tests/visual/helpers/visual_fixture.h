#pragma once
#include "tests/support/stepped_world_fixture.h"

namespace visualtest {

using VisualFixture = testsupport::SteppedWorldFixture;

}  // namespace visualtest

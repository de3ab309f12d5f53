#pragma once
#include "tests/support/stepped_world_fixture.h"

namespace eventstest {

using EventsFixture = testsupport::SteppedWorldFixture;

}  // namespace eventstest

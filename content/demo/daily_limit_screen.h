#pragma once
// "Gata pe azi!": the calm goodbye over any scene once the day's minutes are played; it says so aloud,
// and only the parent gate takes it away for the rest of the day.
namespace engine {
class World;
}

namespace demo {

// Shows the screen whenever the daily limit reports it was reached.
void watchDailyLimit(engine::World& world);
// Builds the screen over the active scene (once: a second call finds it open).
void showDailyLimitScreen(engine::World& world);

}  // namespace demo

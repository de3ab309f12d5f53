#pragma once
// The demo's arithmetic exercise scene and the driver a scripted child plays it with.
namespace engine {
class World;
}

namespace demo {

void buildExerciseScene(engine::World& world);
// One tap per call: the next digit of the right total, then "=".
void playExercise(engine::World& world);

}  // namespace demo

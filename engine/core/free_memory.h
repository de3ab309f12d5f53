#pragma once
// Keeps the heap from holding on to what the program let go. The C library keeps freed memory for
// reuse, and by default raises the sizes at which it maps big blocks on their own and gives the top
// of a heap back as big blocks come and go, so a few freed pictures or a video decoder's buffers
// would stay resident for good.
namespace engine {

// Big blocks (decoded pictures, textures, sound) get pages of their own, freed with them, and the
// top of each heap goes back past a fixed size. Once per process; harmless again.
void useFixedHeapThresholds();
// Gives the free pages inside the heaps back to the system (after a scene change).
void returnFreeMemory();

}  // namespace engine

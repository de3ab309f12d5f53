#pragma once
// Connects the video player to this build: decoding, sound, pictures, settings and storage.
namespace engine {
class World;
}

namespace app {

// `realPlayback`: decode files with FFmpeg and show them (window); otherwise a scripted player
// plays every file for a moment (headless). `debugRun`: the run leaves the stored video-failure
// memory as it found it.
void wireVideo(engine::World& world, bool realPlayback, bool debugRun);

}  // namespace app

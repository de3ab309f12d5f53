#pragma once
// What the player learns about a file once it is open.

namespace engine::ffmpeg {

struct MediaInfo {
    double duration = 0.0;  // seconds
    bool hasVideo = false;
    int width = 0;
    int height = 0;
    double frameDuration = 1.0 / 25.0;  // seconds per picture
    bool hasAudio = false;              // an audio stream is decoded for output
};

}  // namespace engine::ffmpeg

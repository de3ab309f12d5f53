// Brings sound files to one loudness, in place, so no generated clip is much louder than another.
// usage: normalize_loudness TARGET_DBFS FILE...
// Loudness is the RMS level of the 50 ms windows that are not silence (so pauses do not make a
// clip look quiet); the gain is limited so that no sample goes above -1 dBFS.
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr double kSilenceDb = -45;
constexpr double kPeakCeiling = 0.891;  // -1 dBFS

double toDb(double level) { return 20 * std::log10(std::max(level, 1e-9)); }

struct Sound {
    SF_INFO info{};
    std::vector<float> samples;  // interleaved
};

bool read(const std::string& path, Sound& sound) {
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &sound.info);
    if (!file) return false;
    sound.samples.resize(static_cast<std::size_t>(sound.info.frames) * static_cast<std::size_t>(sound.info.channels));
    const sf_count_t got = sf_readf_float(file, sound.samples.data(), sound.info.frames);
    sf_close(file);
    sound.samples.resize(static_cast<std::size_t>(got) * static_cast<std::size_t>(sound.info.channels));
    return true;
}

// RMS over the windows louder than silence; 0 for a silent sound.
double activeLevel(const Sound& sound) {
    const std::size_t window =
        static_cast<std::size_t>(sound.info.samplerate / 20) * static_cast<std::size_t>(sound.info.channels);
    double sum = 0;
    std::size_t count = 0;
    for (std::size_t start = 0; start < sound.samples.size(); start += window) {
        const std::size_t end = std::min(start + window, sound.samples.size());
        double windowSum = 0;
        for (std::size_t i = start; i < end; ++i) windowSum += double(sound.samples[i]) * sound.samples[i];
        if (toDb(std::sqrt(windowSum / double(end - start))) < kSilenceDb) continue;
        sum += windowSum;
        count += end - start;
    }
    return count ? std::sqrt(sum / double(count)) : 0;
}

bool write(const std::string& path, const Sound& sound) {
    SF_INFO info = sound.info;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    const std::string partial = path + ".part";
    SNDFILE* file = sf_open(partial.c_str(), SFM_WRITE, &info);
    if (!file) return false;
    const sf_count_t frames = static_cast<sf_count_t>(sound.samples.size() / static_cast<std::size_t>(info.channels));
    const bool ok = sf_writef_float(file, sound.samples.data(), frames) == frames;
    sf_close(file);
    std::error_code error;
    if (ok) std::filesystem::rename(partial, path, error);
    return ok && !error;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s TARGET_DBFS FILE...\n", argv[0]);
        return 2;
    }
    const double target = std::pow(10.0, std::atof(argv[1]) / 20);
    for (int i = 2; i < argc; ++i) {
        Sound sound;
        if (!read(argv[i], sound)) {
            std::fprintf(stderr, "normalize_loudness: cannot read %s: %s\n", argv[i], sf_strerror(nullptr));
            return 1;
        }
        const double level = activeLevel(sound);
        if (level <= 0) {
            std::fprintf(stderr, "normalize_loudness: %s is silent\n", argv[i]);
            return 1;
        }
        float peak = 0;
        for (float s : sound.samples) peak = std::max(peak, std::abs(s));
        const double gain = std::min(target / level, kPeakCeiling / double(peak));
        for (float& s : sound.samples) s = static_cast<float>(s * gain);
        if (!write(argv[i], sound)) {
            std::fprintf(stderr, "normalize_loudness: cannot write %s\n", argv[i]);
            return 1;
        }
    }
    return 0;
}

/*
 * Draws uniform values from a seeded engine, or replays queued answers before falling back to one.
 * One process-wide source, created on first use, serves Random.
 */
#include "engine/core/random.h"

#include <algorithm>

namespace engine {

int SeededRandomSource::range(int min, int max) {
    if (max <= min) return min;
    // The distribution includes both ends, so max - 1 keeps max out: range(0, 3) gives 0, 1 or 2.
    std::uniform_int_distribution<int> d(min, max - 1);
    return d(engine_);
}

float SeededRandomSource::value() {
    std::uniform_real_distribution<float> d(0.f, 1.f);
    return std::min(1.f, d(engine_));
}

int ScriptedRandomSource::range(int min, int max) {
    if (ints_.empty()) return fallback_.range(min, max);
    int v = ints_.front();
    ints_.pop_front();
    // The queued answer is used up even when the range is empty.
    if (max <= min) return min;
    return std::clamp(v, min, max - 1);
}

float ScriptedRandomSource::value() {
    if (floats_.empty()) return fallback_.value();
    float v = floats_.front();
    floats_.pop_front();
    return std::clamp(v, 0.f, 1.f);
}

namespace {
std::unique_ptr<RandomSource>& current() {
    static std::unique_ptr<RandomSource> s = std::make_unique<SeededRandomSource>(std::random_device{}());
    return s;
}
}  // namespace

RandomSource& Random::source() { return *current(); }

void Random::setSource(std::unique_ptr<RandomSource> source) {
    current() = source ? std::move(source) : std::make_unique<SeededRandomSource>(std::random_device{}());
}

}  // namespace engine

#pragma once
// The engine's uniform random source. The program never seeds it; tests and `--seed` do.
#include <cstdint>
#include <deque>
#include <memory>
#include <random>

namespace engine {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // Integer in [min, max); returns min when max <= min.
    virtual int range(int min, int max) = 0;
    // Float in [0, 1].
    virtual float value() = 0;
};

class SeededRandomSource final : public RandomSource {
public:
    explicit SeededRandomSource(std::uint64_t seed) : engine_(seed) {}
    int range(int min, int max) override;
    float value() override;

private:
    std::mt19937_64 engine_;
};

// Returns queued answers first (clamped into the asked range), then falls back to a seeded source.
class ScriptedRandomSource final : public RandomSource {
public:
    explicit ScriptedRandomSource(std::uint64_t fallbackSeed = 1) : fallback_(fallbackSeed) {}
    void pushInt(int v) { ints_.push_back(v); }
    void pushFloat(float v) { floats_.push_back(v); }
    int range(int min, int max) override;
    float value() override;

private:
    std::deque<int> ints_;
    std::deque<float> floats_;
    SeededRandomSource fallback_;
};

struct Random {
    static int range(int min, int max) { return source().range(min, max); }
    static float value() { return source().value(); }
    static RandomSource& source();
    // Replaces the process-wide source (tests, --seed). Passing null restores a randomly seeded one.
    static void setSource(std::unique_ptr<RandomSource> source);
    static void seed(std::uint64_t seed) { setSource(std::make_unique<SeededRandomSource>(seed)); }
};

}  // namespace engine

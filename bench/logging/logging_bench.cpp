// Lines per second through the facade into the general log file, against a plain loop that writes and
// flushes the same entries to a file of its own. FacadeVsPlain reports the ratio measured in one run.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/core/console_log.h"
#include "src/common/logging/call_stack.h"
#include "src/common/logging/vimo_logger.h"

namespace {

namespace fs = std::filesystem;
using VimoUtils::Common::Logging::VIMOLogger;

class BenchFolder {
public:
    // mkdtemp replaces the six X characters in place, so it needs the string's own writable
    // buffer.
    BenchFolder() {
        std::string pattern = (fs::temp_directory_path() / "vimo_logging_bench_XXXXXX").string();
        path_ = mkdtemp(pattern.data());
    }
    ~BenchFolder() {
        // The overload with an error code reports a failed removal without throwing, which a
        // destructor must not do.
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

BenchFolder& folder() {
    static BenchFolder instance;
    return instance;
}

engine::Event<>& quitting() {
    static engine::Event<> event;
    return event;
}

void StartFacade() {
    // The static's initialiser runs once, however often the benchmarks call this. Echo is switched
    // off first, so console output isn't part of the measured cost.
    static const bool started = [] {
        engine::ConsoleLog::setEcho(false);
        VIMOLogger::Init({folder().path(), &quitting()});
        return true;
    }();
    (void)started;
}

class PlainFile {
public:
    // Mode "w" empties the file, so each benchmark run starts with a fresh one.
    PlainFile() : file_(std::fopen((folder().path() / "plain.log").c_str(), "w")) {}
    ~PlainFile() { std::fclose(file_); }
    void WriteLine(const std::string& line) {
        std::fputs(line.c_str(), file_);
        std::fputc('\n', file_);
        // Flushing after every entry keeps buffered writes from making the plain side look
        // cheaper.
        std::fflush(file_);
    }

private:
    std::FILE* file_;
};

// The entry the facade writes for the same message: time, tagged text, a call stack of the same depth
// and the closing empty line.
std::string Line(long i) {
    // The stack text is captured once and reused, so the plain loop pays for writing it but not
    // for collecting it. WriteLine adds the final newline.
    static const std::string stack = VimoUtils::Common::Logging::CallStackText();
    return "[12-00-00][BENCH] message " + std::to_string(i) + "\n" + stack + "\n";
}

void PlainLoop(benchmark::State& state) {
    PlainFile plain;
    long i = 0;
    for (auto _ : state) plain.WriteLine(Line(i++));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(PlainLoop);

void Facade(benchmark::State& state) {
    StartFacade();
    long i = 0;
    for (auto _ : state) VIMOLogger::Log("message " + std::to_string(i++), "BENCH");
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(Facade);

void FacadeVsPlain(benchmark::State& state) {
    // Each iteration times one batch of 2000 lines per side, back to back, so both sides meet
    // similar machine conditions.
    constexpr long BATCH = 2000;
    StartFacade();
    PlainFile plain;
    using Clock = std::chrono::steady_clock;
    Clock::duration plainTime{}, facadeTime{};
    long i = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        // Both loops use the same message numbers, and i moves on only after both: the third
        // iteration covers 4000 to 5999.
        for (long n = 0; n < BATCH; ++n) plain.WriteLine(Line(i + n));
        const auto middle = Clock::now();
        for (long n = 0; n < BATCH; ++n) VIMOLogger::Log("message " + std::to_string(i + n), "BENCH");
        facadeTime += Clock::now() - middle;
        plainTime += middle - start;
        i += BATCH;
    }
    // Lines written by each side, not by both together. With 6000 lines, 0.03 s plain and 0.06 s
    // facade give 200,000 and 100,000 lines per second, a ratio of 0.5; higher is better for the
    // facade.
    const double lines = static_cast<double>(i);
    const double plainRate = lines / std::chrono::duration<double>(plainTime).count();
    const double facadeRate = lines / std::chrono::duration<double>(facadeTime).count();
    state.counters["plain_lines_per_s"] = plainRate;
    state.counters["facade_lines_per_s"] = facadeRate;
    state.counters["facade_to_plain"] = facadeRate / plainRate;
}
BENCHMARK(FacadeVsPlain)->Unit(benchmark::kMillisecond);

}  // namespace

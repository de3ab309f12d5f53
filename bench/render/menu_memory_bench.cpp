// Resident memory of the real program at its idle main menu: the vimo executable started as the
// user starts it (start-up videos, loading screen, menu), headless and in a window with the default
// CPU renderer (on SDL's offscreen video driver and the dummy sound driver, so no display is needed),
// read from /proc once the menu has been up for a few seconds. Goal: at most 40 MB with the CPU
// renderer (code pages of the libraries are most of it: `file_mb`). `gameSceneRss` starts the program
// straight into each game scene and reads it five seconds after the scene came up, at 1280x720
// (goal 70 MB) and in a 1920x1080 window (goal 90 MB), printed beside the goal as a ratio. `roadRss` plays the autoplay
// road in the window and reports the resident memory after every scene change (first, last and highest): a leak shows
// as growth from one visit to the next. `floorRatios` runs a bare SDL window (the floor: 1280x720, CPU renderer,
// waiting) in the same run as the program and prints both as ratios: time to the first frame shown and resident memory
// at rest.
#include <benchmark/benchmark.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "engine/platform/testing/temp_folder.h"

namespace {

struct Resident {
    double total = 0, anon = 0, file = 0;  // MB
};

Resident residentOf(pid_t pid) {
    Resident r;
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string key;
    double kb = 0;
    while (status >> key) {
        if (key == "VmRSS:" && status >> kb) r.total = kb / 1024;
        else if (key == "RssAnon:" && status >> kb)
            r.anon = kb / 1024;
        else if (key == "RssFile:" && status >> kb)
            r.file = kb / 1024;
    }
    return r;
}

// The program with its output (stdout and stderr) on a pipe, in fresh folders of its own.
class Program {
public:
    Program(std::vector<std::string> args, bool window, std::string path = VIMO_PROGRAM) {
        int fds[2];
        if (pipe(fds) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            dup2(fds[1], STDOUT_FILENO);
            dup2(fds[1], STDERR_FILENO);
            close(fds[0]);
            close(fds[1]);
            const std::string home = folders_.path().string();
            setenv("HOME", home.c_str(), 1);
            setenv("XDG_DATA_HOME", (home + "/data").c_str(), 1);
            setenv("SDL_AUDIODRIVER", "dummy", 1);
            if (window) setenv("SDL_VIDEODRIVER", "offscreen", 1);
            std::vector<char*> argv;
            args.insert(args.begin(), path);
            for (auto& a : args) argv.push_back(a.data());
            argv.push_back(nullptr);
            execv(path.c_str(), argv.data());
            _exit(127);
        }
        close(fds[1]);
        output_ = fdopen(fds[0], "r");
    }
    ~Program() {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        if (output_) std::fclose(output_);
    }
    pid_t pid() const { return pid_; }
    // The next line of output; false once the program has ended.
    bool nextLine(std::string& line) {
        char buffer[4096];
        if (!output_ || !std::fgets(buffer, sizeof buffer, output_)) return false;
        line = buffer;
        return true;
    }
    bool waitFor(const std::string& text) {
        std::string line;
        while (nextLine(line))
            if (line.find(text) != std::string::npos) return true;
        return false;
    }

private:
    engine::platform::testing::TempFolder folders_;
    pid_t pid_ = -1;
    std::FILE* output_ = nullptr;
};

constexpr const char* kMenuLoaded = "LOADED_SCENE = Interface";

void report(benchmark::State& state, const Resident& r) {
    state.counters["rss_mb"] = r.total;
    state.counters["anon_mb"] = r.anon;
    state.counters["file_mb"] = r.file;
}

// Started, through the start-up videos to the menu, then left alone for three seconds.
void idleMenuRss(benchmark::State& state) {
    const bool window = state.range(0) != 0;
    Resident r;
    for (auto _ : state) {
        std::vector<std::string> args{"disable_connectivity"};
        if (window) args.push_back("--windowed");
        else
            args.insert(args.end(), {"--headless", "--frames", "100000000"});
        Program program(args, window);
        if (program.pid() <= 0 || !program.waitFor(kMenuLoaded)) return state.SkipWithError("the menu never came");
        // The loading screen goes, then the screen settles and lets go of what it no longer shows.
        sleep(window ? 5 : 2);
        r = residentOf(program.pid());
    }
    report(state, r);
    state.SetLabel(window ? "window, CPU renderer" : "headless");
}

// The whole autoplay road in the window: resident memory after each scene change.
void roadRss(benchmark::State& state) {
    Resident first, last;
    double highest = 0;
    int changes = 0;
    for (auto _ : state) {
        Program program({"disable_connectivity", "--windowed", "--autoplay", "--seed", "7"}, true);
        std::string line;
        while (program.nextLine(line)) {
            if (line.find("LOADED_SCENE = ") == std::string::npos) continue;
            const Resident now = residentOf(program.pid());
            if (changes++ == 0) first = now;
            last = now;
            highest = std::max(highest, now.total);
        }
    }
    report(state, last);
    state.counters["first_rss_mb"] = first.total;
    state.counters["highest_rss_mb"] = highest;
    state.counters["scene_changes"] = changes;
}

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// One game scene in a window of the given size: resident memory five seconds after it came up.
void gameSceneRss(benchmark::State& state) {
    const std::string scene = "cap1game" + std::to_string(state.range(0));
    const bool fullHd = state.range(1) != 0;
    const double goal = fullHd ? 90 : 70;
    Resident r;
    for (auto _ : state) {
        Program program(
            {"disable_connectivity", "--windowed", "--resolution", fullHd ? "1920x1080" : "1280x720", "--scene", scene},
            true);
        // After the logo, the scene is loaded (and the crash-report line does not name it).
        if (program.pid() <= 0 || !program.waitFor("Loading " + scene + " {"))
            return state.SkipWithError("the game never came");
        sleep(5);
        r = residentOf(program.pid());
    }
    report(state, r);
    state.counters["goal_mb"] = goal;
    state.counters["of_goal"] = r.total / goal;
    state.SetLabel(scene + (fullHd ? " 1920x1080" : " 1280x720"));
}

// The bare window and the program side by side: first frame on screen (the program's first scene,
// the start-up video) and memory after five seconds at rest (the program at its menu).
void floorRatios(benchmark::State& state) {
    double floorShown = 0, programShown = 0;
    Resident floor, menu;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        {
            Program bare({}, true, BARE_WINDOW_PROGRAM);
            if (bare.pid() <= 0 || !bare.waitFor("shown")) return state.SkipWithError("the bare window never showed");
            floorShown = secondsSince(start);
            sleep(5);
            floor = residentOf(bare.pid());
        }
        start = std::chrono::steady_clock::now();
        Program program({"disable_connectivity", "--windowed"}, true);
        if (program.pid() <= 0 || !program.waitFor("LOADED_SCENE = "))
            return state.SkipWithError("the program showed nothing");
        programShown = secondsSince(start);
        if (!program.waitFor(kMenuLoaded)) return state.SkipWithError("the menu never came");
        sleep(5);
        menu = residentOf(program.pid());
    }
    state.counters["floor_rss_mb"] = floor.total;
    state.counters["menu_rss_mb"] = menu.total;
    state.counters["rss_ratio"] = floor.total > 0 ? menu.total / floor.total : 0;
    state.counters["floor_shown_s"] = floorShown;
    state.counters["first_shown_s"] = programShown;
    state.counters["shown_ratio"] = floorShown > 0 ? programShown / floorShown : 0;
    state.SetLabel("program / bare SDL window, CPU renderer");
}

}  // namespace

BENCHMARK(floorRatios)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(idleMenuRss)->ArgName("window")->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(gameSceneRss)
    ->ArgNames({"game", "full_hd"})
    ->ArgsProduct({benchmark::CreateDenseRange(1, 14, 1), {0, 1}})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK(roadRss)->Iterations(1)->Unit(benchmark::kSecond);

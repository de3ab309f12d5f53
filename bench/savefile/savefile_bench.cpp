// Cost of one durable flush of a settings-sized save file, beside a bare write + fsync + rename + folder
// fsync of the same stored bytes (the steps an atomic replace needs to survive a power cut). Run with
// --benchmark_repetitions to get medians.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/console_log.h"
#include "engine/platform/preferences_store.h"
#include "engine/platform/testing/temp_folder.h"
#include "src/data/android_save_file_io.h"
#include "src/data/crypto.h"
#include "src/data/save_file.h"
#include "src/data/save_file_text.h"
#include "src/data/storage_environment.h"

namespace {

namespace fs = std::filesystem;
using VimoUtils::Data::SaveFile;

// The same key goes into the storage environment, the hand-built file layer and the bare
// encryption. If they differed, the bare writes would no longer store the bytes that a flush
// writes.
constexpr const char* kKey = "b3nchK3y";

// The sixteen settings a new settings file holds.
void fillSettings(SaveFile& file) {
    // Strings, floats, ints and bools are mixed, and each benchmark here stores this set, so
    // changing a value shifts the byte count on both sides of the comparison.
    file["RESOLUTION"] = "2340x1080";
    file["BACKGROUND_VOLUME"] = 0.126f;
    file["SFX_VOLUME"] = 0.7f;
    file["VOICE_VOLUME"] = 1.0f;
    file["MOVIE_VOLUME"] = 1.0f;
    file["QUALITY"] = 3;
    file["PLAYED_INTRO"] = false;
    file["GGS_ASK_STATE"] = true;
    file["GGS_AUTO_LOGIN"] = true;
    file["VERSION"] = 11;
    file["PROMPT_FOR_UPDATE"] = true;
    file["ACCEPTED_PRIVACY_POLICY"] = false;
    file["OFFLINE_VIDEO"] = false;
    file["MOBILE_VIDEO_LOAD_MODE"] = 0;
    file["ANDROID_VIDEO_API"] = 0;
    file["WINDOWS_VIDEO_API"] = "FORCE_MF_HW";
}

// Installs a storage environment over a fresh folder for the length of a scope. Declare it before
// the SaveFile, so that the file is destroyed first, while the environment is still there. The
// folder member must stay above the preferences, whose initialiser reads its path.
struct Storage {
    engine::platform::testing::TempFolder folder;
    std::unique_ptr<engine::platform::PreferencesStore> preferences =
        std::make_unique<engine::platform::PreferencesStore>(engine::platform::PreferencesStore::fileIn(folder.path()));
    Storage() {
        engine::ConsoleLog::setEcho(false);
        // The environment gets a raw pointer to the preferences; the unique_ptr here stays the
        // owner.
        VimoUtils::Data::installStorageEnvironment({folder.path(), folder.path(), {}, preferences.get(), kKey});
    }
    // A destructor's body runs before its members go, so the environment is reset while the store
    // it points to still exists.
    ~Storage() { VimoUtils::Data::resetStorageEnvironmentForTests(); }
};

void BM_FlushBothBackEnds(benchmark::State& state) {
    Storage storage;
    SaveFile file("saves", "Settings", true, false, nullptr, false);
    // Filling happens outside the timed loop, so the figure covers Flush alone.
    fillSettings(file);
    for (auto _ : state) file.Flush();
}

void BM_FlushFileBackEndOnly(benchmark::State& state) {
    Storage storage;
    SaveFile::Layers layers;
    // Handing the file one explicit layer leaves the preferences copy out; the gap to the
    // benchmark above is the price of that second copy.
    layers.push_back(std::make_unique<VimoUtils::Data::IO::AndroidSaveFileIO>(storage.folder.path(), kKey));
    SaveFile file(std::move(layers), "saves", "Settings", true, false, nullptr, false);
    fillSettings(file);
    for (auto _ : state) file.Flush();
}

// What the stored copy of the settings file is: the same bytes the flush writes.
std::string storedSettingsCopy() {
    Storage storage;
    SaveFile file("saves", "Settings", true, false, nullptr, false);
    fillSettings(file);
    // The string is returned by value, so it outlives the temporary folder and environment it was
    // made in.
    return VimoUtils::Data::Crypto(kKey).Encrypt(VimoUtils::Data::toSaveFileText(file.CurSaveFile));
}

// The order matters: the data is synced before the rename, so the final name cannot point to
// half-written content after a power cut, and the folder is synced last, to make the rename itself
// durable.
void bareDurableWrite(const fs::path& target, const std::string& bytes) {
    // The temporary sits beside the target because rename cannot cross file systems.
    const std::string temporary = target.string() + ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    // A short write counts as failure too. Aborting keeps a failed write from passing as a fast
    // one.
    if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) || ::fsync(fd) != 0)
        std::abort();
    ::close(fd);
    if (std::rename(temporary.c_str(), target.c_str()) != 0) std::abort();
    // Read-only is enough here: the descriptor serves only for the fsync.
    const int folder = ::open(target.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0 || ::fsync(folder) != 0) std::abort();
    ::close(folder);
}

void BM_BareWriteFsyncRenameFsyncFolder(benchmark::State& state) {
    engine::platform::testing::TempFolder folder;
    const std::string bytes = storedSettingsCopy();
    for (auto _ : state) bareDurableWrite(folder / "Settings.sav", bytes);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}

// A flush stores two copies; this is the bare cost of two.
void BM_BareWriteFsyncRenameFsyncFolderTwoCopies(benchmark::State& state) {
    engine::platform::testing::TempFolder folder;
    const std::string bytes = storedSettingsCopy();
    for (auto _ : state) {
        // Two names, so each write replaces its own file: one iteration costs two renames and four
        // fsyncs.
        bareDurableWrite(folder / "Settings.sav", bytes);
        bareDurableWrite(folder / "preferences", bytes);
    }
}

}  // namespace

BENCHMARK(BM_FlushBothBackEnds)->Unit(benchmark::kMillisecond)->Repetitions(15)->ReportAggregatesOnly(true);
BENCHMARK(BM_FlushFileBackEndOnly)->Unit(benchmark::kMillisecond)->Repetitions(15)->ReportAggregatesOnly(true);
BENCHMARK(BM_BareWriteFsyncRenameFsyncFolder)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_BareWriteFsyncRenameFsyncFolderTwoCopies)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);
BENCHMARK_MAIN();

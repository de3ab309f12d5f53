/*
 * Loads the decoder module with dlopen when it is first needed and shares it among the open
 * decoders. open() gets the library from load() and stores the shared pointer in the decoder's
 * Closer; when the last of these goes, the destructor unloads the module. One mutex guards the
 * shared state.
 */
#include "engine/backend/ffmpeg/decoder_library.h"

#include <dlfcn.h>

#include <mutex>
#include <system_error>

#include "engine/platform/folders.h"

#ifndef VIMO_DECODER_MODULE_FROM_BIN
#define VIMO_DECODER_MODULE_FROM_BIN ""
#endif
#ifndef VIMO_DECODER_MODULE_BUILD_FILE
#define VIMO_DECODER_MODULE_BUILD_FILE ""
#endif

namespace engine::ffmpeg {

namespace {

struct Shared {
    std::mutex mutex;
    // Weak, so this record alone does not keep the module in memory.
    std::weak_ptr<DecoderLibrary> loaded;
    std::filesystem::path moduleFile;  // empty: the default
};

Shared& shared() {
    static Shared* state = new Shared;  // never destroyed: decoders may close during exit
    return *state;
}

std::string dlError() {
    const char* text = dlerror();
    // dlerror() returns null when no error is pending, and a string must not be built from null.
    return text ? text : "unknown error";
}

// Libraries FFmpeg pulls in that allocate when loaded and never free (pixman's tables, OpenMP's
// and libgcrypt's set-up): unloaded and loaded again for every video, each would leak a little
// more. Once they came they stay.
void keepLeakyLibraries() {
    for (const char* name : {"libpixman-1.so.0", "libgomp.so.1", "libgcrypt.so.20"})
        if (void* library = dlopen(name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE)) dlclose(library);
}

}  // namespace

std::filesystem::path DecoderLibrary::moduleFile() {
    {
        std::lock_guard lock(shared().mutex);
        if (!shared().moduleFile.empty()) return shared().moduleFile;
    }
    // Where the program sits does not change while it runs: looked up once.
    static const std::filesystem::path byDefault = [] {
        const auto installed = (platform::executableFolder() / VIMO_DECODER_MODULE_FROM_BIN).lexically_normal();
        // With an error code, a failed lookup counts as not installed instead of throwing.
        std::error_code ec;
        return std::filesystem::is_regular_file(installed, ec) ? installed
                                                               : std::filesystem::path(VIMO_DECODER_MODULE_BUILD_FILE);
    }();
    return byDefault;
}

void DecoderLibrary::setModuleFile(std::filesystem::path file) {
    std::lock_guard lock(shared().mutex);
    shared().moduleFile = std::move(file);
}

bool DecoderLibrary::isLoaded() {
    std::lock_guard lock(shared().mutex);
    return !shared().loaded.expired();
}

std::shared_ptr<DecoderLibrary> DecoderLibrary::load(std::string& error) {
    // Asked for before locking: moduleFile() takes the same mutex, which is not recursive, so the
    // other order would deadlock.
    const auto file = moduleFile();
    std::lock_guard lock(shared().mutex);
    // A module still in use is returned even if setModuleFile() has named another file since; the
    // new path counts once the old module is gone.
    if (auto library = shared().loaded.lock()) return library;
    // RTLD_NOW makes an unresolved function fail here, where it can be reported, rather than in
    // the middle of decoding.
    void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        error = "cannot load the video decoder " + file.string() + ": " + dlError();
        return nullptr;
    }
    auto open = reinterpret_cast<OpenDecoderFunction>(dlsym(handle, kOpenDecoderSymbol));
    if (!open) {
        error = "not a video decoder module: " + file.string();
        dlclose(handle);
        return nullptr;
    }
    // Has to follow the dlopen above, which is what brings these libraries in.
    keepLeakyLibraries();
    std::shared_ptr<DecoderLibrary> library(new DecoderLibrary(handle, open));
    shared().loaded = library;
    return library;
}

DecoderLibrary::~DecoderLibrary() { dlclose(handle_); }

DecoderLibrary::Decoder DecoderLibrary::open(const std::filesystem::path& file, const MediaDecoder::Options& options,
                                             std::string& error) {
    auto library = load(error);
    if (!library) return Decoder(nullptr, Closer{});
    MediaDecoder* decoder = library->open_(file.c_str(), &options);
    if (!decoder) {
        error = "the video decoder could not start for " + file.string();
        return Decoder(nullptr, Closer{});
    }
    // The library travels with the decoder because the decoder's code, its destructor included,
    // lies in the module and must stay mapped until the delete is over.
    return Decoder(decoder, Closer{std::move(library)});
}

}  // namespace engine::ffmpeg

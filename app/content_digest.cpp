/*
 * Turns one file, or a whole folder tree, into a lower-case hex SHA-256 string through OpenSSL's
 * EVP interface. Both public functions feed a local Sha256 with names or file blocks and finish
 * with hex(), which finalises the context, so one object gives one digest and takes no more data
 * afterwards.
 */
#include "app/content_digest.h"

#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "engine/platform/regular_file.h"

namespace app {

namespace {
class Sha256 {
public:
    Sha256() : context_(EVP_MD_CTX_new(), EVP_MD_CTX_free) { EVP_DigestInit_ex(context_.get(), EVP_sha256(), nullptr); }
    void add(const void* data, std::size_t size) { EVP_DigestUpdate(context_.get(), data, size); }
    void add(const std::string& text) { add(text.data(), text.size() + 1); }  // the NUL keeps names apart
    bool addFile(const std::filesystem::path& file) {
        std::string whyNot;
        auto in = engine::platform::RegularFile::open(file, engine::platform::kMaxVideoFileBytes, whyNot);
        if (!in) return false;
        std::array<char, 1 << 16> buffer;
        // A read of 0 bytes is the end of the file and a negative one a failure, so the sign is
        // checked before n becomes a size.
        for (std::ptrdiff_t n; (n = in->read(buffer.data(), buffer.size())) != 0;) {
            if (n < 0) return false;
            add(buffer.data(), static_cast<std::size_t>(n));
        }
        return true;
    }
    std::string hex() {
        std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
        unsigned int size = 0;
        EVP_DigestFinal_ex(context_.get(), digest.data(), &size);
        static constexpr char kDigits[] = "0123456789abcdef";
        std::string out;
        for (unsigned int i = 0; i < size; ++i) {
            // High half first: the byte 0xa3 becomes "a3".
            out += kDigits[digest[i] >> 4];
            out += kDigits[digest[i] & 15];
        }
        return out;
    }

private:
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context_;
};
}  // namespace

std::string fileDigest(const std::filesystem::path& file) {
    Sha256 sha;
    return sha.addFile(file) ? sha.hex() : std::string();
}

std::string folderDigest(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    // Paths are kept relative to the folder, so the same tree digests alike wherever it lies.
    std::vector<fs::path> files;
    std::error_code error;
    for (fs::recursive_directory_iterator it(folder, fs::directory_options::follow_directory_symlink, error), end;
         !error && it != end; it.increment(error))
        if (it->is_regular_file(error)) files.push_back(it->path().lexically_relative(folder));
    // Directory iteration has no promised order; without the sort, equal folders could give
    // different digests.
    std::sort(files.begin(), files.end());
    Sha256 sha;
    for (const auto& file : files) {
        sha.add(file.generic_string());
        sha.addFile(folder / file);
    }
    return sha.hex();
}

}  // namespace app

/*
 * Checks the cipher that protects stored settings against the openssl command line, then its
 * refusals and the decoding of stored copies. The outside reference matters because a round trip
 * alone would also pass if encryption and decryption shared the same mistake. The later tests
 * build their input with Encrypt and so rely on that first comparison.
 */
#include "src/data/crypto.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "src/common/exceptions.h"
#include "src/data/stored_copy.h"
#include "tests/common/expect_message.h"

namespace {

using VimoUtils::Data::Crypto;

constexpr const char* kKey = "Vimo1234";
// The bytes of kKey written as hex, the form openssl expects for -K and -iv. Change both together.
constexpr const char* kKeyHex = "56696d6f31323334";

// What the openssl command line makes of the text with the same key and IV.
std::string opensslDesCbc(const std::string& plain) {
    // The text length is part of the name, so the two texts compared below get separate files.
    const auto input = std::filesystem::temp_directory_path() /
                       ("vimo_des_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                        std::to_string(plain.size()));
    // The temporary stream closes at the end of this statement, so the text is on disk before
    // openssl opens it.
    std::ofstream(input, std::ios::binary) << plain;
    // DES lives in OpenSSL's legacy provider, and naming one provider stops the default from
    // loading by itself, so both are named. -A keeps the base64 on one line.
    const std::string command = std::string("openssl enc -des-cbc -provider legacy -provider default -K ") + kKeyHex +
                                " -iv " + kKeyHex + " -base64 -A -in " + input.string() + " 2>/dev/null";
    std::string output;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        std::array<char, 256> buffer{};
        for (std::size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;)
            output.append(buffer.data(), n);
        // A failed command must not pass for a reference; the caller reads an empty result as
        // openssl being unavailable.
        if (pclose(pipe) != 0) output.clear();
    }
    std::filesystem::remove(input);
    return output;
}

TEST(Crypto, MatchesOpensslDesCbcWithKeyAsIv) {
    const Crypto crypto(kKey);
    // Several blocks with UTF-8 letters, and an exact block that gets a whole padding block.
    for (const std::string& plain :
         {std::string(R"({"RESOLUTION":"2340x1080", "LIMBA":"română ș ț"})"), std::string("12345678")}) {
        // "12345678" fills one 8-byte block, so padding adds another: 16 bytes, or 24 base64
        // characters.
        const std::string expected = opensslDesCbc(plain);
        if (expected.empty()) {
            // The suite's own run sets the variable: there the reference must be present, not skipped.
            if (std::getenv("VIMO_REQUIRE_DES_REFERENCE"))
                FAIL() << "openssl command line with the legacy provider is not available";
            GTEST_SKIP() << "openssl command line with the legacy provider is not available";
        }
        EXPECT_EQ(crypto.Encrypt(plain), expected);
        EXPECT_EQ(crypto.Decrypt(expected), plain);
    }
}

TEST(Crypto, RefusesEmptyTextAndBadKeys) {
    const Crypto crypto(kKey);
    expectThrowsWithMessage<VimoUtils::ArgumentNullException>(
        [&] { crypto.Encrypt(""); }, "The string which needs to be encrypted can not be null.");
    expectThrowsWithMessage<VimoUtils::ArgumentNullException>(
        [&] { crypto.Decrypt(""); }, "The string which needs to be decrypted can not be null.");
    // Too short, too long, and finally eight bytes of which the last is outside ASCII: the right
    // length alone is not enough.
    for (const char* key : {"", "Vimo123", "Vimo12345", "Vimo123\xC8"})
        EXPECT_THROW(Crypto{key}, VimoUtils::ArgumentException) << key;
}

TEST(Crypto, DamagedCopiesFailToDecrypt) {
    const Crypto crypto(kKey);
    EXPECT_THROW(crypto.Decrypt("not base64!"), VimoUtils::FormatException);
    EXPECT_THROW(crypto.Decrypt("QUJDREVGRw=="), VimoUtils::CryptographicException);  // 7 bytes: not whole blocks
    // These nine bytes are padded to 16, whose base64 is 24 characters ending in "==", so size() -
    // 3 is the last character before the equals signs.
    std::string copy = crypto.Encrypt("{\"A\":\"1\"}");
    copy[copy.size() - 3] = copy[copy.size() - 3] == 'A' ? 'B' : 'A';  // last block's padding breaks
    EXPECT_THROW(crypto.Decrypt(copy), VimoUtils::CryptographicException);
}

TEST(Crypto, LeadingByteOrderMarkIsDropped) {
    const Crypto crypto(kKey);
    // The bytes EF BB BF do not survive the round trip, so a parser sees the opening brace first.
    EXPECT_EQ(crypto.Decrypt(crypto.Encrypt("\xEF\xBB\xBF{}")), "{}");
    EXPECT_EQ(crypto.Base64Decode("xIM="), "ă");
}

TEST(StoredCopy, ReadsCopiesEncryptedOnceOrTwice) {
    const Crypto crypto(kKey);
    const std::string text = R"({"SFX_VOLUME":"0.7"})";
    EXPECT_EQ(VimoUtils::Data::decodeStoredCopy(crypto, crypto.Encrypt(text)), text);
    EXPECT_EQ(VimoUtils::Data::decodeStoredCopy(crypto, crypto.Encrypt(crypto.Encrypt(text))), text);

    // Two layers are the limit: a third leaves text that is still encrypted, which is refused.
    const std::string thrice = crypto.Encrypt(crypto.Encrypt(crypto.Encrypt(text)));
    expectThrowsWithMessage<VimoUtils::FormatException>([&] { VimoUtils::Data::decodeStoredCopy(crypto, thrice); },
                                                        "Could not parse data");
    // The third argument replaces the default message and is thrown word for word.
    expectThrowsWithMessage<VimoUtils::FormatException>(
        [&] { VimoUtils::Data::decodeStoredCopy(crypto, thrice, "Cpuld not parse data"); }, "Cpuld not parse data");
    // This decrypts without trouble, but the result is neither settings text nor another encrypted
    // copy.
    EXPECT_THROW(VimoUtils::Data::decodeStoredCopy(crypto, crypto.Encrypt("plain words")), VimoUtils::FormatException);
}

}  // namespace

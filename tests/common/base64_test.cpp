/*
 * Checks that Base64 encoding and decoding undo each other on text and binary data, and that the
 * decoder skips white space but rejects broken groups and padding.
 */
#include "src/common/base64.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/common/exceptions.h"

namespace {

using VimoUtils::Common::decodeBase64;
using VimoUtils::Common::encodeBase64;

TEST(Base64, KnownVectors) {
    const std::vector<std::pair<std::string, std::string>> vectors = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [plain, encoded] : vectors) {
        EXPECT_EQ(encodeBase64(plain), encoded);
        const std::vector<unsigned char> decoded = decodeBase64(encoded);
        EXPECT_EQ(std::string(decoded.begin(), decoded.end()), plain);
    }
}

TEST(Base64, LongBinaryInputHasNoLineBreaksAndRoundTrips) {
    std::vector<unsigned char> bytes(300);
    // The values run from 255 down to 0 and start again, so each byte value occurs. The 300 bytes
    // make 100 groups of three, hence 400 characters and no padding.
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<unsigned char>(255 - i % 256);
    const std::string text = encodeBase64(bytes);
    EXPECT_EQ(text.find('\n'), std::string::npos);
    EXPECT_EQ(text.size(), 400u);
    EXPECT_EQ(decodeBase64(text), bytes);
}

TEST(Base64, MalformedTextIsRefused) {
    // The space in "Zm 9" is skipped, which leaves three characters and an incomplete group;
    // "Z===" holds six bits, less than one byte; and '-' is outside the alphabet accepted here.
    for (const char* text : {"Zg=", "Zg===", "Z===", "====", "Zm 9", "=Zm9", "Zm=v", "Zm9v-g==", "Zm9"})
        EXPECT_THROW(decodeBase64(text), VimoUtils::FormatException) << text;
}

// Tools wrap Base64 into lines and end files with a line break.
TEST(Base64, WhiteSpaceIsSkipped) {
    for (const char* text : {"Zm9vYmFy\n", "Zm9v\nYmFy", "Zm9v\r\nYmFy\r\n", " Zm9v\tYmFy ", "\nZm9vYmFy\n\n"}) {
        const std::vector<unsigned char> decoded = decodeBase64(text);
        EXPECT_EQ(std::string(decoded.begin(), decoded.end()), "foobar") << text;
    }
    const std::vector<unsigned char> padded = decodeBase64("Zm9v\nYg==\n");
    EXPECT_EQ(std::string(padded.begin(), padded.end()), "foob");
    EXPECT_TRUE(decodeBase64(" \n").empty());
}

}  // namespace

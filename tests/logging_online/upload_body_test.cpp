// The upload's text: JSON batch, encryption, signature and percent-encoding.
#include "src/logging_online/upload_body.h"

#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <set>

#include "src/common/exceptions.h"
#include "src/logging_online/log_data.h"
#include "src/logging_online/secure_random.h"
#include "tests/logging_online/upload_reader.h"

namespace {

using namespace VimoUtils::Common::Logging::Online;

TEST(OnlineLogUploadTest, BodyDecryptsToTheBatchAndCarriesTheSignatureOfTheBase64) {
    // The first entry gathers what JSON text can break on: quotes, a backslash, a newline, a tab,
    // letters outside ASCII and a control byte. The second leaves tags and stack trace empty to
    // show that such fields are still written.
    LogDataContainer batch{{{"u-1",
                             "",
                             "say \"hi\"\\\n\tend ăîș \x01",
                             {"SAVE_FILE", "CRITICAL"},
                             LogLevel::CRITICAL,
                             "at a\nat b",
                             42,
                             1700000000,
                             "7"},
                            {"u-1", "", "second", {}, LogLevel::INFO, "", 42, 1700000001, "8"}}};
    const std::string json = ToJson(batch);
    // rfind with position 0 matches only at the start, so this is a prefix check. The prefix stops
    // before the letters outside ASCII, whose written form is left open; the parsed comparison at
    // the end covers them.
    EXPECT_EQ(json.rfind(R"({"logs":[{"uuid":"u-1","productID":"","message":"say \"hi\"\\\n\tend )", 0), 0u) << json;
    EXPECT_NE(json.find(R"(\u0001)"), std::string::npos) << json;
    EXPECT_NE(json.find(R"("level":2,"stackTrace":"at a\nat b","PID":42,"timestamp":1700000000,"NOnce":"7"})"),
              std::string::npos)
        << json;
    EXPECT_NE(json.find(R"("tags":[],"level":6)"), std::string::npos) << "missing tags are [] " << json;

    const std::string body =
        BuildUploadBody(json, OnlineLoggerCrypto(vimo_test::kTestKey, vimo_test::kTestIv), vimo_test::kTestSecret);
    // The allowed set is the unreserved URL characters, the percent sign and the separating
    // semicolon. The +, / and = of Base64 are absent from it, so they must arrive escaped.
    EXPECT_EQ(body.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~%;"),
              std::string::npos);
    const auto read = vimo_test::readUpload(body, vimo_test::kTestKey, vimo_test::kTestIv, vimo_test::kTestSecret);
    EXPECT_TRUE(read.signatureMatches) << read.signature;
    // SHA-256 gives 32 bytes, written as two hex digits each.
    EXPECT_EQ(read.signature.size(), 64u);
    ASSERT_TRUE(read.json);
    EXPECT_EQ(*read.json, json);
    const auto parsed = nlohmann::json::parse(*read.json);
    EXPECT_EQ(parsed["logs"][0]["message"], "say \"hi\"\\\n\tend ăîș \x01");
}

TEST(OnlineLogUploadTest, TextThatIsNotUtf8DoesNotLoseTheBatch) {
    // C3 opens a two-byte sequence, but 28 is a plain bracket and cannot continue it. Only the
    // validity of the result is checked, not what takes the bad byte's place.
    const std::string json = ToJson({{{"u", "", "bad \xC3\x28 byte", {}, LogLevel::ERROR, "", 1, 1, "1"}}});
    EXPECT_TRUE(nlohmann::json::accept(json));
}

TEST(OnlineLogUploadTest, SignatureEscapesAndRefusals) {
    // HMAC-SHA256 known answer: key "key" (Base64 "a2V5").
    EXPECT_EQ(OnlineLoggerCrypto::SignPayload("The quick brown fox jumps over the lazy dog", "a2V5"),
              "f7bc83f430538424b13298e6aa6fb143ef4d59a14946175997479dbc2d1a3cd8");
    // Letters, digits and - . _ ~ stay as they are. A space becomes %20 rather than a plus, and
    // the semicolon must be escaped because a bare one separates payload from signature in the
    // body.
    EXPECT_EQ(EscapeDataString("aZ09-._~+/= ;%"), "aZ09-._~%2B%2F%3D%20%3B%25");
    EXPECT_EQ(OnlineLoggerCrypto::Base64Decode("a2V5"), "key");

    const OnlineLoggerCrypto crypto(vimo_test::kTestKey, vimo_test::kTestIv);
    try {
        // An empty batch text is refused rather than encrypted to a block of padding.
        crypto.EncryptPayload("");
        ADD_FAILURE() << "empty text was encrypted";
    } catch (const VimoUtils::ArgumentNullException& e) {
        EXPECT_EQ(e.paramName(), "originalString");
    }
    // The text decodes to the three bytes of "key", while AES-256 needs 32.
    EXPECT_THROW(OnlineLoggerCrypto("a2V5", vimo_test::kTestIv), VimoUtils::ArgumentException) << "short key";
    EXPECT_THROW(OnlineLoggerCrypto(vimo_test::kTestKey, "not base64!"), VimoUtils::ArgumentException);
}

TEST(OnlineLogUploadTest, KeyMaterialMustBeTextOfItsEncoding) {
    // The secret is keyed as its UTF-8 bytes: letters outside ASCII are fine.
    EXPECT_EQ(OnlineLoggerCrypto::SignPayload("text", "Y2hlaWUgxIPDrsiZ"),  // "cheie ăîș"
              "02deb86bac98ab34fc608e911cfbf9fad5f3afe5480d83b0918d783ab08032e8");
    struct Case {
        const char* what;
        std::function<void()> use;
        const char* message;
    };
    // The messages are compared in full, so a key or vector refused for its length instead of its
    // bytes would fail the case. The secret has no part in constructing the crypto object, so its
    // check shows up on signing.
    const Case cases[] = {
        {"a key byte above ASCII",
         [] { OnlineLoggerCrypto("6TAxMjM0NTY3ODlhYmNkZWZnaGlqa2xtbm9wcXJzdHU=", vimo_test::kTestIv); },
         "The online log key and vector must be ASCII text."},
        {"a vector byte above ASCII", [] { OnlineLoggerCrypto(vimo_test::kTestKey, "dGVzdC12ZWN0b3ItMTIz/w=="); },
         "The online log key and vector must be ASCII text."},
        {"a secret that is not UTF-8", [] { OnlineLoggerCrypto::SignPayload("text", "wyggc2VjcmV0"); },
         "The online log signing secret must be UTF-8 text."},
    };
    for (const Case& c : cases) {
        try {
            c.use();
            // Reached only when nothing was thrown. An exception of an unrelated type passes the
            // handler and fails the test by itself.
            ADD_FAILURE() << c.what << " was accepted";
        } catch (const VimoUtils::ArgumentException& e) {
            EXPECT_STREQ(e.what(), c.message) << c.what;
        }
    }
}

TEST(OnlineLogUploadTest, NoncesAndIdentifiersHaveTheirForms) {
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) {
        const std::string nonce = NewNOnce();
        const long long value = std::stoll(nonce);
        EXPECT_GE(value, 0);
        // One below the largest 32-bit signed value, 2147483647.
        EXPECT_LE(value, 2147483646);
        seen.insert(nonce);
    }
    // Random values may repeat, so up to four repeats in 200 draws are allowed.
    EXPECT_GT(seen.size(), 195u);
    const std::string guid = NewGuid();
    EXPECT_EQ(guid.size(), 36u);
    // The version digit of a GUID: 8 digits, a hyphen, 4 digits and a hyphen put it at index 14,
    // and 4 marks a random one.
    EXPECT_EQ(guid[14], '4');
    EXPECT_NE(guid, NewGuid());
}

}  // namespace

// Reading API answers: the envelope (members in any case, status as number or name), the version
// data with its reading rules, version numbers, and the request time-out in whole seconds.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "src/net/api_response_reader.h"
#include "src/net/request_timeout.h"
#include "src/net/server_version.h"

namespace {

using namespace VimoUtils::Data::API;
using Responses::ServerVersion;
using Responses::VersionNumber;

// Fixes the payload type, so the envelope tests run the ServerVersion converter as well.
APIResponse<ServerVersion> read(const std::string& body) { return readAPIResponse<ServerVersion>(body); }

TEST(APIEnvelope, MembersInAnyCaseAndStatusAsNumberOrName) {
    struct Case {
        const char* body;
        APIStatus status;
        const char* message;
        // Tells whether Data was there and not null. An empty object still counts, because it
        // gives a ServerVersion with unset fields.
        bool hasData;
    } cases[] = {
        {R"({"Status": 0, "Message": "fine", "Data": {"Version": "1.2"}})", APIStatus::OK, "fine", true},
        {R"({"status": 1, "message": "no such package"})", APIStatus::ERROR, "no such package", false},
        {R"({"STATUS": "error", "MeSsAgE": "x", "data": null})", APIStatus::ERROR, "x", false},
        {R"({"Status": "Ok", "Message": null, "DATA": {}})", APIStatus::OK, "", true},
        {R"({})", APIStatus::OK, "", false},
        // The exact spelling wins over another spelling of the same member.
        {R"({"status": 1, "Status": 0, "message": "other", "Message": "exact"})", APIStatus::OK, "exact", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        const auto r = read(c.body);
        // A missing Status reads as OK, and a missing or null Message as the empty string, so the
        // body {} is a valid answer.
        EXPECT_EQ(r.Status, c.status);
        EXPECT_EQ(r.Message, c.message);
        EXPECT_EQ(r.Data.has_value(), c.hasData);
    }
}

TEST(APIEnvelope, WhatIsNotAnEnvelopeIsRefused) {
    // Each body breaks one rule: it is not complete JSON, not an object, has a status other than
    // the two known ones, or has a member of the wrong type. 0.0 is refused although it equals
    // zero, because a status number must be an integer. 9223372036854775808 is one more than a
    // signed 64-bit size can hold, and 1e999 overflows a double. All of them must surface as
    // APIResponseError, not as an exception of the JSON library.
    for (const char* body :
         {"", "not json", "{\"Status\": 0", "[1, 2]", "\"OK\"", R"({"Status": 2})", R"({"Status": -1})",
          R"({"Status": 18446744073709551615})", R"({"Status": 0.0})", R"({"Status": "FINE"})", R"({"Status": true})",
          R"({"Message": 5})", R"({"Data": "1.2.0.0"})", R"({"Data": {"URL": 5}})", R"({"Data": {"Size": "10"}})",
          R"({"Data": {"Size": 1.5}})", R"({"Data": {"Size": 9223372036854775808}})", "1e999",
          R"({"Status": 0, "Data": -1e999})"}) {
        SCOPED_TRACE(body);
        EXPECT_THROW(read(body), APIResponseError);
    }
}

TEST(ServerVersionReading, VersionURLAndSizeRules) {
    struct Case {
        const char* data;
        std::optional<std::string> version;
        std::optional<std::string> url;
        std::int64_t size;
        // Valid needs all three: a version that parsed, a URL, and a size above zero. A missing
        // size reads as 0 and -5 is kept as read, so both make the data invalid.
        bool valid;
    } cases[] = {
        {R"({"Version": "1.4.2.0", "URL": "https://d/p.zip", "Size": 1024})", "1.4.2.0", "https://d/p.zip", 1024, true},
        {R"({"version": "2.0", "url": "u", "size": 1})", "2.0", "u", 1, true},
        {R"({"Version": "UNKNOWN", "URL": "u", "Size": 1})", std::nullopt, "u", 1, false},
        {R"({"Version": "", "URL": "u", "Size": 1})", std::nullopt, "u", 1, false},
        {R"({"Version": "1.x", "URL": "u", "Size": 1})", std::nullopt, "u", 1, false},
        {R"({"Version": 1.2, "URL": "u", "Size": 1})", std::nullopt, "u", 1, false},
        {R"({"Version": "1.2", "Size": 1})", "1.2", std::nullopt, 1, false},
        {R"({"Version": "1.2", "URL": "u"})", "1.2", "u", 0, false},
        {R"({"Version": "1.2", "URL": "u", "Size": -5})", "1.2", "u", -5, false},
        {R"({})", std::nullopt, std::nullopt, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.data);
        // Calls the converter directly, without the envelope. A version that cannot be read, even
        // one of the wrong type, leaves the field empty and does not throw.
        const auto v = Responses::ServerVersionConverter::Read(nlohmann::json::parse(c.data));
        EXPECT_EQ(v.Version ? std::optional(v.Version->toString()) : std::nullopt, c.version);
        EXPECT_EQ(v.URL, c.url);
        EXPECT_EQ(v.Size, c.size);
        EXPECT_EQ(v.IsValid(), c.valid);
    }
}

TEST(ServerVersionReading, WrittenFormReadsBackTheSame) {
    const APIResponse<ServerVersion> full{APIStatus::OK, "m", ServerVersion{VersionNumber::parse("1.2.3"), "u", 7}};
    // The default ServerVersion must come back as present data with unset fields, not as absent
    // data.
    const APIResponse<ServerVersion> empty{APIStatus::ERROR, "", ServerVersion{}};
    for (const auto& r : {full, empty}) EXPECT_EQ(read(writeAPIResponse(r).dump()), r);
}

TEST(VersionNumberTest, ParsesTwoToFourComponentsAndPrintsThemBack) {
    for (const char* good : {"0.0", "1.2", "1.2.0", "1.4.2.0", "2147483647.0"}) {
        const auto v = VersionNumber::parse(good);
        ASSERT_TRUE(v) << good;
        EXPECT_EQ(v->toString(), good);
    }
    for (const char* bad :
         {"", "1", "1.", ".1", "1..2", "1.2.3.4.5", "-1.2", "+1.2", " 1.2", "1.2 ", "1.a", "2147483648.0", "1,2"})
        EXPECT_FALSE(VersionNumber::parse(bad)) << bad;
}

TEST(RequestTimeout, RoundsHalvesToTheEvenSecond) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double in;
        int out;
    } cases[] = {{2.5, 2},
                 {3.5, 4},
                 {0.5, 0},
                 {1.5, 2},
                 {2.4, 2},
                 {2.6, 3},
                 {10, 10},
                 {0, 0},
                 {-3, 0},
                 {nan, 0},
                 {1e300, std::numeric_limits<int>::max()}};
    // Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. Negative values and NaN
    // give 0, and 1e300 is held at the largest int, since converting an out-of-range double to int
    // is undefined.
    for (const auto& c : cases) EXPECT_EQ(requestTimeoutSeconds(c.in), c.out) << c.in;
}

}  // namespace

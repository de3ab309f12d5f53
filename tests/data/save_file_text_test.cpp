/*
 * Checks the text form of a save file in both directions. Writing puts an object on one line with
 * its scalars as quoted text, and parsing gives back an ordered object whose scalars are text too,
 * so a second pass changes nothing. Text that can't be a save file has to be refused with an
 * exception that carries the reason. The tests share no state, and the last one sends the text
 * through encryption and decoding as well.
 */
#include "src/data/save_file_text.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "src/common/exceptions.h"
#include "src/data/crypto.h"
#include "src/data/refused_copy.h"
#include "src/data/stored_copy.h"

namespace {

using nlohmann::ordered_json;
using VimoUtils::Data::floatToSaveFileText;
using VimoUtils::Data::parseSaveFileText;
using VimoUtils::Data::toSaveFileText;

TEST(SaveFileText, OneLineWithOneBlankAfterEachComma) {
    ordered_json content = ordered_json::object();
    EXPECT_EQ(toSaveFileText(content), "{}");
    content["RESOLUTION"] = "2340x1080";
    content["NAME"] = "say \"hi\"";
    EXPECT_EQ(toSaveFileText(content), R"({"RESOLUTION":"2340x1080", "NAME":"say \"hi\""})");
}

TEST(SaveFileText, EscapesOnlyWhatJsonNeeds) {
    ordered_json content = ordered_json::object();
    content["K\t"] = "a\\b\bc\fd\ne\rf\tg/ă\x01";
    EXPECT_EQ(toSaveFileText(content), R"({"K\t":"a\\b\bc\fd\ne\rf\tg/ă\u0001"})");
}

TEST(SaveFileText, ScalarsAreWrittenAsText) {
    ordered_json content = ordered_json::object();
    content["LAUNCH_COUNT"] = 11;
    content["FULLSCREEN"] = true;
    // The JSON value holds this as a double, about 0.126000002, so the writer must cut it back to
    // float precision to get "0.126".
    content["BACKGROUND_VOLUME"] = 0.126f;
    EXPECT_EQ(toSaveFileText(content), R"({"LAUNCH_COUNT":"11", "FULLSCREEN":"true", "BACKGROUND_VOLUME":"0.126"})");
    EXPECT_THROW(toSaveFileText(ordered_json::array()), VimoUtils::ArgumentException);
}

TEST(SaveFileText, FloatsHaveAtMostSevenSignificantDigits) {
    // Rounding shows in 123456.78, which becomes "123456.8", and whole numbers lose their decimal
    // point, so 1 is "1".
    const std::vector<std::pair<float, std::string>> cases = {
        {0.126f, "0.126"},        {0.7f, "0.7"}, {1.f, "1"}, {0.f, "0"}, {-2.5f, "-2.5"}, {1.f / 3.f, "0.3333333"},
        {123456.78f, "123456.8"}, {0.1f, "0.1"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(floatToSaveFileText(value), text) << text;
}

TEST(SaveFileText, ReadsBackInOrderAsText) {
    const ordered_json content = parseSaveFileText(R"({"b":"2", "a":"say \"hi\"", "n":5, "t":false, "z":null})");
    // dump() is the library's own output, with no blank after commas, so this checks the parsed
    // content apart from toSaveFileText().
    EXPECT_EQ(content.dump(), R"({"b":"2","a":"say \"hi\"","n":"5","t":"false","z":"null"})");
    for (const char* text : {"", "   ", "[]", "\"text\"", "{\"a\":", "{} {}"})
        EXPECT_THROW(parseSaveFileText(text), VimoUtils::FormatException) << text;
}

// Any object root is a save file; nested values keep their shape and their scalars become text.
TEST(SaveFileText, NestedValuesRoundTrip) {
    const ordered_json content =
        parseSaveFileText("{\"A\":\"1\",\n \"N\":{\"x\":2, \"l\":[true, null, {\"q\":\"r\"}], \"e\":{}}, \"E\":[]}\n");
    const std::string text = R"({"A":"1", "N":{"x":"2", "l":["true", "null", {"q":"r"}], "e":{}}, "E":[]})";
    EXPECT_EQ(toSaveFileText(content), text);
    EXPECT_EQ(parseSaveFileText(text), content);
    // A nested value comes back as JSON text, but a plain string, as in "A" below, comes back
    // without quotes.
    EXPECT_EQ(VimoUtils::Data::saveFileValueText(content["N"]),
              R"({"x":"2", "l":["true", "null", {"q":"r"}], "e":{}})");
    EXPECT_EQ(VimoUtils::Data::saveFileValueText(content["A"]), "1");
}

// Damaged or hostile text is refused with its reason, never with the JSON library's exception or a crash.
TEST(SaveFileText, HostileTextIsRefusedWithItsReason) {
    using VimoUtils::Data::CopyRefusal;
    // Builds an object around depth arrays: nested(2) is {"A":[[]]}, and after adds more members
    // behind it.
    const auto nested = [](int depth, const std::string& after = "") {
        return "{\"A\":" + std::string(depth, '[') + std::string(depth, ']') + after + "}";
    };
    const std::pair<std::string, CopyRefusal> cases[] = {
        {"1e999", CopyRefusal::NotJson},
        {"{\"A\": -1e999}", CopyRefusal::NotJson},
        {"{\"A\": \"\xff\"}", CopyRefusal::NotJson},
        {"{\"A\": 1} x", CopyRefusal::NotJson},
        {"[1]", CopyRefusal::NotAnObject},
        {nested(64), CopyRefusal::TooDeep},
        {nested(200000), CopyRefusal::TooDeep},
        {nested(200000, ", \"B\": 1"), CopyRefusal::TooDeep},  // a member after it moves the deep one
    };
    for (const auto& [text, refusal] : cases) {
        try {
            parseSaveFileText(text);
            // Shortened because the deepest texts run to more than 400,000 characters.
            ADD_FAILURE() << text.substr(0, 40) << ": accepted";
        } catch (const VimoUtils::Data::RefusedCopyException& e) {
            EXPECT_EQ(e.refusal(), refusal) << text.substr(0, 40);
        }
    }
    // The limit counts the root object: 63 arrays inside it make 64 levels and pass, while the 64
    // arrays above make 65 and are refused.
    EXPECT_EQ(parseSaveFileText(nested(63))["A"].size(), 1u);
}

TEST(SaveFileText, SurvivesEncryptedStorageRoundTrip) {
    ordered_json content = ordered_json::object();
    // The line break belongs to the value and is written as an escape, so dropping white space
    // around a stored copy can't remove it.
    content["LIMBA"] = "română \"ș\"\n";
    // Converted to text first, because parsing returns only text and a number here would not
    // compare equal afterwards.
    content["VOICE_VOLUME"] = floatToSaveFileText(0.7f);
    const VimoUtils::Data::Crypto crypto("Vimo1234");
    const std::string stored = crypto.Encrypt(toSaveFileText(content));
    EXPECT_EQ(parseSaveFileText(VimoUtils::Data::decodeStoredCopy(crypto, stored)), content);
}

}  // namespace

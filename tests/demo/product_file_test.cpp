// The product file is checked whole when it is read: every bad field is refused with a message
// that names the file and the field, never with the JSON library's own text.
#include "content/demo/product_file.h"

#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>

#include "engine/core/world.h"
#include "engine/platform/testing/temp_folder.h"
#include "src/interface/startup/product_config.h"

namespace {

using Json = nlohmann::json;

// Returns a new product on each call, so a test can damage its copy freely. The tests turn it to
// text and hand that to ProductFile::parse, which gives a product or throws ProductFileError; from
// the product, applyTo fills the config component and deployment gives the key and the hosts.
// Fields left out here, such as PRODUCT_ID, SAVEFILE_FOLDER_NAME and onlineLogging, are thereby
// shown to be optional.
Json validProduct() {
    return Json::parse(R"({
      "PRODUCT_NAME": "Test", "SETTINGS_FILE_NAME": "settings", "showVersionText": false,
      "versionDisplayAlignment": "TopLeft",
      "chapters": [[{"type": "MOVIE", "target": "c1l1", "subType": "PART"}, {"type": "GAME", "target": "cap1game1"}]],
      "deployment": {
        "saveFileKey": "abcdEFGH",
        "connectivity": {"publisherHost": "p.test", "noContentHost": "n.test", "captivePortalHost": "c.test",
                         "traceHost": "t.test", "statusFileHost": "s.test", "plainCheckHost": "127.0.0.1:8080"},
        "publisherApi": {"serverHost": "api.test:8443"},
        "supportPageUrl": "https://support.test/ajutor"
      }
    })");
}

TEST(ProductFile, AValidFileFillsTheRecordAndTheDeployment) {
    auto product = demo::ProductFile::parse(validProduct().dump(), "test.json");
    engine::World world;
    auto& object = world.createObject("ProductConfig");
    object.setActive(false);
    auto& config = object.addComponent<VimoUtils::Interface::ProductConfig>();
    product.applyTo(config);
    EXPECT_EQ(config.PRODUCT_NAME, "Test");
    // The valid file has no PRODUCT_ID; the field then reads UNDEFINED instead of the file being
    // refused.
    EXPECT_EQ(config.PRODUCT_ID, VimoUtils::Interface::ProductConfig::UNDEFINED);
    EXPECT_FALSE(config.showVersionText);
    EXPECT_EQ(config.versionDisplayAlignment, VimoUtils::Interface::UI::VersionDisplayAlignment::TopLeft);
    // The outer list holds chapters and each inner list its actions: one chapter with a MOVIE and
    // a GAME. The GAME has no subType, so that field may be left out. The size is asserted first
    // because chapters[0] is read next.
    ASSERT_EQ(config.chapters.size(), 1u);
    EXPECT_EQ(config.chapters[0].elements.size(), 2u);

    auto deployment = product.deployment();
    EXPECT_EQ(deployment.saveFileKey, "abcdEFGH");
    EXPECT_EQ(deployment.connectivity.plainCheckHost, "127.0.0.1:8080");
    EXPECT_EQ(deployment.publisherApi.serverHost, "api.test:8443");
    EXPECT_EQ(deployment.supportPageUrl, "https://support.test/ajutor");

    // The publisherApi block may be missing as a whole and then gives an empty host. A block that
    // is there without serverHost is refused, as the "API without host" case below shows.
    Json withoutApi = validProduct();
    withoutApi["deployment"].erase("publisherApi");
    EXPECT_EQ(demo::ProductFile::parse(withoutApi.dump(), "test.json").deployment().publisherApi.serverHost, "");
    Json withoutSupport = validProduct();
    withoutSupport["deployment"].erase("supportPageUrl");
    EXPECT_EQ(demo::ProductFile::parse(withoutSupport.dump(), "test.json").deployment().supportPageUrl, "");
}

// damage changes a valid product in place, so each case starts from a file that would pass.
// message is a std::string, as the case of the too long settings name builds its text from 300
// letters when the table is made.
struct BadProduct {
    const char* name;
    std::function<void(Json&)> damage;
    std::string message;  // what the message must say after the file's name
};

TEST(ProductFile, EveryBadFieldIsNamed) {
    // Keys are counted in bytes: abcdefș has 7 letters but 8 bytes, so it passes the length and
    // fails as not ASCII, and 8 NUL bytes fail in the same way. Fields are named by their path
    // from the top, with list places from 0, as in chapters[0][1].type. Writing to onlineLogging,
    // which the valid product lacks, makes the block first, so those cases reach its fields. A
    // line break in a host is shown as \x0a, which keeps the message on one line.
    const BadProduct cases[] = {
        {"short key", [](Json& j) { j["deployment"]["saveFileKey"] = "abc"; },
         "\"deployment.saveFileKey\" must be 8 printable ASCII characters (it has 3)"},
        {"long key", [](Json& j) { j["deployment"]["saveFileKey"] = "abcdefghi"; },
         "\"deployment.saveFileKey\" must be 8 printable ASCII characters (it has 9)"},
        {"key not ASCII", [](Json& j) { j["deployment"]["saveFileKey"] = "abcdefș"; },
         "\"deployment.saveFileKey\" must be 8 printable ASCII characters (it has 8 bytes, not all printable ASCII)"},
        {"key of NUL bytes", [](Json& j) { j["deployment"]["saveFileKey"] = std::string(8, '\0'); },
         "\"deployment.saveFileKey\" must be 8 printable ASCII characters (it has 8 bytes, not all printable ASCII)"},
        {"key a number", [](Json& j) { j["deployment"]["saveFileKey"] = 12345678; },
         "\"deployment.saveFileKey\" must be a text"},
        {"no deployment", [](Json& j) { j.erase("deployment"); }, "\"deployment\" is missing"},
        {"deployment a list", [](Json& j) { j["deployment"] = Json::array(); }, "\"deployment\" must be an object"},
        {"no key", [](Json& j) { j["deployment"].erase("saveFileKey"); }, "\"deployment.saveFileKey\" is missing"},
        {"no connectivity", [](Json& j) { j["deployment"].erase("connectivity"); },
         "\"deployment.connectivity\" is missing"},
        {"no host", [](Json& j) { j["deployment"]["connectivity"].erase("traceHost"); },
         "\"deployment.connectivity.traceHost\" is missing"},
        {"host with a path", [](Json& j) { j["deployment"]["connectivity"]["publisherHost"] = "p.test/x"; },
         "\"deployment.connectivity.publisherHost\" must be a host name (with an optional port), got 'p.test/x'"},
        {"API block a text", [](Json& j) { j["deployment"]["publisherApi"] = "api.test"; },
         "\"deployment.publisherApi\" must be an object"},
        {"API without host", [](Json& j) { j["deployment"]["publisherApi"].erase("serverHost"); },
         "\"deployment.publisherApi.serverHost\" is missing"},
        {"API host a URL", [](Json& j) { j["deployment"]["publisherApi"]["serverHost"] = "https://api.test"; },
         "\"deployment.publisherApi.serverHost\" must be a host name (with an optional port), got 'https://api.test'"},
        {"support page over plain HTTP", [](Json& j) { j["deployment"]["supportPageUrl"] = "http://support.test"; },
         "\"deployment.supportPageUrl\" must be an https:// address, got 'http://support.test'"},
        {"support page a number", [](Json& j) { j["deployment"]["supportPageUrl"] = 1; },
         "\"deployment.supportPageUrl\" must be a text"},
        {"logging block a text", [](Json& j) { j["deployment"]["onlineLogging"] = "x"; },
         "\"deployment.onlineLogging\" must be an object"},
        {"logging host a number", [](Json& j) { j["deployment"]["onlineLogging"]["apiServerHost"] = 5; },
         "\"deployment.onlineLogging.apiServerHost\" must be a text"},
        {"logging host with a line break", [](Json& j) { j["deployment"]["onlineLogging"]["apiServerHost"] = "a\nb"; },
         "\"deployment.onlineLogging.apiServerHost\" must be a host name (with an optional port), got 'a\\x0ab'"},
        {"logging key a list", [](Json& j) { j["deployment"]["onlineLogging"]["key"] = Json::array(); },
         "\"deployment.onlineLogging.key\" must be a text"},
        {"unknown action type", [](Json& j) { j["chapters"][0][1]["type"] = "QUIZ"; },
         "\"chapters[0][1].type\" is 'QUIZ', not one of GAME, MOVIE, JUMPER, NONE"},
        {"unknown sub-type", [](Json& j) { j["chapters"][0][0]["subType"] = "INTRO"; },
         "\"chapters[0][0].subType\" is 'INTRO', not one of NONE, PART, GAME_INTRO, GAME_DIFICULTY, NON_VISUAL, "
         "NONE_BLOCKING_OUTRO"},
        {"action without type", [](Json& j) { j["chapters"][0][1].erase("type"); },
         "\"chapters[0][1].type\" is missing"},
        {"target a number", [](Json& j) { j["chapters"][0][0]["target"] = 3; },
         "\"chapters[0][0].target\" must be a text"},
        {"action a text", [](Json& j) { j["chapters"][0][0] = "MOVIE"; },
         "\"chapters[0][0]\" must be an object with \"type\", \"target\" and \"subType\""},
        {"chapter an object", [](Json& j) { j["chapters"][0] = Json::object(); },
         "\"chapters[0]\" must be a list of actions"},
        {"chapters a text", [](Json& j) { j["chapters"] = "all"; }, "\"chapters\" must be a list of chapters"},
        {"name a number", [](Json& j) { j["PRODUCT_NAME"] = 7; }, "\"PRODUCT_NAME\" must be a text"},
        {"settings file up and out", [](Json& j) { j["SETTINGS_FILE_NAME"] = "../../../escaped"; },
         "\"SETTINGS_FILE_NAME\" must be a plain file name of at most 128 bytes, without a folder or \"..\", got "
         "'../../../escaped'"},
        {"settings file in a folder", [](Json& j) { j["SETTINGS_FILE_NAME"] = "a/b"; },
         "\"SETTINGS_FILE_NAME\" must be a plain file name of at most 128 bytes, without a folder or \"..\", got "
         "'a/b'"},
        {"settings file empty", [](Json& j) { j["SETTINGS_FILE_NAME"] = ""; },
         "\"SETTINGS_FILE_NAME\" must be a plain file name of at most 128 bytes, without a folder or \"..\", got "
         "''"},
        {"settings file too long", [](Json& j) { j["SETTINGS_FILE_NAME"] = std::string(300, 's'); },
         "\"SETTINGS_FILE_NAME\" must be a plain file name of at most 128 bytes, without a folder or \"..\", got '" +
             std::string(300, 's') + "'"},
        {"settings folder a list", [](Json& j) { j["SAVEFILE_FOLDER_NAME"] = Json::array(); },
         "\"SAVEFILE_FOLDER_NAME\" must be a text"},
        {"settings folder up", [](Json& j) { j["SAVEFILE_FOLDER_NAME"] = ".."; },
         "\"SAVEFILE_FOLDER_NAME\" must be a plain file name of at most 128 bytes, without a folder or \"..\", got "
         "'..'"},
        {"flag a text", [](Json& j) { j["showVersionText"] = "yes"; }, "\"showVersionText\" must be true or false"},
        {"unknown corner", [](Json& j) { j["versionDisplayAlignment"] = "Middle"; },
         "\"versionDisplayAlignment\" must be one of TopLeft, TopRight, BottomLeft, BottomRight"},
        {"not an object", [](Json& j) { j = Json::array(); }, "the file must be a JSON object"},
    };
    for (const auto& c : cases) {
        Json j = validProduct();
        c.damage(j);
        try {
            // Goes through text, as a file would, so the parser and the field checks both run.
            demo::ProductFile::parse(j.dump(), "test.json");
            // Reached only when parse returns. It records the failure without ending the test, so
            // the remaining cases still run.
            ADD_FAILURE() << c.name << ": accepted";
        } catch (const demo::ProductFileError& e) {
            // The whole message is compared, so added text would fail the case too. Another
            // exception type is not caught here and fails the test, which is what an error of the
            // JSON library's own would do.
            EXPECT_EQ(std::string(e.what()), std::string("product file test.json: ") + c.message) << c.name;
        }
    }
}

TEST(ProductFile, TextThatIsNoUsableJsonIsPlacedByLineAndColumn) {
    // The object is level 1 and the brackets start at column 14, after 13 characters. Bracket 32
    // is therefore level 33, the first past the limit, and stands at column 14 + 31 = 45. The
    // brackets are closed, so the text is well-formed JSON and only the limit refuses it.
    const std::string deep = "{\"chapters\": " + std::string(40, '[') + std::string(40, ']') + "}";
    // Wrong syntax is placed at its first bad character, a number out of range at its last: in
    // {"PRODUCT_NAME": 1e999} the number fills columns 18 to 22, and 22 is given. Where the number
    // stands inside a field, the path is named as well. In {} x the object is complete, and what
    // follows it at column 4 is the fault.
    const struct {
        // A std::string and not a plain pointer, since the last case holds NUL bytes: its length
        // of 35 is given, or the text would end at the first of them, after 14 characters.
        std::string text;
        std::string message;  // after "product file p.json "
    } cases[] = {
        {"{\n  \"PRODUCT_NAME\": \"x\",\n  oops\n}", "is not valid JSON (line 3, column 3)"},
        {"", "is not valid JSON (line 1, column 1)"},
        {"{} x", "is not valid JSON (line 1, column 4)"},
        {"1e999", "has a number out of range (line 1, column 5)"},
        {"{\"PRODUCT_NAME\": 1e999}", "has a number out of range at \"PRODUCT_NAME\" (line 1, column 22)"},
        {"{\"deployment\": {\"x\": [1, -1e999]}}",
         "has a number out of range at \"deployment.x[1]\" (line 1, column 31)"},
        {deep,
         "is nested more than 32 levels deep at \"chapters[0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0]"
         "[0][0][0][0][0][0][0][0][0][0][0][0][0][0]\" (line 1, column 45)"},
        // The failing input a long fuzz run found: a number too large for a double, then junk.
        {std::string("1155E551SAVEFI\0\0\0\0p1SAVEFI\0\0\0\0p@\x08\xdf\x80", 35),
         "has a number out of range (line 1, column 8)"},
    };
    for (const auto& c : cases) {
        try {
            demo::ProductFile::parse(c.text, "p.json");
            ADD_FAILURE() << c.text << ": accepted";
        } catch (const demo::ProductFileError& e) {
            // No colon follows the file's name here, unlike the messages about a field.
            EXPECT_EQ(std::string(e.what()), "product file p.json " + c.message) << c.text;
        }
    }
}

TEST(ProductFile, AMissingFileIsNamed) {
    engine::platform::testing::TempFolder folder;
    // The new folder is empty, so pack.json does not exist. EXPECT_THROW checks the type alone;
    // the message is not compared.
    EXPECT_THROW(demo::ProductFile::load(folder / "pack.json"), demo::ProductFileError);
    // On Linux a file stream can open a folder and fail only when it reads, so a good open is no
    // proof of a file.
    EXPECT_THROW(demo::ProductFile::load(folder.path()), demo::ProductFileError);  // a folder is no file
}

}  // namespace

/*
 * Turns the text of a product file into settings, and refuses it with a ProductFileError that says
 * where the first problem is. load reads the file and hands its text to parse, which builds a JSON
 * tree under a nesting limit, runs the field checks over the tree and then keeps just the text.
 * applyTo and deployment parse that text again on each call and rely on those checks having
 * passed. A rule loosened in the checks therefore has to be matched in these two readers.
 */
#include "content/demo/product_file.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <utility>

#include "content/demo/pack/pack_json.h"
#include "engine/platform/regular_file.h"
#include "src/common/exceptions.h"
#include "src/data/plain_file_name.h"
#include "src/interface/product_record/product_record.h"

namespace demo {

namespace {
using Json = nlohmann::json;
using VimoUtils::Interface::CapitolList;
using VimoUtils::Interface::InterfacePlayList::ActionSubType;
using VimoUtils::Interface::InterfacePlayList::ActionType;
using VimoUtils::Interface::InterfacePlayList::InterfaceAction;

// byName searches these tables both when the file is checked and when applyTo reads it, and
// namesOf lists them in error messages. An enum value left out here is refused in product files.
constexpr ActionType kActionTypes[] = {ActionType::GAME, ActionType::MOVIE, ActionType::JUMPER, ActionType::NONE};
constexpr ActionSubType kActionSubTypes[] = {ActionSubType::NONE,       ActionSubType::PART,
                                             ActionSubType::GAME_INTRO, ActionSubType::GAME_DIFICULTY,
                                             ActionSubType::NON_VISUAL, ActionSubType::NONE_BLOCKING_OUTRO};
// applyTo reads the same names one by one. A field added there belongs here too, because
// get<std::string> throws the library's own exception on a number or a null.
constexpr const char* kTextFields[] = {"PRODUCT_NAME",           "PACKAGE_NAME",         "PRODUCT_ID",
                                       "VERSION_STRING",         "SAVEFILE_FOLDER_NAME", "SETTINGS_FILE_NAME",
                                       "STREAMING_URL_BASE",     "DOWNLOAD_URL_BASE",    "CRASH_REPORTING_UUID",
                                       "UPDATER_PACKAGE_SUFFIX", "defaultAudioMixer"};
// Name the settings' folder and file inside the data folder.
constexpr const char* kFileNameFields[] = {"SAVEFILE_FOLDER_NAME", "SETTINGS_FILE_NAME"};
constexpr const char* kOnlineLoggingTexts[] = {"key", "iv", "signatureSecret"};
// All of these are required: deployment() fetches each with at(), which throws when the key is
// absent.
constexpr const char* kHostFields[] = {"publisherHost", "noContentHost",  "captivePortalHost",
                                       "traceHost",     "statusFileHost", "plainCheckHost"};
constexpr std::size_t kSaveFileKeyLength = 8;
// The file is a few levels deep; far deeper nesting is damage, and copies of it would recurse.
constexpr std::size_t kMaxDepth = 32;
using VimoUtils::Interface::UI::VersionDisplayAlignment;
constexpr std::pair<const char*, VersionDisplayAlignment> kAlignments[] = {
    {"TopLeft", VersionDisplayAlignment::TopLeft},
    {"TopRight", VersionDisplayAlignment::TopRight},
    {"BottomLeft", VersionDisplayAlignment::BottomLeft},
    {"BottomRight", VersionDisplayAlignment::BottomRight}};

// The pointer leads into the static table, so it stays valid after the return; null means an
// unknown name.
const VersionDisplayAlignment* alignmentByName(const std::string& name) {
    for (const auto& [text, value] : kAlignments)
        if (name == text) return &value;
    return nullptr;
}

// These two overloads let the templates below serve both enums: the type of the table's values
// picks the right one.
const char* typeName(ActionType t) { return VimoUtils::Interface::InterfacePlayList::actionTypeName(t); }
const char* typeName(ActionSubType t) { return VimoUtils::Interface::InterfacePlayList::actionSubTypeName(t); }

// Null stands for a name that is not in the table. The checker turns it into an error; applyTo
// dereferences the result without a test, since the names in the file were already found in the
// same tables.
template <class Enum, std::size_t N>
const Enum* byName(const Enum (&values)[N], const std::string& name) {
    for (const Enum& v : values)
        if (name == typeName(v)) return &v;
    return nullptr;
}

template <class Enum, std::size_t N>
std::string namesOf(const Enum (&values)[N]) {
    std::string names;
    for (const Enum& v : values) names += (names.empty() ? "" : ", ") + std::string(typeName(v));
    return names;
}

// A value quoted in a message stays on its one line.
std::string printable(const std::string& value) {
    std::string out;
    for (const char ch : value) {
        // Where char is signed, a UTF-8 byte such as 0xc8 would be negative and count as below
        // 0x20. As unsigned it passes, so letters with diacritics stay readable.
        const auto byte = static_cast<unsigned char>(ch);
        if (byte >= 0x20 && byte != 0x7f) {
            out += ch;
            continue;
        }
        static constexpr char kHex[] = "0123456789abcdef";
        // High half first: a line feed, byte 0x0a, gives the digits 0 and a.
        out += "\\x";
        out += kHex[byte >> 4];
        out += kHex[byte & 0xf];
    }
    return out;
}

bool printableAscii(const std::string& text) {
    // Bytes from 0x80 up fail with either kind of char: signed they are negative, unsigned they
    // are above 0x7e. An empty text passes, so its length has to be checked separately.
    return std::all_of(text.begin(), text.end(), [](char ch) { return ch >= 0x20 && ch < 0x7f; });
}

// Walks the parsed file and throws at the first field that would fail later.
class Checker {
public:
    explicit Checker(std::string_view source) : source_(source) {}

    // The order counts: the root is proved to be an object before any lookup, and the text fields
    // are proved to be strings before fileName takes references to them.
    void check(const Json& root) {
        if (!root.is_object()) fail("the file", "must be a JSON object");
        for (const char* key : kTextFields) optionalText(root, key, key);
        for (const char* key : kFileNameFields) fileName(root, key);
        if (root.contains("showVersionText") && !root["showVersionText"].is_boolean())
            fail("showVersionText", "must be true or false");
        // The && stops before get<std::string>() could throw on a value that is not a string. The
        // names in the message are written out by hand and have to follow kAlignments.
        if (root.contains("versionDisplayAlignment") &&
            !(root["versionDisplayAlignment"].is_string() &&
              alignmentByName(root["versionDisplayAlignment"].get<std::string>())))
            fail("versionDisplayAlignment", "must be one of TopLeft, TopRight, BottomLeft, BottomRight");
        if (root.contains("chapters")) chapters(root["chapters"]);
        deployment(root);
    }

    // Callers rely on this never returning: after a failed test they would otherwise go on to use
    // the value, as requiredObject does with parent[key].
    [[noreturn]] void fail(const std::string& field, const std::string& problem) const {
        const std::string quoted = field == "the file" ? field : "\"" + field + "\"";
        throw ProductFileError("product file " + source_ + ": " + quoted + " " + problem);
    }

private:
    // An absent field passes, but a JSON null does not: it is present and not a string.
    void optionalText(const Json& object, const char* key, const std::string& field) const {
        if (object.contains(key) && !object[key].is_string()) fail(field, "must be a text");
    }
    const Json& requiredObject(const Json& parent, const char* key, const std::string& field) const {
        // This test has to come first, because operator[] on a const JSON object is undefined for
        // an absent key.
        if (!parent.contains(key)) fail(field, "is missing");
        if (!parent[key].is_object()) fail(field, "must be an object");
        return parent[key];
    }
    // The result refers into the parsed tree, so it must not outlive the tree.
    const std::string& requiredText(const Json& parent, const char* key, const std::string& field) const {
        if (!parent.contains(key)) fail(field, "is missing");
        if (!parent[key].is_string()) fail(field, "must be a text");
        return parent[key].get_ref<const std::string&>();
    }

    void fileName(const Json& root, const char* key) const {
        if (!root.contains(key)) return;
        // get_ref throws on anything but a string, so optionalText must have run for this key
        // before.
        const std::string& name = root[key].get_ref<const std::string&>();
        try {
            VimoUtils::Data::requirePlainFileName(name, key);
        } catch (const VimoUtils::ArgumentException&) {
            fail(key, "must be a plain file name of at most " + std::to_string(VimoUtils::Data::kMaxPlainFileName) +
                          " bytes, without a folder or \"..\", got '" + printable(name) + "'");
        }
    }

    void chapters(const Json& list) const {
        if (!list.is_array()) fail("chapters", "must be a list of chapters");
        for (std::size_t c = 0; c < list.size(); ++c) {
            // Indexes count from 0: the second action of the first chapter is reported as
            // chapters[0][1].
            const std::string chapter = "chapters[" + std::to_string(c) + "]";
            if (!list[c].is_array()) fail(chapter, "must be a list of actions");
            for (std::size_t a = 0; a < list[c].size(); ++a)
                action(list[c][a], chapter + "[" + std::to_string(a) + "]");
        }
    }

    // Only the type is required. applyTo reads a missing target as an empty text and a missing
    // subType as NONE.
    void action(const Json& a, const std::string& field) const {
        if (!a.is_object()) fail(field, "must be an object with \"type\", \"target\" and \"subType\"");
        const std::string& type = requiredText(a, "type", field + ".type");
        if (!byName(kActionTypes, type))
            fail(field + ".type", "is '" + printable(type) + "', not one of " + namesOf(kActionTypes));
        optionalText(a, "target", field + ".target");
        optionalText(a, "subType", field + ".subType");
        if (a.contains("subType")) {
            const std::string& subType = a["subType"].get_ref<const std::string&>();
            if (!byName(kActionSubTypes, subType))
                fail(field + ".subType", "is '" + printable(subType) + "', not one of " + namesOf(kActionSubTypes));
        }
    }

    void deployment(const Json& root) const {
        const Json& d = requiredObject(root, "deployment", "deployment");
        const std::string& key = requiredText(d, "saveFileKey", "deployment.saveFileKey");
        // Never quoted: it is a secret.
        const bool printableKey = printableAscii(key);
        // size() counts bytes: seven ASCII letters and one two-byte letter make 9, and the message
        // then adds that not all are printable ASCII.
        if (key.size() != kSaveFileKeyLength || !printableKey)
            fail("deployment.saveFileKey", "must be " + std::to_string(kSaveFileKeyLength) +
                                               " printable ASCII characters (it has " + std::to_string(key.size()) +
                                               (printableKey ? "" : " bytes, not all printable ASCII") + ")");
        const Json& c = requiredObject(d, "connectivity", "deployment.connectivity");
        for (const char* host : kHostFields) hostName(c, host, std::string("deployment.connectivity.") + host);
        // Optional: without it the API client has no server and every request answers with an error.
        if (d.contains("publisherApi"))
            hostName(requiredObject(d, "publisherApi", "deployment.publisherApi"), "serverHost",
                     "deployment.publisherApi.serverHost");
        // Optional too: without it online logging stays off.
        if (d.contains("onlineLogging")) {
            // Inside the block each field is optional as well. optionalText reports a field's name
            // and not its value, which keeps the key and the secret out of the message.
            const Json& o = requiredObject(d, "onlineLogging", "deployment.onlineLogging");
            if (o.contains("apiServerHost")) hostName(o, "apiServerHost", "deployment.onlineLogging.apiServerHost");
            for (const char* key : kOnlineLoggingTexts)
                optionalText(o, key, std::string("deployment.onlineLogging.") + key);
        }
        // Optional: without it the settings panel shows no support link.
        if (d.contains("supportPageUrl")) webAddress(d, "supportPageUrl", "deployment.supportPageUrl");
    }

    void webAddress(const Json& parent, const char* key, const std::string& field) const {
        const std::string& value = requiredText(parent, key, field);
        if (!value.starts_with("https://") || value.size() == 8 || value.find_first_of(" \t\r\n") != std::string::npos)
            fail(field, "must be an https:// address, got '" + printable(value) + "'");
    }

    void hostName(const Json& parent, const char* key, const std::string& field) const {
        const std::string& value = requiredText(parent, key, field);
        // Refusing the slash also refuses a value with a scheme or a path, while a colon and port
        // pass.
        if (value.empty() || value.find_first_of(" \t\r\n/") != std::string::npos)
            fail(field, "must be a host name (with an optional port), got '" + printable(value) + "'");
    }

    std::string source_;
};

// The library's own parse message names a byte; people read lines and columns.
std::string position(const std::string& text, std::size_t byte) {
    std::size_t line = 1, column = 1;
    for (std::size_t i = 0; i + 1 < byte && i < text.size(); ++i) {
        if (text[i] == '\n') ++line, column = 1;
        else
            ++column;
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// The library's tree builder, with a bound on nesting and a record of where a failure happened: the
// byte and the field being read ("deployment.saveFileKey", "chapters[0][1]").
class BoundedTreeBuilder : public nlohmann::detail::json_sax_dom_parser<Json> {
    using Builder = nlohmann::detail::json_sax_dom_parser<Json>;

public:
    // With exceptions off a failure makes the parse return false, so parseBounded can word the
    // error itself.
    explicit BoundedTreeBuilder(Json& root) : Builder(root, /*allow_exceptions=*/false) {}

    // sax_parse is a template on the handler's type, so these methods replace the base's without
    // being virtual. Each keeps the record of levels first and then passes the value on; false
    // from either ends the parse.
    bool null() { return scalar() && Builder::null(); }
    bool boolean(bool v) { return scalar() && Builder::boolean(v); }
    bool number_integer(Json::number_integer_t v) { return scalar() && Builder::number_integer(v); }
    bool number_unsigned(Json::number_unsigned_t v) { return scalar() && Builder::number_unsigned(v); }
    bool number_float(Json::number_float_t v, const Json::string_t& s) {
        return scalar() && Builder::number_float(v, s);
    }
    bool string(Json::string_t& v) { return scalar() && Builder::string(v); }
    bool binary(Json::binary_t& v) { return scalar() && Builder::binary(v); }
    bool key(Json::string_t& k) {
        // A key comes only inside an open object, so levels_ is not empty. The name stays until
        // the next key, which lets field() name the value being read.
        levels_.back().key = k;
        return Builder::key(k);
    }
    bool start_object(std::size_t n) { return open(false) && Builder::start_object(n); }
    bool start_array(std::size_t n) { return open(true) && Builder::start_array(n); }
    bool end_object() { return close() && Builder::end_object(); }
    bool end_array() { return close() && Builder::end_array(); }

    template <class Exception>
    bool parse_error(std::size_t byte, const std::string& token, const Exception& e) {
        failureByte = byte;
        // The library's id for a number too large for a double. It is reported instead of the
        // value, so scalar has not run and the list index still points at the bad number.
        numberOutOfRange = e.id == 406;
        failedField = field();
        return Builder::parse_error(byte, token, e);
    }

    std::size_t failureByte = 0;
    bool numberOutOfRange = false;
    bool tooDeep = false;
    std::string failedField;

private:
    // One open object or list: an object uses key, a list uses next.
    struct Level {
        bool list;
        std::string key;
        std::size_t next = 0;  // a list's index of the value being read
    };

    // Counts a finished value in the list around it; in an object the next key does that work. The
    // result is always true, so that calls can be chained with &&.
    bool scalar() {
        if (!levels_.empty() && levels_.back().list) ++levels_.back().next;
        return true;
    }
    bool open(bool list) {
        // With 32 levels open the 33rd is refused before the base builds it. This way out does not
        // pass through parse_error, so failureByte stays 0.
        if (levels_.size() == kMaxDepth) {
            tooDeep = true;
            failedField = field();
            return false;
        }
        levels_.push_back({list, {}});
        return true;
    }
    bool close() {
        // A closed object or list counts as one value of its parent, and only now: counted at its
        // opening, field() would show an index one too high for everything inside.
        levels_.pop_back();
        return scalar();
    }
    std::string field() const {
        // A root object at key chapters, a list at 0 and a list inside it at 1 give
        // chapters[0][1].
        std::string path;
        for (const Level& level : levels_) {
            if (level.list) path += "[" + std::to_string(level.next) + "]";
            else
                path += (path.empty() ? "" : ".") + level.key;
        }
        return path;
    }

    std::vector<Level> levels_;
};

// Any failure of the JSON text itself (syntax, a number no double holds, nesting) as a product-file error.
Json parseBounded(const std::string& text, const std::string& source) {
    Json root;
    BoundedTreeBuilder builder(root);
    if (Json::sax_parse(text, &builder)) return root;
    const std::string where = builder.failedField.empty() ? "" : " at \"" + printable(builder.failedField) + "\"";
    // Tested first, and the position is searched for in the text, because no failing byte was
    // recorded. kMaxDepth + 1 asks for the bracket that opens level 33.
    if (builder.tooDeep)
        throw ProductFileError("product file " + source + " is nested more than " + std::to_string(kMaxDepth) +
                               " levels deep" + where + " (" +
                               position(text, pack::byteOpeningDepth(text, kMaxDepth + 1).value_or(text.size())) + ")");
    if (builder.numberOutOfRange)
        throw ProductFileError("product file " + source + " has a number out of range" + where + " (" +
                               position(text, builder.failureByte) + ")");
    throw ProductFileError("product file " + source + " is not valid JSON (" + position(text, builder.failureByte) +
                           ")");
}
}  // namespace

ProductFile ProductFile::load(const std::filesystem::path& file) {
    std::error_code error;
    // The error-code form does not throw, so a path that cannot be examined also ends as a
    // ProductFileError.
    if (!std::filesystem::exists(file, error)) throw ProductFileError("product file " + file.string() + " is missing");
    std::string whyNot;
    auto text = engine::platform::readRegularFile(file, whyNot);
    if (!text) throw ProductFileError("product file " + file.string() + " cannot be read (" + whyNot + ")");
    return parse(std::move(*text), file.string());
}

ProductFile ProductFile::parse(std::string text, std::string_view source) {
    const Json root = parseBounded(text, std::string(source));
    // Must run before the ProductFile is made, as applyTo and deployment count on it. The tree is
    // dropped afterwards and the text moved into the result.
    Checker(source).check(root);
    return ProductFile{std::move(text)};
}

// The text was checked on the way in, so the reads below cannot fail on its shape.
void ProductFile::applyTo(VimoUtils::Interface::ProductRecord& config) const {
    const auto j = Json::parse(json);
    // A field absent from the file leaves the record's value as it was.
    auto text = [&](const char* key, std::string& field) {
        if (j.contains(key)) field = j[key].get<std::string>();
    };
    text("PRODUCT_NAME", config.PRODUCT_NAME);
    text("PACKAGE_NAME", config.PACKAGE_NAME);
    text("PRODUCT_ID", config.PRODUCT_ID);
    text("VERSION_STRING", config.VERSION_STRING);
    text("SAVEFILE_FOLDER_NAME", config.SAVEFILE_FOLDER_NAME);
    text("SETTINGS_FILE_NAME", config.SETTINGS_FILE_NAME);
    text("STREAMING_URL_BASE", config.STREAMING_URL_BASE);
    text("DOWNLOAD_URL_BASE", config.DOWNLOAD_URL_BASE);
    text("CRASH_REPORTING_UUID", config.CRASH_REPORTING_UUID);
    text("UPDATER_PACKAGE_SUFFIX", config.UPDATER_PACKAGE_SUFFIX);
    text("defaultAudioMixer", config.defaultAudioMixer);
    config.showVersionText = j.value("showVersionText", config.showVersionText);
    if (j.contains("versionDisplayAlignment"))
        config.versionDisplayAlignment = *alignmentByName(j["versionDisplayAlignment"].get<std::string>());
    // Unlike the fields above, old chapters are not kept, even when the file has none; applying a
    // file twice therefore does not double them.
    config.chapters.clear();
    for (const auto& chapter : j.value("chapters", Json::array())) {
        CapitolList list;
        for (const auto& a : chapter)
            list.elements.emplace_back(*byName(kActionTypes, a["type"].get<std::string>()),
                                       a.value("target", std::string()),
                                       *byName(kActionSubTypes, a.value("subType", std::string("NONE"))));
        config.chapters.push_back(std::move(list));
    }
}

DeploymentSettings ProductFile::deployment() const {
    // Copied by value, because the parsed tree is a temporary that ends with this statement; c
    // then refers into the copy.
    const auto d = Json::parse(json).at("deployment");
    const auto& c = d.at("connectivity");
    DeploymentSettings s;
    s.saveFileKey = d.at("saveFileKey").get<std::string>();
    auto& hosts = s.connectivity;
    hosts.publisherHost = c.at("publisherHost").get<std::string>();
    hosts.noContentHost = c.at("noContentHost").get<std::string>();
    hosts.captivePortalHost = c.at("captivePortalHost").get<std::string>();
    hosts.traceHost = c.at("traceHost").get<std::string>();
    hosts.statusFileHost = c.at("statusFileHost").get<std::string>();
    hosts.plainCheckHost = c.at("plainCheckHost").get<std::string>();
    // Online logging is optional: without its block it stays off.
    const auto o = d.value("onlineLogging", Json::object());
    auto& online = s.onlineLogging;
    // Not a field of the onlineLogging block: it repeats the publisher host, which therefore has
    // to be read first.
    online.webServerHost = hosts.publisherHost;
    online.apiServerHost = o.value("apiServerHost", std::string());
    online.key = o.value("key", std::string());
    online.iv = o.value("iv", std::string());
    online.signatureSecret = o.value("signatureSecret", std::string());
    // The empty object stands in for a missing block, so the second lookup still works and gives
    // an empty host.
    s.publisherApi.serverHost = d.value("publisherApi", Json::object()).value("serverHost", std::string());
    s.supportPageUrl = d.value("supportPageUrl", std::string());
    return s;
}

}  // namespace demo

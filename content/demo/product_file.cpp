#include "content/demo/product_file.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "src/interface/startup/product_config.h"

namespace demo {

namespace {
using VimoUtils::Interface::CapitolList;
using VimoUtils::Interface::InterfacePlayList::ActionSubType;
using VimoUtils::Interface::InterfacePlayList::ActionType;
using VimoUtils::Interface::InterfacePlayList::InterfaceAction;

ActionType actionType(const std::string& name) {
    for (auto t : {ActionType::GAME, ActionType::MOVIE, ActionType::JUMPER, ActionType::NONE})
        if (name == VimoUtils::Interface::InterfacePlayList::actionTypeName(t)) return t;
    throw std::runtime_error("unknown action type '" + name + "'");
}

ActionSubType actionSubType(const std::string& name) {
    for (auto t : {ActionSubType::NONE, ActionSubType::PART, ActionSubType::GAME_INTRO, ActionSubType::GAME_DIFICULTY,
                   ActionSubType::NON_VISUAL, ActionSubType::NONE_BLOCKING_OUTRO})
        if (name == VimoUtils::Interface::InterfacePlayList::actionSubTypeName(t)) return t;
    throw std::runtime_error("unknown action sub-type '" + name + "'");
}
}  // namespace

ProductFile ProductFile::load(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("product file " + file.string() + " is missing");
    std::ostringstream text;
    text << in.rdbuf();
    ProductFile p{text.str()};
    if (!nlohmann::json::accept(p.json)) throw std::runtime_error("product file " + file.string() + " is not JSON");
    return p;
}

void ProductFile::applyTo(VimoUtils::Interface::ProductConfig& config) const {
    auto j = nlohmann::json::parse(json);
    auto text = [&](const char* key, std::string& field) {
        if (j.contains(key)) field = j.at(key).get<std::string>();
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
    config.chapters.clear();
    for (const auto& chapter : j.value("chapters", nlohmann::json::array())) {
        CapitolList list;
        for (const auto& a : chapter)
            list.elements.emplace_back(actionType(a.at("type").get<std::string>()), a.value("target", std::string()),
                                       actionSubType(a.value("subType", std::string("NONE"))));
        config.chapters.push_back(std::move(list));
    }
}

DeploymentSettings ProductFile::deployment() const {
    auto d = nlohmann::json::parse(json).value("deployment", nlohmann::json::object());
    DeploymentSettings s;
    s.saveFileKey = d.value("saveFileKey", std::string());
    auto c = d.value("connectivity", nlohmann::json::object());
    auto& hosts = s.connectivity;
    hosts.publisherHost = c.value("publisherHost", std::string());
    hosts.noContentHost = c.value("noContentHost", std::string());
    hosts.captivePortalHost = c.value("captivePortalHost", std::string());
    hosts.traceHost = c.value("traceHost", std::string());
    hosts.statusFileHost = c.value("statusFileHost", std::string());
    hosts.plainCheckHost = c.value("plainCheckHost", std::string());
    auto o = d.value("onlineLogging", nlohmann::json::object());
    auto& online = s.onlineLogging;
    online.webServerHost = hosts.publisherHost;
    online.apiServerHost = o.value("apiServerHost", std::string());
    online.key = o.value("key", std::string());
    online.iv = o.value("iv", std::string());
    online.signatureSecret = o.value("signatureSecret", std::string());
    return s;
}

}  // namespace demo

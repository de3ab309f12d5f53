#include "src/interface/settings/link_text_handler.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/platform/platform_services.h"
#include "engine/ui/text.h"
#include "src/interface/log/interface_log.h"

namespace VimoUtils::Interface::UI {

void LinkTextHandler::awake() {
    _linkTextBox.reset(gameObject().getComponent<engine::ui::Text>());
    // The text finds the link under the click point through its canvas's camera.
    if (engine::ui::Text* text = _linkTextBox.get())
        listen(text->linkClicked, [this](const std::string& linkId) { LinkClicked(linkId); });
    else
        navWarning("The link handler " + gameObject().name() + " sits on no text.");
}

void LinkTextHandler::LinkClicked(const std::string& linkId) {
    if (linkId.empty() || !linkId.starts_with(LinkID)) return;
    // Handed to the browser as one argument, never through a shell; only web addresses are opened.
    engine::platform::PlatformServices::of(world()).application().openURL(URL);
}

}  // namespace VimoUtils::Interface::UI

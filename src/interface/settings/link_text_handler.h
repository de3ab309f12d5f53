#pragma once
// Opens the publisher's support page when a link of the rich text it sits on is tapped.
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine::ui {
class Text;
}

namespace VimoUtils::Interface::UI {

class LinkTextHandler : public engine::Component {
public:
    // Links whose identifier starts with this open URL.
    std::string LinkID = "SUPPORT_LINK_ID";
    // The publisher's support page; a product setting the scene fills in.
    std::string URL;

    // The link under the click, empty for none.
    void LinkClicked(const std::string& linkId);

    void remapReferences(const engine::ReferenceMap& map) override { map.remap(_linkTextBox); }

protected:
    void awake() override;

private:
    engine::Ref<engine::ui::Text> _linkTextBox;
};

}  // namespace VimoUtils::Interface::UI

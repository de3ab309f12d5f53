#pragma once
// An entry of the magazine's contents panel: the page it opens and its UI button.
#include "engine/core/component.h"

namespace engine::ui {
class Button;
}

namespace VimoUtils::Interface::VirtualRevista {

class ContentButton : public engine::Component {
public:
    // The button on this entry's object; null when it has none.
    engine::ui::Button* button() const;
    void SetInteractive(bool interactive);

    int chapterPageIndex = 0;
};

}  // namespace VimoUtils::Interface::VirtualRevista

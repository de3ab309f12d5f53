// The support link: a tapped link whose identifier starts with LinkID opens the support page in the
// browser; other links open nothing.
#include "src/interface/settings/link_text_handler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"
#include "tests/interface/menu/menu_fixture.h"

namespace {

using VimoUtils::Interface::UI::LinkTextHandler;

// The base fixture supplies the world and `launched`, the record of programs started that the
// checks read.
class LinkTextHandlerTest : public menutest::MenuFixture {};

TEST_F(LinkTextHandlerTest, OnlyLinksStartingWithTheSupportIdOpenThePage) {
    auto& root = engine::ui::build::overlayCanvas(*world, "Canvas", {1280, 720}, 0.5f);
    auto& text = engine::ui::build::text(root, "Help", "Scrie-ne <link=\"SUPPORT_LINK_ID\">aici</link>", 22);
    auto& handler = text.gameObject().addComponent<LinkTextHandler>();
    handler.URL = "https://support.example.org/vimo";

    struct Case {
        const char* link;
        bool opens;
    };
    // The `_faq` link shows that a longer identifier with the right beginning is enough, and the
    // lower-case one that the comparison is case-sensitive.
    for (const Case& c : {Case{"SUPPORT_LINK_ID", true}, Case{"SUPPORT_LINK_ID_faq", true}, Case{"site", false},
                          Case{"support_link_id", false}}) {
        SCOPED_TRACE(c.link);
        // The record outlives a case: left uncleared, the second link would count two launches and
        // "site" would not find it empty.
        launched.clear();
        // Raising the event by hand replaces a real tap, so no pointer position or text layout is
        // involved.
        text.linkClicked.raise(c.link);
        if (c.opens) {
            // A fatal check, because the next line indexes the first launch.
            ASSERT_EQ(launched.size(), 1u);
            EXPECT_EQ(launched[0].back(), "https://support.example.org/vimo");
        } else {
            EXPECT_TRUE(launched.empty());
        }
    }
}

}  // namespace

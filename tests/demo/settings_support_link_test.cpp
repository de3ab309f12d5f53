// The demo settings panel's help line: a tap on "pagina de suport" opens the product's support page;
// a product without one shows no such line.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "content/demo/menu_panels.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "tests/interface/menu/menu_fixture.h"

namespace {

// Given to the panel and expected again at the launch, so the address must come through unchanged.
constexpr const char* kSupportPage = "https://www.example.org/vimo/suport";

// Opens the settings panel in a menu world and finds its help line. open sets the screen size
// before it builds the panel, then runs two steps before a test looks at it; the tap test asks
// pointOnLink for a spot, taps it and reads launched, where the opened address arrives.
class SettingsSupportLinkTest : public menutest::MenuFixture {
protected:
    demo::DemoSettingsPanel& open(const std::string& supportPage) {
        engine::Screen::of(*world).reportSize(1280, 720, false);
        demo::DemoSettingsPanel& panel = demo::buildSettingsPanel(*world, supportPage);
        panel.Activate();
        runner->step(2);
        return panel;
    }
    engine::ui::Text* supportLine() {
        engine::GameObject* line = world->find("SupportLink");
        return line ? line->getComponent<engine::ui::Text>() : nullptr;
    }
    // A screen point on the link, searched along the line's middle.
    std::optional<engine::Vec2> pointOnLink(const engine::ui::Text& text) {
        // Corners 0 and 2 are opposite, so their mean height is the line's middle. The search goes
        // in steps of 2 and gives nullopt when no point tried is on the link.
        const auto corners = text.rectTransform().worldCorners();
        const float y = (corners[0].y + corners[2].y) / 2;
        for (float x = corners[0].x; x < corners[2].x; x += 2)
            if (text.findLinkAt({x, y}) == "SUPPORT_LINK_ID") return engine::Vec2{x, y};
        return std::nullopt;
    }
};

TEST_F(SettingsSupportLinkTest, ATapOnTheLinkOpensTheSupportPage) {
    markIntroPlayed();
    open(kSupportPage);
    engine::ui::Text* line = supportLine();
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(line->gameObject().activeInHierarchy());
    const auto at = pointOnLink(*line);
    ASSERT_TRUE(at);
    auto& input = engine::Input::of(*world);
    // Down and up at one point with the same id, and no step between, make a tap.
    input.touchDown(1, *at);
    input.touchUp(1, *at);
    runner->step(2);
    ASSERT_EQ(launched.size(), 1u);
    EXPECT_EQ(launched[0].back(), kSupportPage);
}

TEST_F(SettingsSupportLinkTest, WithoutASupportPageThereIsNoLine) {
    markIntroPlayed();
    open("");
    EXPECT_EQ(supportLine(), nullptr);
}

}  // namespace

// Choosing who plays, by taps: a parent adds a child behind the gate, the child's picture is picked in
// the menu, and the stars shown are that child's.
#include <gtest/gtest.h>

#include <string>

#include "content/demo/tap.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "src/interface/game/scorekeeping/score_keeper.h"
#include "src/interface/gate/parent_gate.h"
#include "src/interface/menu/profile_canvas.h"
#include "src/interface/progress/daily_limit_guard.h"
#include "src/interface/progress/profile_store.h"
#include "tests/e2e/support/game_road.h"

namespace {

using VimoUtils::Interface::Gate::ParentGate;
using VimoUtils::Interface::Progress::DailyLimitGuard;
using VimoUtils::Interface::Progress::ProfileStore;
using VimoUtils::Interface::Scorekeeping::ScoreKeeper;

// Drives the profile chooser with simulated taps and reads the results back from ProfileStore,
// ScoreKeeper, DailyLimitGuard and the text on screen. Adding or choosing a child brings the
// Interface scene back, so the test waits for that scene and opens the chooser again before its
// next choice. The stores are singletons that outlive the reload, which is how a score set at the
// start can still be checked at the end.
class ProfileChoice : public e2etest::GameRoad {
protected:
    void SetUp() override {
        GameRoad::SetUp();
        // A failed ASSERT in the base SetUp only returns from that function, so it has to be
        // noticed here before more steps run.
        if (HasFatalFailure()) return;
        ASSERT_TRUE(stayingIn("Interface", 60));
    }
    bool chooserOpen() {
        auto* panel = world->findObjectOfType<VimoUtils::Interface::UI::ProfileCanvas>();
        return panel && panel->gameObject().activeInHierarchy();
    }
    void openChooser() {
        ASSERT_TRUE(demo::tapObject(*world, "ProfileButton"));
        runner->runFor(0.5);
        ASSERT_TRUE(chooserOpen());
    }
    // Opens the star panel, copies its text and closes the panel again so that later taps reach
    // the menu. A missing Total gives an empty string, which fails the caller's comparison. The
    // tap uses EXPECT because ASSERT cannot be used in a function that returns a value.
    std::string starTotal() {
        EXPECT_TRUE(demo::tapObject(*world, "PulsingStar"));
        runner->runFor(0.5);
        auto* total = world->find("Total");
        const std::string text = total ? total->getComponent<engine::ui::Text>()->text() : "";
        pressUi("CloseButton");
        runner->runFor(0.5);
        return text;
    }
};

TEST_F(ProfileChoice, AParentAddsAChildAndEachChildSeesOnlyTheirStars) {
    // Stored before any switch, so these three stars belong to the first child, "copil", and must
    // show again in the last check.
    ScoreKeeper::getInstance().setScore("cap1game1", 3);
    openChooser();
    EXPECT_TRUE(world->find("Profile_copil"));
    EXPECT_FALSE(world->find("AddProfile")) << "adding is for a parent";

    pressUi("ParentButton");
    ParentGate* gate = ParentGate::Find(*world);
    ASSERT_NE(gate, nullptr);
    // The digit to hold comes from the gate's current question, and the press lasts 0.2 beyond
    // HOLD_SECONDS so that it does not end right at the limit.
    pressUi(gate->digitButton(gate->question().target).gameObject(), ParentGate::HOLD_SECONDS + 0.2);
    ASSERT_TRUE(world->find("AddProfile"));
    pressUi("DailyLimitMore");
    pressUi("DailyLimitMore");
    pressUi("DailyLimitLess");
    EXPECT_EQ(DailyLimitGuard::of(*world).limit().minutes(), 15) << "the parent's daily limit, stored at once";
    EXPECT_EQ(world->find("DailyLimit")->getComponent<engine::ui::Text>()->text(), "Joacă pe zi: 15 minute");
    world->find("NewName")->getComponent<engine::ui::InputField>()->setText("Ana");
    pressUi("AddProfile");
    ASSERT_TRUE(stayingIn("Interface", 30)) << "the menu comes back with the new child";
    ASSERT_EQ(ProfileStore::getInstance().profiles().size(), 2u);
    EXPECT_EQ(ProfileStore::getInstance().current().id, "copil") << "adding does not switch";

    openChooser();
    EXPECT_EQ(world->find("Name_copil2")->getComponent<engine::ui::Text>()->text(), "Ana");
    // Choosing a picture must change both the store's current profile and the score keeper's
    // profile name; the new child then sees no stars although "copil" has three.
    pressUi("Profile_copil2");
    ASSERT_TRUE(stayingIn("Interface", 30));
    EXPECT_EQ(ProfileStore::getInstance().current().id, "copil2");
    EXPECT_EQ(ScoreKeeper::getInstance().profileName, "copil2");
    EXPECT_EQ(starTotal(), "Încă nu ai stele. Joacă un joc!");

    openChooser();
    pressUi("Profile_copil");
    ASSERT_TRUE(stayingIn("Interface", 30));
    EXPECT_EQ(starTotal(), "Ai 3 stele!");
}

}  // namespace

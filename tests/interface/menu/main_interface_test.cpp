// The main menu: first run, the video-failure notice, the long press, setting changes, panels and
// the resolution change.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/ui/toggle.h"
#include "src/interface/messagebox/fallback_message_box.h"
#include "src/interface/navigation/navigator.h"
#include "src/interface/playlist/action_list.h"
#include "src/sound/sound_layer.h"
#include "tests/interface/menu/menu_fixture.h"

namespace menutest {
namespace {

using VimoUtils::Data::SettingsType;
using VimoUtils::Interface::Video::MovieConfig;
using VimoUtils::Interface::Video::MovieType;
using VimoUtils::Sound::SoundManager;
using VimoUtils::Visual::UI::FallbackMessageBox;

class MainInterfaceTest : public MenuFixture {};

TEST_F(MainInterfaceTest, FirstRunPlaysTheIntroductionAndWiresNoButtons) {
    // Starts from a value other than -1, so the check further down proves that the menu reset the
    // index.
    VimoUtils::Interface::InterfacePlayList::ActionList::currentChapterIndex = 2;
    MenuScene s = buildMenu();

    ASSERT_NE(MovieConfig::lastInstance, nullptr);
    const MovieConfig& intro = *MovieConfig::lastInstance;
    EXPECT_EQ(intro.targetMovie, "intro.mp4");
    EXPECT_EQ(intro.targetScene, "Interface");
    EXPECT_EQ(intro.prevScene, "Interface");
    EXPECT_TRUE(intro.skipable);
    EXPECT_TRUE(intro.useLoadingScreen);
    EXPECT_FALSE(intro.useActionListForNavigation);
    EXPECT_EQ(intro.type, MovieType::NORMAL);
    // The introduction counts as played as soon as it is requested, before any frame has run and
    // before the player scene is active.
    EXPECT_TRUE(settings().playedIntro());
    EXPECT_EQ(VimoUtils::Interface::InterfacePlayList::ActionList::currentChapterIndex, -1);

    // The menu is about to be left, so it must not hook up its buttons or listen to its panels.
    EXPECT_FALSE(MenuScene::wired(s.settingsButton));
    EXPECT_FALSE(MenuScene::wired(s.cuprinsButton));
    EXPECT_TRUE(s.cuprinsCanvas->ElementClosed.empty());
    EXPECT_TRUE(s.settingsCanvas->ElementClosed.empty());
    // The request does not switch scenes on the spot; the change is carried out while frames run.
    runner->step(2);
    EXPECT_EQ(activeScene(), "VideoPlayer");
}

// The inputs to the menu's decision and its expected outcome. The introduction needs playedIntro
// false, hasIntro true and repeatedFail false, all at once.
struct IntroCase {
    bool playedIntro, hasIntro, repeatedFail, expectIntro;
};

class IntroChoice : public MainInterfaceTest, public ::testing::WithParamInterface<IntroCase> {};

TEST_P(IntroChoice, TheIntroductionOnlyComesOnceWhenTheProductHasOneAndVideosWork) {
    // The inputs have to be in place before buildMenu, because the menu has made its choice by the
    // time that call returns.
    const IntroCase c = GetParam();
    if (c.playedIntro) markIntroPlayed();
    if (c.repeatedFail) videoPlayerBroken();
    MenuScene s = buildMenu(c.hasIntro);
    EXPECT_EQ(MovieConfig::lastInstance != nullptr, c.expectIntro);
    // The two outcomes exclude each other: either the introduction is requested or the buttons are
    // wired, so the user is never left with a dead menu and no video.
    EXPECT_EQ(MenuScene::wired(s.settingsButton), !c.expectIntro);
    EXPECT_EQ(MenuScene::wired(s.cuprinsButton), !c.expectIntro);
}

// The first case is the one combination that plays the introduction. Each of the others flips a
// single input, which shows that every condition blocks it by itself.
INSTANTIATE_TEST_SUITE_P(Cases, IntroChoice,
                         ::testing::Values(IntroCase{false, true, false, true}, IntroCase{true, true, false, false},
                                           IntroCase{false, false, false, false}, IntroCase{false, true, true, false}));

// The menu is loaded by the navigator, which is still busy fading out when the menu starts.
TEST_F(MainInterfaceTest, TheIntroductionWaitsForTheNavigatorToFinish) {
    // With a loading screen the navigator stays busy after the new scene is active, and that is
    // the period this test is about.
    installLoadingScreenTemplate();
    world->scenes().registerScene(
        "Interface", [](engine::World& w) { w.createObject("MainInterface").addComponent<MainInterface>(); });
    ASSERT_TRUE(navigator().LoadLevel("Interface"));
    ASSERT_TRUE(runner->runUntil([&] { return activeScene() == "Interface"; }, 10));
    // One frame lets the new menu start. The navigator is still loading, so a menu that did not
    // wait would already have created its MovieConfig.
    runner->step();
    EXPECT_TRUE(navigator().isLoading());
    EXPECT_EQ(MovieConfig::lastInstance, nullptr);
    ASSERT_TRUE(runner->runUntil([] { return MovieConfig::lastInstance != nullptr; }, 10));
    EXPECT_EQ(MovieConfig::lastInstance->targetMovie, "intro.mp4");
    EXPECT_TRUE(runner->runUntil([&] { return activeScene() == "VideoPlayer"; }, 10));
}

struct NoticeCase {
    const char* name;
    std::optional<std::string> blocked;  // the stored value; nothing: absent
    bool shown;
};

class VideoErrorNotice : public MainInterfaceTest, public ::testing::WithParamInterface<NoticeCase> {
protected:
    // The notice needs failing videos, and the introduction is marked as played to rule it out as
    // the reason for what the menu does. Tests still call buildMenu themselves, after storing
    // their own preferences.
    void SetUp() override {
        MainInterfaceTest::SetUp();
        markIntroPlayed();
        videoPlayerBroken();
    }
    std::vector<FallbackMessageBox*> notices() { return world->findObjectsOfType<FallbackMessageBox>(); }
    // Follows child names down from the box. A name that is not found turns the rest of the walk
    // into a null, and the result is "(missing)", so a changed hierarchy shows up as a failed
    // comparison instead of a crash.
    static std::string textOf(FallbackMessageBox& box, std::initializer_list<const char*> path) {
        engine::Transform* t = &box.transform();
        for (const char* name : path) t = t ? t->find(name) : nullptr;
        auto* text = t ? t->gameObject().getComponent<engine::ui::Text>() : nullptr;
        return text ? text->text() : "(missing)";
    }
    // Raises the click on the button itself, without going through the pointer, which is switched
    // off while the notice is open.
    static void press(FallbackMessageBox& box) {
        box.transform()
            .find("Overlay")
            ->find("Dialog")
            ->find("Buttons")
            ->find("Button")
            ->gameObject()
            .getComponent<engine::ui::Button>()
            ->onClick.raise();
    }
};

TEST_P(VideoErrorNotice, ComesUnlessTheUserBlockedItWithinThreeDays) {
    // The stored value is the moment of blocking. Two days before kNow is inside the three-day
    // window and hides the notice, four days is outside; "-1" and text that is no number do not
    // block.
    if (GetParam().blocked) preferences().setString("BLOCK_ANDROID_VIDEO_ERROR", *GetParam().blocked);
    buildMenu();
    ASSERT_EQ(notices().size(), GetParam().shown ? 1u : 0u);
    // The pointer is off exactly when the notice is up, so the menu behind it cannot be clicked.
    EXPECT_EQ(pointerOn(), !GetParam().shown);
    if (!GetParam().shown) return;
    FallbackMessageBox& box = *notices()[0];
    // rfind with position 0 can only match at the start, which makes this a prefix test; the rest
    // of the message is left open.
    EXPECT_EQ(textOf(box, {"Overlay", "Dialog", "MessageViewport", "MessageContent", "Message"})
                  .rfind("Am detectat o EROARE", 0),
              0u);
    EXPECT_EQ(textOf(box, {"Overlay", "Dialog", "Buttons", "Button", "Label"}), "Am înțeles!");
    EXPECT_EQ(textOf(box, {"Overlay", "Dialog", "Toggle", "Label"}), "Nu mai afișa acest mesaj!");
}

INSTANTIATE_TEST_SUITE_P(Cases, VideoErrorNotice,
                         ::testing::Values(NoticeCase{"Absent", std::nullopt, true}, NoticeCase{"Never", "-1", true},
                                           NoticeCase{"TwoDaysAgo", std::to_string(kNow - 2 * kDay), false},
                                           NoticeCase{"FourDaysAgo", std::to_string(kNow - 4 * kDay), true},
                                           NoticeCase{"Unreadable", "soon", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(VideoErrorNotice, IsShownOncePerRunAndATickedBoxBlocksItFromNow) {
    buildMenu();
    ASSERT_EQ(notices().size(), 1u);
    // The box has to be ticked before the press, since the press is what stores the choice.
    notices()[0]->toggle->setIsOn(true);
    press(*notices()[0]);
    EXPECT_EQ(preferences().getString("BLOCK_ANDROID_VIDEO_ERROR"), std::to_string(kNow));
    // Pointer events do not return with the press itself but within the next two frames, by which
    // time the box is gone too.
    EXPECT_FALSE(pointerOn());
    runner->step(2);
    EXPECT_TRUE(pointerOn());
    EXPECT_TRUE(notices().empty());

    // With the block removed from the preferences, only the once-per-run rule can keep the second
    // menu quiet.
    preferences().deleteKey("BLOCK_ANDROID_VIDEO_ERROR");
    buildMenu();
    EXPECT_TRUE(notices().empty());
}

// Without this the logo count stays at its limit and every later start skips every video silently.
TEST_F(VideoErrorNotice, TheAnswerResetsTheLogoRetryCountOnDiskTickedOrNot) {
    preferences().setInt("LOGO_RETRY_COUNT", 2);
    preferences().save();
    buildMenu();
    ASSERT_EQ(notices().size(), 1u);
    // A fresh store reads the file, not the values in memory. Still finding 2 shows that merely
    // displaying the notice resets nothing; the answer does.
    EXPECT_EQ(engine::platform::PreferencesStore(preferences().file()).getInt("LOGO_RETRY_COUNT", -1), 2);
    press(*notices()[0]);
    engine::platform::PreferencesStore reread(preferences().file());
    EXPECT_EQ(reread.getInt("LOGO_RETRY_COUNT", -1), 0);
    // The box was left unticked, so the count is reset without any block being stored.
    EXPECT_FALSE(reread.hasKey("BLOCK_ANDROID_VIDEO_ERROR"));
}

TEST_F(MainInterfaceTest, WorkingVideosResetTheLogoRetryCountOnDisk) {
    markIntroPlayed();
    preferences().setInt("LOGO_RETRY_COUNT", 2);
    buildMenu();
    engine::platform::PreferencesStore reread(preferences().file());
    EXPECT_TRUE(reread.hasKey("LOGO_RETRY_COUNT"));
    // The fallback of -1 keeps an absent key apart from the expected 0.
    EXPECT_EQ(reread.getInt("LOGO_RETRY_COUNT", -1), 0);
}

class LongPress : public MainInterfaceTest, public ::testing::WithParamInterface<std::pair<int, bool>> {};

// 1/64 s frames add up exactly: 313 frames are 4.89 s, 320 frames 5 s.
TEST_P(LongPress, HoldingTheSettingsButtonFiveSecondsClearsTheVideoFailureMemory) {
    const auto [frames, cleared] = GetParam();
    runner = std::make_unique<engine::HeadlessRunner>(*world, 1.0 / 64);
    markIntroPlayed();
    MenuScene s = buildMenu();
    // Stored after buildMenu, because a menu that starts with working videos sets the retry count
    // to 0 itself.
    preferences().setInt("LOGO_RETRY_COUNT", 2);
    preferences().setString("BLOCK_ANDROID_VIDEO_ERROR", "123");
    preferences().save();

    auto& input = engine::Input::of(*world);
    // The hold is given both as the mouse state in Input and as events on the button. On release
    // the state goes first and gets a frame of its own, then UP and CLICK follow.
    input.mouseButton(0, true);
    MenuScene::send(s.settingsButton, MouseEventType::DOWN);
    MenuScene::send(s.settingsButton, MouseEventType::PRESSED);
    runner->step(frames);
    input.mouseButton(0, false);
    runner->step();
    MenuScene::send(s.settingsButton, MouseEventType::UP);
    MenuScene::send(s.settingsButton, MouseEventType::CLICK);

    engine::platform::PreferencesStore reread(preferences().file());
    // Both keys go together or stay together. The store read back from disk shows that the
    // clearing was also saved.
    EXPECT_EQ(preferences().hasKey("LOGO_RETRY_COUNT"), !cleared);
    EXPECT_EQ(preferences().hasKey("BLOCK_ANDROID_VIDEO_ERROR"), !cleared);
    EXPECT_EQ(reread.hasKey("BLOCK_ANDROID_VIDEO_ERROR"), !cleared);
    // The press leaves no trace whichever way it ended, so the next one counts from zero.
    EXPECT_FALSE(s.menu->resetting);
    EXPECT_EQ(s.menu->pressingTime, 0);
    // The release is a click either way.
    EXPECT_EQ(s.settingsCanvas->activations, 1);
}

INSTANTIATE_TEST_SUITE_P(Durations, LongPress, ::testing::Values(std::pair{313, false}, std::pair{320, true}));

struct VolumeCase {
    SettingsType type;
    const char* layer;
};

class VolumeChange : public MainInterfaceTest, public ::testing::WithParamInterface<VolumeCase> {};

TEST_P(VolumeChange, UpdatesExactlyItsLayer) {
    markIntroPlayed();
    buildMenu();
    auto& s = settings();
    // The default branch stands for the voice volume, the only other type among the cases.
    switch (GetParam().type) {
        case SettingsType::BACKGROUND_VOLUME: s.setBackgroundVolume(0.25f); break;
        case SettingsType::SFX_VOLUME: s.setSfxVolume(0.25f); break;
        default: s.setVoiceVolume(0.25f); break;
    }
    auto manager = SoundManager::getInstance();
    // All three layers are checked, so a change that also touched another layer fails: those must
    // still be at 1. The name is compared as a std::string because two char pointers would compare
    // addresses. No frame runs in between, so the volume takes effect at once.
    for (const char* layer : {SoundManager::BACKGROUND, SoundManager::SFX, SoundManager::VOICE})
        EXPECT_FLOAT_EQ(manager->getLayerByName(layer)->Volume(), layer == std::string(GetParam().layer) ? 0.25f : 1.f)
            << layer;
}

INSTANTIATE_TEST_SUITE_P(Layers, VolumeChange,
                         ::testing::Values(VolumeCase{SettingsType::BACKGROUND_VOLUME, "BACKGROUND"},
                                           VolumeCase{SettingsType::SFX_VOLUME, "SFX"},
                                           VolumeCase{SettingsType::VOICE_VOLUME, "VOICE"}));

TEST_F(MainInterfaceTest, AVideoEngineChangeReplaysTheLogoOnlyAfterRepeatedFailures) {
    markIntroPlayed();
    buildMenu();
    // Videos are not failing here, so the change by itself neither requests a movie nor switches
    // scenes.
    settings().setAndroidVideoAPI(1);
    runner->step();
    EXPECT_EQ(MovieConfig::lastInstance, nullptr);
    EXPECT_EQ(activeScene(), "");

    bool broken = true, retry = false;
    auto& services = MenuServices::get();
    // From here on videos count as failing. The clear hook ends that state and the retry hook only
    // leaves a mark, so the two flags show that the menu called both.
    services.videoPlayerRepeatedFail = [&] { return broken; };
    services.clearVideoPlayerRepeatedFail = [&] { broken = false; };
    services.allowRetryAfterRepeatedFail = [&] { retry = true; };
    settings().setAndroidVideoAPI(2);
    EXPECT_FALSE(broken);
    EXPECT_TRUE(retry);
    ASSERT_NE(MovieConfig::lastInstance, nullptr);
    EXPECT_EQ(MovieConfig::lastInstance->targetMovie, "logo.mp4");
    EXPECT_EQ(MovieConfig::lastInstance->type, MovieType::FORCED_TEMP_FILE);
    EXPECT_FALSE(MovieConfig::lastInstance->skipable);
    EXPECT_TRUE(MovieConfig::lastInstance->hideBackButton);
    runner->step();
    EXPECT_EQ(activeScene(), "VideoPlayer");
}

TEST_F(MainInterfaceTest, OnePanelIsOpenAtATimeAndPointerEventsReturnTwoFramesAfterAClose) {
    markIntroPlayed();
    MenuScene s = buildMenu();
    // Pressing down is not enough to open the panel; only the click does.
    MenuScene::send(s.cuprinsButton, MouseEventType::DOWN);
    EXPECT_FALSE(s.cuprinsCanvas->gameObject().activeSelf());
    MenuScene::send(s.cuprinsButton, MouseEventType::CLICK);
    EXPECT_TRUE(s.cuprinsCanvas->gameObject().activeSelf());
    EXPECT_FALSE(pointerOn());
    EXPECT_EQ(s.menu->activeCanvas.get(), s.cuprinsCanvas);

    // Pointer events are off behind the open panel; the handler is what a click would reach.
    MenuScene::send(s.settingsButton, MouseEventType::CLICK);
    EXPECT_EQ(s.settingsCanvas->activations, 0);
    // Opening the second panel closes the first and takes over activeCanvas, which holds the one
    // open element.
    s.menu->settingsButtonClick(s.settingsButton, MouseEventType::CLICK);
    EXPECT_FALSE(s.cuprinsCanvas->gameObject().activeSelf());
    EXPECT_EQ(s.menu->activeCanvas.get(), s.settingsCanvas);

    // After the close the first frame still has the pointer off, and the second turns it on and
    // finds activeCanvas empty.
    s.settingsCanvas->closeMe();
    runner->step();
    EXPECT_FALSE(pointerOn());
    runner->step();
    EXPECT_TRUE(pointerOn());
    EXPECT_EQ(s.menu->activeCanvas.get(), nullptr);
    EXPECT_FALSE(s.messageBoxOpen());
}

TEST_F(MainInterfaceTest, TheTableOfContentsReportsItsCloseATenthOfASecondLater) {
    markIntroPlayed();
    MenuScene s = buildMenu();
    int closes = 0;
    // ElementClosed is raised apart from the hiding: the panel is inactive at once, but the event
    // is still due at 0.05 s and has come once by 0.15 s.
    s.cuprinsCanvas->ElementClosed.add([&](VimoUtils::Interface::UI::InterfaceCanvasElement*) { ++closes; });
    MenuScene::send(s.cuprinsButton, MouseEventType::CLICK);
    s.cuprinsCanvas->closeMe();
    EXPECT_FALSE(s.cuprinsCanvas->gameObject().activeSelf());
    runner->runFor(0.05);
    EXPECT_EQ(closes, 0);
    runner->runFor(0.1);
    EXPECT_EQ(closes, 1);
    // The menu reacts to the event, not to the hiding, so its own two frames are counted from
    // there.
    runner->step(2);
    EXPECT_TRUE(pointerOn());
}

// The downloader never runs its check in this product, so with offline video storage on every closed
// panel reminds the user; without it, nothing is said.
TEST_F(MainInterfaceTest, ClosingAPanelBeforeTheOfflineVideoCheckRanSaysSo) {
    markIntroPlayed();
    settings().setOfflineVideoStorage(true);
    MenuScene s = buildMenu();
    MenuScene::send(s.settingsButton, MouseEventType::CLICK);
    s.settingsCanvas->closeMe();
    // These are the two frames after which the pointer would normally return. The reminder takes
    // that place: it becomes the active canvas and the pointer stays off.
    runner->step(2);
    ASSERT_TRUE(s.messageBoxOpen());
    EXPECT_EQ(s.messageBox->currentType, MessageBox::MessageBoxType::OK);
    EXPECT_EQ(s.messageBox->textField->text(), "Vă rugăm să reporniți aplicația pentru a descărca animațiile.");
    EXPECT_FALSE(pointerOn());
    EXPECT_EQ(s.menu->activeCanvas.get(), s.messageBox);
}

TEST_F(MainInterfaceTest, ClosingAPanelWithoutOfflineVideoStorageSaysNothing) {
    markIntroPlayed();
    settings().setOfflineVideoStorage(false);
    MenuScene s = buildMenu();
    MenuScene::send(s.settingsButton, MouseEventType::CLICK);
    s.settingsCanvas->closeMe();
    // The same steps as in the test above, with only the storage setting changed, so the setting
    // alone decides about the reminder.
    runner->step(2);
    EXPECT_FALSE(s.messageBoxOpen());
    EXPECT_TRUE(pointerOn());
}

class ResolutionChange : public MainInterfaceTest {
protected:
    // What the screen shows now, as opposed to settings().resolution(), which is the stored
    // choice. During the trial period the two differ.
    engine::Resolution screen() { return engine::Screen::of(*world).currentResolution(); }
};

TEST_F(ResolutionChange, LeftAloneTheDialogRestoresThePreviousResolution) {
    markIntroPlayed();
    // Kept for the end, to show that a resolution merely tried out is not written to the settings.
    const auto stored = settings().resolution();
    MenuScene s = buildMenu();
    MenuScene::send(s.settingsButton, MouseEventType::CLICK);
    s.menu->resolutionChangeRequested("1024x768");

    EXPECT_FALSE(s.settingsCanvas->gameObject().activeSelf());
    // The new size is applied before the question is answered, so the user judges the real thing;
    // no frame has run yet.
    EXPECT_EQ(screen().width, 1024);
    EXPECT_EQ(screen().height, 768);
    ASSERT_TRUE(s.messageBoxOpen());
    EXPECT_EQ(s.messageBox->currentType, MessageBox::MessageBoxType::YES_NO_TIMEOUT);
    EXPECT_EQ(s.messageBox->textField->text(),
              "Dorești să păstrezi această rezoluție?\nÎn 15 secunde vei reveni la rezoluția anterioară.");
    // The box keeps the message with its %T% placeholder, while the text field shows it with the
    // seconds filled in and \r\n turned into \n.
    EXPECT_EQ(s.messageBox->currentMessage,
              "Dorești să păstrezi această rezoluție?\r\nÎn %T% secunde vei reveni la rezoluția anterioară.");

    // 14.5 s is just short of the 15 s limit and nothing may change yet; one more second makes
    // 15.5 s, and the old size is back.
    runner->runFor(14.5);
    EXPECT_EQ(screen().width, 1024);
    EXPECT_EQ(s.menu->activeCanvas.get(), s.messageBox);
    runner->runFor(1);
    EXPECT_EQ(screen().width, 1280);
    EXPECT_EQ(screen().height, 720);
    EXPECT_EQ(s.menu->activeCanvas.get(), nullptr);
    EXPECT_EQ(settings().resolution(), stored);
}

TEST_F(ResolutionChange, YesKeepsTheNewResolutionInTheSettings) {
    markIntroPlayed();
    MenuScene s = buildMenu();
    s.menu->resolutionChangeRequested("1024x768");
    s.answer(MessageBox::MessageBoxButton::YES);
    // Longer than the 15 s of the dialog, so a countdown that went on after the answer would have
    // restored 1280 by now.
    runner->runFor(16);
    EXPECT_EQ(screen().width, 1024);
    EXPECT_EQ(settings().resolution(), (VimoUtils::Common::Resolution{1024, 768}));
}

TEST_F(ResolutionChange, MalformedTextOrNoDialogLeavesTheScreenAlone) {
    markIntroPlayed();
    MenuScene s = buildMenu();
    // Without the form width, x, height the request is dropped before any dialog is opened.
    s.menu->resolutionChangeRequested("1024 by 768");
    EXPECT_FALSE(s.messageBoxOpen());
    // With no dialog nothing could bring the old size back, so the request has to be refused
    // before the screen is touched. The width checked below covers both attempts.
    s.menu->messageBox.reset();
    s.menu->resolutionChangeRequested("1024x768");
    EXPECT_EQ(screen().width, 1280);
    EXPECT_TRUE(log.has(engine::LogKind::Warning, "Cannot change the resolution"));
}

}  // namespace
}  // namespace menutest

// The game menu's pieces on a small scene, stepped headless: the introduction button, the buttons'
// entrances and fades, and which sounds the menu plays and silences.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "src/games/game_menu/game_button.h"
#include "src/games/game_menu/interface_clickable_button.h"
#include "src/games/game_menu/interface_clickable_objects_manager.h"
#include "src/games/game_menu/shiny_reflect.h"
#include "src/sound/audible_sound.h"
#include "src/sound/sound_clip.h"
#include "src/sound/sound_layer.h"
#include "src/sound/sound_manager.h"
#include "tests/interface/support/interface_fixture.h"
#include "tests/sound/sound_fixture.h"

namespace {

using VimoUtils::Interface::Events::NavigationParamsPtr;
using VimoUtils::Interface::Events::NavigationTargetType;
using VimoUtils::Interface::Video::MovieConfig;
using VimoUtils::Interface::Video::MovieType;
using VimoUtils::Sound::SoundManager;

// Builds buttons and a manager by hand in the interface fixture's world. The sound manager is a
// singleton that outlives a world, so it is reset on both sides of a test.
class GameMenuButtons : public interfacetest::InterfaceFixture {
protected:
    void SetUp() override {
        InterfaceFixture::SetUp();
        SoundManager::reset();
    }
    void TearDown() override {
        // The reverse of SetUp: the sounds go first, while the interface fixture's world still
        // stands.
        SoundManager::reset();
        InterfaceFixture::TearDown();
    }
    // A menu button of two sprites, as the scene draws them (face and picture).
    engine::GameObject& button(const std::string& name) {
        auto& object = world->createObject(name);
        object.addComponent<engine::SpriteRenderer>();
        auto& picture = world->createObject(name + "Picture");
        picture.addComponent<engine::SpriteRenderer>();
        // With the picture as a child, a search through the button's children finds two sprites,
        // which is why the tests expect two alphas. Both sprites are in place before the button's
        // own components are added.
        picture.transform().setParent(&object.transform(), false);
        object.addComponent<ShinyReflect>();
        object.addComponent<InterfaceClickableButton>();
        return object;
    }
    InterfaceClickableObjectsManager& manager(OccurrenceType occurrence) {
        auto& m = world->createObject("GameMenu").addComponent<InterfaceClickableObjectsManager>();
        m.occurrenceType = occurrence;
        // With this delay and durations of one second, an entrance runs from 0.5 s to 1.5 s. The
        // end values 0.8 and 1.2 differ from the plain 1, so a tween that ends there can't be
        // mistaken for a reset.
        m.delay = 0.5f;
        m.fadeValue = 0.8f;
        m.fadeDuration = 1;
        m.scaleValue = 1.2f;
        m.scaleDuration = 1;
        return m;
    }
    static std::vector<float> alphas(engine::GameObject& object) {
        std::vector<float> out;
        // The search includes the object itself, so comparing with a list of two checks the number
        // of sprites as well as their alphas.
        for (auto* sprite : object.getComponentsInChildren<engine::SpriteRenderer>()) out.push_back(sprite->color().a);
        return out;
    }
    static std::vector<std::string> playing() {
        std::vector<std::string> names;
        // The tests compare the whole list with a single name, which also proves that no other
        // sound is playing.
        for (const auto& sound : SoundManager::getInstance()->getAudibleSounds())
            if (sound->isPlaying()) names.push_back(sound->Sound()->Name());
        return names;
    }
};

TEST_F(GameMenuButtons, TheIntroButtonPlaysTheIntroductionFromThePackageBackToTheMainMenu) {
    std::vector<NavigationTargetType> requests;
    // Records the target of each navigation that starts, so the final comparison shows that
    // opening the game asked for one movie and nothing else.
    VimoUtils::Interface::Events::NavigationEventSystem::getInstance()->addNavigationStartHandler(
        [&](const NavigationParamsPtr& p) { requests.push_back(p->targetType); });
    auto& intro = world->createObject("intro");
    intro.addComponent<engine::SpriteRenderer>();
    intro.addComponent<GameButton>().OpenGame();

    ASSERT_NE(MovieConfig::lastInstance, nullptr);
    const MovieConfig& config = *MovieConfig::lastInstance;
    EXPECT_EQ(config.targetMovie, "intro.mp4");
    // The scene after the movie and the one before it are the same, so both ways out of the
    // introduction lead to the menu.
    EXPECT_EQ(config.targetScene, "Interface");
    EXPECT_EQ(config.prevScene, "Interface");
    EXPECT_TRUE(config.skipable);
    EXPECT_TRUE(config.useLoadingScreen);
    EXPECT_FALSE(config.showControlUI);
    EXPECT_FALSE(config.showRestartAndContinue);
    EXPECT_FALSE(config.useActionListForNavigation);
    EXPECT_EQ(config.type, MovieType::PACKAGED_ASSETS);
    EXPECT_TRUE(config.hideBackButton);
    EXPECT_EQ(requests, std::vector<NavigationTargetType>{NavigationTargetType::MOVIE});
}

// Each entrance from a button left half-faded and doubled in size, seen at once, just before the
// delay ends and once it is over.
TEST_F(GameMenuButtons, ButtonsEnterByFadeScaleOrAtOnce) {
    struct Case {
        OccurrenceType occurrence;
        // The expected values before the delay ends and after the entrance. FADE drops alpha to 0,
        // raises it to 0.8 and leaves the doubled scale alone; SCALE sets alpha to 1 and grows
        // from 0 to 1.2; NONE puts both at 1 straight away.
        float alphaAtOnce, alphaAtEnd, scaleAtOnce, scaleAtEnd;
    };
    for (const Case& c : {Case{OccurrenceType::FADE, 0, 0.8f, 2, 2}, Case{OccurrenceType::SCALE, 1, 1, 0, 1.2f},
                          Case{OccurrenceType::NONE, 1, 1, 1, 1}}) {
        SCOPED_TRACE(static_cast<int>(c.occurrence));
        // Called by hand so that each case gets a fresh world and no earlier button or manager
        // joins in. The test framework calls both as well, so SetUp and TearDown have to stand
        // running twice in a row.
        SetUp();
        engine::GameObject& b = button("game1");
        // Half alpha and double size are leftovers that show which values an entrance resets and
        // which it keeps.
        for (auto* sprite : b.getComponentsInChildren<engine::SpriteRenderer>()) sprite->setColor({1, 1, 1, 0.5f});
        b.transform().setLocalScale({2, 2, 2});
        manager(c.occurrence);
        runner->step(2);  // the entrance starts at the end of the first frame
        EXPECT_EQ(alphas(b), std::vector<float>(2, c.alphaAtOnce));
        EXPECT_FLOAT_EQ(b.transform().localScale().x, c.scaleAtOnce);
        // Two frames and 0.4 s stay inside the 0.5 s delay. The 1.5 s that follow pass the end of
        // the tween at 1.5 s.
        runner->runFor(0.4);
        EXPECT_EQ(alphas(b), std::vector<float>(2, c.alphaAtOnce)) << "nothing moves before the delay";
        runner->runFor(1.5);
        for (float a : alphas(b)) EXPECT_NEAR(a, c.alphaAtEnd, 1e-4);
        EXPECT_NEAR(b.transform().localScale().x, c.scaleAtEnd, 1e-4);
        TearDown();
    }
}

TEST_F(GameMenuButtons, DoFadeTweensFromTheCurrentAlphaOrSetsTheSideAtOnce) {
    auto& b = button("game2").getComponent<InterfaceClickableButton>()->gameObject();
    auto* clickable = b.getComponent<InterfaceClickableButton>();
    // The flag picks the side: false takes the first value, here 0.25, and sets it without a
    // tween.
    clickable->doFade(false, 0.25f, 0.9f, 1, 0);
    EXPECT_EQ(alphas(b), std::vector<float>(2, 0.25f));

    // Fades to 0.75 over one second after a delay of 0.5 s. The 0 given as the first value is not
    // used as the start: the alpha stays at 0.25 through the delay and climbs from there.
    clickable->doFade(true, 0, 0.75f, 1, 0.5f);
    runner->runFor(0.45);
    EXPECT_EQ(alphas(b), std::vector<float>(2, 0.25f));
    runner->runFor(0.5);
    // About 0.45 s into the tween an even climb would be near 0.25 + 0.5 * 0.45 = 0.475. The wide
    // bounds prove it is under way without fixing its curve.
    for (float a : alphas(b)) {
        EXPECT_GT(a, 0.3f);
        EXPECT_LT(a, 0.7f);
    }
    runner->runFor(1);
    for (float a : alphas(b)) EXPECT_NEAR(a, 0.75f, 1e-4);
}

TEST_F(GameMenuButtons, SoundsWaitForTheGreetingThenSilenceEverythingElse) {
    auto& m = manager(OccurrenceType::NONE);
    m.onLoadClip = sound_test::clip("greeting", 1);
    m.enterFXClip = sound_test::clip("hover", 2);
    m.clickFXClip = sound_test::clip("click", 2);
    m.backgroundClip = sound_test::clip("music", 10);
    runner->step(3);
    EXPECT_EQ(playing(), std::vector<std::string>{"greeting"}) << "the background clip is registered, not played";
    EXPECT_EQ(m.backgroundSoundclip->ParentLayer()->Name(), SoundManager::BACKGROUND);

    const engine::AudioClip other = sound_test::clip("other", 2);
    // A hover, a click and a direct request all arrive while the greeting plays, and each has to
    // be dropped, not queued.
    m.OnClickableButtonEnterEvent(nullptr);
    m.OnClickableButtonClickEvent(nullptr);
    m.PlaySound(other);
    EXPECT_EQ(playing(), std::vector<std::string>{"greeting"}) << "nothing interrupts the greeting";

    // Runs past the end of the one-second greeting, after which the manager accepts sounds again.
    runner->runFor(1.2);
    // Five seconds long, so the voice can be missing from the list below only because the hover
    // stopped it.
    auto voice = SoundManager::getInstance()->addSound(sound_test::clip("name", 5), SoundManager::VOICE);
    SoundManager::getInstance()->Play(voice);
    m.OnClickableButtonEnterEvent(nullptr);
    EXPECT_EQ(playing(), std::vector<std::string>{"hover"}) << "a hover stops every layer, the voice too";
    m.OnClickableButtonClickEvent(nullptr);
    EXPECT_EQ(playing(), std::vector<std::string>{"click"});
    m.PlaySound(other);
    // The same clip was also requested during the greeting. Finding one sound by that name shows
    // that the dropped request left no second one.
    const auto sounds = SoundManager::getInstance()->getAudibleSoundByName("other");
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_TRUE(sounds[0]->isPlaying());
    EXPECT_EQ(sounds[0]->Sound()->ParentLayer(), SoundManager::getInstance()->defaultLayer);
}

}  // namespace

/*
 * Covers the manager as a whole: its layers, clip registration, refused plays, the pool of sounds
 * and its limit, mixer routing and delayed plays. Time moves only when a test steps the runner, so
 * sounds started in a row are all still playing until then, and several pool checks rest on that.
 * SoundManager is a singleton with static events and a static mixer setting, so tests that replace
 * the instance keep the old one in the fixture's pointer, and tests that subscribe remove their
 * handler at the end.
 */
#include "src/sound/sound_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_system.h"
#include "engine/core/component.h"
#include "src/common/exceptions.h"
#include "src/sound/sound_manager_event_proccessor.h"
#include "tests/sound/sound_fixture.h"

namespace {

using engine::LogKind;
using sound_test::SoundTest;
using VimoUtils::Sound::AudibleSound;
using VimoUtils::Sound::SoundManager;

// Adds nothing to the base and only gives these tests their own suite name.
class SoundManagerTest : public SoundTest {};

TEST_F(SoundManagerTest, ANewManagerHasTheThreeLayersAtFullVolumeAndADefaultPlayer) {
    std::vector<std::string> names;
    for (const auto& layer : manager->getLayers()) {
        names.push_back(layer->Name());
        EXPECT_EQ(layer->Volume(), 1.0f);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"BACKGROUND", "VOICE", "SFX"}));
    EXPECT_EQ(manager->defaultLayer, manager->getLayerByName("SFX"));
    // Lookup is case-sensitive, and an unknown name yields null instead of an exception.
    EXPECT_EQ(manager->getLayerByName("sfx"), nullptr);
    EXPECT_EQ(manager->MaxAudioSourceThershold, 200);
    ASSERT_NE(manager->defaultPlayerObject(), nullptr);
    EXPECT_EQ(world.find("DEFAULT_SOUND_PLAYER"), manager->defaultPlayerObject());
    EXPECT_EQ(SoundManager::getInstance(), manager);
}

TEST_F(SoundManagerTest, DuplicateLayerNamesAreRefused) {
    try {
        manager->addLayer("SFX");
        // FAIL returns from the test, so reaching the checks below means the exception was thrown.
        FAIL() << "no error";
    } catch (const VimoUtils::ArgumentException& e) {
        EXPECT_STREQ(e.what(), "Layer names should be unique, layer with name SFX already exists.");
    }
    // The refused call must not leave a fourth layer behind.
    EXPECT_EQ(manager->getLayers().size(), 3u);
    EXPECT_EQ(manager->addLayer("MUSIC")->Name(), "MUSIC");
    // Registering on an unknown layer throws, unlike getLayerByName, which returns null.
    EXPECT_THROW(manager->addSound(sound_test::clip("beep"), "NOPE"), VimoUtils::ArgumentException);
}

// What start-up does with the settings: every new manager gets the stored volumes, and a settings change
// sets one layer by name.
TEST_F(SoundManagerTest, StartUpAndSettingsSetTheLayerVolumes) {
    std::vector<SoundManager*> created;
    auto token = SoundManager::OnSoundManagerCreated.add([&](SoundManager& m) {
        created.push_back(&m);
        m.getLayerByName(SoundManager::SFX)->setVolume(0.7f);
        m.getLayerByName(SoundManager::VOICE)->setVolume(1.0f);
        m.getLayerByName(SoundManager::BACKGROUND)->setVolume(0.126f);
    });
    // The fixture's manager was built before the handler existed, so a reset is needed to see a
    // creation. The second getInstance call below returns the same manager and must not raise the
    // event again.
    SoundManager::reset();
    auto fresh = SoundManager::getInstance();
    SoundManager::getInstance();
    ASSERT_EQ(created, std::vector<SoundManager*>{fresh.get()});  // once per built manager
    EXPECT_FLOAT_EQ(fresh->getLayerByName("SFX")->Volume(), 0.7f);
    EXPECT_FLOAT_EQ(fresh->getLayerByName("BACKGROUND")->Volume(), 0.126f);

    auto beep = fresh->addSound(sound_test::clip("beep"));
    auto sound = fresh->Play(beep);
    ASSERT_TRUE(sound);
    // The clip keeps its full relative volume, so the sound plays at the layer's 0.7 alone.
    EXPECT_FLOAT_EQ(sound->ActualVolume(), 0.7f);
    SoundManager::getInstance()->getLayerByName(SoundManager::SFX)->setVolume(0.2f);
    EXPECT_FLOAT_EQ(sound->ActualVolume(), 0.2f);
    // The event is static and the handler refers to a local vector, so it has to be removed before
    // the test returns.
    SoundManager::OnSoundManagerCreated.remove(token);
}

TEST_F(SoundManagerTest, EachRegistrationIsItsOwnClip) {
    const auto asset = sound_test::clip("word");
    auto first = manager->addSound(asset, "VOICE");
    auto second = manager->addSound(asset, SoundManager::VOICE);
    // Both registrations share one asset but are separate clips, which is why playing the second
    // leaves IsPlaying false for the first.
    ASSERT_NE(first, second);
    EXPECT_EQ(first->Clip(), second->Clip());
    EXPECT_EQ(manager->getLayerByName("VOICE")->getSoundList().size(), 2u);

    manager->Play(second);
    EXPECT_TRUE(manager->IsPlaying(second));
    EXPECT_FALSE(manager->IsPlaying(first));

    const std::vector<engine::AudioClip> assets{sound_test::clip("a"), sound_test::clip("b")};
    // The result follows the order of the input, and without a layer name the clips go to the
    // default layer.
    auto clips = manager->addSounds(assets);
    ASSERT_EQ(clips.size(), 2u);
    EXPECT_EQ(clips[1]->Name(), "b");
    EXPECT_EQ(clips[1]->ParentLayer(), manager->defaultLayer);
    EXPECT_TRUE(manager->addSounds({}, "VOICE").empty());
}

TEST_F(SoundManagerTest, RefusedPlaysWarnAndReturnNone) {
    auto beep = manager->addSound(sound_test::clip("beep"));
    auto loose = std::make_shared<VimoUtils::Sound::SoundClip>(sound_test::clip("loose"));
    // This reference reads as null once the object is destroyed, so the warning below names the
    // player as null.
    engine::Ref<engine::GameObject> gone = &world.createObject("gone");
    world.destroyImmediate(*gone);

    // Without an object argument the default player object is used, so its name appears in the
    // message beside the null clip.
    EXPECT_EQ(manager->Play(nullptr), nullptr);
    EXPECT_TRUE(logged(LogKind::Warning, "Invalid parameters:null,DEFAULT_SOUND_PLAYER"));
    EXPECT_EQ(manager->Play(beep, gone, false), nullptr);
    EXPECT_TRUE(logged(LogKind::Warning, "Invalid parameters:beep,null"));
    EXPECT_EQ(manager->Play(loose), nullptr);
    EXPECT_TRUE(logged(LogKind::Warning, "Cannot play loose because it's not on a layer!"));
    EXPECT_EQ(loose->Play(), nullptr);  // silently

    // The fixture still holds the old manager, but it is no longer the current one. Its clip is
    // refused whether the play is asked of that manager or of the clip.
    SoundManager::reset();
    EXPECT_EQ(manager->Play(beep), nullptr);
    EXPECT_EQ(beep->Play(), nullptr);
    EXPECT_TRUE(
        logged(LogKind::Warning, "Cannot play beep because its layer is not managed by SoundManager, returning null."));
    // None of the refused plays may leave an entry in the pool.
    EXPECT_TRUE(manager->getPooledSounds().empty());
}

// The third argument of Play allows reuse. The pool order here is onDefault, onSpeaker, different,
// third, and the search for an idle sound of the same clip favours the end of that order.
TEST_F(SoundManagerTest, ReuseReplaysTheLastIdleSoundOfTheSameClipOnItsOwnObject) {
    auto beep = manager->addSound(sound_test::clip("beep", 0.5));
    auto other = manager->addSound(sound_test::clip("other", 0.5));
    auto& speaker = world.createObject("speaker");
    auto onDefault = manager->Play(beep);
    auto onSpeaker = manager->Play(beep, &speaker, false);
    auto different = manager->Play(other, &speaker, false);
    auto& elsewhere = world.createObject("elsewhere");

    // Both beeps still play: a new sound on the object asked for.
    auto third = manager->Play(beep, &elsewhere, true);
    EXPECT_NE(third, onDefault);
    EXPECT_NE(third, onSpeaker);
    EXPECT_EQ(third->target(), &elsewhere);

    // Three frames last 0.75 s, past the half-second clips.
    runner.step(3);  // everything has ended
    ASSERT_FALSE(onSpeaker->isPlaying());
    const auto poolBefore = manager->getPooledSounds().size();
    auto reused = manager->Play(beep, &elsewhere, true);
    EXPECT_EQ(reused, third);  // the last idle beep in pool order
    // The reused sound is still playing after this frame, so the next search passes over it. The
    // sound of the other clip does not match either, which leaves onSpeaker.
    runner.step();
    reused = manager->Play(beep, manager->defaultPlayerObject(), true);
    EXPECT_EQ(reused, onSpeaker);
    // A reused sound stays on the object it was created for, even though the default object was
    // asked for.
    EXPECT_EQ(reused->target(), &speaker);
    EXPECT_TRUE(reused->isPlaying());
    // The two players are those of onSpeaker and different.
    EXPECT_EQ(players(speaker), 2u);                           // no new player
    EXPECT_EQ(manager->getPooledSounds().size(), poolBefore);  // not listed twice
    EXPECT_TRUE(listed(reused));
    (void)different;
}

TEST_F(SoundManagerTest, AFullPoolDropsItsIdleSoundsBeforeTheNextPlay) {
    auto blip = manager->addSound(sound_test::clip("blip", 0.25));
    auto hum = manager->addSound(sound_test::clip("hum", 0.25));
    auto* object = manager->defaultPlayerObject();
    auto looping = manager->Play(hum);
    looping->setLoop(true);
    std::vector<std::shared_ptr<AudibleSound>> idle;
    // The hum, 198 blips and the paused blip below add up to the limit of 200. The paused one is
    // played while the pool holds 199, so it does not trigger the cleaning itself.
    for (int i = 0; i < manager->MaxAudioSourceThershold - 2; ++i) idle.push_back(manager->Play(blip));
    runner.step(2);  // the blips have ended, the hum loops on
    auto paused = manager->Play(blip);
    paused->Pause(false);
    ASSERT_EQ(manager->getPooledSounds().size(), 200u);
    ASSERT_EQ(players(*object), 200u);

    // The pool is full when this call arrives, so the idle sounds go first. The paused blip counts
    // as idle and goes with them, while the looping hum stays.
    auto next = manager->Play(blip);
    ASSERT_TRUE(next);
    EXPECT_TRUE(next->isPlaying());
    EXPECT_EQ(manager->getPooledSounds(), (std::vector<std::shared_ptr<AudibleSound>>{looping, next}));
    EXPECT_EQ(idle.front()->player(), nullptr);
    EXPECT_EQ(paused->player(), nullptr);
    // The dropped sounds let go of their players at once, but the components on the object are
    // counted only after a frame has passed.
    runner.step();
    EXPECT_EQ(players(*object), 2u);
    EXPECT_TRUE(looping->isPlaying());

    // A cleaned sound plays again with a new player.
    idle.front()->Play();
    EXPECT_TRUE(idle.front()->isPlaying());
    EXPECT_FLOAT_EQ(idle.front()->ActualVolume(), 1.0f);
}

TEST_F(SoundManagerTest, CleanUpLeavesPlayingSoundsAlone) {
    auto blip = manager->addSound(sound_test::clip("blip", 0.25));
    auto ended = manager->Play(blip);
    // Two frames last half a second, twice the clip's length, so the first sound is idle when
    // CleanUp runs.
    runner.step(2);
    auto playing = manager->Play(blip);
    manager->CleanUp();
    EXPECT_EQ(manager->getPooledSounds(), std::vector<std::shared_ptr<AudibleSound>>{playing});
    // The sound that is still running keeps both its place in the pool and its player.
    EXPECT_NE(playing->player(), nullptr);
    EXPECT_EQ(ended->player(), nullptr);
}

TEST_F(SoundManagerTest, StopAllStopsEverySoundWithoutCompletion) {
    auto word = manager->addSound(sound_test::clip("word"), "VOICE");
    auto beep = manager->addSound(sound_test::clip("beep"));
    // One sound on each of two layers shows that StopAll is not limited to the default layer, and
    // lets the queries by name and by layer tell them apart.
    auto a = manager->Play(word);
    auto b = manager->Play(beep);
    int completed = 0;
    a->SoundComplete.add([&](AudibleSound&) { ++completed; });
    b->SoundComplete.add([&](AudibleSound&) { ++completed; });
    EXPECT_EQ(manager->getAudibleSoundByName("word"), std::vector<std::shared_ptr<AudibleSound>>{a});
    EXPECT_EQ(manager->getAudibleSoundsByLayer("SFX"), std::vector<std::shared_ptr<AudibleSound>>{b});
    EXPECT_EQ(manager->getAudibleSoundsByLayer(manager->getLayerByName("VOICE")),
              std::vector<std::shared_ptr<AudibleSound>>{a});

    manager->StopAll();
    EXPECT_TRUE(manager->getAudibleSounds().empty());
    EXPECT_FALSE(a->isPlaying());
    EXPECT_FALSE(b->isPlaying());
    // Both clips last one second, so two seconds would reveal a completion that was not cancelled.
    runner.runFor(2);
    EXPECT_EQ(completed, 0);
}

TEST_F(SoundManagerTest, DestroyingASoundObjectForgetsTheManager) {
    auto beep = manager->addSound(sound_test::clip("beep"));
    manager->Play(beep);
    int created = 0;
    // Added after the fixture built its manager, so the count covers only the replacement.
    auto token = SoundManager::OnSoundManagerCreated.add([&](SoundManager&) { ++created; });
    // Losing the default player object makes the current manager unusable, so the next getInstance
    // has to build another with its own object.
    world.destroy(*manager->defaultPlayerObject());
    runner.step();
    auto fresh = SoundManager::getInstance();
    EXPECT_NE(fresh, manager);
    EXPECT_EQ(created, 1);
    EXPECT_NE(fresh->defaultPlayerObject(), nullptr);
    // The clip still belongs to a layer of the old manager, so the new one refuses it.
    EXPECT_EQ(fresh->Play(beep), nullptr);
    EXPECT_TRUE(
        logged(LogKind::Warning, "Cannot play beep because its layer is not managed by SoundManager, returning null."));
    SoundManager::OnSoundManagerCreated.remove(token);
}

TEST_F(SoundManagerTest, PlayersAreRoutedToTheConfiguredMixerGroup) {
    auto& mixer = engine::AudioSystem::of(world).device().mixer();
    auto& group = mixer.createGroup("Effects");
    auto beep = manager->addSound(sound_test::clip("beep"));
    auto unrouted = manager->Play(beep);
    SoundManager::setMixer(&group);
    auto routed = manager->Play(beep);
    // The first player was made before the group was set and stays on the master, so the setting
    // affects later plays only. No frame runs in this test, so every Play gets a player of its
    // own.
    EXPECT_EQ(unrouted->player()->outputGroup(), &mixer.master());
    EXPECT_EQ(routed->player()->outputGroup(), &group);
    SoundManager::setMixer(nullptr);
    EXPECT_EQ(manager->Play(beep)->player()->outputGroup(), &mixer.master());
    SoundManager::setMixer("Effects");  // the product configuration names its group
    EXPECT_EQ(manager->Play(beep)->player()->outputGroup(), &group);

    engine::AudioMixer otherDevice(0);  // a group this world's device does not have plays on the master
    SoundManager::setMixer(&otherDevice.createGroup("Elsewhere"));
    EXPECT_EQ(manager->Play(beep)->player()->outputGroup(), &mixer.master());
}

// An empty component, needed only because routines are started on one.
struct Host : engine::Component {};

TEST_F(SoundManagerTest, PlayWithDelayPlaysWhenItsRoutineHasWaited) {
    auto beep = manager->addSound(sound_test::clip("beep"));
    auto& host = world.createObject("host").addComponent<Host>();
    auto& speaker = world.createObject("speaker");
    // The two routines run side by side on the host: 0.5 s is due on the second frame and 0.75 s
    // on the third. The first names no object and uses the default one.
    host.startRoutine(manager->PlayWithDelay(beep, 0.5));
    host.startRoutine(manager->PlayWithDelay(beep, &speaker, 0.75));
    runner.step();
    EXPECT_FALSE(manager->IsPlaying(beep));
    runner.step();
    ASSERT_EQ(manager->getAudibleSounds().size(), 1u);
    EXPECT_EQ(manager->getAudibleSounds()[0]->target(), manager->defaultPlayerObject());
    runner.step();
    ASSERT_EQ(manager->getAudibleSounds().size(), 2u);
    // The first sound lasts a second and is still playing, so it keeps index 0 and the later one
    // follows it.
    EXPECT_EQ(manager->getAudibleSounds()[1]->target(), &speaker);
}

}  // namespace

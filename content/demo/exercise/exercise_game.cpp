/*
 * Runs the exercise as a loop of rounds. nextRound draws a calculation and opens the typer, the
 * equal key leads to check, and check uses invoke to schedule the next round, another try or the
 * end. The waiting flag is up from a check until that step runs and blocks further checks and
 * repeated questions. start has to configure the generator and connect the keyboard before the
 * first round.
 */
#include "content/demo/exercise/exercise_game.h"

#include "engine/audio/audio_clip.h"
#include "engine/core/world.h"
#include "engine/platform/platform_services.h"
#include "engine/render/text_mesh.h"
#include "src/gameutil/life_hud.h"
#include "src/gameutil/math_keyboard.h"
#include "src/gameutil/math_number_typer.h"
#include "src/gameutil/simple_calc_generator.h"
#include "src/sound/sound_manager.h"

namespace demo {

using VimoUtils::MathUtil::MathKeyType;
using VimoUtils::Sound::SoundManager;

namespace {
constexpr engine::Color kGood{0.1f, 0.55f, 0.2f, 1};
constexpr engine::Color kBad{0.8f, 0.25f, 0.15f, 1};

// Shows the first count pictures and hides the rest. Empty references are skipped, and a count
// above the list's size shows the whole list.
void showFirst(std::vector<engine::Ref<engine::GameObject>>& pictures, int count) {
    for (int i = 0; i < static_cast<int>(pictures.size()); ++i)
        if (pictures[static_cast<std::size_t>(i)]) pictures[static_cast<std::size_t>(i)]->setActive(i < count);
}
}  // namespace

void ExerciseGame::start() {
    MainGameScript::start();
    // This must come before nextRound, whose speak call may already register a clip.
    SoundManager::reset();  // a game registers its own sounds on set-up
    generator->Configure();
    listen(keyboard->MathKeyPressed, [this](MathKeyType type, int, engine::GameObject*) { onKey(type); });
    nextRound();
}

void ExerciseGame::nextRound() {
    calc = generator->GenerateCalc(true);
    if (!calc) {  // the generator ran out: nothing left to ask
        die(1);
        return;
    }
    showFirst(firstPictures, calc->FirstTerm());
    showFirst(secondPictures, calc->SecondTerm());
    calculation->setText(std::to_string(calc->FirstTerm()) + " + " + std::to_string(calc->SecondTerm()) + " =");
    feedback->setText("");
    typer->Clear();
    typer->canType = true;
    typer->showCarret();
    waiting = false;
    speak("cate_sunt");
}

void ExerciseGame::askAgain() {
    if (calc && !waiting && !gameIsDead) speak("cate_sunt");
}

void ExerciseGame::onKey(MathKeyType type) {
    // With no digit typed the equal key does nothing, so an empty answer costs no heart. Other
    // keys are not handled here.
    if (type == MathKeyType::EQUAL && !waiting && !gameIsDead && calc && typer->currentTypingIndex > 0) check();
}

void ExerciseGame::check() {
    waiting = true;
    typer->canType = false;
    typer->showCarret();  // the total stays in sight, without a caret, until what follows
    if (typer->Value() == calc->getResult()) {
        ++_solved;
        feedback->setColor(kGood);
        feedback->setText("Bravo! " + calc->ToString());
        speak("n" + std::to_string(calc->getResult()));
        speak("bravo", 1.0);
        // The choice is made when the 2.5 seconds are over: with ROUNDS at 3, the third right
        // total ends the game and the first two lead to a new round.
        invoke([this] { _solved >= ROUNDS ? die(1) : nextRound(); }, 2.5);
        return;
    }
    feedback->setColor(kBad);
    feedback->setText("Mai încearcă!");
    speak("mai_incearca");
    if (lives->decreaseLifes() == 0) {
        // waiting stays true here, so no further total is checked before the end.
        invoke([this] { die(0); }, 2.0);
        return;
    }
    invoke(
        [this] {
            // The calculation stays on the board for another try; just the typed total and the
            // feedback are cleared.
            typer->Clear();
            typer->canType = true;
            typer->showCarret();
            feedback->setText("");
            waiting = false;
        },
        1.5);
}

// The generated voice clips of the packaged assets; silent where there are none (headless tests).
void ExerciseGame::speak(const std::string& clip, double delay) {
    auto manager = SoundManager::getInstance();
    // The lookup adds an empty entry for a new clip. If an early return below is taken the entry
    // stays empty, and the next call tries to load it again.
    auto& sound = voices[clip];
    if (!sound) {
        auto* platform = world().findService<engine::platform::PlatformServices>();
        if (!platform || !platform->configured()) return;
        auto audio = engine::AudioClip::fromFile(platform->folders().assets / "voice" / (clip + ".wav"));
        if (!audio) return;
        sound = manager->addSound(*audio, SoundManager::VOICE);
    }
    if (delay <= 0) manager->Play(sound);
    else
        startRoutine(manager->PlayWithDelay(sound, delay));
}

// A Ref member added to this class needs its own line here, and lists are remapped element by
// element.
void ExerciseGame::remapReferences(const engine::ReferenceMap& map) {
    map.remap(generator);
    map.remap(keyboard);
    map.remap(typer);
    map.remap(lives);
    map.remap(calculation);
    map.remap(feedback);
    for (auto& p : firstPictures) map.remap(p);
    for (auto& p : secondPictures) map.remap(p);
}

}  // namespace demo

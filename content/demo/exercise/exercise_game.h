#pragma once
// Chapter 2's counting exercise: a drawn addition shown as two groups of pictures, the child types
// the total on the keypad and checks it with "="; a right total is spoken, a wrong one costs a heart.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "src/gameutil/math_key_type.h"
#include "src/gameutil/simple_calc.h"
#include "src/interface/game/product_main_game_script.h"

namespace engine {
class TextMesh;
}
namespace VimoUtils::GameUtil {
class LifeHUD;
}
namespace VimoUtils::Sound {
class SoundClip;
}
namespace VimoUtils::MathUtil {
class MathKeyboard;
class MathNumberTyper;
class SimpleCalcGenerator;
}  // namespace VimoUtils::MathUtil

namespace demo {

class ExerciseGame : public Scripts::Interface::MainGameScript {
public:
    static constexpr int ROUNDS = 3;

    // The calculation on the board now; nothing once the exercise has ended.
    const std::optional<VimoUtils::MathUtil::SimpleCalc>& current() const { return calc; }
    int solved() const { return _solved; }
    // A total was checked and the next step (another try, calculation or the end) is on its way.
    bool waitingForNext() const { return waiting; }

    void remapReferences(const engine::ReferenceMap& map) override;

    engine::Ref<VimoUtils::MathUtil::SimpleCalcGenerator> generator;
    engine::Ref<VimoUtils::MathUtil::MathKeyboard> keyboard;
    engine::Ref<VimoUtils::MathUtil::MathNumberTyper> typer;
    engine::Ref<VimoUtils::GameUtil::LifeHUD> lives;
    engine::Ref<engine::TextMesh> calculation;
    engine::Ref<engine::TextMesh> feedback;
    // The pictures of each term, as many as a term can be; the first `term` are shown.
    std::vector<engine::Ref<engine::GameObject>> firstPictures;
    std::vector<engine::Ref<engine::GameObject>> secondPictures;

    // Says the round's question again while it waits for an answer.
    void askAgain();

protected:
    void start() override;

private:
    void nextRound();
    void onKey(VimoUtils::MathUtil::MathKeyType type);
    void check();
    void speak(const std::string& clip, double delay = 0);

    std::optional<VimoUtils::MathUtil::SimpleCalc> calc;
    std::map<std::string, std::shared_ptr<VimoUtils::Sound::SoundClip>> voices;  // registered once each
    int _solved = 0;
    bool waiting = false;  // between a checked answer and what follows it
};

}  // namespace demo

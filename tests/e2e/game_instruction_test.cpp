// Every game tells a child who cannot read what to do: its task is spoken within two seconds of the
// game coming up, and the relisten button says the task again, then the question the game is asking.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "content/demo/games/game_table.h"
#include "content/demo/tap.h"
#include "content/demo/voices/voice_clips.h"
#include "engine/platform/platform_services.h"
#include "src/events/mouse_event_system.h"
#include "src/sound/audible_sound.h"
#include "src/sound/sound_manager.h"
#include "tests/e2e/support/game_road.h"

namespace {

using VimoUtils::Sound::SoundManager;

enum class Way { ChapterScreen, ThroughDifficulty, Playlist };

struct GameCase {
    const char* scene;
    Way way;
    int chapter;        // of the playlist
    const char* entry;  // the playlist's entry, for Way::ThroughDifficulty and Way::Playlist
    const char* task;   // the instruction's clip
    bool asks;          // relisten follows the task with the game's current question
    // Where the game asks its questions on the default layer instead of the voice's, the names they start with.
    const char* defaultLayerQuestions = nullptr;
};

void PrintTo(const GameCase& game, std::ostream* out) { *out << game.scene; }

const GameCase kGames[] = {
    {"cap1game1", Way::ChapterScreen, 0, "", "atinge_bagheta", true},
    {"cap1game2", Way::ThroughDifficulty, 0, "c1i2", "comanda_bucatarie", true},
    {"cap1game3", Way::ChapterScreen, 0, "", "ce_fruct_urmeaza", false},
    {"cap1game4", Way::ChapterScreen, 0, "", "ajuta_zana", false},
    {"cap1game5", Way::ChapterScreen, 0, "", "gaseste_sunetul_m", false},
    {"cap1game6", Way::ChapterScreen, 0, "", "hraneste_kavo", true},
    {"cap1game7", Way::ChapterScreen, 0, "", "deschide_lada", true},
    {"cap1game8", Way::ChapterScreen, 0, "", "drumul_zanei", false},
    {"cap1game9", Way::ChapterScreen, 0, "", "echipe_egale", false},
    {"cap1game10", Way::ChapterScreen, 0, "", "unde_merge_ursul", true, "urs_"},
    {"cap1game11", Way::ChapterScreen, 0, "", "gaseste_la_fel", true},
    {"cap1game12", Way::ChapterScreen, 0, "", "cauta_soarecele", true},
    {"cap1game13", Way::ChapterScreen, 0, "", "prinde_frunzele_t", false},
    {"cap1game14", Way::ChapterScreen, 0, "", "uda_floarea", false},
    {"cap2game3", Way::Playlist, 1, "cap2game3", "numara_si_scrie", true},
    {"cap3revista5", Way::Playlist, 2, "cap3revista5", "rasfoieste_revista", false},
};

class GameInstructionRoad : public e2etest::GameRoad, public ::testing::WithParamInterface<GameCase> {
protected:
    void SetUp() override {
        GameRoad::SetUp();
        if (HasFatalFailure()) return;
        const auto& assets = world->findService<engine::platform::PlatformServices>()->folders().assets;
        if (!std::filesystem::exists(demo::voices::voicePath(assets, GetParam().task)))
            GTEST_SKIP() << "the demo media were not generated";
    }

    void enter() {
        const GameCase& game = GetParam();
        switch (game.way) {
            case Way::ChapterScreen:
                openFromChapterScreen(std::stoi(std::string(game.scene).substr(std::string("cap1game").size())));
                break;
            case Way::ThroughDifficulty:
                ASSERT_TRUE(enterFromPlaylist(game.entry, "DifficultySelector", game.chapter));
                runner->runFor(1);
                ASSERT_TRUE(demo::tapObject(*world, "Medie"));
                ASSERT_TRUE(settledIn(game.scene));
                break;
            case Way::Playlist: ASSERT_TRUE(enterFromPlaylist(game.entry, game.scene, game.chapter)); break;
        }
    }

    static bool voiceQuiet() {
        for (const auto& sound : SoundManager::getInstance()->getAudibleSoundsByLayer(SoundManager::VOICE))
            if (sound->isPlaying()) return false;
        return true;
    }
    std::size_t heardBeforeGame = 0;  // the menus' voices, up to the game's scene

    // The questions the game said since it came up, the task left out.
    std::vector<std::string> questionsHeard() const {
        const GameCase& game = GetParam();
        std::vector<std::string> questions;
        if (const char* prefix = game.defaultLayerQuestions) {
            for (const auto& clip : heard.sfx)
                if (clip.rfind(prefix, 0) == 0) questions.push_back(clip);
            return questions;
        }
        for (auto i = heardBeforeGame; i < heard.voice.size(); ++i)
            if (heard.voice[i] != game.task) questions.push_back(heard.voice[i]);
        return questions;
    }
    std::string lastQuestion() const {
        const auto questions = questionsHeard();
        return questions.empty() ? "" : questions.back();
    }
};

TEST_P(GameInstructionRoad, SaysItsTaskWhenItComesUpAndAgainWithTheQuestionOnRelisten) {
    const GameCase& game = GetParam();
    world->scenes().sceneLoaded.add([this](const std::string& scene) {
        if (scene == GetParam().scene) heardBeforeGame = heard.voice.size();
    });
    enter();
    if (HasFatalFailure()) return;

    // The task first, within two seconds of the game being up.
    ASSERT_TRUE(runner->runUntil([&] { return soundStarts(game.task) == 1; }, 2.0)) << "heard nothing like it";
    ASSERT_GT(heard.voice.size(), heardBeforeGame);
    EXPECT_EQ(heard.voice[heardBeforeGame], game.task);
    if (game.asks) {
        ASSERT_TRUE(runner->runUntil([&] { return !lastQuestion().empty(); }, 15)) << "no question after the task";
    }
    ASSERT_TRUE(runner->runUntil(voiceQuiet, 15));
    const std::string question = lastQuestion();
    const auto timesAsked = [&] {
        const auto questions = questionsHeard();
        return static_cast<int>(std::count(questions.begin(), questions.end(), question));
    };
    const int questionsSaid = game.asks ? timesAsked() : 0;

    // Only a whole tap asks again: a finger coming down on the button says nothing yet.
    auto* relistenPointer = world->find("Relisten")->getComponent<VimoUtils::Events::MouseEventSystem>();
    ASSERT_NE(relistenPointer, nullptr);
    relistenPointer->MouseEvent.raise(world->find("Relisten"), VimoUtils::Events::MouseEventType::DOWN);
    runner->step(10);
    EXPECT_EQ(soundStarts(game.task), 1) << "a press alone said the task again";

    ASSERT_TRUE(demo::tapObject(*world, "Relisten"));
    ASSERT_TRUE(runner->runUntil([&] { return soundStarts(game.task) == 2; }, 1.0)) << "relisten said no task";
    // A second tap while the task is being said starts no second voice.
    runner->step(10);
    ASSERT_TRUE(demo::tapObject(*world, "Relisten"));
    runner->step(3);
    EXPECT_EQ(soundStarts(game.task), 2);
    if (!game.asks) return;
    EXPECT_TRUE(runner->runUntil([&] { return timesAsked() > questionsSaid; }, 10))
        << "relisten did not ask " << question << " again";
    if (!game.defaultLayerQuestions) {
        EXPECT_EQ(heard.voice.back(), question) << "the question comes after the task";
    }
}

// A game added to the table of games gets its case here, with its spoken task.
TEST(GameInstructionCases, CoverEveryGameOfTheTable) {
    for (const demo::games::GameFacts& game : demo::games::kGames)
        EXPECT_TRUE(std::any_of(std::begin(kGames), std::end(kGames), [&](const GameCase& c) {
            return std::string_view(c.scene) == game.scene;
        })) << game.scene;
}

INSTANTIATE_TEST_SUITE_P(EveryGame, GameInstructionRoad, ::testing::ValuesIn(kGames),
                         [](const ::testing::TestParamInfo<GameCase>& info) { return std::string(info.param.scene); });

}  // namespace

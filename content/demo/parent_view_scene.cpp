/*
 * Builds the page that shows parents what was played, from the results held by the current
 * ProgressRecorder. The results are condensed into minutes per day for the bars and one summary
 * per game. The game with the highest play count gets the line of mistakes, and the recently
 * played games fill the table below. Everything is drawn once while the scene is built; afterwards
 * only the buttons react. Without a recorder the page is built from an empty list of results.
 */
#include "content/demo/parent_view_scene.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "content/demo/chapter_items.h"
#include "content/demo/demo_sprites.h"
#include "content/demo/pictures/picture_library.h"
#include "content/demo/scene_parts.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/platform/platform_services.h"
#include "engine/render/line_renderer.h"
#include "engine/render/shape_painter.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "src/events/mouse_event_system.h"
#include "src/interface/navigation/scene_loader_button.h"
#include "src/interface/progress/daily_limit.h"
#include "src/interface/progress/parent_report.h"
#include "src/interface/progress/progress_export.h"
#include "src/interface/progress/progress_recorder.h"

namespace demo {

namespace {
using namespace VimoUtils::Interface::Progress;

constexpr engine::Color kInk{0.12f, 0.16f, 0.30f, 1};
constexpr engine::Color kBar{0.30f, 0.55f, 0.90f, 1};
constexpr engine::Color kLine{0.90f, 0.40f, 0.25f, 1};
constexpr int kDays = 14;
constexpr int kLastPlays = 10;
constexpr std::size_t kTableRows = 5;

// Takes a date written year first, so "2000-03-05" gives "05.03". A text shorter than eight
// characters makes `substr` throw.
std::string shortDay(const std::string& day) { return day.substr(8, 2) + "." + day.substr(5, 2); }

// `days` must hold at least one entry, because the result of `max_element` is dereferenced.
void barChart(engine::World& world, const std::vector<DayMinutes>& days) {
    createLabel(world, "BarsTitle", "Minute pe zi", {-4.6f, 3.1f, 0}, 4, kInk);
    // The floor of 1 avoids a division by zero when nothing was played on any of the days.
    const int most = std::max(
        1, std::max_element(days.begin(), days.end(), [](auto& a, auto& b) { return a.minutes < b.minutes; })->minutes);
    constexpr float kLeft = -8.0f, kStep = 0.5f, kBase = 0.4f, kTall = 2.2f;
    for (std::size_t i = 0; i < days.size(); ++i) {
        const float x = kLeft + static_cast<float>(i) * kStep;
        const float height = kTall * static_cast<float>(days[i].minutes) / static_cast<float>(most);
        // Heights are turned into pixels at 100 to the unit, and a day without play still gets a
        // stub of 4 pixels. With a highest day of 40 minutes, a day of 20 is 1.1 units tall, so
        // 110 pixels.
        const int pixels = std::max(4, static_cast<int>(height * 100));
        // The object is placed by its centre, so half the height is added to keep the foot on
        // `kBase`: 110 pixels put the centre at 0.4 + 0.55 = 0.95.
        spriteObject(world, "Bar" + std::to_string(i), engine::shapes::roundedRect(36, pixels, kBar),
                     {x, kBase + static_cast<float>(pixels) / 200, 0});
        createLabel(world, "BarMinutes" + std::to_string(i), std::to_string(days[i].minutes),
                    {x, kBase + static_cast<float>(pixels) / 100 + 0.2f, 0}, 2.2f, kInk);
        // Every second day is labelled because the bars stand only 0.5 apart. The second condition
        // makes sure that the last day has its date when the count is odd.
        if (i % 2 == 1 || i + 1 == days.size())
            createLabel(world, "BarDay" + std::to_string(i), shortDay(days[i].day), {x, kBase - 0.25f, 0}, 2.2f, kInk);
    }
}

// `mistakes` must not be empty, since its largest value is read. The points run from left to right
// in the order given.
void lineChart(engine::World& world, const GameSummary& game, const std::vector<int>& mistakes) {
    const ChapterItem item =
        chapterItem(game.chapter, VimoUtils::Interface::CapitolInterface::CapElementType::GAME, game.game);
    createLabel(world, "LineTitle", "Greșeli la ultimele jocuri", {3.9f, 3.1f, 0}, 4, kInk);
    pictures::pictureObject(world, item.picture, "LineGame", {0.9f, 3.1f, 0}, 0.7f);
    constexpr float kLeft = 1.2f, kStep = 0.6f, kBase = 0.4f, kTall = 1.9f;
    // As with the bars, at least 1 is used, so a run without mistakes lies flat on the axis
    // instead of dividing by zero.
    const int most = std::max(1, *std::max_element(mistakes.begin(), mistakes.end()));
    std::vector<engine::Vec3> points;
    for (std::size_t i = 0; i < mistakes.size(); ++i) {
        // The largest value reaches the full 1.9 units above the base. With a largest value of 6,
        // a play with 3 mistakes sits at 0.4 + 0.95 = 1.35.
        const engine::Vec3 p{kLeft + static_cast<float>(i) * kStep,
                             kBase + kTall * static_cast<float>(mistakes[i]) / static_cast<float>(most), 0};
        points.push_back(p);
        spriteObject(world, "Point" + std::to_string(i), engine::shapes::circle(20, kLine), p);
        createLabel(world, "PointValue" + std::to_string(i), std::to_string(mistakes[i]), {p.x, p.y + 0.3f, 0}, 2.2f,
                    kInk);
    }
    auto& line = world.createObject("MistakesLine").addComponent<engine::LineRenderer>();
    // The positions are the same scene coordinates used for the dots, which is why the line is set
    // to world space.
    line.setPositions(points);
    line.setUseWorldSpace(true);
    line.setWidth(0.06f, 0.06f);
    line.setColor(kLine);
    // The axis the points stand on.
    auto& axis = world.createObject("MistakesAxis").addComponent<engine::LineRenderer>();
    // The axis is sized for `kLastPlays` points, not for those present: it runs from 0.9 to 6.9,
    // and a game with fewer plays leaves its right end bare.
    axis.setPositions({{kLeft - 0.3f, kBase, 0}, {kLeft + kStep * (kLastPlays - 1) + 0.3f, kBase, 0}});
    axis.setUseWorldSpace(true);
    axis.setWidth(0.03f, 0.03f);
    axis.setColor(kInk);
}

std::string gameLine(const GameSummary& s) {
    char average[16];
    // One decimal is kept, and `snprintf` cuts off whatever would not fit the buffer, so the text
    // always ends inside it.
    std::snprintf(average, sizeof average, "%.1f", s.averageMistakes);
    // Romanian writes the decimal comma.
    std::replace(average, average + sizeof average, '.', ',');
    // The singular "dată" is used for exactly 1 and "ori" for other counts, zero included.
    // `lastPlay` needs the date in its first ten characters and the time from index 11, of which
    // the hour and minute are kept.
    std::string text = "jucat de " + std::to_string(s.plays) + (s.plays == 1 ? " dată" : " ori") + ", câștigat de " +
                       std::to_string(s.wins) + (s.wins == 1 ? " dată" : " ori") + ", greșeli în medie " + average +
                       ", ultima dată " + shortDay(s.lastPlay) + " " + s.lastPlay.substr(11, 5);
    return text;
}

// The list is taken by value, so sorting it here leaves the caller's order alone.
void gameTable(engine::World& world, std::vector<GameSummary> games) {
    // Comparing the times as text puts the newest first because they are written year first; games
    // with equal times keep their earlier order.
    std::stable_sort(games.begin(), games.end(), [](auto& a, auto& b) { return a.lastPlay > b.lastPlay; });
    float y = -0.8f;
    // Rows step down by 0.75 from -0.8, so the fifth and last sits at -3.8. Raising `kTableRows`
    // would run into the buttons at -4.3.
    for (std::size_t i = 0; i < std::min(games.size(), kTableRows); ++i, y -= 0.75f) {
        const GameSummary& s = games[i];
        const ChapterItem item =
            chapterItem(s.chapter, VimoUtils::Interface::CapitolInterface::CapElementType::GAME, s.game);
        pictures::pictureObject(world, item.picture, "GamePicture" + std::to_string(i), {-7.6f, y, 0}, 0.65f);
        createLabel(world, "GameLine" + std::to_string(i),
                    "Capitolul " + std::to_string(s.chapter) + ", jocul " + std::to_string(s.game) + ": " + gameLine(s),
                    {0.3f, y, 0}, 2.6f, kInk);
    }
}

void exportButton(engine::World& world, const std::vector<GameResult>& results, const std::string& profile) {
    auto& button = createButton(world, "ExportButton", "Exportă", {4.6f, -4.3f, 0}, {2.6f, 0.8f}, kBar);
    auto& status = createLabel(world, "ExportStatus", "", {4.6f, -3.6f, 0}, 2.4f, kInk);
    auto& pointer = button.getOrAddComponent<VimoUtils::Events::MouseEventSystem>();
    // The handler runs long after this function has returned, so it holds its own copies of the
    // results and the profile. The world and the status label are held by reference and must live
    // as long as the button can be clicked. The export therefore contains the results as they were
    // when the page was built.
    pointer.MouseEvent.add(
        [&world, &status, results, profile](engine::GameObject*, VimoUtils::Events::MouseEventType type) {
            if (type != VimoUtils::Events::MouseEventType::CLICK) return;
            const auto folder = engine::platform::PlatformServices::of(world).folders().documents;
            const auto file = folder / ("vimo_" + profile + ".csv");
            std::error_code error;
            // An error from creating the folder is not examined here; the file then fails to open
            // and the stream's state tells the user.
            std::filesystem::create_directories(folder, error);
            // Binary mode writes line endings exactly as given, and an earlier export for the same
            // profile is replaced.
            std::ofstream out(file, std::ios::binary | std::ios::trunc);
            writeProgressCsv(out, results);
            // Closing flushes the last of the data, so it must come before `out` is tested;
            // otherwise a late write error would go unnoticed.
            out.close();
            status.setText(out ? "Scris în Documente: " + file.filename().string() : "Nu s-a putut scrie fișierul.");
        });
}

}  // namespace

void buildParentViewScene(engine::World& world) {
    createSceneCamera(world, {0.95f, 0.96f, 0.99f, 1});
    const ProgressRecorder* recorder = ProgressRecorder::current();
    // A named empty vector gives the reference below something to refer to when there is no
    // recorder, and it has to outlive that reference.
    const std::vector<GameResult> none;
    const auto& results = recorder ? recorder->history().results() : none;
    const std::string profile = recorder ? recorder->history().profile() : "";
    createLabel(world, "Title", "Pentru părinți: ce s-a jucat", {0, 4.3f, 0}, 5, kInk);
    barChart(world, minutesPerDay(results, DailyLimit::dayOf(localDateTimeNow()), kDays));
    const auto games = gameSummaries(results);
    // An empty history has no game to pick, and `max_element` would return the end, so a message
    // takes the chart's place.
    if (!games.empty()) {
        // When several games share the highest count, the first in the list wins. The reference
        // points into `games`, which stays unchanged while the chart is built.
        const GameSummary& most =
            *std::max_element(games.begin(), games.end(), [](auto& a, auto& b) { return a.plays < b.plays; });
        lineChart(world, most, lastMistakes(results, most.chapter, most.game, kLastPlays));
    } else {
        createLabel(world, "NoGames", "Încă nu s-a jucat niciun joc.", {3.9f, 1.5f, 0}, 3.5f, kInk);
    }
    gameTable(world, games);
    exportButton(world, results, profile);
    auto& back = createButton(world, "BackButton", "Înapoi", {-4.6f, -4.3f, 0}, {2.6f, 0.8f}, kBar);
    back.addComponent<VimoUtils::Interface::SceneLoaderButton>("Interface");
}

}  // namespace demo

/*
 * Drives each level through its phases. LoadJarOrder draws a unit of fruits, repeats it over the
 * jars and deals the crates; IntegrateJarsAsync fades the row in and then opens the crates for
 * taps. A right tap uncovers the asked jar and brings up the next one, and after the last jar
 * LevelDone_JarsResetRoutine clears the row and loads the next level or ends the game. Progress
 * within a level is not stored as a number: it is read from which jars are active, so activating a
 * jar moves the question on.
 */
#include "src/games/jars/jar_fruit_manager.h"

#include <algorithm>
#include <string>

#include "engine/core/console_log.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "src/common/array_utils.h"
#include "src/common/exceptions.h"
#include "src/events/mouse_event_proccessor.h"
#include "src/games/jars/clickable_crate.h"
#include "src/games/jars/jar_sequence.h"
#include "src/gameutil/life_hud.h"
#include "src/gameutil/randomizer.h"
#include "src/sound/sound_manager.h"
#include "src/visual/dissolve_effect.h"
#include "src/visual/particle_system_cleaner.h"

namespace {
using VimoUtils::Sound::SoundManager;

// Levels 0 and 1 add a stranger fruit to the unit on the crates, at one of the first three crates.
constexpr int kStrangerPlaces = 3;
// Zero-based level indexes. Level 0 uses a unit of different fruits, level 1 ends its unit with
// the same fruit twice, and level 2 deals the crates as a shuffled unit without a stranger.
constexpr int kShuffledLevel = 2;
constexpr int kRepeatLastLevel = 1;
constexpr int kLevelCount = 3;

int childCount(const VimoUtils::Visual::ObjectSequence& sequence) { return static_cast<int>(sequence.children.size()); }
}  // namespace

engine::Ref<JarFruitManager>& JarFruitManager::instance() {
    static engine::Ref<JarFruitManager> current;
    return current;
}

JarFruitManager* JarFruitManager::Instance() { return instance().get(); }

void JarFruitManager::awake() {
    // The first controller to wake keeps the place; a later one destroys its own object and must
    // not replace the registered instance.
    if (Instance() && Instance() != this) {
        world().destroy(gameObject());
        return;
    }
    instance().reset(this);
    VimoUtils::Events::MouseEventProccessor::Instance().captureMouseMouveEvents = true;
}

void JarFruitManager::start() {
    MainGameScript::start();
    // A duplicate must not listen to the crates or lay out the jars a second time.
    if (Instance() != this) return;
    checkSetup();
    _sManager =
        startGameSounds({{_elementClickClip, elementClickSoundclip}, {_elementPickupClip, elementPickupSoundclip}});
    for (const auto& crate : crates)
        listen(crate->OnCrateClickDelegate, [this](ClickableCrate* tapped) { OnCrateClickDelegate(tapped); });
    LoadJarOrder();
}

void JarFruitManager::checkSetup() const {
    using VimoUtils::ArgumentException;
    if (static_cast<int>(sequenceLevelCount.size()) != kLevelCount)
        throw ArgumentException("sequenceLevelCount needs one unit length for each of the 3 levels");
    if (jarSequences.empty() || static_cast<int>(jarSequences.size()) <= activedJarCount || activedJarCount < 0)
        throw ArgumentException("There must be more jars than activedJarCount");
    for (const auto& jar : jarSequences)
        if (!jar || childCount(*jar) != childCount(*jarSequences.front()))
            throw ArgumentException("Every jar needs the same fruits and a cover");
    // A jar's last child is its cover, so five children mean four fruit kinds, and each crate must
    // then have exactly four children.
    const int kinds = childCount(*jarSequences.front()) - 1;
    for (const auto& crate : crates)
        if (!crate || childCount(*crate) != kinds) throw ArgumentException("Every crate needs the jars' fruits");
    for (int level = 0; level < kLevelCount; ++level) {
        const int n = sequenceLevelCount[static_cast<std::size_t>(level)];
        // Level 1 repeats a fruit, so a unit of 3 needs two kinds plus the stranger. The same
        // crates serve all levels: with four crates the unit lengths must be 3, 3 and 4.
        const int different = level == kRepeatLastLevel ? n - 1 : n;
        const bool stranger = level != kShuffledLevel;
        const std::string which = "level " + std::to_string(level);
        if (different < 1 || different + (stranger ? 1 : 0) > kinds)
            throw ArgumentException("The unit of " + which + " does not fit the fruit kinds");
        if (static_cast<int>(crates.size()) != n + (stranger ? 1 : 0))
            throw ArgumentException("The crates do not fit the unit of " + which);
        // IntegrateJarsAsync indexes the layout by jar, so the layout must be at least as long as
        // the row: a unit of 3 repeated 8 times covers up to 24 jars.
        if (n * jarCount < static_cast<int>(jarSequences.size()))
            throw ArgumentException("The pattern of " + which + " does not fill the jars");
    }
}

void JarFruitManager::LoadJarOrder() {
    reachedLastJar = false;
    _phase = LevelPhase::LayingOut;
    // The top index is the last fruit: with five children the fruits are 0 to 3, and the cover at
    // 4 stays out of the draw.
    VimoUtils::GameUtil::Randomizer fruits(0, childCount(*jarSequences.front()) - 2, false);
    const int n = sequenceLevelCount[static_cast<std::size_t>(levelIndex)];
    std::vector<int> unit;
    if (levelIndex == kRepeatLastLevel) {
        for (int i = 0; i < n - 1; ++i) unit.push_back(fruits.getRandom(false));
        // checkSetup guarantees at least one fruit before this, so back() is valid; a unit length
        // of 3 gives a pattern like A B B.
        unit.push_back(unit.back());
    } else {
        for (int i = 0; i < n; ++i) unit.push_back(fruits.getRandom(false));
    }
    std::vector<int> layout;
    for (int r = 0; r < jarCount; ++r) layout.insert(layout.end(), unit.begin(), unit.end());
    startRoutine(IntegrateJarsAsync(std::move(layout)));
    SetupCrates(unit);
}

engine::Routine JarFruitManager::IntegrateJarsAsync(std::vector<int> finalList) {
    co_await engine::EndOfFrame{};
    for (int i = 0; i < static_cast<int>(jarSequences.size()); ++i) {
        JarSequence* jar = jarSequences[static_cast<std::size_t>(i)].get();
        if (!jar) continue;
        jar->setCurrentChildIndex(finalList[static_cast<std::size_t>(i)]);
        // The row splits here: with activedJarCount at 5, jars 0 to 4 show their fruit, jar 5
        // shows only its cover, and later jars are switched off until their turn. For those, the
        // Integrate call below does nothing, since an inactive jar ignores it.
        if (i == activedJarCount) {
            if (engine::GameObject* cover = jar->Cover()) cover->setActive(true);
            jar->Integrate(jar->CoverFX());
        }
        if (i > activedJarCount) jar->gameObject().setActive(false);
        if (i != activedJarCount) jar->Integrate(jar->CurrentFruitFX());
        co_await engine::Seconds{JAR_INTEGRATION_DELAY};
    }
    // Taps count only from here, once every jar has its fruit and the later jars are inactive;
    // before that, askedJarIndex would point at the wrong jar.
    _phase = LevelPhase::Asking;
}

void JarFruitManager::SetupCrates(const std::vector<int>& orderList) {
    const bool withStranger = levelIndex != kShuffledLevel;
    int stranger = -1;
    // With every unit fruit barred the draw is a fruit outside the pattern; the shuffled level has none.
    if (withStranger) {
        VimoUtils::GameUtil::Randomizer others(0, childCount(*crates.front()) - 1, false);
        for (int fruit : orderList) others.randomRule->addBlock(fruit);
        stranger = others.getRandom(false);
    }
    // Fewer than three crates could not hold the stranger at every place.
    const int place = engine::Random::range(0, std::min(kStrangerPlaces, static_cast<int>(crates.size())));
    if (!withStranger) {
        std::vector<int> shuffled = orderList;
        VimoUtils::Common::ArrayUtils::randomizeList(shuffled);
        for (std::size_t i = 0; i < crates.size(); ++i) crates[i]->setCurrentChildIndex(shuffled[i]);
        return;
    }
    std::size_t next = 0;
    // The unit keeps its order around the stranger: unit 4, 1, 2 with stranger 0 at place 1 gives
    // crates 4, 0, 1, 2.
    for (int i = 0; i < static_cast<int>(crates.size()); ++i)
        crates[static_cast<std::size_t>(i)]->setCurrentChildIndex(i == place ? stranger : orderList[next++]);
}

void JarFruitManager::OnCrateClickDelegate(ClickableCrate* crate) {
    if (gameIsDead || _phase != LevelPhase::Asking || !crate) return;
    // Both jars must be looked up before the next one is activated below, because activation
    // changes the answer. The first call also sets reachedLastJar when the last jar is asked.
    JarSequence* asked = GetCurrentAskedJar();
    JarSequence* next = GetNextJar();
    if (!asked) return;
    // Fruits are compared, not crates, so on level 1 either crate with the repeated fruit is
    // right.
    const bool right = crate->CrateFruitIndex() == static_cast<int>(asked->CurrentChildIndex());
    _sManager->Play(right ? elementPickupSoundclip : elementClickSoundclip);
    if (!right) {
        // A wrong crate stays disabled until the right one is found, so it cannot cost a second
        // heart for the same jar.
        crate->isDisabled = true;
        loseHeart(lifeHud.get());
        return;
    }
    for (const auto& each : crates) each->isDisabled = false;
    // Closes the crates at once, before the routine below has begun clearing the level.
    if (reachedLastJar) _phase = LevelPhase::LevelDone;
    startRoutine(IntegrateAsync(asked));
    if (!next) return;
    next->gameObject().setActive(true);
    if (engine::GameObject* cover = next->Cover()) cover->setActive(true);
    // The cover must start fully dissolved; left at 0 it would already be at its target and appear
    // without a fade.
    if (auto* coverFX = next->CoverFX()) coverFX->setAmount(1);
    next->Integrate(next->CoverFX());
}

// With jars 0 to 5 active the first inactive one is 6, so jar 5 is asked; once jar 6 is activated,
// the answer becomes 6.
int JarFruitManager::askedJarIndex() const {
    const int count = static_cast<int>(jarSequences.size());
    for (int i = 0; i < count; ++i)
        if (!jarSequences[static_cast<std::size_t>(i)]->gameObject().activeSelf()) return i - 1;
    return count - 1;
}

JarSequence* JarFruitManager::GetCurrentAskedJar() {
    const int index = askedJarIndex();
    if (index < 0) return nullptr;
    if (index == static_cast<int>(jarSequences.size()) - 1) reachedLastJar = true;
    return jarSequences[static_cast<std::size_t>(index)].get();
}

JarSequence* JarFruitManager::GetNextJar() const {
    for (const auto& jar : jarSequences)
        if (!jar->gameObject().activeSelf()) return jar.get();
    return nullptr;
}

// The cover starts to vanish a frame before the fruit starts to appear, so the two fades overlap.
// The reference is tested again after each wait because the jar may be gone by then.
engine::Routine JarFruitManager::IntegrateAsync(engine::Ref<JarSequence> askedJarSequence) {
    co_await engine::EndOfFrame{};
    if (askedJarSequence) askedJarSequence->Desintegrate(askedJarSequence->CoverFX());
    co_await engine::EndOfFrame{};
    if (askedJarSequence) askedJarSequence->Integrate(askedJarSequence->CurrentFruitFX());
    if (reachedLastJar) startRoutine(LevelDone_JarsResetRoutine());
}

engine::Routine JarFruitManager::LevelDone_JarsResetRoutine() {
    // The right tap may still be sounding; this avoids starting the same clip over it.
    if (!_sManager->IsPlaying(elementPickupSoundclip)) _sManager->Play(elementPickupSoundclip);
    if (starsFX) {
        engine::GameObject& stars = world().instantiate(starsFX->gameObject());
        stars.transform().setPosition({0, 0, 0});
        stars.setActive(true);
    }
    co_await engine::Seconds{LEVEL_DONE_DELAY};
    for (const auto& jar : jarSequences) {
        jar->Desintegrate(jar->CurrentFruitFX());
        co_await engine::Seconds{JAR_INTEGRATION_DELAY};
    }
    // The next layout fades the same fruits in. A fade-out still running would pull against it,
    // and neither ramp could settle on its target.
    co_await engine::Until{[this] { return !anyJarInTransition(); }};
    co_await engine::EndOfFrame{};
    if (++levelIndex < static_cast<int>(sequenceLevelCount.size())) {
        LoadJarOrder();
        co_return;
    }
    die(1);
    engine::ConsoleLog::log("END GAME DONE!");
}

bool JarFruitManager::anyJarInTransition() const {
    return std::any_of(jarSequences.begin(), jarSequences.end(),
                       [](const auto& jar) { return jar && jar->inTransition; });
}

void JarFruitManager::remapReferences(const engine::ReferenceMap& map) {
    map.remap(lifeHud);
    map.remap(starsFX);
    for (auto& crate : crates) map.remap(crate);
    for (auto& jar : jarSequences) map.remap(jar);
}

/*
 * Generates calculations by trial: GenerateCalc draws two terms and an operation and tries again
 * until the calculation can be built, falls in resultRange, meets the carry and borrow settings
 * and, if asked, was not made before. Configure has to succeed first; it checks the settings and
 * drops the term randomizers so that changed ranges take effect. These two log their problems,
 * while GenerateCloseNumbers, which uses none of that state, throws on bad arguments.
 */
#include "src/gameutil/simple_calc_generator.h"

#include <algorithm>

#include "engine/core/console_log.h"
#include "engine/core/random.h"
#include "src/common/exceptions.h"
#include "src/gameutil/semi_random.h"

namespace VimoUtils::MathUtil {

using GameUtil::NumberRange;
using GameUtil::Randomizer;
using GameUtil::RandomizerRules::SemiRandom;

namespace {

bool carriesOrBorrows(MathOperation op) { return op == MathOperation::ADDITION || op == MathOperation::SUBTRACTION; }

bool fail(const std::string& message) {
    engine::ConsoleLog::error(message);
    return false;
}

}  // namespace

void SimpleCalcGenerator::Configure() {
    std::vector<MathOperation> ops;
    if (useAddition) ops.push_back(MathOperation::ADDITION);
    if (useSubstraction) ops.push_back(MathOperation::SUBTRACTION);
    if (useMultiplication) ops.push_back(MathOperation::MULTIPLICATION);
    if (useDivision) ops.push_back(MathOperation::DIVISION);
    if (ops.empty()) {
        fail("Invalid configuration, no operations where selected!");
        return;
    }
    _operations = std::move(ops);
    // Its draws are indexes into _operations, from 0 to size - 1, so the two must be replaced
    // together.
    opRandom = Randomizer::CreateRandomizer<SemiRandom>(_operations, false);

    if (mustHaveTrecere && !canHaveTrecere) {
        fail("Invalid configuration, mustHaveTrecere means canHaveTrecere must be true.");
        return;
    }
    if (specialTrecereCheck && !canHaveTrecere) {
        fail("Invalid configuration, canHaveTrecere must be true if specialTrecereCheckParams is true.");
        return;
    }
    if (!specialTrecereCheckParams.empty() && !specialTrecereCheck) {
        fail("Invalid configuration, specialTrecereCheck must be true if specialTrecereCheckParams is defined.");
        return;
    }
    if (specialTrecereCheck && !mustHaveTrecere) {
        fail("Invalid configuration, witch specialTrecereCheck mustHaveTrecere must be true.");
        return;
    }
    if (specialTrecereCheck) {
        // The pattern has one entry per digit of the largest result: a maximum of 100 needs three.
        const std::size_t digits = std::to_string(resultRange.max()).size();
        if (digits != specialTrecereCheckParams.size()) {
            fail(
                "Invalid configuration, specialTrecereCheckParams length must match the maximum number of digits of "
                "a possible result. (" +
                std::to_string(specialTrecereCheckParams.size()) + "!=" + std::to_string(digits) + ")");
            return;
        }
        // An all-false pattern would contradict mustHaveTrecere, and no addition or subtraction
        // could meet both.
        if (std::none_of(specialTrecereCheckParams.begin(), specialTrecereCheckParams.end(),
                         [](bool b) { return b; })) {
            fail("Invalid configuration: At least one element in specialTrecereCheckParams must be true!");
            return;
        }
    }

    const bool hasUncheckedOps =
        std::any_of(_operations.begin(), _operations.end(), [](MathOperation op) { return !carriesOrBorrows(op); });
    if (hasUncheckedOps && (canHaveTrecere || mustHaveTrecere))
        engine::ConsoleLog::warning("Trecere check will not be performed for division and/or multiplication.");
    firstTermRandom.reset();
    secondTermRandom.reset();
    _configured = true;
}

int SimpleCalcGenerator::drawTerm(const NumberRange& range, std::optional<Randomizer>& random) {
    // A range of one value needs no randomizer. For any other, random must already be filled,
    // which GenerateCalc does before its loop.
    if (range.min() == range.max()) return range.min();
    return random->getRandom(false);
}

SimpleCalcGenerator::Verdict SimpleCalcGenerator::checkTrecere(const SimpleCalc& calc) const {
    std::vector<bool> spots;
    const bool trecere = calc.HasTrecere(spots);
    if (!canHaveTrecere && trecere) return Verdict::REFUSE;
    if (mustHaveTrecere && !trecere) return Verdict::REFUSE;
    if (!specialTrecereCheck) return Verdict::ACCEPT;
    // FAIL ends the whole generation, whereas REFUSE costs one attempt. It arises when a term has
    // more digits than the largest result: 120-50 has three columns, but a maximum of 99 gives a
    // pattern of two.
    if (spots.size() > specialTrecereCheckParams.size()) {
        engine::ConsoleLog::error("Somethign went wrong, did trecere check for " + std::to_string(spots.size()) +
                                  " but only " + std::to_string(specialTrecereCheckParams.size()) +
                                  " are defined in specialTrecereCheckParams");
        return Verdict::FAIL;
    }
    // Lines both up at the units: 57+68 gives the spots true, true, which become false, true, true
    // against a pattern of three.
    spots.insert(spots.begin(), specialTrecereCheckParams.size() - spots.size(), false);
    return spots == specialTrecereCheckParams ? Verdict::ACCEPT : Verdict::REFUSE;
}

std::optional<SimpleCalc> SimpleCalcGenerator::GenerateCalc(bool remember) {
    if (!_configured) {
        engine::ConsoleLog::error("Must call Configure before generating any calculations!");
        return std::nullopt;
    }
    if (!firstTermRandom) firstTermRandom = Randomizer::CreateRandomizer<SemiRandom>(firstTermRange, false);
    if (!secondTermRandom) secondTermRandom = Randomizer::CreateRandomizer<SemiRandom>(secondTermRange, false);

    // The cap turns settings that no calculation can meet into a logged error instead of an
    // endless loop.
    for (int attempt = 0; attempt < MAX_GEN_ITTERATIONS; ++attempt) {
        const int first = drawTerm(firstTermRange, firstTermRandom);
        const int second = drawTerm(secondTermRange, secondTermRandom);
        // Passing true bypasses the rule, so an operation may repeat; under SemiRandom two
        // operations would have to alternate strictly.
        const MathOperation op = _operations[static_cast<std::size_t>(opRandom->getRandom(true))];

        std::optional<SimpleCalc> calc;
        if (!SimpleCalc::Create(first, second, op, calc)) continue;
        // The cast loses nothing, as Create has already refused results that do not fit an int.
        if (!resultRange.verify(static_cast<int>(calc->getResult()), NumberRange::ComparisonMethod::EQ)) continue;
        if (carriesOrBorrows(op)) {
            const Verdict verdict = checkTrecere(*calc);
            if (verdict == Verdict::FAIL) return std::nullopt;
            if (verdict == Verdict::REFUSE) continue;
        }
        if (remember && std::find(generated.begin(), generated.end(), calc->ToString()) != generated.end()) continue;

        // Swapping the fields needs no new check, since a product does not depend on the order of
        // its factors.
        if (op == MathOperation::MULTIPLICATION && multiplicationCanInvertTerms && engine::Random::value() <= 0.5f)
            std::swap(calc->firstTerm, calc->secondTerm);
        if (remember) {
            generated.push_back(calc->ToString());
            // Storing both orders makes 12+7 bar a later 7+12 as well. A subtraction or division
            // is stored only as it stands.
            if (op == MathOperation::ADDITION || op == MathOperation::MULTIPLICATION)
                generated.push_back(calc->ToString(true));
        }
        return calc;
    }
    engine::ConsoleLog::error("MAX_GEN_ITTERATIONS reached, invalid config?");
    return std::nullopt;
}

std::vector<int> SimpleCalcGenerator::GenerateCloseNumbers(int n, const NumberRange& range, int count) {
    return GenerateCloseNumbers(n, range.min(), range.max(), count);
}

std::vector<int> SimpleCalcGenerator::GenerateCloseNumbers(int n, int min, int max, int count) {
    if (count < 2) throw ArgumentException("Invalid value for count, must be greater than 2", "count");
    if (max < min) throw ArgumentException("min cannot be smaller than max", "min");
    // n itself is never offered, so max - min is the number of candidates: 1 to 5 leaves four,
    // enough for a count of 4 but not 5. Widening keeps the difference from overflowing.
    if (std::int64_t{max} - min < count)
        throw ArgumentException("count cannot be smaller than the difference between min and max", "count");
    if (n < min || n > max)
        throw ArgumentException("Original number isnt in the given range, this can/will caouse an infinte loop!", "n");

    std::vector<int> numbers;
    numbers.reserve(static_cast<std::size_t>(count));
    // The loop can finish because the checks above leave at least count values within distance
    // count of n: for n 1 in 1 to 5 and count 4, those are 2, 3, 4 and 5.
    while (static_cast<int>(numbers.size()) < count) {
        // Distances up to count itself: at an end of the range only one side has room, and that
        // side must still offer count numbers.
        const std::int64_t d = engine::Random::range(1, count + 1);
        // In 64 bits neither n - d nor n + d can overflow near the int limits before the range
        // test.
        const std::int64_t candidate = engine::Random::value() < 0.5f ? n - d : n + d;
        if (candidate < min || candidate > max) continue;
        if (std::find(numbers.begin(), numbers.end(), candidate) != numbers.end()) continue;
        numbers.push_back(static_cast<int>(candidate));
    }
    return numbers;
}

}  // namespace VimoUtils::MathUtil

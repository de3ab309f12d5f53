#pragma once
// Draws one-operation calculations under constraints on the terms, the result, the operations and
// the carrying or borrowing of written additions and subtractions ("trecere").
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "src/gameutil/math_operation.h"
#include "src/gameutil/number_range.h"
#include "src/gameutil/randomizer.h"
#include "src/gameutil/simple_calc.h"

namespace VimoUtils::MathUtil {

class SimpleCalcGenerator : public engine::Component {
public:
    static constexpr int MAX_GEN_ITTERATIONS = 1000;

    // Checks the settings; on a failure logs why and leaves the generator as it was.
    void Configure();
    // Nothing (with a logged error) before Configure or when no attempt meets the constraints.
    // remember: never hand out the same calculation twice (additions and multiplications in
    // either order of their terms).
    std::optional<SimpleCalc> GenerateCalc(bool remember);

    // `count` distinct numbers within min..max near n, never n itself; throws ArgumentException
    // when the range cannot hold them.
    static std::vector<int> GenerateCloseNumbers(int n, const GameUtil::NumberRange& range, int count);
    static std::vector<int> GenerateCloseNumbers(int n, int min, int max, int count);

    bool configured() const { return _configured; }
    const std::vector<MathOperation>& operations() const { return _operations; }

    // Editor-set.
    bool useAddition = true;
    bool useSubstraction = false;
    bool useMultiplication = false;
    bool useDivision = false;
    bool canHaveTrecere = true;
    bool mustHaveTrecere = false;
    bool specialTrecereCheck = false;
    // One flag per digit column of the result, most significant first.
    std::vector<bool> specialTrecereCheckParams;
    bool multiplicationCanInvertTerms = true;
    GameUtil::NumberRange firstTermRange;
    GameUtil::NumberRange secondTermRange;
    GameUtil::NumberRange resultRange;

    // Printed forms handed out with `remember`; never cleared.
    std::vector<std::string> generated;
    std::optional<GameUtil::Randomizer> firstTermRandom;
    std::optional<GameUtil::Randomizer> secondTermRandom;
    std::optional<GameUtil::Randomizer> opRandom;

private:
    enum class Verdict { ACCEPT, REFUSE, FAIL };

    int drawTerm(const GameUtil::NumberRange& range, std::optional<GameUtil::Randomizer>& random);
    Verdict checkTrecere(const SimpleCalc& calc) const;

    bool _configured = false;
    std::vector<MathOperation> _operations;
};

}  // namespace VimoUtils::MathUtil

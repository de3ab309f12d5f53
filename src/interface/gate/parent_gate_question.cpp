/*
 * Draws a random digit question and words it from the language table.
 */
#include "src/interface/gate/parent_gate_question.h"

#include "engine/core/random.h"
#include "src/common/array_utils.h"
#include "src/interface/language/i_language_table.h"

namespace VimoUtils::Interface::Gate {

ParentGateQuestion ParentGateQuestion::draw() {
    ParentGateQuestion question;
    question.target = engine::Random::range(0, DIGITS);
    Common::ArrayUtils::randomize(question.order);
    return question;
}

std::string ParentGateQuestion::text(const ILanguageTable& language) const {
    // Target 7 looks up PARENT_GATE_DIGIT_7, and the word found there fills the question's {0}.
    const std::string digitKey = "PARENT_GATE_DIGIT_" + std::to_string(target);
    return gateText(language, "PARENT_GATE_QUESTION", language.getText(digitKey));
}

std::string gateText(const ILanguageTable& language, const char* key, const std::string& value) {
    std::string text = language.getText(key);
    // Replaces the first {0} only, 3 being its length; a text without the mark comes back
    // unchanged.
    if (const auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, value);
    return text;
}

}  // namespace VimoUtils::Interface::Gate

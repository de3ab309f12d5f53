#pragma once
// A named closed range of integers, filled from editor-set values or built in code.
#include <string>
#include <vector>

namespace VimoUtils::GameUtil {

class NumberRange {
public:
    // Which ends count as inside.
    enum class ComparisonMethod { EQ_MIN_ONLY = 0, EQ_MAX_ONLY = 1, EQ_NONE = 2, EQ = 3 };

    NumberRange() = default;
    NumberRange(int min, int max);
    // Throws ArgumentException when min equals max. Editor-set ranges skip that test.
    NumberRange(int min, int max, std::string name);

    int min() const { return nrMin; }
    int max() const { return nrMax; }
    const std::string& name() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }

    // Throws ArgumentException for a value outside the enumeration.
    bool verify(int nr, ComparisonMethod m) const;
    // Every integer between the two ends, ascending, whichever end is larger.
    std::vector<int> getArray() const;
    // "[min-max]"
    std::string ToString() const;

    // Editor-set fields.
    int nrMin = 0;
    int nrMax = 1;
    std::string _name = "unnamed";
};

}  // namespace VimoUtils::GameUtil

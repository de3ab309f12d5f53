#pragma once
// A rule that decides which values a randomizer may draw at the moment.
namespace VimoUtils::GameUtil {

template <class T>
class IRandomizerRule {
public:
    virtual ~IRandomizerRule() = default;

    virtual bool IsBlocked(T arg) const = 0;
    // Records a drawn value (or bars one by hand).
    virtual void addBlock(T arg) = 0;
    virtual void removeBlock(T arg) = 0;
    virtual T getLastBlock() const = 0;
    // False when nothing is drawable any more and the rule must be reset.
    virtual bool hasNumbersLeft() const = 0;
    virtual int getNumbersLeft() const = 0;
    virtual void Reset() = 0;
};

}  // namespace VimoUtils::GameUtil

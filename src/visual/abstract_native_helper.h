/*
 * Interface through which NativeHelper reaches the dialogs of a platform: it owns one
 * implementation, made by its factory, and forwards its dialog calls to it.
 */
#pragma once
// The dialogs a desktop platform implements natively.
#include <memory>
#include <string>

#include "src/visual/inative_progress_bar.h"

namespace VimoUtils::Visual::Native::Helpers {

class AbstractNativeHelper {
public:
    // Virtual because NativeHelper owns the implementation through a pointer to this base and
    // deletes it that way.
    virtual ~AbstractNativeHelper() = default;
    // The checkbox state is a non-const reference, so an implementation can write the user's
    // choice back besides returning the answer.
    virtual bool ShowYesNoMessageBoxWithCheckbox(const std::string& ID, int expireAfter, const std::string& title,
                                                 const std::string& instruction, const std::string& content,
                                                 const std::string& checkboxText, bool& checkboxChecked) = 0;
    virtual bool ShowYesNoDialog(const std::string& message, const std::string& title) = 0;
    virtual void ShowInfoDialog(const std::string& message, const std::string& title) = 0;
    virtual void ShowErrorDialog(const std::string& message, const std::string& title) = 0;
    virtual std::shared_ptr<INativeProgressBar> ShowProgressBar(const std::string& title, int total) = 0;
};

}  // namespace VimoUtils::Visual::Native::Helpers

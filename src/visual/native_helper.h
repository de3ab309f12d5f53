#pragma once
// Native dialogs of the desktop platforms. This platform has none: creating the helper, Download and
// GetProgressBarInstance log the reason and throw NotSupportedException. Nothing in the program calls them.
#include <functional>
#include <memory>
#include <string>

#include "src/visual/abstract_native_helper.h"

namespace VimoUtils::Visual::Native {

class NativeHelper {
public:
    static constexpr const char* NOT_SUPPORTED = "NativeHelper is only supported on Windows and MacOS.";

    // Builds the platform's implementation; empty on this platform.
    static inline std::function<std::unique_ptr<Helpers::AbstractNativeHelper>()> PlatformFactory;

    static NativeHelper& Instance();
    // Tests only.
    static void ResetInstance();

    bool ShowYesNoMessageBoxWithCheckbox(const std::string& ID, int expireAfter, const std::string& title,
                                         const std::string& instruction, const std::string& content,
                                         const std::string& checkboxText, bool& checkboxChecked);
    bool ShowYesNoDialog(const std::string& message, const std::string& title);
    void ShowInfoDialog(const std::string& message, const std::string& title);
    void ShowErrorDialog(const std::string& message, const std::string& title);
    std::shared_ptr<Helpers::INativeProgressBar> ShowProgressBar(const std::string& title, int total);

    bool Download(const std::string& url, const std::string& fileName);
    std::shared_ptr<Helpers::INativeProgressBar> GetProgressBarInstance();

private:
    explicit NativeHelper(std::unique_ptr<Helpers::AbstractNativeHelper> platform) : platform_(std::move(platform)) {}
    [[noreturn]] static void refuse();

    std::unique_ptr<Helpers::AbstractNativeHelper> platform_;
};

}  // namespace VimoUtils::Visual::Native

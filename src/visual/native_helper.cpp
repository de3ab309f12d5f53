/*
 * Holds one helper, made on first use, and passes its dialog calls to the platform implementation
 * it owns. Instance asks PlatformFactory for that implementation; when there is no factory or it
 * returns null, refuse logs and throws. A helper therefore never comes into being without a
 * platform, which is why the dialog methods use platform_ unchecked.
 */
#include "src/visual/native_helper.h"

#include "src/common/logging/vimo_logger.h"
#include "src/visual/not_supported_exception.h"

namespace VimoUtils::Visual::Native {

namespace {
// A function-local static is built on the first call, so it is ready even for code that runs
// during static initialisation.
std::unique_ptr<NativeHelper>& slot() {
    static std::unique_ptr<NativeHelper> instance;
    return instance;
}
}  // namespace

void NativeHelper::refuse() {
    Common::Logging::VIMOLogger::LogError(NOT_SUPPORTED);
    throw NotSupportedException(NOT_SUPPORTED);
}

// A failed attempt leaves the slot empty, so a later call tries again, for example once a factory
// has been installed.
NativeHelper& NativeHelper::Instance() {
    auto& instance = slot();
    if (!instance) {
        std::unique_ptr<Helpers::AbstractNativeHelper> platform = PlatformFactory ? PlatformFactory() : nullptr;
        if (!platform) refuse();
        // The constructor is private, so std::make_unique could not reach it, while new inside
        // this member can.
        instance.reset(new NativeHelper(std::move(platform)));
    }
    return *instance;
}

// Destroys the helper together with its platform, so references from earlier Instance calls must
// not be used afterwards. The next Instance call asks the factory again.
void NativeHelper::ResetInstance() { slot().reset(); }

bool NativeHelper::ShowYesNoMessageBoxWithCheckbox(const std::string& ID, int expireAfter, const std::string& title,
                                                   const std::string& instruction, const std::string& content,
                                                   const std::string& checkboxText, bool& checkboxChecked) {
    return platform_->ShowYesNoMessageBoxWithCheckbox(ID, expireAfter, title, instruction, content, checkboxText,
                                                      checkboxChecked);
}

bool NativeHelper::ShowYesNoDialog(const std::string& message, const std::string& title) {
    return platform_->ShowYesNoDialog(message, title);
}

void NativeHelper::ShowInfoDialog(const std::string& message, const std::string& title) {
    platform_->ShowInfoDialog(message, title);
}

void NativeHelper::ShowErrorDialog(const std::string& message, const std::string& title) {
    platform_->ShowErrorDialog(message, title);
}

std::shared_ptr<Helpers::INativeProgressBar> NativeHelper::ShowProgressBar(const std::string& title, int total) {
    return platform_->ShowProgressBar(title, total);
}

// The download tool and the shared progress window exist only in the desktop builds.
bool NativeHelper::Download(const std::string&, const std::string&) { refuse(); }

// No return statement is needed, because refuse is declared noreturn and leaves by throwing.
std::shared_ptr<Helpers::INativeProgressBar> NativeHelper::GetProgressBarInstance() { refuse(); }

}  // namespace VimoUtils::Visual::Native

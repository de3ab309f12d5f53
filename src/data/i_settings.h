/*
 * Defines the interface for reading and changing settings, with an event for changes. Fixed
 * settings are pure virtual getter and setter pairs. Custom flags enter through templates that
 * check the type, pack the value into a variant and pass it to two protected virtual functions, so
 * an implementation deals with four concrete types and needs no templates.
 */
#pragma once
// The user's settings as the rest of the program sees them.
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "engine/core/event.h"
#include "src/common/exceptions.h"
#include "src/common/resolution.h"
#include "src/data/settings_type.h"
#include "src/data/windows_video_api.h"

namespace VimoUtils::Data {

class ISettings {
public:
    using CustomValue = std::variant<std::string, int, bool, float>;

    virtual ~ISettings() = default;

    // Raised after a setting was stored.
    engine::Event<SettingsType> SettingsChanged;

    // The getters are not const, so they cannot be called through a const ISettings reference.
    virtual float backgroundVolume() = 0;
    virtual void setBackgroundVolume(float value) = 0;
    virtual float sfxVolume() = 0;
    virtual void setSfxVolume(float value) = 0;
    virtual float voiceVolume() = 0;
    virtual void setVoiceVolume(float value) = 0;

    virtual bool playedIntro() = 0;
    virtual void setPlayedIntro(bool value) = 0;
    virtual bool GGSAutoLogin() = 0;
    virtual void setGGSAutoLogin(bool value) = 0;
    virtual bool isFullScreen() = 0;
    virtual void setIsFullScreen(bool value) = 0;
    virtual bool AcceptedPrivacyPolicy() = 0;
    virtual void setAcceptedPrivacyPolicy(bool value) = 0;

    // Throws FormatException when the stored text is not width x height.
    virtual Common::Resolution resolution() = 0;
    virtual void setResolution(Common::Resolution value) = 0;

    virtual int QualityLevel() = 0;
    virtual void setQualityLevel(int value) = 0;
    virtual std::string QualityLevelName() = 0;

    virtual bool OfflineVideoStorage() = 0;
    virtual void setOfflineVideoStorage(bool value) = 0;
    virtual int MobileVideoLoadMode() = 0;
    virtual void setMobileVideoLoadMode(int value) = 0;
    virtual int AndroidVideoAPI() = 0;
    virtual void setAndroidVideoAPI(int value) = 0;
    // The leading "::" is needed because this method has the same name as the enum and hides it
    // inside the class.
    virtual ::VimoUtils::Data::WindowsVideoAPI WindowsVideoAPI() = 0;
    virtual void setWindowsVideoAPI(::VimoUtils::Data::WindowsVideoAPI value) = 0;
    virtual float MovieVolume() = 0;
    virtual void setMovieVolume(float value) = 0;

    // Has no setter and is separate from resolution(), which reads the stored setting.
    virtual Common::Resolution getActualCurrentResolution() = 0;

    // Custom flags hold text, int, bool or float; other types are refused.
    template <class T>
    void SetCustom(std::string_view name, const T& value) {
        // A wrong type still compiles and throws when called; if constexpr keeps the variant code
        // from being built for it.
        if constexpr (isCustomType<T>()) {
            // The alternative is named explicitly so that the variant does not choose by
            // conversion. A literal such as "abc" is stored as std::string.
            setCustomValue(name, CustomValue(std::in_place_type<customStorage<T>>, value));
        } else {
            throwInvalidCustomType();
        }
    }
    // Whether the flag exists; `result` gets its value, or the type's empty value.
    template <class T>
    bool GetCustom(std::string_view name, T& result) {
        if constexpr (isCustomType<T>()) {
            // Starts as an empty string, 0, false or 0.0f. The active alternative also tells the
            // implementation which type is wanted.
            CustomValue value(std::in_place_type<customStorage<T>>);
            const bool found = getCustomValue(name, value);
            // std::get throws std::bad_variant_access if the implementation left another
            // alternative in `value`, so overrides must keep the type. The result is overwritten
            // even when the flag was not found.
            result = std::get<customStorage<T>>(value);
            return found;
        } else {
            throwInvalidCustomType();
        }
    }

    // Lets callers test a type at compile time, without running into the exception.
    template <class T>
    static constexpr bool CheckType() {
        return isCustomType<T>();
    }

protected:
    // `value` holds the requested type on entry and the converted value on return.
    virtual void setCustomValue(std::string_view name, const CustomValue& value) = 0;
    virtual bool getCustomValue(std::string_view name, CustomValue& value) = 0;

private:
    // Anything that converts to string_view is held as std::string, so the variant owns its text;
    // int, bool and float are held as they are.
    template <class T>
    using customStorage = std::conditional_t<std::is_convertible_v<const std::decay_t<T>&, std::string_view>,
                                             std::string, std::decay_t<T>>;
    // Numbers must match exactly: SetCustom(name, 1.5) is refused because 1.5 is a double, while
    // 1.5f is accepted.
    template <class T>
    static constexpr bool isCustomType() {
        using U = std::decay_t<T>;
        return std::is_convertible_v<const U&, std::string_view> || std::is_same_v<U, int> || std::is_same_v<U, bool> ||
               std::is_same_v<U, float>;
    }
    // [[noreturn]] lets GetCustom end its refusing branch without a return value.
    [[noreturn]] static void throwInvalidCustomType() {
        throw ArgumentException("Invalid type for custom flag, it can be string, int, bool or float!");
    }
};

}  // namespace VimoUtils::Data

/*
 * Holds the scene names as inline compile-time constants, so that all including source files share
 * one definition; a constant's name may differ from its text, as MAIN_MENU does.
 */
#pragma once
// Scene names the program's code loads by name.

namespace VimoUtils::Interface::SceneNames {

inline constexpr const char* MAIN_MENU = "Interface";
inline constexpr const char* CHAPTER_SCREEN = "Interface_Capitol";
inline constexpr const char* VIDEO_PLAYER = "VideoPlayer";
inline constexpr const char* ANDROID_VIDEO_PLAYER = "AndroidVideoPlayer";
inline constexpr const char* DIFFICULTY_SELECTOR = "DifficultySelector";
inline constexpr const char* OUTRO = "Outro";
inline constexpr const char* PRIVACY_POLICY = "PrivacyPolicy";

}  // namespace VimoUtils::Interface::SceneNames

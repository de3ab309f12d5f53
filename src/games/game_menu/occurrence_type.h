#pragma once
// How the menu buttons enter the screen.
enum class OccurrenceType { NONE = 0, SCALE = 1, FADE = 2 };

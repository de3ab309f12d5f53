#pragma once
// Tweens a dissolve effect's amount from where it is now to `to`. A new tween replaces the one
// running on the same effect, so two fades never fight over one picture.
#include "engine/tween/tween.h"

namespace VimoUtils::Visual {
class DissolveEffect;
}

engine::TweenHandle dissolveTo(VimoUtils::Visual::DissolveEffect& effect, float to, float duration, float delay = 0);

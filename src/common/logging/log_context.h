#pragma once
// The scene object a message refers to; only the engine console can make use of it.
namespace engine {
class GameObject;
}

namespace VimoUtils::Common::Logging {

using LogContext = const engine::GameObject*;

}  // namespace VimoUtils::Common::Logging

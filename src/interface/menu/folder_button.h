#pragma once
// Opens a folder beside the application's data folder in the system file browser. This product never
// shows it: the button hides itself before its first frame.
#include <filesystem>
#include <string>

#include "engine/core/component.h"
#include "src/events/mouse_event_type.h"

namespace engine {
class GameObject;
}

namespace VimoUtils::Interface {

class FolderButton : public engine::Component {
public:
    // CLICK opens the folder.
    void HandleMouseEvent(engine::GameObject* target, VimoUtils::Events::MouseEventType type);
    // The data folder's parent joined with `folderName`.
    std::filesystem::path folderPath() const;

    std::string folderName = "Resurse";
    bool hideInDemo = true;  // editor-set, kept for the scenes that set it

protected:
    void start() override;
};

}  // namespace VimoUtils::Interface

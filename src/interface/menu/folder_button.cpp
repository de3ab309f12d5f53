/*
 * Hides its button at start, and answers a click by handing the computed folder path to the
 * system's file opener as a separate process.
 */
#include "src/interface/menu/folder_button.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/platform/platform_services.h"
#include "src/interface/menu/menu_pointer.h"

namespace VimoUtils::Interface {

using VimoUtils::Events::MouseEventType;

namespace {
// The desktop's file browser opener; the folder goes to it as one argument, never through a shell.
constexpr const char* kSystemOpener = "xdg-open";
}  // namespace

void FolderButton::start() {
    gameObject().setActive(false);
    listen(MenuPointer::get().handlersOf(gameObject()),
           [this](engine::GameObject* target, MouseEventType type) { HandleMouseEvent(target, type); });
}

// The path is made absolute and tidied as text, without asking the file system: data in
// "/srv/app/data" with the folder name "Resurse" gives "/srv/app/Resurse". An absolute folderName
// would replace everything before it.
std::filesystem::path FolderButton::folderPath() const {
    const auto& data = engine::platform::PlatformServices::of(world()).folders().persistentData;
    return (std::filesystem::absolute(data) / ".." / folderName).lexically_normal();
}

void FolderButton::HandleMouseEvent(engine::GameObject*, MouseEventType type) {
    if (type != MouseEventType::CLICK) return;
    engine::platform::PlatformServices::of(world()).application().startProcess({kSystemOpener, folderPath().string()});
}

}  // namespace VimoUtils::Interface

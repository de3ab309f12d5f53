/*
 * Turns a mouse level's text into a MouseGameLevel. pack::readLevel is handed fillMouse, which
 * reads the rooms through nested lists: a room reads its pieces and questions, and an item's
 * fields are read under the pointer it stands at. A value that cannot be had becomes a fallback
 * and the reading goes on. Once a room's two lists are in, its questions are matched against the
 * places where the mouse hides.
 */
#include "content/demo/games/mouse/mouse_game_level.h"

#include <algorithm>

#include "content/demo/pack/level_reading.h"
#include "content/demo/pack/look_names.h"

namespace demo::games::mouse {

namespace {
constexpr std::size_t kMostRooms = 10;
constexpr std::size_t kMostPieces = 6;
constexpr double kHalfWidth = 9.6, kHalfHeight = 5.4;  // the 16:9 view

// Gives 0 when there is no number to use. For a position 0 is also a proper value, the middle; for
// a height it lies below the least of 0.5.
float numberAt(const pack::FieldReader& read, const std::string& pointer, double least, double most) {
    return static_cast<float>(read.number(pointer, least, most).value_or(0));
}

Furniture readFurniture(const pack::FieldReader& read, const std::string& at) {
    Furniture piece;
    piece.picture = read.text(at + "/picture").value_or("");
    piece.place = read.text(at + "/place").value_or("");
    piece.x = numberAt(read, at + "/x", -kHalfWidth, kHalfWidth);
    piece.y = numberAt(read, at + "/y", -kHalfHeight, kHalfHeight);
    piece.height = numberAt(read, at + "/height", 0.5, 2 * kHalfHeight);
    // The mouse is optional: a piece without one keeps an empty optional, and the scene then
    // builds no mouse for it.
    if (read.at(at + "/mouse", /*required=*/false)) {
        const std::string m = at + "/mouse";
        piece.mouse = MouseHiding{
            numberAt(read, m + "/x", -kHalfWidth, kHalfWidth), numberAt(read, m + "/y", -kHalfHeight, kHalfHeight),
            read.flag(m + "/upwards").value_or(false), numberAt(read, m + "/out", -kHalfWidth, kHalfWidth)};
    }
    return piece;
}

MouseRoom readRoom(const pack::FieldReader& read, const std::string& at) {
    MouseRoom room;
    room.name = read.text(at + "/name").value_or("");
    room.background = pack::readBackground(read, at + "/background").value_or(room.background);
    room.furniture = read.list(at + "/furniture", kMostPieces, "pieces",
                               [&](const std::string& p) { return readFurniture(read, p); });
    room.questions = read.list(at + "/questions", kMostPieces, "questions", [&](const std::string& p) {
        return MouseQuestion{read.text(p + "/place").value_or(""), read.text(p + "/clip").value_or("")};
    });
    // A question about a place where no mouse hides has no answer a child can find.
    for (std::size_t q = 0; q < room.questions.size(); ++q) {
        const std::string& place = room.questions[q].place;
        // One piece with this place and a mouse is enough, even if another piece has the same
        // place. A question about "sub pat" is a fault when the only "sub pat" in the room has no
        // mouse.
        const bool hides = std::any_of(room.furniture.begin(), room.furniture.end(),
                                       [&](const Furniture& f) { return f.place == place && f.mouse; });
        // An empty place, or a room without furniture, leaves nothing to compare, so the fault is
        // kept for a real mismatch.
        if (!place.empty() && !room.furniture.empty() && !hides)
            read.fault(at + "/questions/" + std::to_string(q) + "/place",
                       "'" + place + "' is no place of /furniture where the mouse hides");
    }
    return room;
}

void fillMouse(const pack::FieldReader& read, MouseGameLevel& level) {
    level.rooms = read.list("/rooms", kMostRooms, "rooms", [&](const std::string& p) { return readRoom(read, p); });
    level.hearts = read.whole("/hearts", 1, 10).value_or(0);
    level.instructionClip = read.text("/instructionClip").value_or("");
    level.refusalClips = read.names("/refusalClips", 10);
    level.mouseClip = read.text("/mouseClip").value_or("");
    // Without a character in the file the struct's own default, the mouse, stays.
    level.character = pack::readCharacter(read).value_or(level.character);
    level.panSeconds = static_cast<float>(read.seconds("/panSeconds", 0.1, 10).value_or(0));
    level.popSeconds = static_cast<float>(read.seconds("/popSeconds", 0.05, 5).value_or(0));
}
}  // namespace

std::optional<MouseGameLevel> readMouseLevel(const std::string& text, const std::string& file,
                                             pack::PackFaults& faults) {
    return pack::readLevel(text, file, faults, kMouseLevelVersion, fillMouse);
}

}  // namespace demo::games::mouse

/*
 * Maps a character to the name of its catalogue picture and builds its two looks from that one
 * picture. The cheering look is a group of its own, with the picture a tenth larger and slightly
 * raised, so hiding the group hides the sparkles with it. The calm look is created first, because
 * callers that gather the children by position count on calm at 0 and cheering at 1.
 */
#include "content/demo/games/characters.h"

#include "content/demo/pictures/picture_library.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace demo::games {

std::string_view characterPictureName(Character character) {
    switch (character) {
        case Character::Elf: return "elf";
        case Character::Fairy: return "zana";
        case Character::Bear: return "urs";
        case Character::Mouse: return "soarece";
    }
    // Reached when the value is none of the enumerators; a picture name still comes back.
    return "elf";
}

engine::GameObject& characterLooks(engine::World& world, Character character, const std::string& name,
                                   engine::Vec3 position, float height, engine::Transform* parent) {
    engine::GameObject& looks = world.createObject(name, parent);
    looks.transform().setLocalPosition(position);
    const std::string_view picture = characterPictureName(character);
    pictures::pictureObject(world, picture, name + "Look", {}, height, &looks.transform());
    engine::GameObject& cheering = world.createObject(name + "Cheering", &looks.transform());
    pictures::pictureObject(world, picture, name + "CheeringLook", {0, height * 0.05f, 0}, height * 1.1f,
                            &cheering.transform());
    pictures::pictureObject(world, "sparkles", name + "Sparkles", {height * 0.45f, height * 0.45f, -0.01f},
                            height * 0.5f, &cheering.transform(), 1);
    cheering.setActive(false);
    return looks;
}

}  // namespace demo::games

#pragma once
// The demo's fairy sorting game, "cap1game4": six cards fly in with fruits and vegetables (the
// fairy's) and everyday things (not hers); the child gives the fairy hers.
#include <array>
#include <string_view>

#include "content/demo/games/game_table.h"

namespace engine {
class World;
}

namespace demo::games::fairy {

inline constexpr int kFairyCards = 6;

// Catalogue pictures: the good set is the fairy's (fruits and vegetables), the bad set the same size.
inline constexpr std::array<std::string_view, 14> kFairyGoodPictures{
    "mar",    "para",   "banana", "portocala",  "struguri", "capsuna", "cirese",
    "pepene", "morcov", "rosie",  "castravete", "ardei",    "porumb",  "broccoli"};
inline constexpr std::array<std::string_view, 14> kFairyBadPictures{"scaun", "carte",   "umbrela",   "ceas",   "cheie",
                                                                    "balon", "minge",   "bicicleta", "masina", "avion",
                                                                    "tren",  "telefon", "bec",       "toba"};

void buildFairyScene(engine::World& world);

}  // namespace demo::games::fairy

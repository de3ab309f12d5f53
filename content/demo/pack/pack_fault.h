#pragma once
// One thing wrong with a pack, for its content team: the file, the field as a JSON pointer ("" is the
// whole file) and why.
#include <string>
#include <vector>

namespace demo::pack {

struct PackFault {
    std::string file;     // relative to the pack folder ("pack.json", "levels/cap1game1.json")
    std::string pointer;  // "/scenes/cap1game1/kind"
    std::string reason;

    std::string line() const { return file + " " + (pointer.empty() ? "(the file)" : pointer) + ": " + reason; }
};

using PackFaults = std::vector<PackFault>;

}  // namespace demo::pack

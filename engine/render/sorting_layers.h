#pragma once
// The project-wide table of sorting layers. Later layers draw on top; "Default" always exists.
#include <string>
#include <vector>

namespace engine {

class SortingLayers {
public:
    // Replaces the table; "Default" is put first when the list lacks it.
    static void set(std::vector<std::string> names);
    static const std::vector<std::string>& names();
    // Position in the table; an unknown name sorts as "Default".
    static int indexOf(const std::string& name);
    static bool exists(const std::string& name);
    // The name with the greatest index (the first on ties, which cannot happen in a list).
    static const std::string& last();
    static void reset() { set({"Default"}); }
};

}  // namespace engine

#pragma once
// How score keys name games.
#include <array>
#include <string>

namespace VimoUtils::Interface::Scorekeeping {

class ISceneNameHandler {
public:
    virtual ~ISceneNameHandler() = default;
    virtual std::string contruct(int cap, int game) = 0;
    // [chapter, game]; may throw for a name it cannot read.
    virtual std::array<int, 2> parse(const std::string& name) = 0;
};

}  // namespace VimoUtils::Interface::Scorekeeping

#pragma once
// The place names asked so far in the scene, so no name is asked twice in a game. One per scene
// (`Instance`); a later copy removes its own object.
#include <string>
#include <vector>

#include "engine/core/component.h"

class AskedQuestions : public engine::Component {
public:
    static AskedQuestions* Instance();

    void AddString(const std::string& question);
    bool AlsoAsked(const std::string& question) const;

    std::vector<std::string> askedStrings;

protected:
    void awake() override;
    void onDestroy() override;

private:
    static AskedQuestions*& instance();
};

/*
 * Appends the name of each requested operation to one list, in call order, and does nothing else.
 * No scene changes, so the player stays loaded and a test can send it further input. loadScene
 * also records its target, as in "loadScene Interface".
 */
#pragma once
// A navigator that only records which operations the player asked for.
#include <string>
#include <vector>

#include "src/video/navigation/video_player_navigator.h"

namespace videotest {

class RecordingNavigator : public VimoUtils::Interface::Video::VideoPlayerNavigator {
public:
    void doSkip() override { calls.push_back("doSkip"); }
    void goBack() override { calls.push_back("goBack"); }
    void doContinue() override { calls.push_back("doContinue"); }
    void doRestart() override { calls.push_back("doRestart"); }
    void loadScene(const std::string& levelName) override { calls.push_back("loadScene " + levelName); }
    void videoDone() override { calls.push_back("videoDone"); }

    std::vector<std::string> calls;
};

}  // namespace videotest

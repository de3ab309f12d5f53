/*
 * Each overridden hook appends its tag and hook name, such as "r.awake", to a journal held by the
 * test. Recorders that share one journal thus show their order relative to each other.
 */
#pragma once
// A component that records which lifecycle hooks ran, for order tests.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace enginetest {

struct Journal {
    std::vector<std::string> lines;
    void add(std::string s) { lines.push_back(std::move(s)); }
};

class Recorder : public engine::Component {
public:
    explicit Recorder(Journal* j, std::string tag = "r") : journal(j), tag_(std::move(tag)) {}
    // Not owned. It must outlive the component, since onDestroy still writes to it.
    Journal* journal;

protected:
    void awake() override { note("awake"); }
    void onEnable() override { note("onEnable"); }
    void start() override { note("start"); }
    void fixedUpdate() override { note("fixedUpdate"); }
    void update() override { note("update"); }
    void lateUpdate() override { note("lateUpdate"); }
    void onDisable() override { note("onDisable"); }
    void onDestroy() override { note("onDestroy"); }

private:
    void note(const char* what) { journal->add(tag_ + "." + what); }
    std::string tag_;
};

}  // namespace enginetest

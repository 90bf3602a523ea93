// A test with an empty scene running, and a node that writes down what happens to it.
#pragma once

#include <gmock/gmock.h>

#include <map>

#include "Engine/Scene/Stage.h"

namespace tovin::test {

using Events = std::vector<std::string>;

// Writes "<name> <event>", then does what `on` holds for that event. It claims the touches inside its box.
class Probe : public Scene {
public:
    Probe(std::string name, Events& events) : name_(std::move(name)), events_(events) {}

    void onEnter() override {
        note("enter");
        Scene::onEnter();
    }
    void onExit() override {
        note("exit");
        Scene::onExit();
    }
    bool onTouchBegan(Touch& touch) override {
        if (!containsWorldPoint(touch.getLocation())) return false;
        touches = {&touch};
        note("began");
        return true;
    }
    void onTouchMoved(Touch& /*touch*/) override { note("moved"); }
    void onTouchEnded(Touch& /*touch*/) override { note("ended"); }
    void onTouchCancelled(Touch& /*touch*/) override { note("cancelled"); }
    void onTouchesBegan(const Touches& all) override { note("began", all); }
    void onTouchesMoved(const Touches& all) override { note("moved", all); }
    void onTouchesEnded(const Touches& all) override { note("ended", all); }
    void onBackKey() override { note("back"); }

    std::map<std::string, std::function<void()>> on;
    // The ones it was last told of.
    Touches touches;

private:
    void note(const std::string& event) {
        events_.push_back(name_ + " " + event);
        if (on.contains(event)) on[event]();
    }
    void note(const std::string& event, const Touches& all) {
        touches = all;
        note(event + " " + std::to_string(all.size()));
    }

    std::string name_;
    Events& events_;
};

class StageTest : public testing::Test {
protected:
    StageTest() { freshScene(); }
    ~StageTest() override { stage.shutdown(); }

    void freshScene() {
        scene = makeRef<Scene>();
        stage.replaceScene(scene);
        stage.step(0);
        events.clear();
    }
    Ref<Probe> probe(const std::string& name) { return makeRef<Probe>(name, events); }
    // What has happened since this was last asked.
    Events takeEvents() { return std::exchange(events, {}); }
    void play(int frames) {
        while (frames-- > 0) stage.step(1.0F / 60);
    }

    Stage& stage = *Stage::getInstance();
    Events events;
    Ref<Scene> scene;
};

}  // namespace tovin::test

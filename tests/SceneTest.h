// Tests through the real authored scene: build it in a fresh world, step frames of 1/30 s, and
// press things the way a person would — through the input queue at the widget's screen position.
#pragma once
#include <gtest/gtest.h>

#include <string_view>

#include "TestWorld.h"
#include "content/Scene.h"
#include "platform/SimulatedAdNetwork.h"
#include "platform/Ui.h"

class SceneTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        content::buildScene(*world);
        world->begin();
    }
    // The object named `name`; fails the test when the scene has none.
    fc::GameObject& object(std::string_view name) {
        fc::GameObject* o = world->find(name);
        if (!o) {
            ADD_FAILURE() << "the scene has no object named " << name;
            return world->createObject("missing");
        }
        return *o;
    }
    // Queues a tap at the centre of the named widget; it is delivered by the next frame.
    void tap(std::string_view name) {
        fc::GameObject& o = object(name);
        auto* w = o.getComponent<fc::Widget>();
        if (!w) {
            ADD_FAILURE() << name << " is not a widget";
            return;
        }
        world->input().queueTap(w->screenCentre());
    }
    // Taps the named widget and runs one frame, so the tap is delivered.
    void tapAndStep(std::string_view name) {
        tap(name);
        frames(1);
    }
    // A full-screen advert up takes every tap: a person closes it with its close button. True
    // when one was up.
    bool closeAdvert() {
        if (!fc::screenCovered(*world)) return false;
        world->input().queueTap(fc::SimulatedAdNetwork::kCloseCentre);
        frames(1);
        return true;
    }
    // The launch notice covers the main-hero screen until its OK closes it.
    void closeLaunchNotice() {
        if (world->find("WhatsNewPanel")->activeInHierarchy()) tapAndStep("CloseWhatsNewButton");
    }
};

// A main light and set-ups that turn it: each set-up an inactive object with its light change and
// an orientation of its own for the light.
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "TestWorld.h"
#include "platform/Math.h"
#include "platform/Render.h"

class LightRig : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        fc::GameObject& sun = world->createObject("Sun");
        sun.transform().localRotation = kStart;
        light = &sun.addComponent<fc::Light>();
        light->intensity = 1;
        sunObject = &sun;
    }
    // An inactive set-up carrying a light change of kind T whose own orientation is `aim`.
    template <typename T>
    T& setUp(const std::string& name, const fc::Quat& aim, float intensity) {
        fc::GameObject& root = world->createObject(name);
        root.setActive(false);
        fc::GameObject& b = world->createObject(name + ".B", &root);
        b.transform().setRotation(aim);
        auto& change = root.addComponent<T>();
        change.B = &b;
        change.DirectionalLight = sunObject.get();
        change.IntensityChange = intensity;
        return change;
    }
    [[nodiscard]] bool pointsAlong(const fc::Quat& q) const {
        const fc::Quat r = sunObject->transform().rotation();
        return std::abs(glm::dot(r, q)) > 0.99999f;
    }
    // Turns the light by hand, as another set-up would.
    void turnElsewhere() {
        sunObject->transform().localRotation = kElsewhere;
        light->intensity = 9;
    }
    void setActive(const std::string& name, bool active) { world->find(name)->setActive(active); }

    const fc::Quat kStart = fc::eulerDegrees(10, 0, 0);
    const fc::Quat kAimB = fc::eulerDegrees(50, -30, 0);
    const fc::Quat kAimA = fc::eulerDegrees(35, 120, 0);
    const fc::Quat kElsewhere = fc::eulerDegrees(80, 90, 0);
    fc::Ref<fc::GameObject> sunObject;
    fc::Light* light = nullptr;
};

// Rendering components: the state the window draws and tests read. Meshes are primitive shapes
// in a material's colour; materials carry named float properties and a texture offset; lights,
// cameras (one camera object active at a time), the per-camera post-processing switch, and
// particle effects.
#pragma once
#include <map>
#include <memory>
#include <string>

#include "platform/Component.h"
#include "platform/Math.h"

namespace fc {

enum class Primitive { Cube, Sphere, Capsule, Cylinder, Plane, Quad, Cone };

class Material {
public:
    std::string name;
    Vec4 color{1, 1, 1, 1};
    Vec4 emission{0, 0, 0, 0};
    Vec2 textureOffset{0, 0};
    // The float property the material's shader reads as its brightness: colour and emission are
    // drawn times its value (empty: drawn as they stand).
    std::string brightnessProperty;

    [[nodiscard]] float brightness() const {
        return brightnessProperty.empty() ? 1.0f : getFloat(brightnessProperty, 1);
    }

    void setFloat(const std::string& property, float value) { floats_[property] = value; }
    [[nodiscard]] float getFloat(const std::string& property, float fallback = 0) const {
        auto it = floats_.find(property);
        return it == floats_.end() ? fallback : it->second;
    }
    [[nodiscard]] bool hasFloat(const std::string& property) const { return floats_.count(property) > 0; }

private:
    std::map<std::string, float> floats_;
};

using MaterialRef = std::shared_ptr<Material>;
inline MaterialRef makeMaterial(std::string name, Vec4 color) {
    auto m = std::make_shared<Material>();
    m->name = std::move(name);
    m->color = color;
    return m;
}

class MeshRenderer : public Component {
public:
    Primitive shape = Primitive::Cube;
    MaterialRef material;   // shared between renderers that use one material
    bool visible = true;    // the show/hide switch the game flips
    // A plane only: the radius, in the plane's own units, of a round hole through its middle, left
    // for a shape that stands on the plane and covers that part of it anyway (0: no hole). The
    // window then draws those pixels once instead of twice.
    float holeRadius = 0;

    [[nodiscard]] Vec4 color() const { return material ? material->color : Vec4(1, 0, 1, 1); }
    // Whether the window draws it: shown, enabled, active, and not part of a hidden model. A mesh
    // renderer stands for its whole model — hiding it hides the renderers below it too, so a
    // character built from several primitives disappears as one.
    [[nodiscard]] bool isDrawn() const;
};

class Light : public Component {
public:
    float intensity = 1;   // the light's direction is its object's forward axis
    Vec3 color{1, 1, 1};
    bool directional = true;
};

class Camera : public Component {
public:
    float fieldOfView = 50;   // vertical, degrees
    float nearPlane = 0.1f, farPlane = 500;
    Vec4 background{0.08f, 0.09f, 0.14f, 1};
    int depth = 0;   // among active cameras the deepest draws last (on top)
};

// The render pipeline's per-camera settings: whether post-processing runs for that camera.
class CameraRenderSettings : public Component {
public:
    bool postProcessing = true;
};

class ParticleEffect : public Component {
public:
    Vec4 color{1, 0.8f, 0.3f, 1};
    float rate = 30;         // particles per second
    float lifetime = 0.6f;   // seconds
    float size = 0.25f;      // world units
    float spread = 1;        // speed of particles, units per second
    bool loop = true;
    bool playOnActivate = true;

    void becameActive() override {
        if (playOnActivate) play();
    }
    void play() {
        playing_ = true;
        plays_++;
    }
    void stop() { playing_ = false; }
    [[nodiscard]] bool isPlaying() const { return playing_ && isActiveAndEnabled(); }
    [[nodiscard]] int playCount() const { return plays_; }

private:
    bool playing_ = false;
    int plays_ = 0;
};

}   // namespace fc

// Scene objects: a name, an active flag (its own and in the hierarchy), a transform and
// components. Objects are owned by their World; keep a Ref<GameObject> across frames, never a
// raw pointer.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

namespace fc {

class GameObject;

namespace detail {
// Answers to "is a component of this class a T?", remembered in a fixed table: no allocation when
// a class is met for the first time in the middle of a battle. A full table asks the class again.
class KindAnswers {
public:
    // 1 or 0 when known, -1 when not.
    [[nodiscard]] int find(const std::type_info* t) const {
        for (std::size_t i = slot(t), n = 0; n < kSlots; i = (i + 1) % kSlots, ++n) {
            if (types_[i] == t) return kinds_[i] ? 1 : 0;
            if (!types_[i]) return -1;
        }
        return -1;
    }
    void add(const std::type_info* t, bool kind) {
        if (used_ >= kSlots * 3 / 4) return;
        std::size_t i = slot(t);
        while (types_[i]) i = (i + 1) % kSlots;
        types_[i] = t;
        kinds_[i] = kind;
        used_++;
    }

private:
    static constexpr std::size_t kSlots = 128;
    static std::size_t slot(const std::type_info* t) { return (reinterpret_cast<std::uintptr_t>(t) >> 4) % kSlots; }
    const std::type_info* types_[kSlots] = {};
    bool kinds_[kSlots] = {};
    std::size_t used_ = 0;
};

// Whether component `c` is a T: an exact match of its class is a pointer compare; other answers
// are worked out once per pair of classes and remembered.
template <typename T>
bool isKindOf(const Component* c) {
    const std::type_info* t = c->dynamicType();
    if (t == &typeid(T)) return true;
    if (!t) return dynamic_cast<const T*>(c) != nullptr;
    static KindAnswers known;
    if (const int k = known.find(t); k >= 0) return k == 1;
    const bool kind = dynamic_cast<const T*>(c) != nullptr;
    known.add(t, kind);
    return kind;
}
template <typename T>
T* asKind(Component* c) {
    if (!isKindOf<T>(c)) return nullptr;
    if constexpr (std::is_base_of_v<Component, T>) return static_cast<T*>(c);
    else return dynamic_cast<T*>(c);
}
}   // namespace detail

// Position, rotation and scale relative to the parent, with world-space views.
//
// The world views are remembered and given again until something they were worked out from
// changes. The local values are public fields written anywhere, so a transform notices a change
// when it is next looked at: it keeps the bits of its local values and its parent as it last saw
// them, and takes a new generation (a count shared by all transforms, only ever growing) when they
// differ. A remembered world value holds the newest generation of the chain it was worked out
// from; it is good while the chain still has that newest generation. Nothing walks the children
// on a write, and a remembered value is the very bits the walk would give.
struct Transform {
    Vec3 localPosition{0, 0, 0};
    Quat localRotation{1, 0, 0, 0};
    Vec3 localScale{1, 1, 1};

    Transform() = default;
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;
    ~Transform() = default;

    [[nodiscard]] GameObject& owner() const { return *owner_; }
    [[nodiscard]] GameObject* parent() const;
    [[nodiscard]] glm::mat4 localMatrix() const;
    [[nodiscard]] glm::mat4 worldMatrix() const;
    [[nodiscard]] Vec3 position() const;
    void setPosition(const Vec3& worldPosition);
    [[nodiscard]] Quat rotation() const;
    void setRotation(const Quat& worldRotation);
    [[nodiscard]] Vec3 lossyScale() const;
    [[nodiscard]] Vec3 forward() const { return rotation() * Vec3(0, 0, 1); }
    [[nodiscard]] Vec3 right() const { return rotation() * Vec3(1, 0, 0); }
    [[nodiscard]] Vec3 up() const { return rotation() * Vec3(0, 1, 0); }
    void lookAt(const Vec3& worldTarget, const Vec3& up = Vec3(0, 1, 0));
    void translate(const Vec3& worldDelta) { setPosition(position() + worldDelta); }
    [[nodiscard]] int childCount() const;
    [[nodiscard]] GameObject* child(int index) const;

private:
    friend class GameObject;
    friend struct TransformChain;
    // This transform's generation, renewed when its local values or its parent changed since it
    // last looked; the normalised rotation is worked out again then.
    std::uint64_t generation() const;
    // The newest generation of this transform and its parents.
    std::uint64_t chainGeneration() const;
    const Quat& inverseRotation() const;   // the inverse of the normalised local rotation

    GameObject* owner_ = nullptr;

    // what the generation was given for
    mutable std::uint64_t generation_ = 0;   // 0: never looked at
    mutable const GameObject* seenParent_ = nullptr;
    mutable Vec3 seenPosition_{0, 0, 0};
    mutable Quat seenRotation_{1, 0, 0, 0};
    mutable Vec3 seenScale_{1, 1, 1};
    mutable Quat normalized_{1, 0, 0, 0};
    mutable Quat inverse_{1, 0, 0, 0};
    mutable bool inverseKnown_ = false;
    mutable bool unturned_ = false;   // the normalised rotation is the identity and the scale is one
    mutable bool shifts_ = false;     // unturned, and no component of the position is -0

    // remembered world values: each with the chain generation and the inputs it came from
    mutable std::uint64_t positionStamp_ = 0;
    mutable const GameObject* positionParent_ = nullptr;
    mutable Vec3 positionFrom_{0, 0, 0};
    mutable Vec3 position_{0, 0, 0};
    mutable std::uint64_t rotationStamp_ = 0;
    mutable Quat rotation_{1, 0, 0, 0};
    std::uint64_t placedStamp_ = 0;   // the last setPosition: world point in, local point out
    const GameObject* placedParent_ = nullptr;
    Vec3 placedFrom_{0, 0, 0};
    Vec3 placedTo_{0, 0, 0};
};

class GameObject : public Tracked {
public:
    GameObject();   // a detached object (only the stand-in of an empty reference is made this way)
    ~GameObject() override;

    std::string name;

    [[nodiscard]] Transform& transform() { return transform_; }
    [[nodiscard]] const Transform& transform() const { return transform_; }
    [[nodiscard]] World& world() const;
    [[nodiscard]] bool inWorld() const { return world_ != nullptr; }

    // activity
    void setActive(bool active);
    [[nodiscard]] bool activeSelf() const { return activeSelf_; }
    [[nodiscard]] bool activeInHierarchy() const { return activeInHierarchy_ && live_; }

    // hierarchy
    [[nodiscard]] GameObject* parent() const { return parent_; }
    void setParent(GameObject* parent, bool keepWorldPlacement = false);
    [[nodiscard]] const std::vector<GameObject*>& children() const { return children_; }
    [[nodiscard]] GameObject* findChild(std::string_view childName) const;       // direct children
    [[nodiscard]] GameObject* findDescendant(std::string_view descName) const;   // depth first
    [[nodiscard]] bool isDescendantOf(const GameObject& other) const;
    // When its activity in the hierarchy last changed, as a count of such changes in the world.
    [[nodiscard]] std::uint64_t activityStamp() const { return activityStamp_; }
    // Creation order within the world: roots are ordered by it.
    [[nodiscard]] std::uint64_t serial() const { return serial_; }

    // Asks for destruction at the end of this frame; children go with their parent.
    void destroy();
    [[nodiscard]] bool isDestroyPending() const { return destroyPending_; }

    // components
    template <typename T, typename... Args>
    T& addComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *c;
        attach(std::move(c));
        return ref;
    }
    template <typename T>
    [[nodiscard]] T* getComponent() const {
        for (auto& c : components_)
            if (auto* t = detail::asKind<T>(c.get())) return t;
        return nullptr;
    }
    template <typename T>
    [[nodiscard]] std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = detail::asKind<T>(c.get())) out.push_back(t);
        return out;
    }
    // Itself first, then children depth first; inactive objects are skipped unless asked.
    template <typename T>
    [[nodiscard]] T* getComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchyOrBuilding()) return nullptr;
        if (auto* t = getComponent<T>()) return t;
        for (GameObject* ch : children_)
            if (auto* t = ch->getComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <typename T>
    [[nodiscard]] std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        collectInChildren<T>(out, includeInactive);
        return out;
    }
    // Itself first, then each parent up to the root.
    template <typename T>
    [[nodiscard]] T* getComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent_)
            if (auto* t = o->getComponent<T>()) return t;
        return nullptr;
    }
    [[nodiscard]] const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class World;
    friend class StageOrders;
    friend struct Transform;
    friend class Component;
    void attach(std::unique_ptr<Component> c);
    [[nodiscard]] bool activeInHierarchyOrBuilding() const {
        return live_ ? activeInHierarchy_ : activeInHierarchyIgnoringLive();
    }
    [[nodiscard]] bool activeInHierarchyIgnoringLive() const;
    template <typename T>
    void collectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchyOrBuilding()) return;
        for (auto& c : components_)
            if (auto* t = detail::asKind<T>(c.get())) out.push_back(t);
        for (GameObject* ch : children_) ch->collectInChildren<T>(out, includeInactive);
    }

    World* world_ = nullptr;
    GameObject* parent_ = nullptr;   // next to the transform: a walk up the parents reads both
    Transform transform_;
    std::vector<GameObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::uint64_t serial_ = 0;
    std::uint64_t activityStamp_ = 0;
    std::uint32_t objectIndex_ = 0;   // its place in the world's object list
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool live_ = false;   // false while the scene or a template is being built
    bool destroyPending_ = false;
};

template <typename T>
T* Component::getComponent() const {
    return gameObject().getComponent<T>();
}
template <typename T>
T* Component::getComponentInChildren(bool includeInactive) const {
    return gameObject().getComponentInChildren<T>(includeInactive);
}
template <typename T>
T* Component::getComponentInParent() const {
    return gameObject().getComponentInParent<T>();
}

}   // namespace fc

/*
 * Works out where scene objects stand from their local values and their chain of parents, and
 * passes changes to objects and components on to the world that holds them. The local fields can
 * be written directly, so cached results are checked by comparing those fields with the copies
 * last seen; a difference gives the transform a new generation. The newest generation along a
 * chain is the stamp under which world positions and rotations are kept. Without a world, objects
 * and components make simple changes themselves and skip those that need one.
 */
#include "platform/GameObject.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/Log.h"
#include "platform/World.h"

namespace fc {

// ---- Transform ------------------------------------------------------------------------------

GameObject* Transform::parent() const { return owner_ ? owner_->parent() : nullptr; }

// A point is scaled first, then turned, then moved: with scale 2, no turn and position (1, 0, 0),
// the point (3, 0, 0) lands at (7, 0, 0).
glm::mat4 Transform::localMatrix() const {
    glm::mat4 m = glm::translate(glm::mat4(1), localPosition);
    m *= glm::mat4_cast(glm::normalize(localRotation));
    return glm::scale(m, localScale);
}

glm::mat4 Transform::worldMatrix() const {
    glm::mat4 m = localMatrix();
    // Each parent goes on the left, so it acts after everything below it.
    for (GameObject* p = parent(); p; p = p->parent()) m = p->transform().localMatrix() * m;
    return m;
}

namespace {
std::uint64_t gTransformGeneration = 0;   // the newest generation any transform has taken

bool finite(const Vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
bool negativeZero(float f) { return f == 0 && std::signbit(f); }

// A parent that neither turns nor scales (most of the stage's folders) moves a point by its
// position alone. Turning a finite point by the identity adds only zeros to it and scaling by one
// keeps it, so `p + position` gives the very bits of the whole formula, as long as no component of
// the position is -0 (a zero that came out of the turn with either sign would then keep its sign).
// Going the other way, `(inverse * (p - position)) / scale` is `p - position` when every component
// of that difference is finite and not zero.
}   // namespace

std::uint64_t Transform::generation() const {
    const GameObject* p = owner_ ? owner_->parent_ : nullptr;
    // Zero means no generation was taken yet, so the first call always fills the copies and
    // derived values below.
    if (generation_ != 0 && p == seenParent_ && sameBits(localPosition, seenPosition_) &&
        sameBits(localRotation, seenRotation_) && sameBits(localScale, seenScale_))
        return generation_;
    seenParent_ = p;
    seenPosition_ = localPosition;
    seenRotation_ = localRotation;
    seenScale_ = localScale;
    normalized_ = glm::normalize(localRotation);
    // The inverse belongs to the previous rotation; inverseRotation() works it out again when it
    // is next needed.
    inverseKnown_ = false;
    unturned_ = normalized_.w == 1 && normalized_.x == 0 && normalized_.y == 0 && normalized_.z == 0 &&
                localScale == Vec3(1, 1, 1);
    // Stricter than unturned_: with no turn and scale 1, position (5, 0, 0) sets both flags, but
    // (5, -0, 0) sets only unturned_.
    shifts_ =
        unturned_ && !negativeZero(localPosition.x) && !negativeZero(localPosition.y) && !negativeZero(localPosition.z);
    generation_ = ++gTransformGeneration;
    return generation_;
}

// A changed transform takes a number above all earlier ones, so a change or a new parent anywhere
// in the chain raises the result. The walk also refreshes seenParent_, normalized_ and the flags
// of every transform on it, which the callers then read directly.
std::uint64_t Transform::chainGeneration() const {
    std::uint64_t newest = generation();
    for (const GameObject* p = seenParent_; p; p = p->parent_) newest = std::max(newest, p->transform_.generation());
    return newest;
}

// Relies on generation() having run since the last change, as it inverts normalized_ and not
// localRotation.
const Quat& Transform::inverseRotation() const {
    if (!inverseKnown_) {
        inverse_ = glm::inverse(normalized_);
        inverseKnown_ = true;
    }
    return inverse_;
}

// Points go through each parent's scale, rotation and translation in turn — the same as the
// parent matrices, without building them.
Vec3 Transform::position() const {
    const GameObject* parent = owner_ ? owner_->parent_ : nullptr;
    if (!parent) return localPosition;
    const std::uint64_t stamp = parent->transform_.chainGeneration();
    // The stamp alone is not enough: two parents under one recently moved ancestor share its
    // generation as their newest, so the parent is compared too.
    if (stamp == positionStamp_ && parent == positionParent_ && sameBits(localPosition, positionFrom_))
        return position_;
    Vec3 p = localPosition;
    for (const GameObject* o = parent; o; o = o->parent_) {
        const Transform& t = o->transform_;
        if (t.shifts_ && finite(p)) p = p + t.localPosition;
        else p = t.normalized_ * (t.localScale * p) + t.localPosition;
    }
    positionStamp_ = stamp;
    positionParent_ = parent;
    positionFrom_ = localPosition;
    position_ = p;
    return p;
}

// The point `world` expressed in the space of `o`'s children (the generations of `o` and its
// parents are up to date).
struct TransformChain {
    static Vec3 toLocalSpace(const GameObject* o, const Vec3& world) {
        if (!o) return world;
        const Transform& t = o->transform();
        const Vec3 inParentSpace = toLocalSpace(o->parent(), world);
        if (t.unturned_) {
            const Vec3 d = inParentSpace - t.localPosition;
            // With a parent at (10, 0, 0), the point (12, 5, 1) gives (2, 5, 1) at once, while
            // (10, 5, 1) has a zero difference in x and takes the full formula.
            if (finite(d) && d.x != 0 && d.y != 0 && d.z != 0) return d;
        }
        return (t.inverseRotation() * (inParentSpace - t.localPosition)) / t.localScale;
    }
};

void Transform::setPosition(const Vec3& worldPosition) {
    const GameObject* parent = owner_ ? owner_->parent_ : nullptr;
    if (!parent) {
        localPosition = worldPosition;
        return;
    }
    const std::uint64_t stamp = parent->transform_.chainGeneration();
    if (stamp != placedStamp_ || parent != placedParent_ || !sameBits(worldPosition, placedFrom_)) {
        placedStamp_ = stamp;
        placedParent_ = parent;
        placedFrom_ = worldPosition;
        placedTo_ = TransformChain::toLocalSpace(parent, worldPosition);
    }
    // Written even when the cached answer is used, because localPosition may have been changed
    // since the last placement.
    localPosition = placedTo_;
}

Quat Transform::rotation() const {
    const std::uint64_t stamp = chainGeneration();
    // No parent check is needed here: the stamp includes this transform's own generation, which
    // changes with its parent.
    if (stamp == rotationStamp_) return rotation_;
    Quat q = normalized_;
    for (const GameObject* p = seenParent_; p; p = p->parent_) q = p->transform_.normalized_ * q;
    rotationStamp_ = stamp;
    rotation_ = q;
    return q;
}

void Transform::setRotation(const Quat& worldRotation) {
    GameObject* p = parent();
    if (!p) {
        localRotation = glm::normalize(worldRotation);
        return;
    }
    // Takes the parent's world turn off from the left: under a parent turned 90 degrees about y, a
    // world turn of 120 degrees about y leaves 30 locally.
    localRotation = glm::normalize(glm::inverse(p->transform().rotation()) * glm::normalize(worldRotation));
}

// Multiplies the scales component by component and ignores rotations, so it is not exact below a
// turned parent with uneven scale.
Vec3 Transform::lossyScale() const {
    Vec3 s = localScale;
    for (GameObject* p = parent(); p; p = p->parent()) s *= p->transform().localScale;
    return s;
}

void Transform::lookAt(const Vec3& worldTarget, const Vec3& up) {
    setRotation(lookRotation(worldTarget - position(), up));
}

int Transform::childCount() const { return owner_ ? static_cast<int>(owner_->children().size()) : 0; }

GameObject* Transform::child(int index) const {
    if (!owner_ || index < 0 || index >= childCount()) return nullptr;
    return owner_->children()[static_cast<std::size_t>(index)];
}

// ---- GameObject -----------------------------------------------------------------------------

GameObject::GameObject() { transform_.owner_ = this; }
GameObject::~GameObject() = default;

World& GameObject::world() const {
    if (world_) return *world_;
    return World::current();
}

void GameObject::setActive(bool active) {
    if (!world_) {
        activeSelf_ = active;
        return;
    }
    world_->setObjectActive(*this, active);
}

void GameObject::setParent(GameObject* parent, bool keepWorldPlacement) {
    // Without a world the call does nothing and the old parent stays.
    if (!world_) return;
    world_->setObjectParent(*this, parent, keepWorldPlacement);
}

GameObject* GameObject::findChild(std::string_view childName) const {
    for (GameObject* c : children_)
        if (c->name == childName) return c;
    return nullptr;
}

// Searches depth first: a match deep under the first child wins over a direct child later in the
// list.
GameObject* GameObject::findDescendant(std::string_view descName) const {
    for (GameObject* c : children_) {
        if (c->name == descName) return c;
        if (GameObject* d = c->findDescendant(descName)) return d;
    }
    return nullptr;
}

bool GameObject::isDescendantOf(const GameObject& other) const {
    // Starts at the parent, so an object is not its own descendant.
    for (const GameObject* p = parent_; p; p = p->parent_)
        if (p == &other) return true;
    return false;
}

void GameObject::destroy() {
    if (world_) world_->requestDestroy(*this);
}

void GameObject::attach(std::unique_ptr<Component> c) {
    const Component& added = *c;
    // Taken through a reference to the polymorphic base, so it names the derived class; the
    // component must not be null.
    c->type_ = &typeid(added);
    if (!world_) {
        c->owner_ = this;
        components_.push_back(std::move(c));
        return;
    }
    world_->attachComponent(*this, std::move(c));
}

bool GameObject::activeInHierarchyIgnoringLive() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (!o->activeSelf_) return false;
    return true;
}

// ---- Component ------------------------------------------------------------------------------

GameObject& Component::gameObject() const {
    if (owner_) return *owner_;
    if (World::exists())
        World::current().log().contentFault("a component with no object was asked for it; the call went to a stand-in");
    static GameObject standIn;
    return standIn;
}

void Component::noteMissingHook(std::uint8_t hook) {
    missingHooks_ |= hook;
    if (owner_ && owner_->world_) owner_->world_->noteHooksChanged(*this);
}

Transform& Component::transform() const { return gameObject().transform(); }
World& Component::world() const { return gameObject().world(); }

void Component::setEnabled(bool enabled) {
    // Setting the same value again stops here, so the world is told of real changes only.
    if (enabled_ == enabled) return;
    if (owner_ && owner_->world_) {
        owner_->world_->setComponentEnabled(*this, enabled);
    } else {
        enabled_ = enabled;
    }
}

bool Component::isActiveAndEnabled() const { return enabled_ && owner_ && owner_->activeInHierarchy(); }

SequenceId Component::startSequence(Sequence sequence) {
    // With no world to run it, the sequence is dropped and the id is 0.
    if (!owner_ || !owner_->world_) return 0;
    return owner_->world_->startSequence(*this, std::move(sequence));
}

void Component::stopSequence(SequenceId id) {
    if (owner_ && owner_->world_) owner_->world_->stopSequence(*this, id);
}

void Component::stopAllSequences() {
    if (owner_ && owner_->world_) owner_->world_->stopSequencesOf(*this);
}

}   // namespace fc

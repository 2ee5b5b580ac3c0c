#include "platform/GameObject.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/Log.h"
#include "platform/World.h"

namespace fc {

// ---- Transform ------------------------------------------------------------------------------

GameObject* Transform::parent() const { return owner_ ? owner_->parent() : nullptr; }

glm::mat4 Transform::localMatrix() const {
    glm::mat4 m = glm::translate(glm::mat4(1), localPosition);
    m *= glm::mat4_cast(glm::normalize(localRotation));
    return glm::scale(m, localScale);
}

glm::mat4 Transform::worldMatrix() const {
    glm::mat4 m = localMatrix();
    for (GameObject* p = parent(); p; p = p->parent()) m = p->transform().localMatrix() * m;
    return m;
}

// Points go through each parent's scale, rotation and translation in turn — the same as the
// parent matrices, without building them.
Vec3 Transform::position() const {
    Vec3 p = localPosition;
    for (GameObject* o = parent(); o; o = o->parent()) {
        const Transform& t = o->transform();
        p = glm::normalize(t.localRotation) * (t.localScale * p) + t.localPosition;
    }
    return p;
}

namespace {
// The point `world` expressed in the space of `o`'s children.
Vec3 toLocalSpace(const GameObject* o, const Vec3& world) {
    if (!o) return world;
    const Transform& t = o->transform();
    const Vec3 inParentSpace = toLocalSpace(o->parent(), world);
    return (glm::inverse(glm::normalize(t.localRotation)) * (inParentSpace - t.localPosition)) / t.localScale;
}
}   // namespace

void Transform::setPosition(const Vec3& worldPosition) { localPosition = toLocalSpace(parent(), worldPosition); }

Quat Transform::rotation() const {
    Quat q = glm::normalize(localRotation);
    for (GameObject* p = parent(); p; p = p->parent()) q = glm::normalize(p->transform().localRotation) * q;
    return q;
}

void Transform::setRotation(const Quat& worldRotation) {
    GameObject* p = parent();
    if (!p) {
        localRotation = glm::normalize(worldRotation);
        return;
    }
    localRotation = glm::normalize(glm::inverse(p->transform().rotation()) * glm::normalize(worldRotation));
}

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
    if (!world_) return;
    world_->setObjectParent(*this, parent, keepWorldPlacement);
}

GameObject* GameObject::findChild(std::string_view childName) const {
    for (GameObject* c : children_)
        if (c->name == childName) return c;
    return nullptr;
}

GameObject* GameObject::findDescendant(std::string_view descName) const {
    for (GameObject* c : children_) {
        if (c->name == descName) return c;
        if (GameObject* d = c->findDescendant(descName)) return d;
    }
    return nullptr;
}

bool GameObject::isDescendantOf(const GameObject& other) const {
    for (const GameObject* p = parent_; p; p = p->parent_)
        if (p == &other) return true;
    return false;
}

void GameObject::destroy() {
    if (world_) world_->requestDestroy(*this);
}

void GameObject::attach(std::unique_ptr<Component> c) {
    const Component& added = *c;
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
    if (enabled_ == enabled) return;
    if (owner_ && owner_->world_) {
        owner_->world_->setComponentEnabled(*this, enabled);
    } else {
        enabled_ = enabled;
    }
}

bool Component::isActiveAndEnabled() const { return enabled_ && owner_ && owner_->activeInHierarchy(); }

SequenceId Component::startSequence(Sequence sequence) {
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

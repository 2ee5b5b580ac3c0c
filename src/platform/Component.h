// The base of every component. A component is attached to one scene object and receives the
// lifecycle calls of the frame loop as virtual hooks, in this order over its life:
//
//   created           the first time its object is active in the hierarchy (an object built
//                     inactive has its components created when it is first shown)
//   becameActive      each time the object becomes active in the hierarchy (right after created)
//   beforeFirstFrame  once, in the first frame in which it is active, before any frame update
//   fixedStep         every fixed step of scaled time
//   frameUpdate       every frame
//   afterFrameUpdate  every frame, after all frame updates and animation
//   becameInactive    each time the object becomes inactive (its sequences end here)
//   destroyed         once, when its object is destroyed at the end of a frame
//
// Inactive objects and disabled components get no fixed or frame calls.
#pragma once
#include <string>
#include <string_view>
#include <typeinfo>

#include "platform/Handle.h"
#include "platform/Request.h"   // every component takes its requests with fc::takeRequest
#include "platform/Sequence.h"

namespace fc {

class GameObject;
class World;
struct Transform;

using SequenceId = std::uint64_t;

class Component : public Tracked {
public:
    Component() = default;
    ~Component() override = default;

    // lifecycle hooks, in the order the frame calls them
    // (The empty fixed, frame and after-frame hooks note that the class has none, so the frame
    // loop stops calling them; an override never calls them.)
    virtual void created() {}
    virtual void becameActive() {}
    virtual void beforeFirstFrame() {}
    virtual void fixedStep() { noteMissingHook(kNoFixedStep); }
    virtual void frameUpdate() { noteMissingHook(kNoFrameUpdate); }
    virtual void afterFrameUpdate() { noteMissingHook(kNoAfterFrameUpdate); }
    virtual void becameInactive() {}
    virtual void destroyed() {}

    [[nodiscard]] GameObject& gameObject() const;
    [[nodiscard]] Transform& transform() const;
    [[nodiscard]] World& world() const;
    [[nodiscard]] bool hasOwner() const { return owner_ != nullptr; }

    // A disabled component keeps its object but gets no frame calls.
    void setEnabled(bool enabled);
    [[nodiscard]] bool isEnabled() const { return enabled_; }
    [[nodiscard]] bool isActiveAndEnabled() const;

    // Timed sequences owned by this component.
    SequenceId startSequence(Sequence sequence);
    void stopSequence(SequenceId id);
    void stopAllSequences();
    [[nodiscard]] int runningSequenceCount() const { return sequenceCount_; }

    // Shorthands over the owner object.
    template <typename T>
    T* getComponent() const;
    template <typename T>
    T* getComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    T* getComponentInParent() const;

    // The class of this component as it was attached (cheap type checks in lookups).
    [[nodiscard]] const std::type_info* dynamicType() const { return type_; }

private:
    friend class GameObject;
    friend class World;
    friend class StageOrders;
    friend class SequenceScheduler;
    static constexpr std::uint8_t kNoFixedStep = 1, kNoFrameUpdate = 2, kNoAfterFrameUpdate = 4;
    void noteMissingHook(std::uint8_t hook);
    GameObject* owner_ = nullptr;
    const std::type_info* type_ = nullptr;
    std::uint8_t missingHooks_ = 0;
    bool enabled_ = true;
    bool createdCalled_ = false;
    bool started_ = false;
    bool activeCalled_ = false;   // becameActive delivered and not yet matched by becameInactive
    int sequenceCount_ = 0;
    std::uint64_t order_ = 0;                     // creation order within the world
    std::uint32_t listIndex_ = UINT32_MAX;        // its place in the world's component list
    std::uint32_t liveWidgetSlot_ = UINT32_MAX;   // a runnable widget: its place in the world's list of them
    bool isWidget_ = false;
    bool isCanvas_ = false;
};

}   // namespace fc

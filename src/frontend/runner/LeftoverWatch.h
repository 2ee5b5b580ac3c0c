// What a screen leaves behind: when a screen goes, everything it brought goes with it.
//
// The game shows one view at a time (the active camera). A view that carries a canvas of its own
// is a place of its own: the selection hub (the view the selection screens are drawn through) and
// the gallery; the widgets of a canvas a view carries are that place's. Every other view is the battle's, which cuts among them. So the screens a player
// goes to and comes back from are the battle and the gallery, and the hub is where they come back
// to; what stands on the hub's screens and over every view (the pause button, the adverts) comes up
// there and is no screen's to take away. What the battle or the gallery brings is what came up while it was shown and had not been up before it came:
// the widgets drawn (under a shown canvas, active and enabled) and the particle effects playing on
// the battle's stage (the root of the fighter containers; the window draws every effect, seen or
// not, and a spark left playing there shows in the next battle). A
// thing that comes up within a moment of a cut belongs to the place cut to, since screens are
// shown and the camera is cut in neighbouring frames. Once a place has gone, what it brought and
// is still drawn 2 s later is left behind: speed lines over the partner screen, a banner of the
// battle over the missions, a tutorial over the menu.
#pragma once
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/Handle.h"

namespace fc {
class Camera;
class Component;
class GameObject;
class World;
}   // namespace fc

namespace frontend {

class LeftoverWatch {
public:
    static constexpr double kGoneWithin = 2;    // seconds after its place went
    static constexpr double kCutMoment = 0.5;   // seconds before a cut that count as the cut's

    // Call after every frame; a thing of a gone place still drawn, described in one line, or nothing.
    std::optional<std::string> check(const fc::World& world, double frameSeconds);

private:
    // A place: the view object that carries a canvas, or nullptr for the battle's views.
    using Place = const fc::GameObject*;
    struct Shown {
        fc::Ref<fc::Component> thing;
        Place cameUpIn = nullptr;
        bool standing = false;   // its place is where it stands, not the moment's
        double since = 0;        // seconds into the run it came up
    };
    [[nodiscard]] Place placeNow(const fc::World& world);
    [[nodiscard]] std::optional<Place> standsIn(const fc::Component& thing) const;
    [[nodiscard]] Shown cameUp(const fc::Component& thing) const;
    void gatherDrawn(const fc::World& world);
    [[nodiscard]] std::optional<std::string> leftOver() const;

    double now_ = 0;
    bool started_ = false;
    Place place_ = nullptr;
    const fc::Camera* camera_ = nullptr;            // the camera of this frame
    const fc::Camera* homeCamera_ = nullptr;        // the hub's camera
    Place home_ = nullptr;                          // and its view
    const fc::GameObject* battleStage_ = nullptr;   // the root of the fight, whose effects are the battle's
    std::unordered_map<Place, double> wentAt_;      // when each place last went
    std::unordered_map<const fc::Component*, Shown> shown_;
    std::vector<const fc::Component*> drawn_;
};

}   // namespace frontend

#include "battle/HealthParticles.h"

#include "platform/GameObject.h"
#include "platform/World.h"

void HealthParticles::becameActive() { timeLeft = timeSpan; }

void HealthParticles::frameUpdate() {
    // The effect sits on its parent, whatever placement it was spawned with.
    fc::Transform& t = transform();
    if (t.localPosition != fc::Vec3(0, 0, 0)) {
        t.localScale = fc::Vec3(1, 1, 1);
        t.localPosition = fc::Vec3(0, 0, 0);
    }
    timeLeft -= world().deltaTime();
    if (timeLeft <= 0) gameObject().destroy();
}

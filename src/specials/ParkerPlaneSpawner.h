// The planes from the left hand of the plane special; its three spawners differ only in the
// request they answer.
#pragma once
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"

class ParkerSpecialScript;

class ParkerPlaneSpawner : public fc::Component {
public:
    fc::TemplateRef whatToSpawn = nullptr;
    fc::Ref<ParkerSpecialScript> spcScript;
    void becameActive() override;
    void frameUpdate() override;

protected:
    [[nodiscard]] virtual bool ParkerSpecialScript::*request() const = 0;
};

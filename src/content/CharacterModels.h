// The model of every character as plain data: the rig's parts (pivots and primitive meshes, each
// under an earlier part), their materials and the template's scale. The character templates build
// their objects from it, and the window draws the same parts, posed, into the characters' pictures.
//
// A family (a base hero and its fused forms) shares a silhouette of its own — flames, a machine's
// box head and antenna, an arm cannon, a runner's swept ears, a jet's wings, horns, a cape — and
// each fused form grows it: taller, bulkier, bigger features, shoulder pads from the second form,
// a glowing core on the third.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/Math.h"
#include "platform/Render.h"

namespace content {

struct ModelMaterial {
    std::string name;
    fc::Vec4 colour;
    float glow = 0;   // emission = colour x glow
};

struct ModelPart {
    std::string name;
    int parent = -1;                      // an earlier part; -1: the template's root
    std::optional<fc::Primitive> shape;   // none: a pivot without a mesh
    int material = 0;                     // into CharacterModel::materials
    fc::Vec3 position{0, 0, 0};
    fc::Quat rotation{1, 0, 0, 0};
    fc::Vec3 scale{1, 1, 1};
};

struct CharacterModel {
    float scale = 0.5f;                        // of the whole template: about two units tall at 0.5
    std::vector<ModelMaterial> materials;      // primary (torso, head), limbs, accent, core
    std::vector<ModelPart> parts;              // parents first; "Body" is the first part with a mesh
    fc::Vec4 backdrop{0.2f, 0.2f, 0.25f, 1};   // the family's colour behind its pictures

    [[nodiscard]] int find(const std::string& name) const;   // -1: none
};

// Built once per program; `pick` 0..34 (pick 0's model outside).
[[nodiscard]] const CharacterModel& characterModel(int pick);

}   // namespace content

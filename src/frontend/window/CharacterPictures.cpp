#include "frontend/window/CharacterPictures.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <vector>

#include "content/CharacterModels.h"
#include "content/FighterController.h"

namespace frontend {
namespace {

constexpr int kSupersample = 2;   // rendered at twice the cell's size and filtered down

// Studio light: a warm key from the upper left front, a cool fill from the right, a rim from
// behind, worked out per vertex as the battle's meshes are.
const char* kPictureVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
uniform mat4 uModel;
uniform mat4 uViewProj;
uniform mat3 uNormalMat;
uniform vec4 uColor;
uniform vec3 uEmission;
out vec4 vColor;
void main() {
    vec3 n = normalize(uNormalMat * aNormal);
    vec3 key = normalize(vec3(-0.6, 0.7, -0.4));
    vec3 fill = normalize(vec3(0.3, 0.2, 0.9));
    float rim = pow(clamp(1.0 - abs(n.x), 0.0, 1.0), 4.0) * 0.25;
    vec3 light = vec3(0.30, 0.30, 0.34) + vec3(1.0, 0.95, 0.88) * max(dot(n, key), 0.0) * 0.85
               + vec3(0.45, 0.55, 0.75) * max(dot(n, fill), 0.0) * 0.35;
    vColor = vec4(uColor.rgb * (light + rim) + uEmission, 1.0);
    gl_Position = uViewProj * uModel * vec4(aPosition, 1.0);
}
)";

const char* kPictureFragment = R"(
precision mediump float;
in vec4 vColor;
out vec4 fragColor;
void main() {
    fragColor = vColor;
}
)";

// What of the figure each kind shows, in a base hero's units (the rig stands on y = 0, its head
// near y = 3.45): the middle and half the height of the view.
struct Framing {
    float middle, halfHeight;
};

// A card keeps one framing for all, so a fused form stands taller on its card than its base
// (`grown` = the model's scale against a base hero's); an icon and a portrait follow the head.
constexpr Framing kCardFraming{2.65f, 2.8f};
constexpr Framing kIconFraming{3.45f, 1.15f};     // the head, at a base hero's size
constexpr Framing kPortraitFraming{3.1f, 1.6f};   // head and shoulders, at a base hero's size
Framing framingOf(content::CharacterPictureKind kind, float grown) {
    const auto grownBy = [grown](Framing f) { return Framing{f.middle * grown, f.halfHeight * grown}; };
    switch (kind) {
    case content::CharacterPictureKind::Card: return kCardFraming;
    case content::CharacterPictureKind::Icon: return grownBy(kIconFraming);
    case content::CharacterPictureKind::Portrait: return grownBy(kPortraitFraming);
    }
    return kCardFraming;
}

// A cell's corner in the atlas, pixels: the cells lie in rows of kColumns.
glm::ivec2 cellCorner(int index) {
    return {(index % CharacterPictures::kColumns) * CharacterPictures::kCellWidth,
            (index / CharacterPictures::kColumns) * CharacterPictures::kCellHeight};
}

constexpr float kBaseHeroScale = 0.5f;

// The model's parts in place: the stance (the first keys of its "idle" clip) on the rig.
std::vector<glm::mat4> posedParts(const content::CharacterModel& model, int pick, fc::Log& log) {
    std::vector<fc::Vec3> positions;
    std::vector<fc::Quat> rotations;
    for (const content::ModelPart& p : model.parts) {
        positions.push_back(p.position);
        rotations.push_back(p.rotation);
    }
    if (const fc::Clip* idle = content::fighterController(pick, log)->clip("idle")) {
        for (const fc::Track& t : idle->tracks) {
            const int i = model.find(t.child);
            if (i < 0 || t.keys.empty()) continue;
            const fc::Keyframe& k = t.keys.front();
            if (t.setsRotation)
                rotations[static_cast<std::size_t>(i)] = fc::eulerDegrees(k.rotation.x, k.rotation.y, k.rotation.z);
            if (t.setsPosition) positions[static_cast<std::size_t>(i)] = k.position;
        }
    }
    std::vector<glm::mat4> world(model.parts.size());
    for (std::size_t i = 0; i < model.parts.size(); ++i) {
        const content::ModelPart& p = model.parts[i];
        const glm::mat4 local = glm::translate(glm::mat4(1), positions[i]) * glm::mat4_cast(rotations[i]) *
                                glm::scale(glm::mat4(1), p.scale);
        world[i] = p.parent < 0 ? local : world[static_cast<std::size_t>(p.parent)] * local;
    }
    return world;
}

}   // namespace

float CharacterPictures::aspectOf(content::CharacterPictureKind kind) {
    return kind == content::CharacterPictureKind::Card ? static_cast<float>(kCellWidth) / kCellHeight : 1.0f;
}

CharacterPictures::~CharacterPictures() {
    if (program_) glDeleteProgram(program_);
    if (atlas_) glDeleteTextures(1, &atlas_);
    if (atlasFbo_) glDeleteFramebuffers(1, &atlasFbo_);
    if (drawFbo_) glDeleteFramebuffers(1, &drawFbo_);
    if (drawColor_) glDeleteRenderbuffers(1, &drawColor_);
    if (drawDepth_) glDeleteRenderbuffers(1, &drawDepth_);
}

bool CharacterPictures::init() {
    // Nothing is made before the first picture is asked for: start-up stays as quick as it was,
    // and a run that never shows a character never pays for the atlas.
    return true;
}

bool CharacterPictures::prepare() {
    if (prepared_) return ready_;
    prepared_ = true;
    program_ = buildProgram("picture", kPictureVertex, kPictureFragment);
    if (!program_) return false;
    modelLoc_ = glGetUniformLocation(program_, "uModel");
    viewProjLoc_ = glGetUniformLocation(program_, "uViewProj");
    normalLoc_ = glGetUniformLocation(program_, "uNormalMat");
    colorLoc_ = glGetUniformLocation(program_, "uColor");
    emissionLoc_ = glGetUniformLocation(program_, "uEmission");
    meshes_.upload();

    glGenTextures(1, &atlas_);
    glBindTexture(GL_TEXTURE_2D, atlas_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kAtlasSize, kAtlasSize, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenFramebuffers(1, &atlasFbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, atlasFbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, atlas_, 0);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);

    glGenFramebuffers(1, &drawFbo_);
    glGenRenderbuffers(1, &drawColor_);
    glGenRenderbuffers(1, &drawDepth_);
    glBindRenderbuffer(GL_RENDERBUFFER, drawColor_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, kCellWidth * kSupersample, kCellHeight * kSupersample);
    glBindRenderbuffer(GL_RENDERBUFFER, drawDepth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, kCellWidth * kSupersample, kCellHeight * kSupersample);
    glBindFramebuffer(GL_FRAMEBUFFER, drawFbo_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, drawColor_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, drawDepth_);
    ready_ = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    return ready_;
}

CharacterPictures::Cell CharacterPictures::cellOf(const content::CharacterPicture& picture) {
    const auto key = std::make_pair(picture.pick, static_cast<int>(picture.kind));
    if (auto it = cells_.find(key); it != cells_.end()) return it->second;
    const int index = static_cast<int>(cells_.size());
    if (index >= kColumns * kRows) return Cell{};   // every character's every picture fits; never reached
    GLint previousFbo = 0, viewport[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previousFbo);
    glGetIntegerv(GL_VIEWPORT, viewport);
    const bool ready = prepare();
    if (ready) render(picture, index);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previousFbo));
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    if (!ready) {
        Cell none;   // no figure: the backdrop alone
        none.backdrop = content::characterModel(picture.pick).backdrop;
        return none;
    }
    const float aspect = aspectOf(picture.kind);
    const int width = kCellWidth, height = aspect >= 1 ? kCellWidth : kCellHeight;
    const glm::ivec2 corner = cellCorner(index);
    const fc::Vec2 origin(static_cast<float>(corner.x), static_cast<float>(corner.y));
    Cell cell;
    cell.uv0 = origin / static_cast<float>(kAtlasSize);
    cell.uv1 = (origin + fc::Vec2(width, height)) / static_cast<float>(kAtlasSize);
    cell.backdrop = content::characterModel(picture.pick).backdrop;
    cells_[key] = cell;
    return cell;
}

void CharacterPictures::render(const content::CharacterPicture& picture, int index) {
    const float aspect = aspectOf(picture.kind);
    const int width = kCellWidth, height = aspect >= 1 ? kCellWidth : kCellHeight;
    glBindFramebuffer(GL_FRAMEBUFFER, drawFbo_);
    glViewport(0, 0, width * kSupersample, height * kSupersample);
    glClearColor(0, 0, 0, 0);
    glClearDepth(1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    // Facing the camera (the rig faces the template's -x), turned a quarter of a right angle and
    // seen from a little above.
    const content::CharacterModel& model = content::characterModel(picture.pick);
    const float grown = model.scale / kBaseHeroScale;
    const Framing f = framingOf(picture.kind, grown);
    const fc::Vec3 target(0, f.middle, 0);
    const fc::Vec3 toEye = glm::normalize(fc::Vec3(-1.0f, 0.18f, 0.42f));
    const glm::mat4 view = glm::lookAt(target + toEye * 20.0f, target, fc::Vec3(0, 1, 0));
    const float halfWidth = f.halfHeight * aspect;
    const glm::mat4 projection = glm::ortho(-halfWidth, halfWidth, -f.halfHeight, f.halfHeight, 1.0f, 40.0f);
    const glm::mat4 viewProj = projection * view;

    std::vector<glm::mat4> world = posedParts(model, picture.pick, *log_);
    for (glm::mat4& m : world) m = glm::scale(glm::mat4(1), fc::Vec3(grown)) * m;
    glUseProgram(program_);
    glUniformMatrix4fv(viewProjLoc_, 1, GL_FALSE, glm::value_ptr(viewProj));
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    for (std::size_t i = 0; i < model.parts.size(); ++i) {
        const content::ModelPart& p = model.parts[i];
        if (!p.shape) continue;
        const content::ModelMaterial& m = model.materials[static_cast<std::size_t>(p.material)];
        const glm::mat3 normalMat = glm::transpose(glm::inverse(glm::mat3(world[i])));
        glUniformMatrix4fv(modelLoc_, 1, GL_FALSE, glm::value_ptr(world[i]));
        glUniformMatrix3fv(normalLoc_, 1, GL_FALSE, glm::value_ptr(normalMat));
        glUniform4f(colorLoc_, m.colour.r, m.colour.g, m.colour.b, 1);
        glUniform3f(emissionLoc_, m.colour.r * m.glow * 0.5f, m.colour.g * m.glow * 0.5f, m.colour.b * m.glow * 0.5f);
        meshes_.draw(*p.shape);
    }
    glDisable(GL_DEPTH_TEST);
    glBindVertexArray(0);

    // filtered down into the atlas's cell
    const glm::ivec2 corner = cellCorner(index);
    const int x = corner.x, y = corner.y;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, drawFbo_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, atlasFbo_);
    glBlitFramebuffer(0, 0, width * kSupersample, height * kSupersample, x, y, x + width, y + height,
                      GL_COLOR_BUFFER_BIT, GL_LINEAR);
}

}   // namespace frontend

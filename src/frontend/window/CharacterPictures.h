// The characters' pictures, rendered from their own models: each character's model in its
// fighting stance and its colours, lit as in a studio, into one atlas texture. A picture is
// rendered the first time the UI asks for it and kept for the rest of the run, so a frame that
// shows pictures already made costs nothing more than a sampled quad.
//
// Framing by kind: a card shows the whole figure, an icon its head and shoulders, a large
// portrait the upper body; all from the front, turned a little so the shapes read in depth.
#pragma once
#include <map>
#include <memory>
#include <utility>

#include "content/CharacterPictures.h"
#include "frontend/window/Gl.h"
#include "frontend/window/Meshes.h"
#include "platform/Log.h"
#include "platform/Math.h"

namespace frontend {

class CharacterPictures {
public:
    static constexpr int kAtlasSize = 2048;
    static constexpr int kCellWidth = 170, kCellHeight = 227;   // pixels, a card's proportions
    static constexpr int kColumns = kAtlasSize / kCellWidth, kRows = kAtlasSize / kCellHeight;

    // Where a picture lies in the atlas, in texture coordinates (v = 0 at the atlas's first row).
    struct Cell {
        fc::Vec2 uv0{0, 0}, uv1{0, 0};
        fc::Vec4 backdrop{0.2f, 0.2f, 0.25f, 1};   // the family's colour behind the figure
    };

    CharacterPictures() = default;
    ~CharacterPictures();
    CharacterPictures(const CharacterPictures&) = delete;
    CharacterPictures& operator=(const CharacterPictures&) = delete;

    bool init();   // needs a current GL context; the GL objects are made with the first picture
    // The picture's cell, rendering it now if it is new (the bound framebuffer and viewport are
    // left as they were).
    Cell cellOf(const content::CharacterPicture& picture);
    [[nodiscard]] GLuint texture() const { return atlas_; }   // 0 until the first picture
    [[nodiscard]] int renderedCount() const { return static_cast<int>(cells_.size()); }
    // The aspect (width / height) the picture of `kind` is framed for.
    [[nodiscard]] static float aspectOf(content::CharacterPictureKind kind);

private:
    bool prepare();   // the shader, the atlas and the framebuffers, once; false when they fail
    void render(const content::CharacterPicture& picture, int cellIndex);

    bool prepared_ = false, ready_ = false;

    Meshes meshes_;
    GLuint program_ = 0, atlas_ = 0, atlasFbo_ = 0, drawFbo_ = 0, drawColor_ = 0, drawDepth_ = 0;
    GLint modelLoc_ = -1, viewProjLoc_ = -1, normalLoc_ = -1, colorLoc_ = -1, emissionLoc_ = -1;
    std::map<std::pair<int, int>, Cell> cells_;   // (pick, kind) -> cell
    // The pictures outlive the worlds they are drawn for: a fault found while posing a model (none
    // in the authored content) is told on stdout, where the window's worlds write theirs.
    std::shared_ptr<fc::Log> log_ = fc::Log::toStdout();
};

}   // namespace frontend

// Draws the UI canvases over the 3D view. Widgets are laid out in the 1280 x 720 reference pixels
// the game uses (origin bottom-left, y up); the reference screen is scaled uniformly to fit the
// window and centred in it. Everything of one frame goes into one vertex batch, drawn in order with
// one program per kind of quad: rounded rectangles (images, buttons with bevel and border, greyed
// when not interactable) and text from the font's distance-field atlas (outlined for text blocks).
#pragma once
#include <optional>
#include <string_view>
#include <vector>

#include "frontend/window/CharacterPictures.h"
#include "frontend/window/Font.h"
#include "frontend/window/Gl.h"
#include "frontend/window/PassTimes.h"
#include "frontend/window/RadialBands.h"
#include "platform/Math.h"
#include "platform/Ui.h"
#include "platform/World.h"

namespace frontend {

// How the reference screen sits in a framebuffer: framebuffer = offset + reference * scale.
struct UiView {
    float scale = 1;
    fc::Vec2 offset{0, 0};
    int width = 1280, height = 720;   // framebuffer pixels
    float safeBottom = 0;             // framebuffer rows a home bar may hide at the foot
};
// The edges of a framebuffer a phone's notch, rounded corners or home bar may hide, in its pixels:
// the reference screen is fitted inside them, while the 3D view and full-screen shades still
// fill the whole framebuffer.
struct SafeArea {
    float left = 0, top = 0, right = 0, bottom = 0;
};
[[nodiscard]] UiView fitReference(int framebufferWidth, int framebufferHeight, const SafeArea& safe = {});
// A point in window pixels (origin top-left, y down, as the window reports the cursor) to
// reference pixels; `windowWidth` may differ from the framebuffer's on high-density screens.
[[nodiscard]] fc::Vec2 windowToReference(const UiView& view, fc::Vec2 windowPoint, int windowWidth, int windowHeight);

struct RectStyle {
    float cornerRadius = 0;   // reference pixels
    float border = 0;         // darker rim, reference pixels
    float bevel = 0;          // 0..1: lighter top, darker bottom
    float radialFill = 1;     // < 1: only this fraction of a clockwise sweep from the top
    float rim = 0;            // > 0: only a rim this many pixels thick; < 0: the edge fades over that many
    enum class Shape {
        Rect,
        Shield,
        SpeedLines
    } shape = Shape::Rect;   // shield, speed lines: fill the rectangle instead
};

struct TextStyle {
    FontFace face = FontFace::Regular;
    float size = 24;   // pixels
    fc::Vec4 color{1, 1, 1, 1};
    fc::Vec4 outline{0, 0, 0, 0};   // alpha 0: none
    float outlineWidth = 0;         // pixels
    fc::TextAlign align = fc::TextAlign::Centre;
};

class UiRenderer {
public:
    UiRenderer() = default;
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    // Needs a current GL context. A null font (it failed to load) draws no text; without
    // `pictures` the characters' pictures are only their backdrops. False when the text's program
    // cannot be built; the other kinds' are built when first drawn, or by buildNext().
    bool init(const Font* font, CharacterPictures* pictures = nullptr);
    // Builds one kind's program not built yet; false once every one is (or was tried).
    bool buildNext();

    void begin(const UiView& view);
    [[nodiscard]] const UiView& view() const { return view_; }
    // Every visible widget of `world`, in drawing order.
    void addWidgets(const fc::World& world);
    // `rect` is centre and size; `visibleFrom`/`visibleTo` crop it (fractions 0..1 of x and y).
    void addRect(fc::Vec2 centre, fc::Vec2 size, fc::Vec4 color, const RectStyle& style, fc::Vec2 visibleFrom = {0, 0},
                 fc::Vec2 visibleTo = {1, 1});
    // Text laid out in the box `centre`/`size`: wrapped at its width, centred vertically.
    void addText(std::string_view text, fc::Vec2 centre, fc::Vec2 size, const TextStyle& style);
    // The camera's post-processing look: the picture darkens towards its edges.
    void addVignette();
    void flush();                                                 // draws the batch into the bound framebuffer
    void setPassTimes(PassTimes* times) { passTimes_ = times; }   // see Renderer::setPassTimes

private:
    void addImage(const fc::Image& image);
    void addButtonFace(const fc::Button& button, const fc::Image* image);
    // A character's picture in the rectangle: its family's backdrop, the figure, a frame; a card
    // also carries the name.
    void addCharacterPicture(const content::CharacterPicture& picture, fc::Vec2 centre, fc::Vec2 size, bool mirrored,
                             float alpha, float cornerRadius);
    void pictureQuad(fc::Vec2 centre, fc::Vec2 size, fc::Vec2 uv0, fc::Vec2 uv1, const fc::Vec4& color,
                     float cornerRadius);
    // `count` vertices of `kind` follow: they join the last run or start a new one.
    void noteVertices(int kind, int count);
    // `shape` in `color`, its alpha times the shape's fade, placed at `centre` + point * `half`.
    // A second layer of the shape just added, at the same place, goes into the same triangles,
    // so the pair costs one blend a pixel instead of two; false (nothing done) when it cannot.
    void radialShape(const RadialShape& shape, fc::Vec2 centre, fc::Vec2 half, fc::Vec4 color);
    bool layersOverLastShape(const RadialShape& shape, fc::Vec2 centre, fc::Vec2 half, fc::Vec4 color);
    void quad(fc::Vec2 p0, fc::Vec2 p1, fc::Vec2 l0, fc::Vec2 l1, const fc::Vec4& color, const fc::Vec4& extra,
              const fc::Vec4& params);

    static constexpr int kKinds = 7;   // the kinds of quad, one program each (see UiRenderer.cpp)
    struct Program {
        std::optional<LazyProgram> lazy;
        GLint xform = -1, pixel = -1, atlas = -1, pictures = -1;
    };
    // The program of a kind of quad with its uniforms, built now if not yet; null when it cannot be.
    const Program* program(int kind);
    // consecutive quads of one kind, drawn with its program
    struct Run {
        int kind;
        GLint first;
        GLsizei count;
    };

    const Font* font_ = nullptr;
    CharacterPictures* pictures_ = nullptr;
    UiView view_;
    Program programs_[kKinds];
    GLuint vao_ = 0, vbo_ = 0, atlas_ = 0;
    std::vector<float> vertices_;
    std::vector<Run> runs_;
    std::u32string text_;                      // the text being laid out, decoded
    std::vector<std::u32string_view> lines_;   // its lines, as views into text_
    RadialShape vignette_;                     // the same every frame
    struct {
        fc::Vec2 lo{0}, hi{0};
        RadialShape shape;
    } speedLines_;   // made again when the box changes
    // where the last radial shape's vertices start while they carry one layer only
    static constexpr std::size_t kNoSingleRadial = ~std::size_t{0};
    std::size_t singleRadialAt_ = kNoSingleRadial;
    PassTimes* passTimes_ = nullptr;
};

}   // namespace frontend

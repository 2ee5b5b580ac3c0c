#include "frontend/window/UiRenderer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/CharacterStats.h"
#include "frontend/window/Pictures.h"
#include "frontend/window/RadialBands.h"
#include "platform/GameObject.h"
#include "platform/ReferenceScreen.h"

namespace frontend {
namespace {

constexpr auto kRefWidth = static_cast<float>(fc::kReferenceScreen.width);
constexpr auto kRefHeight = static_cast<float>(fc::kReferenceScreen.height);
constexpr int kFloatsPerVertex = 16;
constexpr int kExtraAt = 8, kParamsAt = 12;   // where a vertex's extra and params start
constexpr int kQuadVertices = 6;              // two triangles

// The kinds of quad: params.x, and KIND in the fragment shader.
enum UiKind : int { kRect = 0, kText = 1, kRadial = 2, kPicture = 3, kShield = 4, kSweptRect = 5, kPlainRect = 6 };

const char* const kKindNames[] = {"ui rectangles",      "ui text",    "ui vignette and speed lines",
                                  "ui pictures",        "ui shields", "ui swept rectangles",
                                  "ui plain rectangles"};

const char* kUiVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aLocal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aExtra;
layout(location = 4) in vec4 aParams;
uniform vec4 uXform;
out vec2 vLocal;
out vec4 vColor;
out vec4 vExtra;
out vec4 vParams;
void main() {
    vLocal = aLocal;
    vColor = aColor;
    vExtra = aExtra;
    vParams = aParams;
    gl_Position = vec4(aPosition * uXform.xy + uXform.zw, 0.0, 1.0);
}
)";

// params.x is the kind:
//   0 a rounded rectangle and 4 a heater shield (local = pixels from its centre; params.yz half
//     size, params.w corner radius; extra = border, bevel, radial fill, and a rim: > 0 only a
//     rim that many pixels thick, < 0 an edge fading over that many pixels);
//   1 text (local = atlas coordinates; params.y edge softness, params.z outline width; extra =
//     outline colour);
//   2 the vignette and the speed lines (local = units of the half size from the centre; params.yz
//     where the fade starts and ends, see RadialBands.h; colour, and extra for a second layer of
//     the same shape drawn over the first in the same pass: its colour, alpha 0 for none). Its
//     colour comes out premultiplied by its alpha;
//   3 a character's picture (local = picture atlas coordinates; extra.xy = pixels from the
//     centre, cut to the rounded rectangle of params.yzw);
//   5 a rounded rectangle cropped by a radial sweep (the rest of 0 draw without the sweep);
//   6 a plain rounded rectangle: no border, bevel, rim or sweep (full-screen tints).
// Each kind has a program of its own (KIND), and a frame's quads are drawn in runs of one kind:
// a software rasteriser runs every branch of a shader for every pixel, so one program for all
// made a full-screen tint pay for text, shield, picture and sweep as well.
const char* kUiFragment = R"(
precision mediump float;
uniform sampler2D uAtlas;
uniform sampler2D uPictures;
uniform float uPixel;
in vec2 vLocal;
in vec4 vColor;
in vec4 vExtra;
in vec4 vParams;
out vec4 fragColor;
float roundedRect(vec2 p, vec2 halfSize, float r) {
    vec2 q = abs(p) - (halfSize - vec2(r));
    return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
}
// Below zero inside: straight sides down to a little below the middle, then curving in to a
// point at the bottom. Not a true distance, so its edge is smoothed by its own slope.
float shield(vec2 p, vec2 halfSize) {
    vec2 q = p / halfSize;
    float t = clamp((-0.1 - q.y) / 0.9, 0.0, 1.0);
    float w = 1.0 - pow(t, 1.8);
    float f = max(abs(q.x) - w, max(q.y - 1.0, -1.0 - q.y));
    return f * min(halfSize.x, halfSize.y);
}
void main() {
#if KIND == 2
    float fade = smoothstep(vParams.y, vParams.z, length(vLocal));
    float a1 = vColor.a * fade, a2 = vExtra.a * fade;
    fragColor = vec4(vColor.rgb * (a1 * (1.0 - a2)) + vExtra.rgb * a2, 1.0 - (1.0 - a1) * (1.0 - a2));
#elif KIND == 3
    float d = roundedRect(vExtra.xy, vParams.yz, vParams.w);
    float alpha = clamp(0.5 - d / uPixel, 0.0, 1.0);
    vec4 t = texture(uPictures, vLocal);
    vec3 c = t.a > 0.0 ? t.rgb / t.a : vec3(0.0);
    fragColor = vec4(c * vColor.rgb, t.a * vColor.a * alpha);
#elif KIND == 1
    float dist = texture(uAtlas, vLocal).r;
    float w = vParams.y;
    float ow = vParams.z;
    float fill = smoothstep(0.5 - w, 0.5 + w, dist);
    if (ow > 0.0) {
        float edge = smoothstep(0.5 - ow - w, 0.5 - ow + w, dist);
        vec3 c = mix(vExtra.rgb, vColor.rgb, fill);
        fragColor = vec4(c, edge * mix(vExtra.a, vColor.a, fill));
    } else {
        fragColor = vec4(vColor.rgb, vColor.a * fill);
    }
#else
    vec2 halfSize = vParams.yz;
#if KIND == 4
    float d = shield(vLocal, halfSize);
    float px = max(fwidth(d), uPixel * 0.5);
#else
    float d = roundedRect(vLocal, halfSize, vParams.w);
    float px = uPixel;
#endif
    float alpha = clamp(0.5 - d / px, 0.0, 1.0);
#if KIND == 6
    fragColor = vec4(vColor.rgb, vColor.a * alpha);
#else
    if (vExtra.w > 0.0) alpha *= clamp(0.5 + (d + vExtra.w) / px, 0.0, 1.0);
    if (vExtra.w < 0.0) alpha = clamp(-d / -vExtra.w, 0.0, 1.0);
    vec3 c = vColor.rgb;
    float bevel = vExtra.y;
    if (bevel > 0.0) {
        float t = vLocal.y / max(halfSize.y, 1.0);
        c *= 1.0 + bevel * t * 0.3;
        if (t > 0.15) c = mix(c, vec3(1.0), bevel * 0.15);
    }
    float border = vExtra.x;
    if (border > 0.0) {
        float inside = clamp((-d - border) / px + 0.5, 0.0, 1.0);
        c = mix(c * 0.45, c, inside);
    }
#if KIND == 4 || KIND == 5
    if (vExtra.z < 1.0) {
        float a = atan(vLocal.x, vLocal.y);
        if (a < 0.0) a += 6.2831853;
        if (a / 6.2831853 > vExtra.z) discard;
    }
#endif
    fragColor = vec4(c, vColor.a * alpha);
#endif
#endif
}
)";

fc::Vec4 tinted(fc::Vec4 a, fc::Vec4 b) { return a * b; }

// A button that cannot be pressed yet: the brightness of its colour in grey, shaded by its disabled
// tint, as opaque as the button is (a thinned face took on the colour of whatever stood behind it).
fc::Vec4 greyedOut(fc::Vec4 colour, fc::Vec4 tint) {
    const float brightness = glm::dot(fc::Vec3(colour), fc::Vec3(0.3f, 0.59f, 0.11f));
    return fc::Vec4(fc::Vec3(brightness), colour.a) * tint;
}

constexpr float kGlyphWidthShare = 0.9f;   // of the picture's width, at most

// A picture's symbol fills about half its height; a longer one (a character's name on its card)
// is made small enough for its longest word to fit the width, and wraps between words.
float glyphTextSize(std::string_view glyph, fc::Vec2 size, float share) {
    std::size_t longest = 0, word = 0;
    for (unsigned char c : glyph) {
        if (c == ' ') word = 0;
        else if (!continuesUtf8(c)) longest = std::max(longest, ++word);   // code points only
    }
    const float full = size.y * share;
    if (longest <= 3) return full;
    constexpr float kBoldAdvance = 0.62f;   // a bold letter's width, in font sizes
    return std::min(full, size.x * kGlyphWidthShare / (kBoldAdvance * static_cast<float>(longest)));
}

// Sizes in reference pixels, shares of a widget's size (its shorter side unless said otherwise),
// alphas that the widget's own alpha scales.
constexpr float kInvisible = 0.001f;   // an alpha at or below this draws nothing

// A size that grows with the widget, within bounds.
struct Scaled {
    float share, least, most;
    [[nodiscard]] float of(float side) const { return std::clamp(side * share, least, most); }
};

fc::Vec4 faded(fc::Vec4 colour, float alpha) { return {colour.r, colour.g, colour.b, colour.a * alpha}; }

// Pictures and their symbols: a border on a plain picture, a shield's heavier one, the dark ink of
// a symbol (about half the picture's height, on a button a little less).
constexpr Scaled kPictureBorder{0.04f, 1, 3}, kShieldBorder{0.035f, 2, 8};
constexpr float kPictureGlyphShare = 0.55f, kButtonGlyphShare = 0.5f, kGlyphInk = 0.1f;
constexpr float kSmallestGlyphHeight = 16;   // a picture lower than this shows no symbol

// A character's picture: greyed over while its button cannot be used, framed in light gold; a card
// tall enough shows the character's name on a dark strip along its foot.
constexpr fc::Vec4 kGreyedOver{0.12f, 0.12f, 0.14f, 0.62f};
constexpr Scaled kCharacterFrame{0.035f, 1.5f, 4};
constexpr fc::Vec4 kCharacterFrameColour{0.95f, 0.92f, 0.8f, 0.9f};
constexpr float kSmallestNamedCard = 60;   // height
constexpr float kNameStripInset = 3, kNameStripCorner = 4;
constexpr fc::Vec4 kNameStripColour{0.04f, 0.04f, 0.08f, 0.78f};
constexpr float kNameShare = 0.62f, kNameWidthShare = 0.94f;   // of the strip's height, of the card's width
constexpr fc::Vec3 kNameInk{1, 0.95f, 0.8f};

// A button: light grey without a picture of its own, rounded at least so much, bordered, bevelled
// less when it cannot be used, a soft shadow below it while it can.
constexpr fc::Vec4 kPlainButtonColour{0.82f, 0.84f, 0.88f, 1};
constexpr float kButtonCorner = 0.2f, kLeastButtonCorner = 0.12f;
constexpr Scaled kButtonBorder{0.06f, 2, 5};
constexpr float kDisabledBevel = 0.3f;
constexpr float kShadowDropShare = 0.08f, kShadowDrop = 6, kShadowAlpha = 0.35f;   // the drop: of the height, at most

// Text: a label off a button keeps a dark outline; a text block's outline is a little wider.
constexpr fc::Vec4 kLabelOutline{0.02f, 0.02f, 0.06f, 0.8f};
constexpr float kOutlineShare = 0.08f, kLabelOutlineWidth = 1.2f,
                kBlockOutlineWidth = 1.5f;   // of the text's size, at least

// Whether a rectangle spans the reference screen's whole width, and its whole height (to within
// a pixel).
struct Spans {
    bool across = false, upDown = false;
};
Spans spansOf(fc::Vec2 centre, fc::Vec2 size) {
    const fc::Vec2 lo = centre - size * 0.5f, hi = centre + size * 0.5f;
    return {lo.x <= 1 && hi.x >= kRefWidth - 1, lo.y <= 1 && hi.y >= kRefHeight - 1};
}

}   // namespace

UiView fitReference(int w, int h, const SafeArea& safe) {
    UiView v;
    v.width = std::max(w, 1);
    v.height = std::max(h, 1);
    // the part of the framebuffer nothing hides (at least a pixel each way)
    const float left = std::max(safe.left, 0.0f), bottom = std::max(safe.bottom, 0.0f);
    const float width = std::max(static_cast<float>(v.width) - left - std::max(safe.right, 0.0f), 1.0f);
    const float height = std::max(static_cast<float>(v.height) - bottom - std::max(safe.top, 0.0f), 1.0f);
    v.scale = std::min(width / kRefWidth, height / kRefHeight);
    v.offset = fc::Vec2(left + (width - kRefWidth * v.scale) * 0.5f, bottom + (height - kRefHeight * v.scale) * 0.5f);
    v.safeBottom = bottom;
    return v;
}

fc::Vec2 windowToReference(const UiView& view, fc::Vec2 p, int windowWidth, int windowHeight) {
    const float fx = static_cast<float>(view.width) / static_cast<float>(std::max(windowWidth, 1));
    const float fy = static_cast<float>(view.height) / static_cast<float>(std::max(windowHeight, 1));
    const fc::Vec2 fb(p.x * fx, static_cast<float>(view.height) - p.y * fy);
    return (fb - view.offset) / view.scale;
}

UiRenderer::~UiRenderer() {
    if (vbo_) glDeleteBuffers(1, &vbo_);
    if (vao_) glDeleteVertexArrays(1, &vao_);
    if (atlas_) glDeleteTextures(1, &atlas_);
}

bool UiRenderer::init(const Font* font, CharacterPictures* pictures) {
    font_ = font;
    pictures_ = pictures;
    for (int kind = 0; kind < kKinds; ++kind)
        programs_[kind].lazy.emplace(kKindNames[kind], kUiVertex,
                                     "#define KIND " + std::to_string(kind) + "\n" + kUiFragment);
    if (!program(kText)) return false;   // nearly every screen has text, and a GL that builds none draws nothing
    glGenVertexArrays(1, &vao_);
    glBindVertexArray(vao_);
    glGenBuffers(1, &vbo_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    const GLsizei stride = kFloatsPerVertex * sizeof(float);
    const int sizes[] = {2, 2, 4, 4, 4};   // position, local, colour, extra, params
    int offset = 0;
    for (int i = 0; i < static_cast<int>(std::size(sizes)); ++i) {
        glEnableVertexAttribArray(i);
        glVertexAttribPointer(i, sizes[i], GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offset * sizeof(float)));
        offset += sizes[i];
    }
    glBindVertexArray(0);
    glGenTextures(1, &atlas_);
    glBindTexture(GL_TEXTURE_2D, atlas_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const int n = Font::kAtlasSize;
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, n, n, 0, GL_RED, GL_UNSIGNED_BYTE, font ? font->atlas().data() : nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return true;
}

const UiRenderer::Program* UiRenderer::program(int kind) {
    Program& p = programs_[kind];
    if (p.lazy->tried()) return p.lazy->get() ? &p : nullptr;
    const GLuint id = p.lazy->get();
    if (!id) return nullptr;
    p.xform = glGetUniformLocation(id, "uXform");
    p.pixel = glGetUniformLocation(id, "uPixel");
    p.atlas = glGetUniformLocation(id, "uAtlas");
    p.pictures = glGetUniformLocation(id, "uPictures");
    return &p;
}

bool UiRenderer::buildNext() {
    for (int kind = 0; kind < kKinds; ++kind)
        if (programs_[kind].lazy && !programs_[kind].lazy->tried()) {
            program(kind);
            return true;
        }
    return false;
}

void UiRenderer::begin(const UiView& view) {
    view_ = view;
    vertices_.clear();
    runs_.clear();
    singleRadialAt_ = kNoSingleRadial;
}

void UiRenderer::noteVertices(int kind, int count) {
    kind = std::clamp(kind, 0, kKinds - 1);
    if (runs_.empty() || runs_.back().kind != kind)
        runs_.push_back(Run{kind, static_cast<GLint>(vertices_.size() / kFloatsPerVertex), 0});
    runs_.back().count += count;
}

bool UiRenderer::layersOverLastShape(const RadialShape& shape, fc::Vec2 centre, fc::Vec2 half, fc::Vec4 c) {
    const std::size_t floats = shape.triangles.size() * kFloatsPerVertex;
    if (singleRadialAt_ == kNoSingleRadial || singleRadialAt_ + floats != vertices_.size()) return false;
    float* v = &vertices_[singleRadialAt_];
    for (std::size_t i = 0; i < shape.triangles.size(); ++i, v += kFloatsPerVertex) {
        const fc::Vec2 at = centre + shape.triangles[i] * half;
        if (v[0] != at.x || v[1] != at.y || v[kParamsAt + 1] != shape.fade.from || v[kParamsAt + 2] != shape.fade.to)
            return false;
    }
    v = &vertices_[singleRadialAt_];
    for (std::size_t i = 0; i < shape.triangles.size(); ++i, v += kFloatsPerVertex) std::copy_n(&c.r, 4, v + kExtraAt);
    singleRadialAt_ = kNoSingleRadial;
    return true;
}

void UiRenderer::radialShape(const RadialShape& shape, fc::Vec2 centre, fc::Vec2 half, fc::Vec4 c) {
    if (shape.triangles.empty() || layersOverLastShape(shape, centre, half, c)) return;
    noteVertices(kRadial, static_cast<int>(shape.triangles.size()));
    singleRadialAt_ = vertices_.size();
    const RadialFade f = shape.fade;
    for (const fc::Vec2 p : shape.triangles) {
        const fc::Vec2 at = centre + p * half;
        vertices_.insert(vertices_.end(),
                         {at.x, at.y, p.x, p.y, c.r, c.g, c.b, c.a, 0, 0, 0, 0, kRadial, f.from, f.to, 0});
    }
}

void UiRenderer::quad(fc::Vec2 p0, fc::Vec2 p1, fc::Vec2 l0, fc::Vec2 l1, const fc::Vec4& c, const fc::Vec4& e,
                      const fc::Vec4& k) {
    noteVertices(static_cast<int>(k.r), kQuadVertices);
    const float corners[6][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}};
    for (auto& t : corners) {
        const float px = t[0] != 0 ? p1.x : p0.x, py = t[1] != 0 ? p1.y : p0.y;
        const float lx = t[0] != 0 ? l1.x : l0.x, ly = t[1] != 0 ? l1.y : l0.y;
        vertices_.insert(vertices_.end(), {px, py, lx, ly, c.r, c.g, c.b, c.a, e.r, e.g, e.b, e.a, k.r, k.g, k.b, k.a});
    }
}

void UiRenderer::addRect(fc::Vec2 centre, fc::Vec2 size, fc::Vec4 color, const RectStyle& s, fc::Vec2 from,
                         fc::Vec2 to) {
    if (color.a <= kInvisible || size.x <= 0 || size.y <= 0 || to.x <= from.x || to.y <= from.y) return;
    const fc::Vec2 half = size * 0.5f;
    const fc::Vec2 l0 = -half + size * from, l1 = -half + size * to;
    const float radius = std::min(s.cornerRadius, std::min(half.x, half.y));
    // half a pixel of margin so the anti-aliased edge is not clipped
    const fc::Vec2 pad(from.x <= 0 ? 1.0f : 0.0f, from.y <= 0 ? 1.0f : 0.0f),
        pad1(to.x >= 1 ? 1.0f : 0.0f, to.y >= 1 ? 1.0f : 0.0f);
    if (s.shape == RectStyle::Shape::SpeedLines) {
        // the lines show at four times the tint's alpha
        const fc::Vec2 lo = (l0 - pad) / half, hi = (l1 + pad1) / half;
        if (speedLines_.shape.triangles.empty() || lo != speedLines_.lo || hi != speedLines_.hi)
            speedLines_ = {lo, hi, speedLineShape(lo, hi)};
        radialShape(speedLines_.shape, centre, half, fc::Vec4(fc::Vec3(color), std::min(1.0f, color.a * 4)));
        return;
    }
    UiKind kind = s.shape == RectStyle::Shape::Shield ? kShield : kRect;
    if (kind == kRect && s.radialFill < 1) kind = kSweptRect;
    else if (kind == kRect && s.border <= 0 && s.bevel <= 0 && s.rim == 0) kind = kPlainRect;
    quad(centre + l0 - pad, centre + l1 + pad1, l0 - pad, l1 + pad1, color,
         fc::Vec4(s.border, s.bevel, s.radialFill, s.rim), fc::Vec4(static_cast<float>(kind), half.x, half.y, radius));
}

void UiRenderer::addVignette() {
    // the whole framebuffer, side bars included
    const fc::Vec2 p0 = -view_.offset / view_.scale;
    const fc::Vec2 p1 = (fc::Vec2(view_.width, view_.height) - view_.offset) / view_.scale;
    if (vignette_.triangles.empty()) vignette_ = vignetteShape();
    constexpr fc::Vec4 kVignette{0.02f, 0.0f, 0.04f, 0.55f};   // a deep violet, at the corners
    radialShape(vignette_, (p0 + p1) * 0.5f, (p1 - p0) * 0.5f, kVignette);
}

void UiRenderer::addText(std::string_view text, fc::Vec2 centre, fc::Vec2 box, const TextStyle& st) {
    if (!font_ || text.empty() || st.size <= 0 || st.color.a <= kInvisible) return;
    const float k = st.size / Font::kBakeSize;
    // lines: hard breaks, then words wrapped at the box's width
    lines_.clear();
    decodeUtf8Into(text, text_);
    const std::u32string_view all = text_;
    std::size_t start = 0;
    while (start <= all.size()) {
        std::size_t end = all.find(U'\n', start);
        if (end == std::u32string_view::npos) end = all.size();
        std::u32string_view line = all.substr(start, end - start);
        while (box.x > 0 && font_->lineWidth(st.face, line) * k > box.x) {
            std::size_t cut = line.rfind(U' ');
            while (cut != std::u32string_view::npos && cut > 0 &&
                   font_->lineWidth(st.face, line.substr(0, cut)) * k > box.x)
                cut = line.rfind(U' ', cut - 1);
            if (cut == std::u32string_view::npos || cut == 0) break;   // one long word: let it overflow
            lines_.push_back(line.substr(0, cut));
            line = line.substr(cut + 1);
        }
        lines_.push_back(line);
        start = end + 1;
    }
    const float ascent = font_->ascent(st.face) * k, descent = font_->descent(st.face) * k;
    const float lineHeight = (ascent - descent + font_->lineGap(st.face) * k) * 1.0f;
    const float blockHeight = lineHeight * static_cast<float>(lines_.size()) - font_->lineGap(st.face) * k;
    float baseline = centre.y + blockHeight * 0.5f - ascent;
    // distance-field edge softness: about one screen pixel
    const float screenPerAtlas = k * view_.scale;
    const float soft = std::clamp(Font::distancePerPixel() * 0.7f / std::max(screenPerAtlas, 0.01f), 0.01f, 0.25f);
    const float outline = st.outline.a > 0 && st.outlineWidth > 0
                              ? std::min(st.outlineWidth / k * Font::distancePerPixel(), 0.42f)
                              : 0.0f;
    const fc::Vec4 extra = st.outline;
    const fc::Vec4 params(kText, soft, outline, 0);
    for (const std::u32string_view line : lines_) {
        const float w = font_->lineWidth(st.face, line) * k;
        float x = st.align == fc::TextAlign::Left    ? centre.x - box.x * 0.5f
                  : st.align == fc::TextAlign::Right ? centre.x + box.x * 0.5f - w
                                                     : centre.x - w * 0.5f;
        for (std::size_t i = 0; i < line.size(); ++i) {
            const Glyph* g = font_->glyph(st.face, line[i]);
            if (!g) continue;
            if (g->x1 > g->x0)
                quad(fc::Vec2(x + g->x0 * k, baseline + g->y0 * k), fc::Vec2(x + g->x1 * k, baseline + g->y1 * k),
                     fc::Vec2(g->u0, g->v1), fc::Vec2(g->u1, g->v0), st.color, extra, params);
            x += g->advance * k;
            if (i + 1 < line.size()) x += font_->kerning(st.face, line[i], line[i + 1]) * k;
        }
        baseline -= lineHeight;
    }
}

void UiRenderer::addImage(const fc::Image& image) {
    const fc::Vec2 c = image.screenCentre(), size = image.screenSize();
    PictureLook look = image.picture.empty() ? plainLook(fc::Vec4(1), 0) : lookOfPicture(image.picture);
    fc::Vec4 color = tinted(look.color, image.color);
    const fc::Button* button = image.gameObject().getComponent<fc::Button>();
    const float shorter = std::min(size.x, size.y);
    if (look.character) {
        addCharacterPicture(*look.character, c, size, image.transform().lossyScale().x < 0, color.a,
                            look.cornerRadius * shorter);
        // a character's button that cannot be used yet is greyed over
        if (button && !button->interactable)
            addRect(c, size, faded(kGreyedOver, color.a), RectStyle{look.cornerRadius * shorter, 0, 0, 1});
        return;
    }
    RectStyle style;
    style.cornerRadius = look.cornerRadius * shorter;
    if (!image.picture.empty() && look.shape == PictureShape::Rect && look.hollow <= 0)
        style.border = kPictureBorder.of(shorter);
    const bool shield = look.shape == PictureShape::Shield || look.shape == PictureShape::ShieldLeft ||
                        look.shape == PictureShape::ShieldRight;
    if (shield) style.shape = RectStyle::Shape::Shield;
    if (look.shape == PictureShape::SpeedLines) style.shape = RectStyle::Shape::SpeedLines;
    if (shield && look.softEdge <= 0 && look.hollow <= 0) {
        style.border = kShieldBorder.of(shorter);
        style.bevel = 1;
    }
    if (look.hollow > 0) style.rim = look.hollow * shorter;
    if (look.softEdge > 0) style.rim = -look.softEdge * shorter;
    if (button) {
        addButtonFace(*button, &image);
        return;
    }
    fc::Vec2 from(0, 0), to(1, 1);
    if (look.shape == PictureShape::ShieldLeft) to.x = 0.5f;
    if (look.shape == PictureShape::ShieldRight) from.x = 0.5f;
    if (image.filled) {
        const float f = std::clamp(image.fillAmount, 0.0f, 1.0f);
        if (image.fillMethod == fc::FillMethod::Horizontal) to.x = f;
        else if (image.fillMethod == fc::FillMethod::Vertical) to.y = f;
        else style.radialFill = f;
        if (f <= 0) return;
    }
    const Spans spans = spansOf(c, size);
    if (image.picture.empty() && from == fc::Vec2(0, 0) && to == fc::Vec2(1, 1) && (spans.across || spans.upDown)) {
        // a backdrop, a band across the screen or a modal dimming: to the framebuffer's edges the
        // way it spans the reference screen, so a screen wider or taller than the reference
        // shows no strip of the game beside it
        const fc::Vec2 p0 = -view_.offset / view_.scale;
        const fc::Vec2 p1 = (fc::Vec2(view_.width, view_.height) - view_.offset) / view_.scale;
        fc::Vec2 lo = c - size * 0.5f, hi = c + size * 0.5f;
        if (spans.across) lo.x = std::min(lo.x, p0.x), hi.x = std::max(hi.x, p1.x);
        if (spans.upDown) lo.y = std::min(lo.y, p0.y), hi.y = std::max(hi.y, p1.y);
        addRect((lo + hi) * 0.5f, hi - lo, color, style);
        return;
    }
    if (style.shape == RectStyle::Shape::SpeedLines && (spans.across || spans.upDown)) {
        // the rays go on past the reference screen's edges, from the same centre and at the same
        // spread, so a wide or tall screen has lines in its side strips too
        const fc::Vec2 p0 = -view_.offset / view_.scale;
        const fc::Vec2 p1 = (fc::Vec2(view_.width, view_.height) - view_.offset) / view_.scale;
        const fc::Vec2 corner = c - size * 0.5f;
        if (spans.across)
            from.x = std::min(from.x, (p0.x - corner.x) / size.x), to.x = std::max(to.x, (p1.x - corner.x) / size.x);
        if (spans.upDown)
            from.y = std::min(from.y, (p0.y - corner.y) / size.y), to.y = std::max(to.y, (p1.y - corner.y) / size.y);
    }
    addRect(c, size, color, style, from, to);
    if (!look.glyph.empty() && size.y >= kSmallestGlyphHeight) {
        TextStyle ts;
        ts.face = FontFace::Bold;
        ts.size = glyphTextSize(look.glyph, size, kPictureGlyphShare);
        ts.color = fc::Vec4(fc::Vec3(kGlyphInk), color.a);
        addText(look.glyph, c, fc::Vec2(size.x * kGlyphWidthShare, 0), ts);
    }
}

void UiRenderer::pictureQuad(fc::Vec2 centre, fc::Vec2 size, fc::Vec2 uv0, fc::Vec2 uv1, const fc::Vec4& color,
                             float radius) {
    const fc::Vec2 half = size * 0.5f;
    const float corners[6][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}};
    const fc::Vec4 params(kPicture, half.x, half.y, std::min(radius, std::min(half.x, half.y)));
    noteVertices(kPicture, kQuadVertices);
    for (auto& t : corners) {
        const fc::Vec2 local(t[0] != 0 ? half.x : -half.x, t[1] != 0 ? half.y : -half.y);
        const fc::Vec2 p = centre + local;
        const float u = t[0] != 0 ? uv1.x : uv0.x, v = t[1] != 0 ? uv1.y : uv0.y;
        vertices_.insert(vertices_.end(), {p.x, p.y, u, v, color.r, color.g, color.b, color.a, local.x, local.y, 0, 0,
                                           params.x, params.y, params.z, params.w});
    }
}

void UiRenderer::addCharacterPicture(const content::CharacterPicture& picture, fc::Vec2 c, fc::Vec2 size, bool mirrored,
                                     float alpha, float radius) {
    if (alpha <= kInvisible || size.x <= 0 || size.y <= 0) return;
    const CharacterPictures::Cell cell = pictures_ ? pictures_->cellOf(picture) : CharacterPictures::Cell{};
    // the family's colour, lighter at the top, behind the figure
    const fc::Vec4 back(fc::Vec3(cell.backdrop), alpha);
    addRect(c, size, back, RectStyle{radius, 0, 1, 1});
    if (cell.uv1.x > cell.uv0.x) {
        // the figure keeps its proportions: as large as fits, standing on the bottom edge
        const float aspect = CharacterPictures::aspectOf(picture.kind);
        fc::Vec2 figure =
            size.x / size.y > aspect ? fc::Vec2(size.y * aspect, size.y) : fc::Vec2(size.x, size.x / aspect);
        const fc::Vec2 at(c.x, c.y - (size.y - figure.y) * 0.5f);
        fc::Vec2 uv0 = cell.uv0, uv1 = cell.uv1;
        if (mirrored) std::swap(uv0.x, uv1.x);
        pictureQuad(at, figure, uv0, uv1, fc::Vec4(1, 1, 1, alpha), radius);
    }
    RectStyle frame{radius, 0, 0, 1, kCharacterFrame.of(std::min(size.x, size.y))};
    addRect(c, size, faded(kCharacterFrameColour, alpha), frame);
    if (picture.kind == content::CharacterPictureKind::Card && size.y >= kSmallestNamedCard) {
        const std::string_view name = content::characterStats(picture.pick).displayName;
        const float strip = std::max(18.0f, size.y * 0.14f);
        const fc::Vec2 stripCentre(c.x, c.y - size.y * 0.5f + strip * 0.5f + kNameStripInset);
        addRect(stripCentre, fc::Vec2(size.x - 2 * kNameStripInset, strip), faded(kNameStripColour, alpha),
                RectStyle{kNameStripCorner, 0, 0, 1});
        TextStyle ts;
        ts.face = FontFace::Bold;
        ts.size = std::min(strip * kNameShare, glyphTextSize(name, fc::Vec2(size.x, strip), kNameShare));
        if (font_) {
            // the strip holds one line: a long name ("Old Wizard Orrin") is made smaller, not wrapped
            decodeUtf8Into(name, text_);
            const float widthAtOne = font_->lineWidth(ts.face, text_) / Font::kBakeSize;
            if (widthAtOne > 0) ts.size = std::min(ts.size, size.x * kNameWidthShare / widthAtOne);
        }
        ts.color = fc::Vec4(kNameInk, alpha);
        addText(name, stripCentre, fc::Vec2(size.x * kNameWidthShare, 0), ts);
    }
}

void UiRenderer::addButtonFace(const fc::Button& button, const fc::Image* image) {
    const fc::Vec2 c = button.screenCentre(), size = button.screenSize();
    PictureLook look = !image                   ? plainLook(kPlainButtonColour, kButtonCorner)
                       : image->picture.empty() ? plainLook(fc::Vec4(1), kButtonCorner)
                                                : lookOfPicture(image->picture);
    fc::Vec4 color = image ? tinted(look.color, image->color) : look.color;
    if (!button.interactable) color = greyedOut(color, button.disabledTint);
    if (color.a <= kInvisible) return;
    RectStyle style;
    style.cornerRadius = std::max(look.cornerRadius, kLeastButtonCorner) * std::min(size.x, size.y);
    style.border = kButtonBorder.of(std::min(size.x, size.y));
    style.bevel = button.interactable ? 1.0f : kDisabledBevel;
    // a soft drop shadow under a raised button
    if (button.interactable)
        addRect(c + fc::Vec2(0, -std::min(kShadowDrop, size.y * kShadowDropShare)), size,
                fc::Vec4(0, 0, 0, kShadowAlpha * color.a), RectStyle{style.cornerRadius, 0, 0, 1});
    fc::Vec2 to(1, 1);
    if (image && image->filled && image->fillMethod == fc::FillMethod::Horizontal)
        to.x = std::clamp(image->fillAmount, 0.0f, 1.0f);
    addRect(c, size, color, style, fc::Vec2(0), to);
    if (!look.glyph.empty() && size.y >= kSmallestGlyphHeight) {
        TextStyle ts;
        ts.face = FontFace::Bold;
        ts.size = glyphTextSize(look.glyph, size, kButtonGlyphShare);
        ts.color = fc::Vec4(fc::Vec3(kGlyphInk), color.a);
        addText(look.glyph, c, fc::Vec2(size.x * kGlyphWidthShare, 0), ts);
    }
}

void UiRenderer::addWidgets(const fc::World& world) {
    for (fc::Widget* w : fc::widgetsInDrawOrder(world)) {
        if (w->developerOnly) continue;   // the developer's overlay lists it
        if (auto* image = dynamic_cast<fc::Image*>(w)) {
            addImage(*image);
        } else if (auto* button = dynamic_cast<fc::Button*>(w)) {
            // a button without an image of its own still looks like a button
            if (!w->gameObject().getComponent<fc::Image>()) addButtonFace(*button, nullptr);
        } else if (auto* label = dynamic_cast<fc::TextLabel*>(w)) {
            TextStyle ts;
            // labels on buttons in the bold face, so they read at a glance
            const fc::GameObject* parent = label->gameObject().parent();
            const bool onButton =
                label->gameObject().getComponent<fc::Button>() || (parent && parent->getComponent<fc::Button>());
            ts.face = onButton ? FontFace::Bold : FontFace::Regular;
            ts.size = label->fontSize * std::fabs(label->transform().lossyScale().y);
            ts.color = label->color;
            // a dark edge keeps a label readable over the stage, whatever stands behind it; on a
            // button's face it is not needed
            if (!onButton) {
                ts.outline = faded(kLabelOutline, label->color.a);
                ts.outlineWidth = std::max(kLabelOutlineWidth, ts.size * kOutlineShare);
            }
            ts.align = label->align;
            addText(label->text, label->screenCentre(), label->screenSize(), ts);
        } else if (auto* block = dynamic_cast<fc::TextBlock*>(w)) {
            TextStyle ts;
            ts.face = FontFace::Bold;
            ts.size = block->fontSize * std::fabs(block->transform().lossyScale().y);
            ts.color = block->color;
            ts.outline = block->outline;
            ts.outlineWidth = std::max(kBlockOutlineWidth, ts.size * kOutlineShare);
            ts.align = block->align;
            addText(block->text, block->screenCentre(), block->screenSize(), ts);
        }
    }
}

void UiRenderer::flush() {
    if (vertices_.empty()) return;
    const auto width = static_cast<float>(view_.width), height = static_cast<float>(view_.height);
    const float sx = 2 * view_.scale / width, sy = 2 * view_.scale / height;
    const float ox = 2 * view_.offset.x / width - 1, oy = 2 * view_.offset.y / height - 1;
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, pictures_ ? pictures_->texture() : 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, atlas_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(float)), vertices_.data(),
                 GL_STREAM_DRAW);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    bool premultiplied = false;
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // one buffer, drawn in order: a run of quads of one kind at a time, each with its program
    for (const Run& run : runs_) {
        const Program* p = program(run.kind);
        if (!p) continue;   // its program could not be built (said on stderr)
        glUseProgram(p->lazy->id());
        glUniform4f(p->xform, sx, sy, ox, oy);
        glUniform1f(p->pixel, 1.0f / view_.scale);
        glUniform1i(p->atlas, 0);
        glUniform1i(p->pictures, 1);
        if (premultiplied != (run.kind == kRadial)) {
            premultiplied = run.kind == kRadial;
            glBlendFuncSeparate(premultiplied ? GL_ONE : GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                                GL_ONE_MINUS_SRC_ALPHA);
        }
        glDrawArrays(GL_TRIANGLES, run.first, run.count);
        if (passTimes_) passTimes_->mark(kKindNames[run.kind]);
    }
    glDisable(GL_BLEND);
    glBindVertexArray(0);
    vertices_.clear();
    runs_.clear();
    singleRadialAt_ = kNoSingleRadial;
}

}   // namespace frontend

#include "frontend/window/Renderer.h"

#include "frontend/window/AdPlaceholders.h"
#include "frontend/window/BakedFont.h"
#include "frontend/window/StartupTrace.h"

#include <cstdio>
#include <string>
#include <vector>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
#pragma GCC diagnostic pop

namespace frontend {
namespace {

// The developer's overlay (F3): a dark box at the left edge, below the top bar (the fighters' names
// and health bars) and between the selection screens' gallery button and stat box; in it, in light
// green a little inside, the frame times and under them the game's status words, one a line.
constexpr float kOverlayX = 170, kOverlayTop = 505, kOverlayWidth = 330;
constexpr float kOverlayLine = 26, kOverlayPadding = 5;
constexpr fc::Vec2 kOverlayTextBox{310, 24};
constexpr float kOverlayTextIndent = 5;
constexpr fc::Vec4 kOverlayColour{0, 0, 0, 0.6f}, kOverlayInk{0.6f, 1, 0.6f, 1};
constexpr RectStyle kOverlayStyle{6, 0, 0, 1};
constexpr float kOverlayTextSize = 18;

// The status words the widgets hold for the developer (the ad manager's), in drawing order.
std::vector<std::string> developerLines(const fc::World& world) {
    std::vector<std::string> lines;
    for (const fc::Widget* w : fc::widgetsInDrawOrder(world))
        if (const auto* label = dynamic_cast<const fc::TextLabel*>(w);
            label && w->developerOnly && !label->text.empty())
            lines.push_back(label->text);
    return lines;
}

void addOverlay(UiRenderer& ui, const std::string& frameTimes, const fc::World& world) {
    std::vector<std::string> lines = developerLines(world);
    lines.insert(lines.begin(), frameTimes);
    const float height = kOverlayLine * static_cast<float>(lines.size()) + 2 * kOverlayPadding;
    ui.addRect(fc::Vec2(kOverlayX, kOverlayTop - height * 0.5f), fc::Vec2(kOverlayWidth, height), kOverlayColour,
               kOverlayStyle);
    TextStyle ts;
    ts.face = FontFace::Regular;
    ts.size = kOverlayTextSize;
    ts.color = kOverlayInk;
    ts.align = fc::TextAlign::Left;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const float y = kOverlayTop - kOverlayPadding - kOverlayLine * (static_cast<float>(i) + 0.5f);
        ui.addText(lines[i], fc::Vec2(kOverlayX + kOverlayTextIndent, y), kOverlayTextBox, ts);
    }
}

}   // namespace

// The names stay 0 until init gets past its renderers, so a failed init deletes nothing here;
// otherwise the GL context must still be current.
Renderer::~Renderer() {
    if (fbo_) glDeleteFramebuffers(1, &fbo_);
    if (color_) glDeleteRenderbuffers(1, &color_);
    if (depth_) glDeleteRenderbuffers(1, &depth_);
}

bool Renderer::init() {
    // the atlas baked when the game was built; without one it is baked now (or read from the cache)
    const bool built = font_.loadBaked(bakedWindowFont());
    fontLoaded_ = built || font_.load();
    startup::mark(built ? "font read" : font_.fromCache() ? "font read from the cache" : "font baked");
    if (!scene_.init()) return false;
    startup::mark("meshes uploaded");
    if (!pictures_.init() || !ui_.init(fontLoaded_ ? &font_ : nullptr, &pictures_)) return false;
    startup::mark("text's program built, atlas uploaded");
    glGenFramebuffers(1, &fbo_);
    glGenRenderbuffers(1, &color_);
    glGenRenderbuffers(1, &depth_);
    return true;
}

bool Renderer::buildNext() { return scene_.buildNext() || ui_.buildNext(); }

void Renderer::setPassTimes(PassTimes* times) {
    // The pointer is kept but not owned, so the object must outlive its use here or be replaced by
    // null first. Scene and UI share it, which puts their marks on one clock.
    passTimes_ = times;
    scene_.setPassTimes(times);
    ui_.setPassTimes(times);
}

void Renderer::resize(int width, int height) {
    // Storage is reallocated only when the size changes; the fields start at 0, so the first
    // positive size always allocates.
    if (width == width_ && height == height_) return;
    width_ = width;
    height_ = height;
    glBindRenderbuffer(GL_RENDERBUFFER, color_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);   // as the window's
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth_);
    // The new size is already stored, so an incomplete framebuffer is reported once per size
    // change rather than on every frame.
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        std::fprintf(stderr, "fuseclash: the offscreen framebuffer of %dx%d is incomplete\n", width, height);
}

void Renderer::render(const fc::World& world, int width, int height) {
    if (width <= 0 || height <= 0) return;   // minimised
    if (passTimes_) passTimes_->mark("game's frame");
    if (offscreen_) {
        resize(width, height);
        glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    glViewport(0, 0, width, height);
    const SceneContents contents = gatherScene(world);
    const fc::Vec4 bg = SceneRenderer::background(contents);
    glClearColor(bg.r, bg.g, bg.b, 1);
    glClearDepth(1);
    glClearStencil(0);
    // the stencil is cleared with the depth though nothing uses it: the two share their words,
    // and a software rasteriser clears the depth alone by reading and masking every one of them
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    if (passTimes_) passTimes_->mark("clear");
    view_ = fitReference(width, height, safe_);
    const AdScreen ads = adScreenOf(world);
    // the 3D view, the vignette, the speed lines and the widgets leave out the rows the opaque
    // banner hides; the projection stays the same, so the picture above it does too
    const int hidden = rowsUnderBanner(ads, view_);
    const auto aboveBanner = [&](bool on) {
        if (hidden == 0) return;
        if (on) {
            glScissor(0, hidden, width, height - hidden);
            glEnable(GL_SCISSOR_TEST);
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
    };
    aboveBanner(true);
    scene_.draw(world, contents, width, height);
    aboveBanner(false);
    ui_.begin(view_);
    if (contents.camera) {
        auto* settings = contents.camera->gameObject().getComponent<fc::CameraRenderSettings>();
        if (settings && settings->postProcessing && settings->isEnabled()) ui_.addVignette();
    }
    ui_.addWidgets(world);   // may draw a character's picture into its atlas, so not scissored
    if (hidden > 0) {
        if (passTimes_) passTimes_->mark("ui batch built");
        aboveBanner(true);
        ui_.flush();
        aboveBanner(false);
        ui_.begin(view_);
    }
    addAdPlaceholders(ui_, ads);
    if (!overlay_.empty()) addOverlay(ui_, overlay_, world);
    if (passTimes_) passTimes_->mark("ui batch built");
    ui_.flush();
}

void Renderer::present(int w, int h) {
    if (!offscreen_ || width_ <= 0 || height_ <= 0) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // A window of another size gets the picture scaled by nearest pixel.
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, w, h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (passTimes_) passTimes_->mark("copy to the window");
}

Picture Renderer::readPicture() const {
    Picture p;
    p.width = width_;
    p.height = height_;
    // Nothing has been drawn offscreen yet, so the picture comes back with no pixels.
    if (width_ <= 0 || height_ <= 0) return p;
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width_) * height_ * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    p.rgb.resize(static_cast<std::size_t>(width_) * height_ * 3);
    for (int y = 0; y < height_; ++y) {
        // Flips the rows: at height 720, output row 0 reads GL row 719.
        const std::uint8_t* src =
            &rgba[static_cast<std::size_t>(height_ - 1 - y) * width_ * 4];   // GL rows start at the bottom
        std::uint8_t* dst = &p.rgb[static_cast<std::size_t>(y) * width_ * 3];
        for (std::size_t x = 0; x < static_cast<std::size_t>(width_); ++x) {
            dst[x * 3] = src[x * 4];
            dst[x * 3 + 1] = src[x * 4 + 1];
            dst[x * 3 + 2] = src[x * 4 + 2];
        }
    }
    return p;
}

bool writePng(const std::string& path, const Picture& p) {
    if (p.width <= 0 || p.height <= 0) return false;
    // The stride of width * 3 matches the unpadded rows that readPicture fills.
    return stbi_write_png(path.c_str(), p.width, p.height, 3, p.rgb.data(), p.width * 3) != 0;
}

}   // namespace frontend

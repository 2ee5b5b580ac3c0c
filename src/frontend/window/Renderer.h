// One picture of the world: the 3D view of the active camera, the UI canvases over it and, when
// switched on, the frame-time overlay. Drawn into an offscreen framebuffer, then copied to the
// window, so screenshots and tests read exactly what was shown; a window that takes no pictures
// is drawn into directly, which spares the copy of every frame.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "frontend/window/CharacterPictures.h"
#include "frontend/window/Font.h"
#include "frontend/window/Gl.h"
#include "frontend/window/PassTimes.h"
#include "frontend/window/SceneRenderer.h"
#include "frontend/window/UiRenderer.h"
#include "platform/World.h"

namespace frontend {

// RGB pixels, rows from the top.
struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgb;
    [[nodiscard]] fc::Vec3 at(int x, int yFromTop) const {
        const std::size_t i = (static_cast<std::size_t>(yFromTop) * width + x) * 3;
        return fc::Vec3(rgb[i], rgb[i + 1], rgb[i + 2]) / 255.0f;
    }
};

class Renderer {
public:
    Renderer() = default;
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Needs a current GL context; false (with a message) when the GL setup fails. The shader
    // programs a picture needs are built when it is first drawn; buildNext() builds the others.
    bool init();
    // Builds one shader program not built yet, so a later screen does not wait for it; false once
    // every one is. A launch calls it once a frame after its first.
    bool buildNext();
    // Draws `world` at `width` x `height` pixels: into the offscreen framebuffer, or straight into
    // the window's when offscreen drawing is off.
    void render(const fc::World& world, int width, int height);
    // Copies the last picture to the window's framebuffer (nothing to do when drawn straight there).
    void present(int windowFramebufferWidth, int windowFramebufferHeight);
    // The last picture drawn offscreen.
    [[nodiscard]] Picture readPicture() const;
    // On (the default) for screenshots and tests; off, readPicture() has nothing to read.
    void setOffscreen(bool on) { offscreen_ = on; }
    [[nodiscard]] const UiView& uiView() const { return view_; }
    // The framebuffer's edges a phone's screen may hide: the UI keeps inside them.
    void setSafeArea(const SafeArea& safe) { safe_ = safe; }

    // The frame-time overlay, top left; empty text hides it.
    void setOverlay(std::string text) { overlay_ = std::move(text); }
    // When set, each pass of a frame is finished and timed into `times` (the window benchmark's
    // split); null draws without stopping.
    void setPassTimes(PassTimes* times);

private:
    void resize(int width, int height);

    Font font_;
    bool fontLoaded_ = false;
    SceneRenderer scene_;
    CharacterPictures pictures_;   // made as the UI first shows each
    UiRenderer ui_;
    UiView view_;
    SafeArea safe_;
    GLuint fbo_ = 0, color_ = 0, depth_ = 0;
    int width_ = 0, height_ = 0;
    bool offscreen_ = true;
    std::string overlay_;
    PassTimes* passTimes_ = nullptr;
};

// Writes `picture` as a PNG; false when the file cannot be written.
bool writePng(const std::string& path, const Picture& picture);

}   // namespace frontend

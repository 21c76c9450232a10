/*
 * Runs the game in an SDL window, either in real time or by playing a script. After SDL, the
 * window and the optional sound are up, a hook on the runtime polls events and shows the picture
 * after each frame, so both ways of running share the same window code. Mouse points and the
 * picture go through the same letterbox calculation, which keeps touches under the pointer. The
 * hook refers to local variables, so it has to be cleared before they go out of scope.
 */
#include "host/desktop/DesktopHost.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>

#include "engine/platform/GLView.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "host/core/FramePacer.h"
#include "host/core/GameRuntime.h"
#include "host/core/Letterbox.h"
#include "host/core/ScriptRunner.h"
#include "host/desktop/SdlAudioBackend.h"

namespace host {
namespace {

// One deleter serves all three handle types; the overload is picked by the pointer type.
struct SdlDeleter {
    void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
    void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
    void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
};

// The largest window of the game's 768:1024 aspect that fits the screen.
SDL_Rect windowBounds() {
    // These values stay in use if SDL cannot report the bounds.
    SDL_Rect usable{0, 0, 768, 1024};
    SDL_GetDisplayUsableBounds(0, &usable);
    // A usable area of 1920 x 1040 gives a height of 976 and a width of 732. If that width does
    // not fit, the height is worked out again from the usable width.
    int height = std::max(256, std::min(usable.h - 64, 1024));
    int width = height * 768 / 1024;
    if (width > usable.w) {
        width = usable.w;
        height = width * 1024 / 768;
    }
    return {SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height};
}

// Owns the SDL window with its renderer and texture, and tracks whether the mouse is acting as a
// finger. open() must succeed before the other methods are used.
class Window {
public:
    explicit Window(GameRuntime& runtime) : runtime_(runtime) {}

    // On failure SDL_GetError() still holds the reason, which the caller prints.
    bool open() {
        SDL_Rect bounds = windowBounds();
        window_.reset(SDL_CreateWindow("Doctor Game", bounds.x, bounds.y, bounds.w, bounds.h,
                                       SDL_WINDOW_RESIZABLE));
        if (!window_)
            return false;
        renderer_.reset(SDL_CreateRenderer(window_.get(), -1, 0));
        return renderer_ != nullptr;
    }

    // Handles pending window events; false once the window is closed.
    bool pollEvents() {
        SDL_Event e;
        // Empties the queue on each call. A quit event returns at once and leaves later events
        // unread.
        while (SDL_PollEvent(&e)) {
            switch (e.type) {
                case SDL_QUIT:
                    return false;
                case SDL_MOUSEBUTTONDOWN:
                    if (e.button.button == SDL_BUTTON_LEFT)
                        touch(e.button.x, e.button.y, Phase::BEGIN);
                    break;
                case SDL_MOUSEMOTION:
                    // Motion without the left button held is dropped, since a touch screen has no
                    // hover.
                    if (e.motion.state & SDL_BUTTON_LMASK)
                        touch(e.motion.x, e.motion.y, Phase::MOVE);
                    break;
                case SDL_MOUSEBUTTONUP:
                    if (e.button.button == SDL_BUTTON_LEFT)
                        touch(e.button.x, e.button.y, Phase::END);
                    break;
                case SDL_KEYUP:
                    // Both keys act as the phone's back key. The pair is sent on release, so
                    // holding the key down does not repeat it.
                    if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_BACKSPACE) {
                        if (auto* view = engine::Director::getInstance()->getOpenGLView()) {
                            view->handleKey(engine::EventKeyboard::KeyCode::KEY_BACK, true);
                            view->handleKey(engine::EventKeyboard::KeyCode::KEY_BACK, false);
                        }
                    }
                    break;
                default:
                    break;
            }
        }
        return true;
    }

    // Copies the last drawn frame into a texture and shows it scaled into the letterbox.
    void present() {
        // Without a canvas there is nothing to show, and the window is left as it is.
        engine::Canvas* frame = engine::Director::getInstance()->getRenderer()->getFrameCanvas();
        if (!frame)
            return;
        const engine::Image& image = frame->target();
        // The texture is kept from frame to frame and made again only when the image size changes.
        if (!texture_ || textureWidth_ != image.width() || textureHeight_ != image.height()) {
            texture_.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ABGR8888,
                                             SDL_TEXTUREACCESS_STREAMING, image.width(),
                                             image.height()));
            textureWidth_ = image.width();
            textureHeight_ = image.height();
        }
        // The last argument is the length of a row in bytes, four for each pixel: 768 pixels make
        // 3072.
        SDL_UpdateTexture(texture_.get(), nullptr, image.pixels().data(), image.width() * 4);
        // The renderer's output can have more pixels than the window has points (high density).
        int outW = 1, outH = 1;
        SDL_GetRendererOutputSize(renderer_.get(), &outW, &outH);
        const Letterbox box = Letterbox::fit(outW, outH, image.width(), image.height());
        const SDL_Rect target{box.x, box.y, box.width, box.height};
        SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
        // Clearing the whole output to black is what paints the bars.
        SDL_RenderClear(renderer_.get());
        SDL_RenderCopy(renderer_.get(), texture_.get(), nullptr, &target);
        SDL_RenderPresent(renderer_.get());
    }

private:
    enum class Phase { BEGIN, MOVE, END };

    // Mouse points go through the same box the picture is shown in. A press on the bars is no
    // touch; a drag that leaves the picture keeps its finger at the picture's edge.
    void touch(int x, int y, Phase phase) {
        auto* view = engine::Director::getInstance()->getOpenGLView();
        if (!view)
            return;
        int w = 1, h = 1;
        // Mouse events come in window points, so the box is fitted to the window size here and not
        // to the renderer's output size as in present().
        SDL_GetWindowSize(window_.get(), &w, &h);
        const engine::Size frame = view->getFrameSize();
        const int fw = static_cast<int>(frame.width);
        const int fh = static_cast<int>(frame.height);
        const Letterbox box = Letterbox::fit(w, h, fw, fh);
        const engine::Vec2 point{static_cast<float>(x), static_cast<float>(y)};
        if (phase == Phase::BEGIN) {
            const std::optional<engine::Vec2> inside = box.toFrame(point, fw, fh);
            // A press on the bars leaves this false, so the moves and the release that follow are
            // ignored too.
            fingerDown_ = inside.has_value();
            if (fingerDown_)
                view->handleTouchesBegin(0, inside->x, inside->y);
            return;
        }
        if (!fingerDown_)
            return;
        // The clamped mapping gives a point even outside the picture, so a touch that has begun
        // also gets its end.
        const engine::Vec2 at = box.toFrameClamped(point, fw, fh);
        if (phase == Phase::MOVE) {
            view->handleTouchesMove(0, at.x, at.y);
        } else {
            view->handleTouchesEnd(0, at.x, at.y);
            fingerDown_ = false;
        }
    }

    GameRuntime& runtime_;
    // Members are destroyed in reverse order: the texture, then the renderer, then the window, as
    // SDL needs it.
    std::unique_ptr<SDL_Window, SdlDeleter> window_;
    std::unique_ptr<SDL_Renderer, SdlDeleter> renderer_;
    std::unique_ptr<SDL_Texture, SdlDeleter> texture_;
    int textureWidth_ = 0;
    int textureHeight_ = 0;
    bool fingerDown_ = false;
};

// SDL falls back to drivers that show nothing when there is no display; those count only when
// asked for by name (the tests run the window path that way).
bool showsAWindow() {
    // Null means that no video driver was started.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver)
        return false;
    if (std::strcmp(driver, "dummy") != 0 && std::strcmp(driver, "offscreen") != 0)
        return true;
    // With SDL_VIDEODRIVER=dummy and the dummy driver running this is true; with the variable
    // unset it is false.
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    return asked && std::strcmp(asked, driver) == 0;
}

// Prints the reason and returns the exit code, so a caller can return the result directly.
int noDisplay(const char* why) {
    std::fprintf(stderr,
                 "doctor-game: no display to open a window on (%s); use --headless to run "
                 "without one\n",
                 why);
    return 2;
}

}  // namespace

// Returns 0 after a normal end, 1 when the window cannot be opened, and 2 when there is no display
// or the script fails. A null script means real-time play.
int runDesktop(GameRuntime& runtime, const Script* script) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        return noDisplay(SDL_GetError());
    if (!showsAWindow()) {
        // The driver name has to be read before SDL_Quit, which shuts the video system down.
        const int code = noDisplay(SDL_GetCurrentVideoDriver());
        SDL_Quit();
        return code;
    }
    int code = 0;
    {
        // On the normal way out this block ends before the final SDL_Quit, so the window's handles
        // are released while SDL is still running.
        Window window(runtime);
        if (!window.open()) {
            std::fprintf(stderr, "doctor-game: cannot open a window: %s\n", SDL_GetError());
            SDL_Quit();
            return 1;
        }
        // Sound is optional: a failure is reported and the game goes on.
        if (!SdlAudioBackend::install()) {
            std::fprintf(stderr, "doctor-game: no sound device (%s); playing without sound\n",
                         SDL_GetError());
        }
        bool open = true;
        // Only frames that are drawn are presented; a catch-up after a stall draws its last.
        bool drawFrame = true;
        runtime.setFrameHook([&] {
            // pollEvents() stands first so that events are still read after a close, and `open`
            // never turns true again.
            open = window.pollEvents() && open;
            if (drawFrame)
                window.present();
        });
        if (script) {
            // drawFrame stays true during a script, so every frame is shown.
            ScriptRunner runner(runtime);
            if (!runner.run(*script)) {
                std::fprintf(stderr, "doctor-game: %s\n", runner.error().c_str());
                code = 2;
            }
        } else {
            // Real time: exactly 60 game frames a second on the high-resolution clock.
            FramePacer pacer;
            const Uint64 start = SDL_GetPerformanceCounter();
            const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
            // Seconds since the loop was set up. The ticks are subtracted as integers before the
            // division, which keeps precision on a large counter.
            auto elapsed = [&] { return (SDL_GetPerformanceCounter() - start) / frequency; };
            engine::Director* director = engine::Director::getInstance();
            while (open) {
                const uint64_t due = pacer.framesDue(elapsed());
                // With three frames due, the first two are stepped without drawing and the third
                // is drawn. Closing the window ends the catch-up early.
                for (uint64_t i = 0; i < due && open; ++i) {
                    drawFrame = i + 1 == due;
                    // Must be set before step(), because the hook that runs after the frame reads
                    // the same drawFrame.
                    director->setDrawingEnabled(drawFrame);
                    runtime.step();
                }
                // SDL_Delay counts whole milliseconds; the rest is a short yield-and-check.
                const double wait = pacer.secondsToNext(elapsed());
                // A wait of 0.0125 s asks for 12 ms; a rest below one millisecond becomes
                // SDL_Delay(0).
                SDL_Delay(static_cast<Uint32>(wait * 1000));
            }
            // The loop can end on a frame that was not drawn, so drawing is switched on again.
            director->setDrawingEnabled(true);
        }
        // The hook holds references to `window`, `open` and `drawFrame`, which end with this
        // block.
        runtime.setFrameHook(nullptr);
        SdlAudioBackend::uninstall();
    }
    SDL_Quit();
    return code;
}

}  // namespace host

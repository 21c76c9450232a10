#include "host/desktop/DesktopHost.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <memory>

#include "engine/platform/GLView.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "host/core/GameRuntime.h"
#include "host/core/ScriptRunner.h"
#include "host/desktop/SdlAudioBackend.h"

namespace host {
namespace {

struct SdlDeleter {
    void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
    void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
    void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
};

// The largest window of the game's 768:1024 aspect that fits the screen.
SDL_Rect windowBounds() {
    SDL_Rect usable{0, 0, 768, 1024};
    SDL_GetDisplayUsableBounds(0, &usable);
    int height = std::max(256, std::min(usable.h - 64, 1024));
    int width = height * 768 / 1024;
    if (width > usable.w) {
        width = usable.w;
        height = width * 1024 / 768;
    }
    return {SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height};
}

class Window {
public:
    explicit Window(GameRuntime& runtime) : runtime_(runtime) {}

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
        while (SDL_PollEvent(&e)) {
            switch (e.type) {
                case SDL_QUIT:
                    return false;
                case SDL_MOUSEBUTTONDOWN:
                    if (e.button.button == SDL_BUTTON_LEFT)
                        touch(e.button.x, e.button.y, Phase::BEGIN);
                    break;
                case SDL_MOUSEMOTION:
                    if (e.motion.state & SDL_BUTTON_LMASK)
                        touch(e.motion.x, e.motion.y, Phase::MOVE);
                    break;
                case SDL_MOUSEBUTTONUP:
                    if (e.button.button == SDL_BUTTON_LEFT)
                        touch(e.button.x, e.button.y, Phase::END);
                    break;
                case SDL_KEYUP:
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

    void present() {
        engine::Canvas* frame = engine::Director::getInstance()->getRenderer()->getFrameCanvas();
        if (!frame)
            return;
        const engine::Image& image = frame->target();
        if (!texture_ || textureWidth_ != image.width() || textureHeight_ != image.height()) {
            texture_.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ABGR8888,
                                             SDL_TEXTUREACCESS_STREAMING, image.width(),
                                             image.height()));
            textureWidth_ = image.width();
            textureHeight_ = image.height();
        }
        SDL_UpdateTexture(texture_.get(), nullptr, image.pixels().data(), image.width() * 4);
        SDL_RenderClear(renderer_.get());
        SDL_RenderCopy(renderer_.get(), texture_.get(), nullptr, nullptr);
        SDL_RenderPresent(renderer_.get());
    }

private:
    enum class Phase { BEGIN, MOVE, END };

    void touch(int x, int y, Phase phase) {
        auto* view = engine::Director::getInstance()->getOpenGLView();
        if (!view)
            return;
        int w = 1, h = 1;
        SDL_GetWindowSize(window_.get(), &w, &h);
        const engine::Size frame = view->getFrameSize();
        const float fx = x * frame.width / w;
        const float fy = y * frame.height / h;
        switch (phase) {
            case Phase::BEGIN:
                view->handleTouchesBegin(0, fx, fy);
                break;
            case Phase::MOVE:
                view->handleTouchesMove(0, fx, fy);
                break;
            case Phase::END:
                view->handleTouchesEnd(0, fx, fy);
                break;
        }
    }

    GameRuntime& runtime_;
    std::unique_ptr<SDL_Window, SdlDeleter> window_;
    std::unique_ptr<SDL_Renderer, SdlDeleter> renderer_;
    std::unique_ptr<SDL_Texture, SdlDeleter> texture_;
    int textureWidth_ = 0;
    int textureHeight_ = 0;
};

}  // namespace

int runDesktop(GameRuntime& runtime, const Script* script) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "doctor-game: cannot open a window: %s\n", SDL_GetError());
        return 1;
    }
    int code = 0;
    {
        Window window(runtime);
        if (!window.open()) {
            std::fprintf(stderr, "doctor-game: cannot open a window: %s\n", SDL_GetError());
            SDL_Quit();
            return 1;
        }
        SdlAudioBackend::install();
        bool open = true;
        runtime.setFrameHook([&] {
            open = window.pollEvents() && open;
            window.present();
        });
        if (script) {
            ScriptRunner runner(runtime);
            if (!runner.run(*script)) {
                std::fprintf(stderr, "doctor-game: %s\n", runner.error().c_str());
                code = 2;
            }
        } else {
            // Real time: one game frame per display frame at most, paced to 60 per second.
            while (open) {
                const Uint64 start = SDL_GetTicks64();
                runtime.step();
                const Uint64 spent = SDL_GetTicks64() - start;
                if (spent < 16)
                    SDL_Delay(static_cast<Uint32>(16 - spent));
            }
        }
        runtime.setFrameHook(nullptr);
        SdlAudioBackend::uninstall();
    }
    SDL_Quit();
    return code;
}

}  // namespace host

#pragma once

#include "app/ShellLayer.h"

namespace engine {
class ProgressTimer;
class Scene;
class Sprite;
}  // namespace engine

// What the hospital's hub and stations share: the top bar, the button back to the hub, the
// back key's road to the hub and the switch of the whole input dispatch. A scene leaves once:
// a second way out asked for later (a top-bar tap during its own timed hand-over) is refused.
class HospitalScene : public ShellLayer {
public:
    void Touch_Enable(float dt = 0);
    void Touch_Disable();
    void EnabledKeyBack(float dt = 0) { EnableKeyBack(); }

    // Open to tests.
    bool isLeaving() const { return leaving; }
    engine::Sprite* levelButtonSprite() const { return levelButton; }
    engine::Sprite* nextButtonSprite() const { return nextButton; }
    engine::Sprite* prevButtonSprite() const { return prevButton; }
    engine::Sprite* hubButtonSprite() const { return hubButton; }

protected:
    // Replaces the running scene with `next` (a transition or a scene) unless this scene has
    // already asked for one; false then.
    bool leaveTo(engine::Scene* next);
    // The hub, replacing this scene without a transition.
    bool leaveToHub();

    // The hub's placement, shared by most stations: moved left and up and shrunk, and squeezed
    // further in the tall layout.
    void placeSqueezed();
    // An empty bar of the picture that fills upwards, centred in its frame.
    static engine::ProgressTimer* addRisingBar(engine::Sprite* frame, const char* picture);
    // The three top buttons at height `y`, at z 5 and scale `scale`.
    void addTopBar(float levelX, float prevX, float nextX, float y, float scale);
    // Level select (round fade 1.5 s), level 7 or the previous level (fade 1.0 s); true when the
    // touch has left. Refused while the scene is already leaving.
    bool pressTopBar(const engine::Vec2& point);
    // The top bar and the hub button, hidden while a tool is dragged.
    void showButtons(bool shown);
    // The hub button once: input off, its pulse, then the hub.
    void pressHubButton();
    // Input off, this layer's actions and timers stopped, every effect stopped, then the hub.
    void backKeyToHub();

    engine::Sprite* levelButton = nullptr;
    engine::Sprite* nextButton = nullptr;
    engine::Sprite* prevButton = nullptr;
    engine::Sprite* hubButton = nullptr;

private:
    bool leaving = false;
};

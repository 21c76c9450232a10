#pragma once

#include "app/ShellLayer.h"

namespace engine {
class ProgressTimer;
class Scene;
class Sprite;
}  // namespace engine

// What the hospital's hub and stations share: the top bar, the button back to the hub, the
// back key's road to the hub and the switch of the whole input dispatch. A scene leaves once:
// the first way out taken is its only one, and a way out asked for later (its own timed
// hand-over after a press) is refused.
class HospitalScene : public ShellLayer {
public:
    void Touch_Enable(float dt = 0);
    void Touch_Disable();
    void EnabledKeyBack(float dt = 0) { EnableKeyBack(); }

    // The scene's ways out: the top bar (level select by the round fade of 1.5 s, level 7 or the
    // previous level by the fade of 1.0 s) while it is in play, and the hub button (input off,
    // its pulse, then the hub). True when the point has left, and also while the scene is leaving
    // already, so that the caller's handler returns at once: a scene leaves once. The cat's
    // layer, which takes every touch before its scene, hands it here first.
    bool pressWayOut(const engine::Vec2& point);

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
    // Whether the top bar answers; a station may take it out of play.
    virtual bool topBarInPlay() const { return true; }
    // The top bar and the hub button, hidden while a tool is dragged.
    void showButtons(bool shown);
    // Input off, this layer's actions and timers stopped, every effect stopped, then the hub.
    void backKeyToHub();

    engine::Sprite* levelButton = nullptr;
    engine::Sprite* nextButton = nullptr;
    engine::Sprite* prevButton = nullptr;
    engine::Sprite* hubButton = nullptr;

private:
    bool pressTopBar(const engine::Vec2& point);
    bool pressHubButton(const engine::Vec2& point);
    // A press holds the scene as it found it: nothing it had queued (a hand-over, the cat's
    // moods, a burst's sound) acts on the way out. The buttons' own pulses go on.
    void holdScene();

    bool leaving = false;
};

#pragma once

#include <array>
#include <string>

#include "engine/input/EventKeyboard.h"
#include "engine/math/Vec2.h"
#include "engine/scene/Layer.h"

namespace engine {
class Event;
class EventListenerKeyboard;
class EventListenerTouchOneByOne;
class Scene;
class Sprite;
class Touch;
}  // namespace engine
class HintAnimation;
class ParticleSetup;
class welldone;

// Level 10, the eye surgery: sixteen tools offered two at a time on the bottom panel treat both
// eyes, the middle of the treatment inside a zoomed view of one eye. Arrays count from 1, as the
// tools and eyes do.
class Phase9EyeSurgery : public engine::Layer {
public:
    // Tools by number, in the order they are used.
    enum Tool {
        kEyeDropper = 1,
        kTowel,
        kTong,
        kCutter,
        kGelSyringe,
        kInserter,
        kMarker,
        kRotator,
        kSecondGelSyringe,
        kSecondRotator,
        kProbe,
        kSecondProbe,
        kKnife,
        kLensInjector,
        kDropBottle,
        kEyePad
    };
    static constexpr int kTools = 16;
    static constexpr int kRingDots = 36;
    static constexpr int kProbeDots = 17;
    static constexpr int kCutPoints = 4;

    static engine::Scene* createScene();
    static Phase9EyeSurgery* create();
    bool init() override;

    void onKeyReleased(engine::EventKeyboard::KeyCode keyCode, engine::Event* event) override;
    virtual bool onTouchesBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchesMoved(engine::Touch* touch, engine::Event* event);
    virtual void onTouchesEnded(engine::Touch* touch, engine::Event* event);

    void CreateCharacter();
    void StartVocal(float dt = 0);
    // Both switch the engine's whole input dispatch, touches and keys alike.
    void EnableTouch(float dt = 0);
    void DisableTouch();
    void EnabledKeyBack(float dt = 0);
    void ViewComplete(float dt = 0);

    void EyeZoomPart();
    void EyeZoomIn(float dt = 0);
    void EyeZoomOut();

    void CreateBottomPanel();
    void ToolEntry(float dt = 0);
    void TwoToolComplete(float dt = 0);
    void ToolHintImage(int tool, bool show);
    void DropDown();

    // Open to tests: the state the steps move through.
    int toolNow() const { return currentTool; }
    int toolsShown() const { return shownToolCount; }
    engine::Sprite* panelTool(int tool) const { return panelTools[tool]; }
    engine::Vec2 panelSlot(int tool) const { return panelSlotPoints[tool]; }
    bool zoomOpened() const { return isZoomOpened; }
    bool complete() const { return isViewComplete; }
    welldone* popup() const { return welldonePopup; }
    HintAnimation* hints() const { return hintLayer; }
    engine::Sprite* dropper(int eye) const { return dropperSprites[eye]; }
    engine::Sprite* redness(int eye) const { return eyeRedParts[eye]; }
    engine::Sprite* cutMark(int cut) const { return eyeDropCutParts[cut]; }
    engine::Layer* zoomView() const { return zoomLayer; }
    engine::Sprite* zoomFrame() const { return zoomEyeFrame; }
    engine::Sprite* tongArm(int arm) const { return zoomTongParts[arm]; }
    engine::Sprite* lashes() const { return eyeLash; }
    engine::Sprite* marker() const { return markerSprite; }
    engine::Sprite* rotator() const { return rotatorSprite; }
    engine::Sprite* secondRotator() const { return secondRotatorSprite; }
    engine::Sprite* probe() const { return probeSprite; }
    engine::Sprite* secondProbe() const { return secondProbeSprite; }
    engine::Sprite* knife() const { return knifeSprite; }
    engine::Sprite* progress() const { return progressBar; }
    engine::Sprite* progressHolder() const { return progressBarFull; }
    engine::Vec2 ringPoint(int dot) const { return ringPath[dot]; }
    engine::Vec2 probePoint(int dot) const { return probePath[dot]; }
    int nextDot() const { return markCount; }
    int nextCut() const { return cutPointIndex; }
    int bottlePhase() const { return dropBottlePhase; }
    int eyeInTreatment() const { return dropEyeIndex; }
    // The step counters and flags, which the nodes do not show, as text.
    std::string stepState() const;

protected:
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
    Phase9EyeSurgery() = default;

private:
    engine::Sprite* heldIcon() const { return panelTools[currentTool]; }
    void showTopBar(bool shown);
    bool pressTopBar();
    // The icon back to its panel picture, gliding onto its slot.
    void sendHome(int tool, float seconds = 0.2f);
    void pickTool();
    engine::Vec2 ringTargetOf(int tool) const;
    void tapDropper();
    void tapEye();
    void tapInEyeSprite();
    void tapCutPoint();
    void tapGel();
    void eyeDropDone();
    void markerDone();
    void rotatorDone();
    void cutMade();
    void knifeDone();

    // What every drop does first: the held icon leaves the hand, its hints go and input is off
    // until the step's animation ends. A tool that works inside the eye shows its sprite there
    // and hides its icon.
    void takeTool(engine::Sprite* inEye = nullptr);
    // The rotators turn and slide into the eye, then wait with their ring for the player.
    void turnIntoEye(engine::Sprite* tool, float angle, engine::Vec2 place, engine::Sprite* ring);
    // A step that ends asking for gel: its mark, the next tool, and the next pair a second later.
    void gelAskedFor(int mark);
    void offerNextPair();
    // The drop test: the hidden probe and the icon follow the finger with the tool's offsets,
    // and the tool is there when the probe meets the hint ring.
    bool dropReached();
    void moveHeldTool();
    void dropEyeDropper();
    void rubWithTowel();
    void dropTong();
    void dropCutter();
    void dropGelSyringe();
    void dropInserter();
    void dropMarker();
    void dropRotator();
    void dropSecondRotator();
    void dropProbe();
    void dropSecondProbe();
    void dropKnife();
    void dropLensInjector();
    void dropBottle();
    void dropEyePad();
    // A sound that repeats while the finger works plays at most once per `throttle` seconds.
    void playThrottled(const char* file, float throttle);
    void dragAlongPaths();
    bool dragSecondRotator();
    bool dragProbe();
    void dragSecondProbe();
    void probePassDone();

    engine::EventListenerKeyboard* keyboardListener = nullptr;
    engine::EventListenerTouchOneByOne* touchListener = nullptr;
    bool isZoomOpened = false;
    welldone* welldonePopup = nullptr;
    engine::Sprite* levelButton = nullptr;
    engine::Sprite* nextButton = nullptr;
    engine::Sprite* prevButton = nullptr;
    bool isViewComplete = false;
    engine::Layer* zoomLayer = nullptr;
    engine::Vec2 touchPoint;
    std::array<engine::Vec2, 50> panelSlotPoints{};
    int currentTool = 0;
    int shownToolCount = 0;
    int isMarkerDrawing = 0;
    int dropBottlePhase = 0;
    engine::Sprite* toolHintImage = nullptr;
    int dropEyeIndex = 0;
    int dropTapCount = 0;
    engine::Sprite* zoomEyeFrame = nullptr;
    std::array<engine::Sprite*, 5> zoomTongParts{};
    std::array<engine::Sprite*, 5> zoomCutParts{};
    engine::Layer* characterLayer = nullptr;
    engine::Sprite* hitProbe = nullptr;
    std::array<engine::Sprite*, 5> dropperSprites{};
    std::array<engine::Sprite*, 5> dropSprites{};
    std::array<engine::Sprite*, 5> dropEffects{};
    engine::Sprite* background = nullptr;
    engine::Sprite* panelBackground = nullptr;
    std::array<engine::Sprite*, 50> panelTools{};
    engine::Sprite* character = nullptr;
    engine::Sprite* eyeLash = nullptr;
    std::array<engine::Sprite*, 5> insideEyeDrops{};
    std::array<engine::Sprite*, 5> insideEyeGreens{};
    std::array<engine::Sprite*, 5> tears{};
    engine::Sprite* charEB = nullptr;
    std::array<engine::Sprite*, 5> eyeRedParts{};
    std::array<engine::Sprite*, 50> ringDots{};
    std::array<engine::Sprite*, 50> probeDots{};
    int cutPointIndex = 0;
    bool isGelApplied = false;
    engine::Sprite* eyeLance = nullptr;
    engine::Sprite* knifeSprite = nullptr;
    engine::Sprite* lensInjectorSprite = nullptr;
    std::array<engine::Sprite*, 50> eyeDropCutParts{};
    engine::Sprite* progressBarFull = nullptr;
    engine::Sprite* secondProbeSprite = nullptr;
    engine::Sprite* progressBar = nullptr;
    int markCount = 0;
    bool isProbePassDone = false;
    float progressScale = 0.0f;
    engine::Sprite* eyeDrawBlackPart = nullptr;
    engine::Sprite* zoomImgFrame = nullptr;
    engine::Sprite* markerSprite = nullptr;
    engine::Sprite* markerRing = nullptr;
    engine::Sprite* rotatorSprite = nullptr;
    engine::Sprite* rotatorRing = nullptr;
    std::array<engine::Vec2, 50> ringPath{};
    std::array<engine::Vec2, 50> probePath{};
    engine::Sprite* zoomInsideEyeDrop = nullptr;
    engine::Sprite* zoomEyeBlack1 = nullptr;
    engine::Sprite* zoomEyeBlack2 = nullptr;
    engine::Sprite* secondRotatorSprite = nullptr;
    engine::Sprite* secondRotatorRing = nullptr;
    engine::Sprite* probeSprite = nullptr;
    engine::Sprite* probeRing = nullptr;
    ParticleSetup* particleLayer = nullptr;
    HintAnimation* hintLayer = nullptr;
};

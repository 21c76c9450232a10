#pragma once

#include <array>
#include <string>

#include "app/ShellLayer.h"
#include "engine/base/RefPtr.h"
#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"

namespace engine {
class Action;
class Node;
class RenderTexture;
class Scene;
class Sprite;
}  // namespace engine
class HintAnimation;
class ParticleSetup;

// Level 8's zoomed view into the opened head, a layer the outer head scene adds over itself at
// its magnifier step. Seven phases run in a fixed order: the scalp is prepared, marked, cut and
// lifted; the brain's skin is cut and lifted; a laser burns a ring; thorns, bubbles and dirt are
// cleaned away; the skin layer goes back with four screws; the scalp goes back, is stitched and
// plastered. Two seconds after the plaster the layer removes itself and clears
// `isOpenZoomView`, on which the outer scene waits.
class headSurgery : public ShellLayer {
public:
    static constexpr int kArrows = 50;
    static constexpr int kDots = 28;
    static constexpr int kThorns = 9;
    static constexpr int kBubbles = 7;
    static constexpr int kBurstableBubbles = 6;
    static constexpr int kDirtSpots = 5;
    static constexpr int kScrews = 4;
    static constexpr int kStaples = 20;
    static constexpr int kStitches = 13;
    static constexpr int kPanels = 7;
    // Blade and laser progress at the end of each pass.
    static constexpr int kScalpCut = 28;
    static constexpr int kBrainSkinCut = 56;
    static constexpr int kLaserRing = 84;

    static headSurgery* create();
    bool init() override;
    void onKeyReleased(engine::EventKeyboard::KeyCode keyCode, engine::Event* event) override;
    bool onTouchesBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchesMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchesEnded(engine::Touch* touch, engine::Event* event) override;

    void EnabledKeyBack();
    void removeView(float dt = 0);
    void startTuch(float dt = 0);
    void hintDisplay(int card, bool show);
    void appreciation_Vocal();
    void changeVariable(float dt = 0);
    void stopTexcherUpdate();
    void startLayerPhase();
    void showScrewPanel();
    void showScrewDriverHint();
    void startSkinPhase();
    void startStitching();

    int getPhase() const { return phase; }

    // The layout, for the level's tests (layer coordinates).
    static engine::Vec2 cutDotPosition(int dot);
    static engine::Vec2 laserDotPosition(int dot);
    static engine::Vec2 thornPosition(int thorn);
    static engine::Vec2 bubblePosition(int bubble);
    static engine::Vec2 bubbleLockPoint(int bubble);
    static engine::Vec2 dirtPosition(int spot);
    static engine::Vec2 stitchPosition(int stitch);
    static engine::Vec2 screwRestPoint(int hole);
    static engine::Vec2 holeMark(int hole);
    static engine::Vec2 bubbleArrow(int bubble);
    static const engine::Rect& scalpRectangle();
    static const engine::Rect& gripRectangle();
    static const engine::Rect& plasterRectangle();
    // The step counters and flags that no node shows, as text, for the level's tests.
    std::string stepState() const;

protected:
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
    headSurgery() = default;

private:
    void createButtons();
    void createArrows();
    void createHeadArt();
    void createTargets();
    void createPhaseZeroTools();
    void createCuttingTools();
    void createCleaningTools();
    void createClosingTools();
    void createPlate();

    // The frame: top buttons start a scene change and nothing else.
    bool pressTopBar();
    void setTopButtonsVisible(bool visible);
    void hideHint();
    void oneWayHint(float delay, const engine::Vec2& from, const engine::Vec2& to);
    void toolBurst();
    void shake(engine::Node* node);
    // A one-shot tool sound cut to its slice; asked again within the slice it plays nothing.
    void playToolSound(const char* file, float slice);
    // The hand hint shown again 1.1 s after a tool went home.
    void reshowHint(int tool);
    void reshowHintLater(int tool);
    // The plate's point for thorns and dirt, in layer space.
    engine::Vec2 platePoint() const;
    engine::Rect plateSquare() const;
    engine::Vec2 plateSkinPoint() const;
    void plateIn(float seconds);
    void plateOut();
    void plateArrowUp();
    void plateArrowDown();

    void beganPhaseZero();
    void movedPhaseZero();
    void endedPhaseZero();
    void startMarkingPhase();

    void beganCutting();
    void movedCutting();
    void endedCutting();
    void moveMarker();
    void moveBlade(engine::Sprite* blade, int expectedTag);
    void moveLaser();
    void paintStroke(engine::RenderTexture* texture, engine::Sprite* brush,
                     const engine::Vec2& tip);
    void countTargets(std::array<engine::Sprite*, kDots + 1>& targets, int expectedTag,
                      engine::Sprite* brush, int endValue, bool laser);
    void stamp(engine::Node* sprite, engine::RenderTexture* texture);
    void moveGrabber(engine::Sprite* grabber, engine::Sprite* flap, int firstStep);
    void dropFlap(engine::Sprite* grabber, engine::Sprite* icon, engine::Sprite* flap,
                  int firstStep);
    void releaseGrabber(engine::Sprite* grabber, engine::Sprite* icon, int firstStep);

    void beganCleaning();
    void movedCleaning();
    void endedCleaning();
    void countThorn(bool atPlate);
    void burstLockedBubble();
    void countDirt();
    void dirtDone();

    void beganScrews();
    void movedScrews();
    void endedScrews();

    void beganClosing();
    void movedClosing();
    void endedClosing();

    int phase = 0;
    int toolInHand = 0;
    int patientVariant = 0;
    engine::Vec2 touchLocation;
    engine::Vec2 previousTouchLocation;
    engine::Vec2 dragStart;
    engine::Vec2 strokeFrom;
    engine::Vec2 strokeTo;
    int cutProgress = 0;
    int markedDotCount = 0;
    int peelStep = 0;
    int thornCount = 0;
    bool thornHeld = false;
    int bubbleCount = 0;
    int injectionLocked = 0;
    int dirtCount = 0;
    int budLoaded = 0;
    int screwCount = 0;
    bool layerHeld = false;
    bool skinHeld = false;
    int stitchCount = 0;
    // Held so that stopping it after it has finished never touches a freed action.
    engine::RefPtr<engine::Action> arrowShowAction;
    unsigned loopSoundId = 0;
    bool runSoundPlaying = false;
    unsigned runSoundId = 0;
    unsigned praiseSoundId = 0;
    // Set once the back key or a top button has started the way out.
    bool leaving = false;

    engine::Sprite* levelButton = nullptr;
    engine::Sprite* prevButton = nullptr;
    engine::Sprite* nextButton = nullptr;
    HintAnimation* hint = nullptr;
    ParticleSetup* particles = nullptr;
    engine::Sprite* background = nullptr;
    std::array<engine::Sprite*, kArrows + 1> arrows{};
    engine::Sprite* skinUnder = nullptr;
    engine::Sprite* skinPaint = nullptr;
    engine::RenderTexture* cutTexture = nullptr;
    engine::RenderTexture* laserTexture = nullptr;
    engine::Sprite* brain = nullptr;
    engine::Sprite* skullBack = nullptr;
    engine::Sprite* skinLayer = nullptr;
    engine::Sprite* brainSkin = nullptr;
    engine::Sprite* brainSkinTop = nullptr;
    engine::Sprite* brainSkinPeel = nullptr;
    engine::Sprite* skinTop = nullptr;
    engine::Sprite* skinPeel = nullptr;
    engine::Sprite* cutLines1 = nullptr;
    engine::Sprite* cutLines2 = nullptr;
    std::array<engine::Sprite*, kStaples + 1> metalStitches{};
    std::array<engine::Sprite*, kStitches + 1> stitches{};
    engine::Sprite* plaster = nullptr;
    std::array<engine::Sprite*, kBubbles + 1> bubbles{};
    std::array<engine::Sprite*, kDirtSpots + 1> dirt{};
    std::array<engine::Sprite*, kThorns + 1> thorns{};
    std::array<engine::Sprite*, kThorns + 1> thornCovers{};
    std::array<engine::Sprite*, kDots + 1> cutDots{};
    std::array<engine::Sprite*, kDots + 1> smallCutDots{};
    engine::Sprite* toolTable = nullptr;
    std::array<engine::Node*, kPanels> panels{};
    engine::Sprite* syringePanelIcon = nullptr;
    engine::Sprite* liquidBottlePanelIcon = nullptr;
    engine::Sprite* cottonPanelIcon = nullptr;
    engine::Sprite* liquidBottleInHand = nullptr;
    engine::Sprite* liquidSpread = nullptr;
    engine::Sprite* pluckerInHand = nullptr;
    engine::Sprite* cottonBall = nullptr;
    engine::Sprite* pluckerUpInHand = nullptr;
    engine::Sprite* pencilPanelIcon = nullptr;
    engine::Sprite* pencilCapIcon = nullptr;
    engine::Sprite* pencilInHand = nullptr;
    engine::Sprite* penTip = nullptr;
    engine::Sprite* bladePanelIcon = nullptr;
    engine::Sprite* bladeInHand = nullptr;
    engine::Sprite* bladeTip = nullptr;
    engine::Sprite* grabberPanelIcon = nullptr;
    engine::Sprite* grabberInHand = nullptr;
    engine::Sprite* blade2PanelIcon = nullptr;
    engine::Sprite* blade2InHand = nullptr;
    engine::Sprite* grabber2PanelIcon = nullptr;
    engine::Sprite* grabber2InHand = nullptr;
    engine::Sprite* laserPanelIcon = nullptr;
    engine::Sprite* laserInHand = nullptr;
    engine::Sprite* laserLight = nullptr;
    engine::Sprite* tweezersPanelIcon = nullptr;
    engine::Sprite* tweezersInHand = nullptr;
    engine::Sprite* thornInTweezers = nullptr;
    engine::Sprite* tweezersClosed = nullptr;
    engine::Sprite* injectionPanelIcon = nullptr;
    engine::Sprite* needleTip = nullptr;
    engine::Sprite* injectionInHand = nullptr;
    engine::Sprite* injectionPushed = nullptr;
    engine::Sprite* budsPanelIcon = nullptr;
    engine::Sprite* budBottlePanelIcon = nullptr;
    engine::Sprite* budCapPanelIcon = nullptr;
    engine::Sprite* budInHand = nullptr;
    std::array<engine::Sprite*, kScrews + 1> screwPanelIcons{};
    std::array<engine::Sprite*, kScrews + 1> screwsInHead{};
    engine::Sprite* screwDriver = nullptr;
    engine::Sprite* needlePanelIcon = nullptr;
    engine::Sprite* needleInHand = nullptr;
    engine::Sprite* plasterPanelIcon = nullptr;
    engine::Sprite* plasterInHand = nullptr;
    engine::Sprite* plate = nullptr;
    engine::Sprite* plateSkin = nullptr;
    engine::Sprite* plateThorn = nullptr;
    engine::Sprite* hintPopup = nullptr;
    std::array<HintAnimation*, kStitches + 1> hints{};
};

/*
 * Declares a scene in which one integer, toolValue, names the tool in use while sprite tags and
 * opacities record how far each step has come. In the cutting and stitching steps a drag handler
 * moves the held tool to the touch, tests a probe sprite against the step's targets and counts the
 * hits. A later step relies on the tags an earlier one left, so the constants form a shared
 * protocol between the handlers and cannot be renumbered in one place alone.
 */
#pragma once

#include <array>

#include "engine/input/EventKeyboard.h"
#include "engine/math/Vec2.h"
#include "engine/scene/Layer.h"

namespace engine {
class Event;
class EventListenerKeyboard;
class EventListenerTouchOneByOne;
class ParticleSystemQuad;
class ProgressTimer;
class RenderTexture;
class Scene;
class SkeletonAnimation;
class Sprite;
class Touch;
class Value;
}  // namespace engine
class HintAnimation;
class ParticleSetup;
class welldone;

// Level 12: the kitten's birth by caesarean section. The tools lie on two side panels and are
// used in a fixed order; each step's state lives in the tags and opacities of its sprites. The
// whole scene is laid out on a layer moved to (-128, 100) and scaled 0.8 (0.64 in y when tall).
class BirthBaby : public engine::Layer {
public:
    // The current tool, `toolValue`; 6, 7, 9 and 10 are never used.
    enum Tool {
        kNoTool = 0,
        kCotton = 1,
        kSyringe = 2,
        kMarker = 3,
        kSkinKnife = 4,
        kEarBud = 5,
        // Shares its icon with kSkinKnife, so the icon by itself does not tell which pass is
        // meant.
        kUterusKnife = 8,
        kGloves = 11,
        // A drag without an icon behind it. movePull falls back to kNoTool after each pull that
        // counts.
        kPull = 12,
        kScissors = 13,
        kNeedle = 14
    };
    static constexpr int kMarkerDots = 11;
    static constexpr int kIncisionTargets = 25;
    // Each cut adds 10 to the progress percentage, so ten lines make 100. Another count needs
    // another step in moveUterusKnife.
    static constexpr int kUterusLines = 10;
    static constexpr int kStitches = 10;
    static constexpr int kClips = 4;
    // Icons wait dimmed and can be picked only at full opacity.
    static constexpr int kDimmed = 150;
    // Must equal the opacity a FadeIn ends at, because raise() fades the icon in and does not set
    // this value.
    static constexpr int kRaised = 255;
    // Cut targets are live at 30 and done at 40; a marker dot waits at 10 and is drawn at 20.
    static constexpr int kTargetLive = 30;
    // At 40 a uterus line fails the live test, so touching it again cannot count it twice.
    static constexpr int kTargetCut = 40;
    static constexpr int kDotWaiting = 10;
    static constexpr int kDotDrawn = 20;
    // The right glove's tag carries the pull state.
    static constexpr int kPullReady = 10;
    // Set by the fourth pull. Cutting the cord puts the tag back to kPullReady 1.9 s after the
    // scissors hit.
    static constexpr int kCordUncut = 20;
    // Set 2.3 s into the delivery, as the gloves begin to fade out.
    static constexpr int kClosable = 30;
    static constexpr int kClosed = 40;
    // The syringe's tag: at the bottle, filled, at the injection point, injected.
    static constexpr int kSyringeAtBottle = 10;
    static constexpr int kSyringeFilled = 20;
    static constexpr int kSyringeAtBelly = 30;
    static constexpr int kSyringeEmptied = 40;
    // The bottles wait at 10 and are in use at 20; the knife icon's 20 means the uterus pass.
    static constexpr int kBottleWaiting = 10;
    static constexpr int kBottleInUse = 20;
    static constexpr int kKnifeUterusPass = 20;
    // The stitch the needle must reach next, and a placed one.
    static constexpr int kStitchNext = 10;
    // A stitch that gets this tag hands kStitchNext to its successor, which forces the stitches
    // into number order.
    static constexpr int kStitchPlaced = 20;

    static BirthBaby* create();
    static engine::Scene* scene();
    bool init() override;
    void onKeyReleased(engine::EventKeyboard::KeyCode keyCode, engine::Event* event) override;
    virtual bool onTouchesBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchesMoved(engine::Touch* touch, engine::Event* event);
    virtual void onTouchesEnded(engine::Touch* touch, engine::Event* event);

    void setToolValue(const engine::Value& value);
    // The float is what the scheduler passes to a callback; the default lets the method be called
    // directly too.
    void startKeyBack(float dt = 0);
    void viewDone(float dt = 0);
    void startSound(float dt = 0);
    void stopCry();
    void hide_ui();
    void show_ui();
    void EnableKeyBack(float dt = 0);
    void DisableKeyBack();
    void EnableTouch();
    void DisableTouch();
    // Steps call this themselves when their last target is hit, as moveUterusKnife and moveNeedle
    // do, so it must also work in the middle of a drag.
    void touchEndMehod();

    // Open to tests: the nodes and counters the steps move.
    int tool() const { return toolValue; }
    engine::Sprite* icon(Tool tool) const;
    // The index is not checked here or in the array accessors below. Uterus lines and stitches are
    // numbered from 1.
    engine::Sprite* clipIcon(int clip) const { return clipIcons[clip]; }
    engine::Sprite* markerDot(int dot) const { return markerDots[dot]; }
    engine::Sprite* incisionTarget(int target) const { return incisionTargets[target]; }
    engine::Sprite* uterusLine(int line) const { return uterusLines[line]; }
    engine::Sprite* stitch(int k) const { return stitches[k]; }
    engine::Sprite* syringe() const { return syringeInHand; }
    // The iodine bottle for the cotton, the medicine bottle for the syringe.
    engine::Sprite* bottle(Tool tool) const {
        // Any tool other than kCotton gets the medicine bottle, kNoTool included.
        return tool == kCotton ? iodineBottle : medicineBottle;
    }
    engine::Sprite* belly() const { return iodineOnBelly; }
    engine::Sprite* bloodStain() const { return blood; }
    engine::Sprite* gloveRight() const { return rightGlove; }
    engine::Sprite* openedUterus() const { return uterusOpen; }
    engine::Sprite* voiceRunner() const { return background; }
    engine::RenderTexture* skin() const { return skinCanvas; }
    engine::RenderTexture* uterus() const { return uterusCanvas; }
    engine::SkeletonAnimation* kitten() const { return baby; }
    engine::ProgressTimer* uterusProgress() const { return uterusCutProgress; }
    welldone* popup() const { return welldonePopup; }
    int markedDots() const { return markerCount; }
    int skinCuts() const { return skinCutCount; }
    int uterusCuts() const { return uterusCutCount; }
    // The fifth pull is the delivery. Further ones would still raise the count but move nothing.
    int pulls() const { return pullCount; }
    int stitchesDone() const { return stitchCount; }

protected:
    // The constructor is protected, so this helper needs friendship to build the object for
    // create().
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
    BirthBaby() = default;

private:
    // Layout.
    void addTopBar();
    void addBackground();
    void addBody();
    void addSidePanels();
    void addHeldTools();
    void addTargets();
    void addUterus();
    void applyLayerTransform();

    // Touches.
    engine::Vec2 layerPoint(const engine::Touch* touch) const;
    bool pressTopBar();
    void pickOrTap();
    bool pickable(const engine::Sprite* icon) const;
    void pickTool(Tool tool, engine::Sprite* icon, engine::Sprite* held);
    void fillSyringe();
    void inject();
    void setFirstClips();
    void setSecondClips();
    void closeUterus();
    void sendHome(engine::Sprite* held, engine::Sprite* icon);

    // Drags.
    void moveCotton();
    void moveSyringe();
    void moveMarker();
    void moveSkinKnife(engine::Touch* touch);
    void moveEarBud();
    void cleanWith(engine::Sprite* tip);
    void moveUterusKnife(engine::Touch* touch);
    void moveGloves();
    void movePull();
    void deliver();
    void moveScissors();
    void moveNeedle();
    // The offset should match the one used to place the probe, so that the stamp falls where the
    // hit was tested; the uterus knife uses (-150, -115) for both.
    void stampCut(engine::Touch* touch, engine::RenderTexture* canvas, const char* stamp,
                  float stampScale, engine::Vec2 probeOffset);
    void startRubSound(const char* file, float seconds);

    // Helpers.
    engine::Vec2 at(float x, float y) const;    // design point in the layer
    engine::Vec2 body(float x, float y) const;  // design point with the body offset
    // Gives the working tip of a held tool, which lies away from the finger: (82, 197), up and to
    // the right, for the scissors.
    engine::Vec2 offsetFromTouch(float dx, float dy) const;
    bool voiceIdle() const;
    void sayWhenIdle(float delay, const char* file, float seconds);
    void oneWayHint(float delay, engine::Vec2 from, engine::Vec2 to);
    void burst(engine::Vec2 point, float delay);
    void raise(engine::Sprite* icon);
    void dim(engine::Sprite* icon);
    void addCompletionPopup();
    void leaveScene();
    void silenceScene();

    // Also serves as a flag: once it is set, onKeyReleased returns without leaving the scene.
    welldone* welldonePopup = nullptr;
    engine::Sprite* background = nullptr;
    // The drag handlers read this point to place their tools, so it must be current before they
    // run.
    engine::Vec2 touchPoint;
    engine::Sprite* levelButton = nullptr;
    engine::Sprite* nextButton = nullptr;
    engine::Sprite* prevButton = nullptr;
    engine::Vec2 strokeTo;
    engine::Vec2 strokeFrom;
    engine::RenderTexture* skinCanvas = nullptr;
    engine::RenderTexture* uterusCanvas = nullptr;
    engine::Sprite* incisionLine = nullptr;
    engine::Sprite* uterusCutSprite = nullptr;
    ParticleSetup* particles = nullptr;
    HintAnimation* hint = nullptr;
    engine::Sprite* bobbingHand = nullptr;
    engine::Sprite* heartbeatUp = nullptr;
    engine::Sprite* heartbeatDown = nullptr;
    engine::ProgressTimer* heartbeatLine = nullptr;
    // One slot more than there are stitches, so that moveNeedle can use the stitch number itself
    // as the index.
    std::array<HintAnimation*, kStitches + 1> stitchHints{};
    engine::Sprite* bodyOutline = nullptr;
    engine::Sprite* bed = nullptr;
    engine::Sprite* body1 = nullptr;
    engine::Sprite* body2 = nullptr;
    engine::Sprite* skinFlap1 = nullptr;
    engine::Sprite* skinFlap2 = nullptr;
    engine::Sprite* coverSprite = nullptr;
    int toolValue = kNoTool;
    // movePull measures the downward travel from here, so it has to be set anew for each pull.
    engine::Vec2 pullStart;
    engine::Sprite* cottonIcon = nullptr;
    engine::Sprite* scissorsIcon = nullptr;
    engine::Sprite* syringeIcon = nullptr;
    engine::Sprite* markerIcon = nullptr;
    engine::Sprite* knifeIcon = nullptr;
    engine::Sprite* earBudIcon = nullptr;
    std::array<engine::Sprite*, kClips + 1> clipIcons{};
    engine::Sprite* glovesIcon = nullptr;
    engine::Sprite* needleIcon = nullptr;
    // Shared by the uterus knife, the scissors and the needle. Each handler places it before
    // testing, so no position carries over from the step before.
    engine::Sprite* hitProbe1 = nullptr;
    engine::Sprite* hitProbe2 = nullptr;
    std::array<engine::Sprite*, kIncisionTargets + 1> incisionTargets{};
    // May be null; moveUterusKnife checks before each use.
    engine::ParticleSystemQuad* knifeParticle = nullptr;
    engine::Sprite* iodineOnBelly = nullptr;
    engine::Sprite* iodineBottle = nullptr;
    engine::Sprite* medicineBottle = nullptr;
    engine::Sprite* cottonInHand = nullptr;
    engine::Sprite* scissorsInHand = nullptr;
    engine::Sprite* syringeInHand = nullptr;
    engine::Sprite* markerInHand = nullptr;
    engine::Sprite* knifeInHand = nullptr;
    engine::Sprite* earBudInHand = nullptr;
    engine::Sprite* scissorsCutBack = nullptr;
    engine::Sprite* scissorsCutFront = nullptr;
    engine::Sprite* earBudRedTip1 = nullptr;
    engine::Sprite* earBudRedTip2 = nullptr;
    std::array<engine::Sprite*, kClips + 1> bodyClips{};
    engine::Sprite* rightGlove = nullptr;
    engine::Sprite* leftGlove = nullptr;
    engine::Sprite* glovesInHand = nullptr;
    engine::Sprite* needleInHand = nullptr;
    std::array<engine::Sprite*, kUterusLines + 1> uterusLines{};
    std::array<engine::Sprite*, kMarkerDots + 1> markerDots{};
    engine::ProgressTimer* incisionProgress = nullptr;
    engine::ProgressTimer* uterusCutProgress = nullptr;
    int markerCount = 0;
    int skinCutCount = 0;
    int uterusCutCount = 0;
    engine::Sprite* uterusClosed = nullptr;
    engine::Sprite* uterusOpen = nullptr;
    engine::Sprite* blood = nullptr;
    engine::SkeletonAnimation* baby = nullptr;
    engine::Sprite* cord = nullptr;
    // Selects the stage in movePull, so it must start at 0 and rise by one for each pull.
    int pullCount = 0;
    int bodyOffsetY = 282;
    std::array<engine::Sprite*, kStitches + 1> stitches{};
    int stitchCount = 0;
    // The cry loops and does not end by itself, so the id from the second pull is kept for
    // stopCry.
    unsigned cryEffectId = 0;
    int fillTapPending = 0;
    unsigned rubEffectId = 0;
    int rubSoundBusy = 0;
    // Kept so that the back key can be switched on and off during the scene.
    engine::EventListenerKeyboard* keyboardListener = nullptr;
    engine::EventListenerTouchOneByOne* touchListener = nullptr;
};

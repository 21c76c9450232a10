#pragma once

#include <array>
#include <string>
#include <vector>

#include "app/ShellLayer.h"
#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"

namespace engine {
class Node;
class ParticleSystemQuad;
class ProgressTimer;
class RenderTexture;
class Scene;
class SkeletonAnimation;
class Sprite;
}  // namespace engine
class HintAnimation;
class ParticleSetup;

// Level 8's first scene, the head seen from outside: a tissue wipes the dirt, an injection
// treats six pustules, ointment goes on two cuts, a cotton plucker clears nine rashes and the
// magnifier opens the inner view as a child layer. When that has closed, scissors cut four
// plasters and the fourth ends the level. The scene also builds hair, trimmer, patch and spray
// steps whose panels stand off screen, so they are never offered.
class headSurgery2 : public ShellLayer {
public:
    // Tools as `toolInHand` numbers them.
    enum Tool {
        kNoTool = 0,
        kHairScissors = 1,
        kTrimmer = 2,
        kTissue = 3,
        kInjection = 4,
        kOintment = 5,
        kPlucker = 6,
        kMagnifier = 7,
        kPlasterScissors = 8
    };
    static constexpr int kDirtSpots = 7;
    static constexpr int kPustules = 6;
    static constexpr int kRashes = 9;
    static constexpr int kPlasters = 4;
    static constexpr int kPlasterTargets = 12;
    static constexpr int kArrows = 50;
    static constexpr int kPanelGroups = 6;
    static constexpr int kTodo = 10;
    static constexpr int kDone = 20;
    static constexpr int kInjected = 30;

    static headSurgery2* create();
    static engine::Scene* scene();
    ~headSurgery2() override;
    bool init() override;
    void onKeyReleased(engine::EventKeyboard::KeyCode keyCode, engine::Event* event) override;
    bool onTouchesBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchesMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchesEnded(engine::Touch* touch, engine::Event* event) override;

    void create_Story();
    void startKeyBack(float dt = 0);
    void EnabledKeyBack();

    // Moods, praise and the hand-over to the inner view.
    void PlayAnimationSound(const char* name);
    void Random_Animation(float dt = 0);
    void Random_Animation2(float dt = 0);
    void appreciation_Vocal();
    void openZoomView(float dt = 0);
    void checkLayerIsClose(float dt = 0);
    void startTuch(float dt = 0);
    void startRunSound(float dt = 0);
    void view_Finish();

    // Hints and the instruction card.
    void startScaleEfact(int step);
    void hintDisplay(int card, bool show);

    void finishOintmentSide(float hintStartY);
    void cuttingAction2(int plaster);

    // Where the parts of the level stand, for the level's tests.
    static engine::Vec2 pustuleRestPoint(int pustule);
    static engine::Vec2 plasterTargetPosition(int target);
    static const engine::Rect& magnifierTarget();
    // The step counters and flags that no node shows, as text, for the level's tests.
    std::string stepState() const;

protected:
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
    headSurgery2() = default;

private:
    void createHead();
    void createPanels();
    void createPlasters();
    void createInput();

    // The three top buttons, or false. A hit starts a scene change and nothing else.
    void pickTool();
    void pickInGroupOne();
    void pickInGroupTwo();
    void injectRestingPustules();
    void releaseTool();
    void setTopButtonsVisible(bool visible);
    // True while this scene is on its way out: nothing may resume on it.
    bool isLeaving() const;

    void moveTissue();
    void moveInjection();
    void moveOintment();
    void reachOintmentSide(bool first);
    void movePlucker();
    void moveMagnifier();
    void movePlasterScissors();
    void levelComplete();

    void moodReaction(const char* name);
    void forcedMood(const char* name, const char* sound);
    void rubSound(const char* file, float rearm);
    void stepBurst();
    void oneWayHint(float delay, const engine::Vec2& from, const engine::Vec2& to);
    void twoWayHint(float delay, const engine::Vec2& from, const engine::Vec2& to);
    void swapGroups(float delay, int from, int to);
    void scheduleIdle();
    void unscheduleIdle();
    void shake(engine::Node* node);
    // One rub hit on a fading target; true once it is counted.
    static bool rubTarget(engine::Sprite* target);

    engine::Sprite* headBg = nullptr;
    engine::Vec2 touchPos;
    engine::Vec2 touchPrevPos;
    engine::Node* completionPopup = nullptr;
    engine::Sprite* levelButton = nullptr;
    engine::Sprite* nextButton = nullptr;
    engine::Sprite* prevButton = nullptr;
    HintAnimation* hint2 = nullptr;
    HintAnimation* hint3 = nullptr;
    HintAnimation* hint = nullptr;
    ParticleSetup* particles = nullptr;
    std::array<engine::Sprite*, kArrows + 1> arrows{};
    engine::Sprite* toolBar = nullptr;
    engine::Sprite* eraserDot = nullptr;
    engine::SkeletonAnimation* patient = nullptr;
    engine::Sprite* hairCap = nullptr;
    engine::Sprite* patch = nullptr;
    std::array<engine::Sprite*, kRashes + 1> rashes{};
    std::array<engine::Sprite*, kDirtSpots + 1> dirt{};
    std::array<engine::Sprite*, kPustules + 1> pustules{};
    engine::Sprite* cutLeft = nullptr;
    engine::Sprite* cutRight = nullptr;
    engine::Sprite* headSkin = nullptr;
    engine::RenderTexture* paintTexture = nullptr;
    std::array<engine::Node*, kPanelGroups> panelLayers{};
    engine::Sprite* scissorsPanel = nullptr;
    engine::Sprite* scissorsPanel0 = nullptr;
    engine::Sprite* trimmerPanel = nullptr;
    engine::Sprite* tissueBox = nullptr;
    engine::Sprite* tissueOnBox = nullptr;
    engine::Sprite* scissorsBack = nullptr;
    engine::Sprite* scissorsFront = nullptr;
    engine::Sprite* trimmerInHand = nullptr;
    engine::Sprite* tissueInHand = nullptr;
    engine::Sprite* toolProbe = nullptr;
    int dirtCleanedCount = 0;
    engine::ParticleSystemQuad* scissorParticle = nullptr;
    engine::ParticleSystemQuad* scissorParticle2 = nullptr;
    engine::ParticleSystemQuad* dirtParticle = nullptr;
    engine::Sprite* injectionPanel = nullptr;
    engine::Sprite* ointmentPanel = nullptr;
    engine::Sprite* cottonPanel = nullptr;
    engine::Sprite* toolProbe2 = nullptr;
    engine::Sprite* injectionInHand = nullptr;
    int pustuleCount = 0;
    int injectionPlaced = 0;
    engine::Sprite* ointmentInHand = nullptr;
    std::array<engine::ProgressTimer*, 2> ointmentBars{};
    int ointmentSidesDone = 0;
    engine::Sprite* pluckerInHand = nullptr;
    engine::Sprite* pluckerUp = nullptr;
    engine::Sprite* cottonBall = nullptr;
    int rashCleanedCount = 0;
    engine::Sprite* zoomPanel = nullptr;
    engine::Sprite* zoomInHand = nullptr;
    engine::Sprite* plasterScissorsPanel = nullptr;
    engine::Sprite* sprayPanel = nullptr;
    engine::Sprite* sprayInHand = nullptr;
    engine::Sprite* sprayMist = nullptr;
    std::array<engine::Sprite*, kPlasters + 1> plasters{};
    std::array<engine::Sprite*, kPlasterTargets + 1> plasterTargets{};
    engine::Sprite* hintPopup = nullptr;
    int plasterCutCount = 0;
    int toolInHand = kNoTool;
    int stepGroup = 0;
    std::array<std::vector<std::string>, 20> moodAnimLists;
    unsigned praiseVoiceId = 0;
    bool rubSoundBusy = false;
    unsigned rubSoundId = 0;
    int patientVariant = 0;
    // Set once the back key or a top button has started the way out.
    bool leaving = false;
};

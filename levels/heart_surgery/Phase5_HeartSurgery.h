/*
 * Declares the surgery layer and the state its steps share. toolInHand, a Hand value, selects the
 * drag, release or tap method that gets a touch, while currentStep and the counters record
 * progress. The two pickers have parallel sets of fields, which the Picker struct bundles so that
 * one set of methods can serve both. Most nodes are held as plain pointers, since the scene tree
 * keeps them alive.
 */
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/input/EventKeyboard.h"
#include "engine/math/Vec2.h"
#include "engine/scene/Layer.h"

namespace engine {
class Event;
class EventListenerKeyboard;
class FiniteTimeAction;
class Layer;
class Menu;
class MenuItem;
class MenuItemImage;
class ParticleSystemQuad;
class ProgressTimer;
class Ref;
class Scene;
class Sprite;
class Touch;
}  // namespace engine
// Declared but not defined here: pointers and references to these types are enough for the members
// below.
class EXZoomController1;
class HintAnimation;
class ParticleSetup;
class welldone;

// Level 5, a heart transplant in fifteen steps on one scene: each step offers its tools on a
// panel that slides out and back in between steps; the syringe and the cutter come with design
// pickers, and the new heart is wired in through a popup.
class Phase5_HeartSurgery : public engine::Layer {
public:
    // What the touch handlers serve (`toolInHand`).
    enum Hand {
        // Values 1 to 199 are tools that a release puts back to kNothing; values from 200 up
        // survive it. A new tool belongs below 200, a state that must wait for further taps above.
        kNothing = 0,
        kSyringe = 1,
        // Below 200 but exempt by name in onTouchesEnded, so the syringe stays on the arm after
        // the finger lifts.
        kSyringeOnArm = 2,
        kIodine = 3,
        kIodineCotton = 4,
        kMarker = 5,
        kCutter = 6,
        kConnector = 7,
        kScissors = 8,
        kNewHeart = 9,
        kPaddles = 10,
        kStapler = 11,
        kGel = 12,
        kGelCotton = 13,
        // From here on the release leaves the hand as it is, and the step's own code has to move
        // it on.
        kOpeningTaps = 200,
        kCuttingTaps = 201,
        kOldHeartWaiting = 202,
        // Dragged and released like a tool, yet above 199, so releaseOldHeart must decide the next
        // state itself.
        kOldHeartHeld = 203,
        kClosingTaps = 205,
    };
    // The back key finds the wire popup among this layer's children by this tag, so the popup must
    // carry it.
    static constexpr int kPopupTag = 3333;
    // Arrows take tags upward from here. Keep other children of an arrow's parent out of that
    // range, or removeArrows takes them away too.
    static constexpr int kFirstArrowTag = 500;

    // Defined in the .cpp, where EXZoomController1 is a complete type, as releasing the RefPtr
    // member can require.
    ~Phase5_HeartSurgery() override;
    static Phase5_HeartSurgery* create();
    static engine::Scene* scene();
    bool init() override;
    void onKeyReleased(engine::EventKeyboard::KeyCode keyCode, engine::Event* event) override;
    void onExit() override;

    // Called through the lambdas init registers. Began returns true on each path, even for a touch
    // that does nothing, and the later handlers check the flags again.
    virtual bool onTouchesBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchesMoved(engine::Touch* touch, engine::Event* event);
    virtual void onTouchesEnded(engine::Touch* touch, engine::Event* event);

    void show_UI();
    void hide_UI();
    // Switches touch dispatch as a whole rather than for this layer alone; dt is there for the
    // scheduler.
    void TouchOn(float dt = 0);
    void TouchOff();
    // Both key switches use keyListener directly, so they may be called only after init has
    // created it.
    void EnabledKeyBack(float dt = 0);
    void DisableKeyBack();
    // The position is in the parent's space, and the rotation is in whole degrees. Each call uses
    // up one arrow tag.
    void setAero(const engine::Vec2& position, float scale, int rotation, engine::Node* parent);

    // The panel and the step sequence.
    void OnBodyTool();
    void OnPanelTool();
    void ChangePanelTool();
    void ReplaceTool();

    // The design pickers.
    void CreateInjectionSelectionLayer();
    void CreateCutterSelection2Layer();
    // Both selectors have the signature that buildPicker takes as its callback.
    void MenuSelector(engine::Ref* sender);
    void MenuSelector2(engine::Ref* sender);

    // Pick-up actions and pour helpers of the steps.
    void InjectionAction();
    void RedLiquidBottelAction();
    void RedLiquidCottonAction();
    void MarkerAction();
    void CutterAction();
    void ConnecterAction();
    void SnissorAction();
    void HeartInSideAction();
    void HeartAction();
    void Electric_ToolAction();
    void Stepler_ToolAction();
    void GreenLiquidBottelAction();
    void GreenLiquidCottonAction();
    // The start and stop pairs match the two member pointers pourBottle takes, one pair for each
    // liquid.
    void StartParticle();
    void StopParticle();
    void StartParticle2();
    void StopParticle2();

    // The wire-joining popup's two outcomes.
    void HeartJoinFail();
    void HeartJoinClose();
    // The popup's touch that closed it: the scene lets that touch do nothing else.
    void ignoreCurrentTouch();

    // Open to tests: the state the steps move through.
    int getToolInHand() const { return toolInHand; }
    int getCurrentStep() const { return currentStep; }
    // 0 means no picker is up and 1 the injection picker; onTouchesBegan treats any other value as
    // the cutter picker.
    int getPickerOpen() const { return pickerOpen; }
    int getInjectionDesign() const { return injectionDesign; }
    int getCutterDesign() const { return cutterDesign; }
    int getConnecterCount() const { return connecterCount; }
    int getCutCount() const { return cutCount; }
    const EXZoomController1* getZoomController() const { return zoomController.get(); }

protected:
    // Lets the engine's factory reach the protected constructor, so create() works while outside
    // code cannot build the layer directly.
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
    Phase5_HeartSurgery() = default;

private:
    struct PanelTool {
        // Not owned: the pointer is good only as long as the sprite stays in the tree.
        engine::Sprite* sprite;
        engine::Vec2 parking;
    };
    // One picker's fields, as the recipe that builds both pickers reaches them.
    struct Picker {
        // The members are references into the layer, so a write through picker.page changes
        // injectionPage or cutterPage itself. A Picker must not outlive its layer, and it cannot
        // be assigned to another one.
        engine::Layer*& layer;
        engine::Sprite*& panel;
        engine::MenuItemImage*& nextItem;
        engine::MenuItemImage*& prevItem;
        engine::MenuItemImage*& okItem;
        std::array<engine::MenuItemImage*, 20>& items;
        engine::Menu*& menu;
        std::array<engine::Vec2, 20>& slots;
        int& page;
    };
    // Each returns a fresh bundle of references by value; no picker state is copied.
    Picker injectionPicker();
    Picker cutterPicker();

    // Needs bodyLayer to exist, and runs once from init.
    void buildBody();
    void convertTouch(engine::Touch* touch);
    // On true, onTouchesBegan stops there and no tool or picker sees the touch.
    bool pressTopBar();
    // Leaving: every action and timer of the scene's tree is held and its loops go quiet, so
    // nothing queued acts on the outgoing scene.
    void silenceScene();

    void parkPanelTools();
    engine::Sprite* addPanelTool(const char* file, const engine::Vec2& parking, float scale,
                                 const engine::Vec2& anchor);
    // The hand hint from one design point to another, 25555 times, 1 s a move.
    void startHint(float delay, const engine::Vec2& from, const engine::Vec2& to,
                   int repeat = 25555);
    // The hint most tools start: from the panel up to the chest.
    void startToolHint(float toY = 507);
    void layOutStep(int step);
    void endLevel();
    void burstAt(const engine::Vec2& point, float delay);
    // Turns touches off now and back on through a one-shot timer.
    void touchOffFor(float seconds);
    // Back-out move and scale to the tool's place, then the named ending.
    engine::FiniteTimeAction* returnSpawn(const engine::Vec2& place, float scale);
    // Looks among the direct children of the given parent only, so arrows on the body and on the
    // panel are cleared by separate calls.
    void removeArrows(engine::Node* parent);
    void removeLastArrow(engine::Node* parent);

    // Pickers.
    void buildPicker(const Picker& picker, const char* designFormat,
                     void (Phase5_HeartSurgery::*callback)(engine::Ref*));
    bool pageOrDesignTapped(const Picker& picker, engine::MenuItem* item);
    void closeInjectionPicker(bool byTouch);
    void closeCutterPicker(bool byTouch);

    // Steps: the pick-up chain, the sub-state taps and each tool's drag and release.
    bool pickUpTool();
    // The action is a member pointer, so one method can serve each tool with its own hand value
    // and pick-up animation.
    bool pickUp(engine::Sprite* tool, int hand, void (Phase5_HeartSurgery::*action)());
    // Reached only when no picker is open and pickUpTool has returned false.
    void tapSubState();
    void giveInjection();
    // Each draggable hand has a move and a release method; a new one needs its case in both
    // onTouchesMoved and onTouchesEnded.
    void moveSyringe();
    void releaseSyringe();
    void moveIodine();
    void releaseIodine();
    void moveIodineCotton();
    void releaseIodineCotton();
    void moveMarker();
    void releaseMarker();
    void moveCutter();
    void releaseCutter();
    void moveConnector();
    void releaseConnector();
    void openingTap();
    void moveScissors();
    void releaseScissors();
    void cuttingTap();
    void takeOldHeart();
    void moveOldHeart();
    void releaseOldHeart();
    void moveNewHeart();
    void releaseNewHeart();
    void returnNewHeart();
    void movePaddles();
    void releasePaddles();
    void closingTap();
    void moveStapler();
    void releaseStapler();
    void moveGel();
    void releaseGel();
    void moveGelCotton();
    void releaseGelCotton();
    // Shared by the iodine and gel steps.
    void pulse(engine::Sprite* tool, float high);
    void showAfter(engine::Node* node, float delay);
    void zoomBody(const engine::Vec2& anchor, float scale, bool easeIn);
    // True once the pool is rubbed in (opacity 80 or less at a contact).
    bool rubPool(engine::Sprite* pool, engine::Sprite* stain);
    void finishRub(engine::Sprite* cotton, engine::Sprite* shadow, engine::Sprite* pool,
                   engine::Sprite* stain, float returnScale, float burstDelay);
    void releaseCotton(engine::Sprite* cotton, engine::Sprite* shadow, float returnScale);
    void liftBottle(engine::Sprite* bottle, engine::Sprite* shadow, engine::Sprite* cap);
    // start and stop choose the liquid's particle methods, which lets the iodine and gel bottles
    // share this code.
    void pourBottle(engine::Sprite* bottle, engine::Sprite* cap, engine::Sprite* pool,
                    void (Phase5_HeartSurgery::*start)(), void (Phase5_HeartSurgery::*stop)(),
                    float poolScale, bool delayBeforeChange);
    void releaseBottle(engine::Sprite* bottle, engine::Sprite* shadow, engine::Sprite* cap);
    void liquidDrops();
    // The opening meter slides down into view, or back up after `delay`.
    void showMeter();
    void hideMeter(float delay);

    HintAnimation* hint = nullptr;
    ParticleSetup* particleLayer = nullptr;
    // Held by a RefPtr because the controller is not a child of the scene and nothing in the tree
    // would keep it. It may be null, so check before use.
    engine::RefPtr<EXZoomController1> zoomController;
    welldone* completionPopup = nullptr;
    // Sits at z 0 below the panel at z 8. The zoom acts on this layer alone, so the panel keeps
    // its size.
    engine::Layer* bodyLayer = nullptr;
    engine::Layer* panelLayer = nullptr;
    engine::Sprite* background = nullptr;
    engine::Sprite* levelButton = nullptr;
    engine::Sprite* nextButton = nullptr;
    engine::Sprite* prevButton = nullptr;
    engine::Sprite* chestSkin = nullptr;
    engine::Sprite* heartInside = nullptr;
    std::array<engine::Sprite*, 3> veins{};
    engine::Sprite* chestHeart = nullptr;
    engine::Sprite* oldHeart = nullptr;
    engine::Sprite* fingerMark = nullptr;
    engine::ProgressTimer* incisionLine = nullptr;
    engine::Sprite* chestPoint = nullptr;
    // Larger than needed: buildBody fills indexes 0 to 5 and leaves the rest null, so loops must
    // stop at 6.
    std::array<engine::Sprite*, 20> lineSegments{};
    // Indexes 0 to 7 are filled, matching the range of pinPlace; the rest stay null.
    std::array<engine::Sprite*, 20> pins{};
    engine::Sprite* chestLiquid1 = nullptr;
    engine::Sprite* chestLiquid2 = nullptr;
    // The latest touch in this layer's own space, used for the top bar and the picker limit.
    engine::Vec2 touchPoint;
    // The same touch in the panel's space, for comparing with tools that are children of
    // panelLayer.
    engine::Vec2 panelTouch;
    // The same touch in the body's space. It differs from touchPoint while the body is zoomed, so
    // compare body nodes with this one.
    engine::Vec2 bodyTouch;
    engine::Sprite* panelPlate = nullptr;
    // Holds a Hand value as a plain int, which lets the release test compare it with 199.
    int toolInHand = 0;
    int currentStep = 0;
    int connecterCount = 0;
    int cutCount = 0;

    // On the body.
    engine::Sprite* injectionOnBody = nullptr;
    engine::Sprite* chestConnector = nullptr;
    engine::Sprite* chestScissors = nullptr;
    engine::Sprite* progressFrame = nullptr;
    engine::ProgressTimer* progressBar = nullptr;

    // On the panel.
    std::vector<PanelTool> panelTools;
    engine::Sprite* injectionShadow = nullptr;
    engine::Sprite* injectionTool = nullptr;
    engine::Sprite* redBottleShadow = nullptr;
    engine::Sprite* redBottle = nullptr;
    engine::Sprite* redBottleCap = nullptr;
    engine::ParticleSystemQuad* redLiquidParticle = nullptr;
    engine::Sprite* redBottleOverlay = nullptr;
    engine::Sprite* redCottonShadow = nullptr;
    engine::Sprite* redCotton = nullptr;
    engine::Sprite* redCottonLiquid = nullptr;
    engine::Sprite* markerShadow = nullptr;
    engine::Sprite* marker = nullptr;
    engine::Sprite* markerCap = nullptr;
    engine::Sprite* cutterShadow = nullptr;
    engine::Sprite* cutter = nullptr;
    engine::Sprite* panelConnector = nullptr;
    engine::Sprite* panelScissorShadow = nullptr;
    engine::Sprite* panelScissors = nullptr;
    engine::Sprite* newHeart = nullptr;
    engine::Sprite* paddleLeft = nullptr;
    engine::Sprite* paddleRight = nullptr;
    engine::Sprite* staplerShadow = nullptr;
    engine::Sprite* stapler = nullptr;
    engine::Sprite* greenBottleShadow = nullptr;
    engine::Sprite* greenBottle = nullptr;
    engine::Sprite* greenBottleCap = nullptr;
    engine::ParticleSystemQuad* greenLiquidParticle = nullptr;
    engine::Sprite* greenBottleOverlay = nullptr;
    engine::Sprite* greenCottonShadow = nullptr;
    engine::Sprite* greenCotton = nullptr;
    engine::Sprite* greenCottonLiquid = nullptr;
    engine::Sprite* openConnector = nullptr;

    // Pickers.
    int pickerOpen = 0;
    engine::Layer* injectionSelectionLayer = nullptr;
    engine::Sprite* injectionPanel = nullptr;
    engine::MenuItemImage* injectionNextItem = nullptr;
    engine::MenuItemImage* injectionPrevItem = nullptr;
    engine::MenuItemImage* injectionOkItem = nullptr;
    std::array<engine::MenuItemImage*, 20> injectionItems{};
    engine::Menu* injectionMenu = nullptr;
    std::array<engine::Vec2, 20> injectionSlots{};
    int injectionPage = 1;
    engine::Layer* cutterSelectionLayer = nullptr;
    engine::Sprite* cutterPanel = nullptr;
    engine::MenuItemImage* cutterNextItem = nullptr;
    engine::MenuItemImage* cutterPrevItem = nullptr;
    engine::MenuItemImage* cutterOkItem = nullptr;
    std::array<engine::MenuItemImage*, 20> cutterItems{};
    engine::Menu* cutterMenu = nullptr;
    std::array<engine::Vec2, 20> cutterSlots{};
    int cutterPage = 1;
    // The defaults differ, 1 here and 0 for the cutter; init sets both again.
    int injectionDesign = 1;
    int cutterDesign = 0;
    std::vector<engine::MenuItem*> pickerItems;

    bool cutStarted = false;
    engine::Vec2 cutterReturnPoint;
    // The newest arrow made by setAero; older ones are reached by tag.
    engine::Sprite* arrow = nullptr;
    // The next tag to hand out, so the newest arrow has arrowTag - 1. After two arrows it is 502
    // and they carry 500 and 501.
    int arrowTag = kFirstArrowTag;
    engine::ParticleSystemQuad* bloodFountain = nullptr;
    unsigned heartBeatSound = 0;
    engine::ParticleSystemQuad* commonParticle = nullptr;
    engine::Sprite* screenRed = nullptr;
    // The id of the looping siren, kept so that onExit can stop this one sound.
    unsigned ambulanceSound = 0;
    engine::ParticleSystemQuad* bubbleParticle = nullptr;
    // Created in init and tied to this layer's place in the scene graph; switched on and off
    // rather than removed.
    engine::EventListenerKeyboard* keyListener = nullptr;
    // Set by ignoreCurrentTouch and cleared by the release or by a touch that begins in a later
    // frame.
    bool touchIgnored = false;
    uint64_t ignoredFrame = 0;
    // Raised by silenceScene. It blocks drags, releases and the back key while the scene is on its
    // way out.
    bool leaving = false;
};

/*
 * Keeps what the treatment scene must remember between touches: the tools' steps, the sprites they
 * move, the ids of looping sounds and two helper boards. A kit press goes from Item_selecton
 * through resetOnPress to pickTool, which sets the tool's step to 1. Afterwards schedulePutBack
 * leads to hide_object, which decides whether the work counts, and then to get_beck_button, which
 * sets the step back to 0. Progress that must outlast one use of a tool is kept in globals that
 * check_view_done polls.
 */
#pragma once

#include <array>
#include <memory>
#include <string>

#include "app/ShellLayer.h"
#include "engine/math/Size.h"
#include "engine/math/Vec2.h"

namespace engine {
class Layer;
class Menu;
class MenuItemImage;
class ParticleSystemQuad;
class Ref;
class RenderTexture;
class Scene;
class Sprite;
}  // namespace engine
class CastDecoratingBoard;
class CheckListBoard;
class HintAnimation;
class MenuPanel;

// Level 7's first scene: the dirty leg is washed under the shower and wiped with the towel, the
// view zooms onto the injured finger of the case, and the ten tools of the kit, the x-ray
// window, the bone shards and the blue germs treat it. When every step is done the scene gives
// way to the second scene.
class Playarea1 : public ShellLayer {
public:
    // The kit's tools in the order of its menu and of its voice ids.
    enum Tool {
        // The value indexes kTags, kVoices, kitButtons and kitVoiceIds, and its remainder by 4
        // sets the delay with which fun_manage_panel hides the button. Reordering the tools means
        // reordering the tables too.
        kInjection,
        kWaterSpray,
        kDryer,
        kGermPincher,
        kPusRemover,
        kCotton,
        kIce,
        kXray,
        kAntiseptic,
        kBandAid,
        // The number of tools, used to size arrays; the switches over Tool do nothing for it.
        kTools
    };
    static constexpr int kDrops = 20;
    // A tag minus this base gives the number in the tool's hint picture, 7 for tag 5007.
    // Item_selecton takes the base itself as the next arrow, so no tool may use it.
    static constexpr int kFirstKitTag = 5000;

    static Playarea1* create();
    static engine::Scene* scene();
    // Defined in the source file because the boards are only forward declared here, and unique_ptr
    // needs the full types to delete them.
    ~Playarea1() override;
    bool init() override;
    void onExit() override;

    bool onTouchesBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchesMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchesEnded(engine::Touch* touch, engine::Event* event) override;
    void onKeyReleased(engine::EventKeyboard::KeyCode keyCode, engine::Event* event) override;

    void show_ui();
    void hide_ui();
    void Tap_Sound();
    // Builds a new CastDecoratingBoard from the current sprites, so the case art and the cast menu
    // must exist first.
    void Create_Plaster_View_Init();

    void sound_effect_method();
    // Multiplies select_finger by 10 as the sign that the zoom has run, then creates the boards
    // and schedules the first kit page. A later call leaves the zoom alone but builds the boards
    // again.
    void wc_zoom_view();
    void particle_method(float dt = 0);
    void Item_selecton(engine::Ref* sender);
    void fun_manage_panel();
    void item_bunch1_display(float dt = 0);
    void item_bunch2_display(float dt = 0);
    void item_bunch3_display(float dt = 0);
    void display_hint();
    // The put-back of one tool, scheduled for that tool alone.
    void hide_object(Tool tool);
    // Second half of the put-back, which hide_object schedules with a short delay so that a fade
    // can end first.
    void get_beck_button(Tool tool);
    void Change_Xray_Image();
    void clearTexture();
    void drawTexture();
    void forkRotate(float dt = 0);
    void forkAnimation(int shard);
    void BlueGemsCreate();
    void BlueGemsAnimation();
    void check_view_done(float dt = 0);
    void bandage_ckeck_method(float dt = 0);

    // What the tests read.
    engine::Layer* leg() const { return legLayer; }
    engine::MenuItemImage* kitButton(Tool tool) const { return kitButtons[tool]; }
    engine::RenderTexture* xrayWindow() const { return xrayCanvas; }
    // Null until wc_zoom_view has created the list.
    CheckListBoard* checkList() const { return board.get(); }
    // Null until Create_Plaster_View_Init has run.
    CastDecoratingBoard* decoratingBoard() const { return castBoard.get(); }

    // Kit tags by tool.
    static int tagOf(Tool tool);
    // The case's places, shared with the tests.
    static engine::Vec2 germLockPlace(int caseNumber, int germ);

protected:
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
    Playarea1();

private:
    // Build (layout and case art).
    void buildTopBar();
    void buildFrame();
    void buildWashing();
    void buildCaseArt();
    void buildKit();
    void buildTools();
    void placeCase();
    void placeNails();

    // Touch parts.
    bool pressTopBar();
    void leaveBy(engine::Sprite* pressed);
    void stopSteps();
    void touchShowerAndTowel();
    void moveShower();
    void moveTowel();
    void releaseShowerAndTowel();
    void stopToolSounds();
    void schedulePutBack(Tool tool, float delay);

    // Kit.
    void resetOnPress();
    void pickTool(Tool tool);
    // The page must be 1 to 3, since it indexes kPages directly.
    void showPage(int page);

    // Tools.
    void tapInjection();
    void moveInjection(engine::Touch* touch);
    void snapInjection();
    void releaseInjection();
    void moveSpray();
    void moveDryer();
    void releaseSprayAndDryer();
    void movePus();
    void moveCotton(const engine::Vec2& legPoint);
    void moveIce();
    void releasePusCottonIce();
    void tapGerm();
    void moveGermPincher();
    void releaseGermPincher();
    void moveAntiseptic();
    void moveBandAid();
    void releaseAntiseptic();
    void releaseBandAid();
    void openBandAidPicker();
    void tapXray();
    void moveXray();
    void releaseXray();
    // True when a germ was grabbed.
    bool grabShardOrGerm(const engine::Vec2& legPoint);
    void moveShardOrGerm(const engine::Vec2& legPoint);
    void releaseShardOrGerm();

    engine::Sprite* caseSprite(std::array<engine::Sprite*, 8>& pool) const;
    bool afterZoom() const;

    // Input and frame.
    engine::Size winSize;
    engine::Layer* legLayer = nullptr;
    engine::Sprite* background = nullptr;
    engine::Sprite* legSprite = nullptr;
    HintAnimation* hintLayer = nullptr;
    engine::Sprite* levelButton = nullptr;
    engine::Sprite* prevButton = nullptr;
    engine::Sprite* nextLevelButton = nullptr;
    engine::Sprite* nextButton = nullptr;
    // Set before the scene is replaced; while it is true the back key does nothing.
    bool leaving = false;

    // Washing.
    int showerStage = 2;
    int towelStage = 0;
    int dropsWipedCount = 0;
    unsigned rubSoundId = 0;
    unsigned showerVoiceId = 0;
    unsigned towelVoiceId = 0;
    unsigned washLoopId = 0;
    int washLoopRequest = 0;
    engine::Sprite* legClay = nullptr;
    engine::Sprite* shower = nullptr;
    engine::Sprite* handHint = nullptr;
    engine::Sprite* towel = nullptr;
    engine::Sprite* towelWipeArea = nullptr;
    engine::ParticleSystemQuad* showerParticle = nullptr;
    std::array<engine::Sprite*, kDrops + 1> waterDrops{};
    engine::Sprite* zoomButton = nullptr;

    // Case art; pools are indexed from 1 (the blue germs from 0).
    std::array<engine::Sprite*, 8> nailSprites{};
    std::array<engine::Sprite*, 8> brokenNailSprites{};
    std::array<engine::Sprite*, 8> injurySprites{};
    std::array<engine::Sprite*, 8> clotRingSprites{};
    std::array<engine::Sprite*, 8> dustSprites{};
    std::array<engine::Sprite*, 8> pusSprites{};
    std::array<engine::Sprite*, 8> redInjurySprites{};
    std::array<engine::Sprite*, 8> swellingSprites{};
    std::array<engine::Sprite*, 8> swellingOverlays{};
    engine::Sprite* painImage = nullptr;
    std::array<engine::Sprite*, 5> gumSprites{};
    std::array<engine::Sprite*, 3> bloodDropSprites{};
    std::array<engine::Sprite*, 3> shardSprites{};
    std::array<engine::Sprite*, 3> shardSkinSprites{};
    std::array<engine::Sprite*, 5> germBlastSprites{};
    std::array<engine::Sprite*, 3> blueGermSprites{};
    engine::Sprite* dustPlate = nullptr;
    float blueGermScale = 1;

    // Shards and blue germs.
    int shardState1 = 0;
    int shardState2 = 0;
    int shardHeld = 0;
    int heldShard = 1;
    float shardGrabY = 0;
    std::array<engine::Vec2, 3> pointSet{};
    std::array<int, 3> blueGermState{};
    int germHeld = 0;
    int heldGerm = 0;
    std::array<engine::Vec2, 3> pointSet2{};
    int germsBinned = 0;
    int forkPopCount = 0;
    int germAnimTarget = 100;
    int dragKind = 0;
    // Returns a reference, so a caller can assign through it. Any number other than 1 gives the
    // second shard's state.
    int& shardState(int shard) { return shard == 1 ? shardState1 : shardState2; }

    // X-ray.
    engine::Sprite* xrayCopy = nullptr;
    engine::Sprite* xrayFrame = nullptr;
    engine::RenderTexture* xrayCanvas = nullptr;
    engine::Sprite* xrayBones = nullptr;
    float xrayTargetX = 0;
    float xrayTargetY = 0;

    // Kit.
    engine::Sprite* kitPanelBack = nullptr;
    engine::Sprite* kitBar = nullptr;
    MenuPanel* kitArrowMenu = nullptr;
    engine::MenuItemImage* kitPrevArrow = nullptr;
    engine::MenuItemImage* kitNextArrow = nullptr;
    MenuPanel* kitMenu = nullptr;
    // Indexed by Tool. A button's tag becomes 0 once hide_object counts its tool, so find it by
    // index and not by tag.
    std::array<engine::MenuItemImage*, kTools> kitButtons{};
    MenuPanel* castMenu = nullptr;
    engine::MenuItemImage* creamButton = nullptr;
    engine::MenuItemImage* castButton = nullptr;
    engine::Sprite* hintImage = nullptr;
    // Number in the hint picture's file name, taken from the tool's tag: 1 to 7 and 9 to 11.
    int hintNumber = 1;
    // Runs from 1 to 3. The opacity of the arrows guards the range: Item_selecton obeys an arrow
    // only at 255.
    int kitPage = 1;
    // True until the germ pincher is first picked, so that its voice line plays just that once.
    bool firstKitOpen = true;
    std::array<unsigned, kTools> kitVoiceIds{};

    // Tool loops.
    int cottonPicked = 0;
    int icePicked = 0;
    int antisepticLoopRequest = 0;
    int sprayLoopRequest = 0;
    int dryerLoopRequest = 0;
    // onExit and get_beck_button stop these loops by id, so a loop whose id is not stored would go
    // on playing.
    unsigned cottonLoopId = 0;
    unsigned iceLoopId = 0;
    unsigned antisepticLoopId = 0;
    unsigned sprayLoopId = 0;
    unsigned dryerLoopId = 0;
    unsigned xrayHumId = 0;

    // Tools and their steps.
    int injectionStep = 0;
    int sprayStep = 0;
    int dryerStep = 0;
    int germStep = 0;
    // Four complete the pincher's work. Neither resetOnPress nor the put-back clears this, so
    // germs add up over several picks.
    int germsRemoved = 0;
    int pusStep = 0;
    // At 2 the work is complete; hide_object reads it before get_beck_button clears it.
    int pusDone = 0;
    int cottonStep = 0;
    int iceStep = 0;
    bool swellingGone = false;
    int antisepticStep = 0;
    int bandAidStep = 0;
    int xrayStep = 0;
    engine::Sprite* injectionPlunger = nullptr;
    engine::Sprite* injectionGrayHint = nullptr;
    engine::Sprite* injectionNeedle = nullptr;
    engine::Sprite* injectionBody = nullptr;
    engine::Sprite* injectionMarker = nullptr;
    engine::Sprite* injectionDot = nullptr;
    engine::Sprite* injectionTarget = nullptr;
    engine::Sprite* waterSpray = nullptr;
    engine::Sprite* sprayTarget = nullptr;
    engine::Sprite* sprayedWater = nullptr;
    engine::ParticleSystemQuad* sprayParticle = nullptr;
    engine::Sprite* dryer = nullptr;
    engine::Sprite* dryerTarget = nullptr;
    engine::ParticleSystemQuad* dryerParticle = nullptr;
    engine::Sprite* pusRemover = nullptr;
    engine::Sprite* pusRemoverGray = nullptr;
    engine::Sprite* pusTarget = nullptr;
    engine::Sprite* pusTarget2 = nullptr;
    engine::Sprite* cotton = nullptr;
    engine::Sprite* cottonStain = nullptr;
    engine::Sprite* germRemover = nullptr;
    engine::Sprite* germTarget = nullptr;
    engine::Sprite* ice = nullptr;
    engine::Sprite* bandAidOnLeg = nullptr;
    engine::Sprite* bandAidTarget = nullptr;
    engine::Sprite* antisepticBottle = nullptr;
    engine::Sprite* antisepticNozzle = nullptr;
    engine::Sprite* antisepticTarget = nullptr;
    engine::ParticleSystemQuad* antisepticParticle = nullptr;
    engine::Sprite* creamPaste = nullptr;
    engine::Sprite* creamBlob = nullptr;
    engine::Sprite* creamTube = nullptr;

    // Zoom, finish effect and the boards.
    int zoomDone = 0;
    engine::ParticleSystemQuad* finishParticle = nullptr;
    // Owned here. Members are destroyed before the base class, so both boards go while the layer
    // part of the object still exists.
    std::unique_ptr<CheckListBoard> board;
    std::unique_ptr<CastDecoratingBoard> castBoard;
};

/*
 * Builds the second treatment scene and holds two of its ways out. init makes the sprites, tools
 * and boards, and buildCase places the pieces for the injury in var_common; the order matters,
 * since the boards are handed sprites made before them. Sprites not in play are parked at far-off
 * coordinates rather than removed, so their pointers stay usable. Both finishes, the board's and
 * the bonus's, meet in endLevel.
 */
#include "levels/injury_care/Playarea2.h"

#include "app/DesignFactors.h"
#include "app/GameGlobals.h"
#include "app/LevelGlobals.h"
#include "app/LevelShape.h"
#include "app/Level_screen.h"
#include "app/welldone.h"
#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/sprites/Menu.h"
#include "engine/sprites/MenuItemImage.h"
#include "engine/sprites/ParticleSystemQuad.h"
#include "engine/sprites/RenderTexture.h"
#include "engine/sprites/Sprite.h"
#include "levels/injury_care/CastDecoratingBoard.h"
#include "levels/injury_care/CheckListBoard.h"
#include "levels/injury_care/InjuryArt.h"
#include "toolkit/HintAnimation.h"
#include "toolkit/MenuPanel.h"
#include "toolkit/ParticleSetup.h"
#include "toolkit/SpriteBuilders.h"

using namespace engine;
using injury::kP;

namespace {

struct CaseLayout {
    Vec2 injury, brokenNail;
    float ringRotation;
    Vec2 ringScale, ring;
    float blobRotation, blobScale;
    Vec2 blob;
};
// Row c serves var_common = c, and row 0 only keeps the index direct. In case 3 the injury goes to
// (295, 846), the ring is turned by -15 and narrowed to 0.75, and the blob is turned by -40.
const CaseLayout kLayouts[6] = {
    {},
    {{648, 699}, {640, 706}, 30, {0.7f, 1.0f}, {576, 559}, 0, 1, {553, 777}},
    {{503, 831}, {498, 841}, 10, {0.8f, 1.0f}, {466, 635}, 0, 1, {510, 792}},
    {{295, 846}, {290, 846}, -15, {0.75f, 1.0f}, {335, 625}, -40, 1, {442, 816}},
    {{150, 715}, {148, 714}, -40, {0.7f, 1.0f}, {223, 567}, -30, 1, {309, 774}},
    {{69, 454}, {69, 454}, -25, {0.6f, 0.6f}, {99, 332}, 0, 0.6f, {349, 782}}};

struct FootZoom {
    Vec2 anchor;
    float scale;
    Vec2 position;
};
// The anchor is the point the layer scales about, so a row's three values work together: another
// anchor or scale needs another position to keep the injury in the same place.
const FootZoom kZooms[6] = {{},
                            {{0.7f, 0.7f}, 1.3f, {-150, 100}},
                            {{0.6f, 0.6f}, 1.7f, {-50, -150}},
                            {{0.5f, 0.5f}, 1.7f, {200, -250}},
                            {{0.4f, 0.4f}, 1.9f, {300, -200}},
                            {{0.3f, 0.3f}, 1.9f, {450, 200}}};

}  // namespace

// Defined here, where both board types are complete; the header only forward-declares them, and
// unique_ptr needs the full type to delete its object.
Playarea2::Playarea2() = default;
Playarea2::~Playarea2() = default;

Playarea2* Playarea2::create() {
    return createAutoreleased<Playarea2>();
}

Scene* Playarea2::scene() {
    return createSceneWith(create());
}

bool Playarea2::init() {
    if (!initScreen("Tobbleshaw : Playarea2")) {
        return false;
    }
    whichLevel = 1;
    // Both treatment flags start from zero: hide_object finishes the cream only while var_CB_cream
    // is 0, and Item_selecton refuses the tools once var_CB_plaster is 1.
    var_CB_cream = 0;
    var_CB_plaster = 0;
    if (isIphone5) {
        I5_Height = 44;
    }
    nailSurObj = ParticleSetup::create();
    addChild(nailSurObj, 100000);
    ns2_hintObj = HintAnimation::create();
    addChild(ns2_hintObj, 100000);
    ns2_hintObj->hand->setScale(1.0f);
    setTouchEnabled(true);
    winSize = Director::getInstance()->getWinSize();

    const float top = 969 + 2.5f * I5_Height;
    nextButton = injury::add(this, "Setting_Next.png", Vec2(720, top), 49);
    prevButton = injury::add(this, "Setting_Prev.png", Vec2(159, top), 49);
    for (Sprite* button : {nextButton, prevButton}) {
        button->setScale(DesignFactors::x(), DesignFactors::y());
    }
    bgSprite = injury::add(this, "playarea_bg.jpg", Vec2(384, 512), 0);
    legLayer = Layer::create();
    legLayer->setPosition(0, 250);
    legLayer->setContentSize(winSize);
    addChild(legLayer);
    legSprite = injury::add(legLayer, injury::numbered("leg_%d.png", 1), Vec2(409, 372), 0);
    // Index 0 of these arrays stays null, so that i matches both the picture number and the case
    // number in var_common.
    for (int i = 1; i <= 5; ++i) {
        nailSprite[i] = injury::add(legLayer, injury::numbered("nail_%d.png", i), kP, 0);
    }
    for (int i = 1; i <= 5; ++i) {
        injurySprite[i] = injury::add(legLayer, injury::numbered("injury_%d.png", i), kP, 0);
    }
    for (int i = 1; i <= 5; ++i) {
        brokenNailSprite[i] =
            injury::add(legLayer, injury::numbered("broken_nail_%d.png", i), kP, 2);
    }
    for (int i = 1; i <= 5; ++i) {
        clotRingSprite[i] = injury::add(legLayer, "cloting_ring.png", kP, 0);
    }

    const auto toolButton = [this](const char* file, int tag, float x) {
        MenuItemImage* item =
            MenuItemImage::create(file, file, [this](Ref* sender) { Item_selecton(sender); });
        // The tag is what Item_selecton goes by; hide_object later sets the cream's to 0 so that a
        // press picks no tool.
        item->setTag(tag);
        // The buttons start at y -1000 and are brought up by the bounces below, the cast 0.2
        // seconds after the cream.
        item->setPosition(x, -1000);
        return item;
    };
    creamItem = toolButton("iteam_btn_8.png", 5008, -120);
    castItem = toolButton("iteam_btn_12.png", 5012, 80);
    toolPanel = injury::add(this, "common_panel.png", Vec2(384, 160), 0);
    toolMenu = MenuPanel::create(creamItem, castItem, nullptr);
    addChild(toolMenu, 2);
    creamItem->runAction(Sequence::create(
        DelayTime::create(0.8f), EaseBounceOut::create(MoveTo::create(1.0f, Vec2(-120, -289)))));
    castItem->runAction(Sequence::create(
        DelayTime::create(1.0f), EaseBounceOut::create(MoveTo::create(1.0f, Vec2(80, -283)))));

    hintNumber = 1;
    hintCard = injury::add(this, injury::numbered("hint_%d.png", hintNumber), Vec2(868, 863), 10);
    cameraItem = MenuItemImage::create("gopaint_new.png", "gopaint_new.png",
                                       [this](Ref* sender) { method_paint_menu(sender); });
    cameraMenu = Menu::create(cameraItem, nullptr);
    cameraMenu->setPosition(100000, 100000);
    addChild(cameraMenu);
    creamTube = injury::add(this, "cream_pest.png", kP, 18);
    creamBlob = injury::add(this, "cream.png", kP, 15);
    creamBlob->setVisible(false);
    creamIndicator = injury::add(legLayer, "playarea_indicate.png", kP, 25);
    creamIndicator->setVisible(false);
    creamIndicator->setScale(0.5f);
    cotton = injury::add(this, "cream_cutton.png", Vec2(1000, 510), 17);
    giveMeHand = injury::add(this, "playarea_giveme_hand.png", Vec2(352, -300), 17);
    buildCase();
    starParticle = injury::addParticles(this, "STAR_MOVE_PART.plist", Vec2(10000, 10000), 1000000);

    CastDecoratingBoard::Parts parts;
    parts.scene = this;
    parts.legLayer = legLayer;
    parts.bgSprite = bgSprite;
    parts.toolMenu = toolMenu;
    parts.cameraItem = cameraItem;
    parts.creamBlob = creamBlob;
    parts.cotton = cotton;
    parts.nails = nailSprite;
    parts.clotRings = clotRingSprite;
    // The zoom out and the popup are both set for one second later, so the popup goes up as the
    // leg starts to shrink back.
    parts.onLevelEnd = [this] {
        scheduleOnce(schedule_selector(Playarea2::zoom_out_method), 1.0f);
        runAction(Sequence::create(DelayTime::create(1.0f),
                                   CallFunc::create([this] { endLevel(10000); })));
    };
    board = std::make_unique<CastDecoratingBoard>(CastDecoratingBoard::secondScene(), parts);
    board->Create_Plaster_View_Init();
    checkBoard = std::make_unique<CheckListBoard>(
        this, CheckListBoard::secondScene(), [this] { checkBoardOpen = true; },
        [this] { checkBoardOpen = false; });
    // The button menu comes from checkBoard, so the board gets it afterwards and not with its
    // parts.
    board->setCheckBoardButtonMenu(checkBoard->buttonMenu());
    // onTouchesBegan passes presses to the board only when this is 1, and particle_method checks
    // it before using checkBoard.
    boardsBuilt = 1;

    levelItem = MenuItemImage::create("Setting_Level.png", "Setting_Level.png",
                                      [this](Ref* sender) { method_one(sender); });
    levelItem->setScale(DesignFactors::x(), DesignFactors::y());
    levelItem->setTag(1000);
    levelMenu = Menu::create(levelItem, nullptr);
    levelItem->setPosition(0, 0);
    levelMenu->setPosition(60, top);
    addChild(levelMenu, 49);
    if (isIphone5) {
        setScaleY(0.8f);
        toolPanel->setScaleY(1.56f);
        toolPanel->setPosition(384, 70);
    }
    createKeyListener(1.0f);
    createTouchListener();
    shape::setWholeDispatch(true);
    return true;
}

// Places all the healthy nails first, then swaps the one for the case: nail c goes off screen, and
// its injury and broken nail take over. In case 2, nail 2 leaves (498, 841) and the broken nail is
// put on the same spot. With var_common outside 1 to 5 it stops after the healthy nails, and
// select_finger and the zoom stay as they were.
void Playarea2::buildCase() {
    static constexpr Vec2 kNails[5] = {
        {641, 697}, {498, 841}, {290, 846}, {155, 705}, {100000, 100000}};
    for (int i = 1; i <= 5; ++i) {
        nailSprite[i]->setPosition(kNails[i - 1]);
    }
    const int c = var_common;
    if (c < 1 || c > 5) {
        return;
    }
    nailSprite[c]->setPosition(2000, 20000);
    const CaseLayout& layout = kLayouts[c];
    injurySprite[c]->setPosition(layout.injury);
    brokenNailSprite[c]->setPosition(layout.brokenNail);
    clotRingSprite[c]->setRotation(layout.ringRotation);
    clotRingSprite[c]->setScale(layout.ringScale.x, layout.ringScale.y);
    clotRingSprite[c]->setPosition(layout.ring);
    creamBlob->setRotation(layout.blobRotation);
    creamBlob->setScale(layout.blobScale);
    creamBlob->setPosition(layout.blob);
    const FootZoom& zoom = kZooms[c];
    // Case 3 gives 30; Item_selecton picks the cast's picture by this number.
    select_finger = 10 * c;
    legLayer->setAnchorPoint(zoom.anchor);
    legLayer->setScale(zoom.scale);
    legLayer->setPosition(zoom.position);
}

void Playarea2::method_one(Ref*) {
    if (checkBoardOpen || board->isOpen() || board->menuShown() || leaving) {
        return;
    }
    if (isIphone5) {
        I5_Height = 44;
    }
    // Set before the scene is replaced, so that a second press or the back key stops at its check.
    leaving = true;
    levelItem->setEnabled(false);
    AudioEngine::getInstance()->stopAllEffects();
    Tap_Sound();
    DisableTouch();
    DisableKeyBack();
    Director::getInstance()->replaceScene(Level_screen::createScene());
}

void Playarea2::onKeyReleased(EventKeyboard::KeyCode keyCode, Event*) {
    if (keyCode != kBackKey || leaving) {
        return;
    }
    I5_Height = 44;
    // Back closes an open checklist first and stays in the level. leaving is still false on this
    // path, so a later press can leave.
    if (checkBoardOpen) {
        checkBoard->close_complete_board();
        return;
    }
    leaving = true;
    Level_screen::open(1.0f);
}

void Playarea2::Hide_Setting() {
    levelItem->setVisible(false);
    nextButton->setVisible(false);
    prevButton->setVisible(false);
}

void Playarea2::Show_Setting() {
    levelItem->setVisible(true);
    nextButton->setVisible(true);
    prevButton->setVisible(true);
}

void Playarea2::Tap_Sound() {
    AudioEngine::getInstance()->playEffect("tap button.mp3");
}

// The snapshot button stands far off screen; its picture goes to the writable folder.
void Playarea2::method_paint_menu(Ref*) {
    if (checkBoardOpen) {
        return;
    }
    RenderTexture* picture = RenderTexture::create(768, 1024);
    picture->setPosition(384, 512);
    Tap_Sound();
    picture->begin();
    levelMenu->setPosition(100000000, 100000000);
    // Hidden before visit(), which draws what is visible, so that these controls don't show up in
    // the picture.
    for (Node* hidden : {static_cast<Node*>(toolPanel), static_cast<Node*>(creamItem),
                         static_cast<Node*>(castItem), static_cast<Node*>(checkBoard->button()),
                         static_cast<Node*>(cameraItem), static_cast<Node*>(nextButton),
                         static_cast<Node*>(prevButton)}) {
        hidden->setVisible(false);
    }
    visit();
    picture->end();
    // Rendering comes between end() and the save, so that the file gets the finished drawing.
    Director::getInstance()->getRenderer()->render();
    picture->saveToFile("Image.png");
    log("save image path :- %s", FileUtils::getInstance()->getWritablePath().c_str());
    log("Image Captured Successfully");
}

void Playarea2::endLevel(int z) {
    // The board's end asks for z 10000 and the bonus for 100000; whichever comes first makes the
    // popup, and its z stands. welldoneObj4 stays null if create() fails, so a later call tries
    // again.
    if (welldoneObj4) {
        return;
    }
    welldoneObj4 = welldone::create();
    if (welldoneObj4) {
        addChild(welldoneObj4, z);
    }
}

void Playarea2::onExit() {
    // A touch still down when the scene goes gets its end here, before the base class handles the
    // exit.
    board->touchEnded();
    ShellLayer::onExit();
}

/*
 * Lets the player paint, wipe or cut off a plaster cast on an enlarged board and carries the
 * result back to the small cast on the leg. Create_Plaster_View_Init must run first, since the
 * other methods use the nodes it parks off screen. Touching the visible cast builds the board view
 * and slides the controls in; the buttons then set brushOn or knifeOn, which decide what
 * touchMoved does. RightAction takes a snapshot, cuts it to the cast's outline, gives it to
 * castOnLeg as its texture and puts the board away. The Variant flags switch between the behaviour
 * of two scenes.
 */
#include "levels/injury_care/CastDecoratingBoard.h"

#include "app/GameGlobals.h"
#include "app/LevelGlobals.h"
#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/BlendFunc.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/sprites/Animation.h"
#include "engine/sprites/Menu.h"
#include "engine/sprites/MenuItemImage.h"
#include "engine/sprites/ParticleSystemQuad.h"
#include "engine/sprites/RenderTexture.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/Texture2D.h"
#include "engine/sprites/TextureCache.h"
#include "levels/injury_care/InjuryArt.h"
#include "toolkit/MaskNode.h"
#include "toolkit/MenuPanel.h"

using namespace engine;

namespace {

constexpr Vec2 kParked{10000, 10000};
constexpr Vec2 kCentre{384, 512};
constexpr Vec2 kCastOnBoard{384, 350};

// Indexed by bottle, so the order must match the numbering of the Color1 to Color10 bottle
// pictures.
const Color3B kPaints[CastDecoratingBoard::kBottles] = {
    {228, 32, 87},  {56, 212, 21}, {114, 57, 255}, {0, 65, 223},   {118, 18, 73},
    {219, 41, 155}, {27, 90, 57},  {0, 169, 223},  {179, 57, 255}, {229, 29, 51}};

// Shown places of the bottles; they slide in from 30 left and 1000 up.
Vec2 bottlePlace(int k) {
    // Two rows of five: k = 7 gives column 7 % 5 = 2 and the lower row, so (390, 650).
    static constexpr float kXs[5] = {180, 285, 390, 495, 600};
    return Vec2(kXs[k % 5], k < 5 ? 775 : 650);
}

Vec2 bottleStart(int k) {
    return bottlePlace(k) + Vec2(-30, 1000);
}

// The cast on the leg by case (1..5) in the leg layer.
const Vec2 kCastOnLeg[6] = {{}, {620, 662}, {492, 792}, {298, 788}, {156, 675}, {94, 392}};
// Slot 0 in these tables is only a filler, so that cases 1 to 5 index them directly.
const Vec2 kCastOnLegFirstScene[6] = {{},         {568, 674}, {398, 620},
                                      {279, 564}, {182, 471}, {94, 392}};
const Vec2 kNailAtEnd[6] = {{}, {641, 697}, {498, 841}, {290, 846}, {149, 715}, {68, 453}};
// The first scene's copy puts the nail back where that scene's nails sit.
const Vec2 kNailAtEndFirstScene[6] = {{},         {626, 714}, {498, 841},
                                      {290, 846}, {149, 715}, {68, 453}};

// The tens of the finger value pick the picture: 30 gives number 3, while 10 to 19 give the file
// without a number.
std::string thumbPicture(int finger) {
    const int number = finger / 10;
    return number == 1 ? std::string("Thumb_Plaster.png")
                       : injury::numbered("Thumb_Plaster_%d.png", number);
}

void clickSound() {
    AudioEngine::getInstance()->playEffect("button_pressed.mp3");
}

MenuItemImage* boardItem(const std::string& file, std::function<void(Ref*)> action) {
    return MenuItemImage::create(file, file, std::move(action));
}

// The item sits at the panel's origin, so moving the panel alone moves the button. Later code
// therefore animates and reads the panels and pulses the items.
MenuPanel* addPanel(Node* scene, MenuItemImage* item, const Vec2& at) {
    MenuPanel* panel = MenuPanel::create(item, nullptr);
    item->setPosition(0, 0);
    panel->setPosition(at);
    scene->addChild(panel, 2000);
    return panel;
}

FiniteTimeAction* slide(float delay, const Vec2& to) {
    return Sequence::create(DelayTime::create(delay),
                            EaseBackOut::create(MoveTo::create(0.5f, to)));
}

// Takes the pointer by reference so that the caller's own member becomes null, which is what the
// null checks elsewhere depend on.
template <class NodeType>
void removeIfThere(NodeType*& node) {
    if (node) {
        node->removeFromParentAndCleanup(true);
        node = nullptr;
    }
}

}  // namespace

// The values are given by position and several neighbours are booleans, so swapping two would
// still compile; keep them in the order of the Variant fields.
const CastDecoratingBoard::Variant& CastDecoratingBoard::firstScene() {
    static const Variant variant{"red_dot.png", 0.5f, true, false, false, false, -110, true, true};
    return variant;
}

const CastDecoratingBoard::Variant& CastDecoratingBoard::secondScene() {
    static const Variant variant{
        "VaccumeDot.png", 0.25f, false, true, true, true, -100, false, false};
    return variant;
}

// Expects a finger value in tens, not a case number: 40 gives picture 4. A caller that has a case
// number must multiply it by ten first.
std::string CastDecoratingBoard::castPicture(int finger) {
    const int number = finger / 10;
    return number == 1 ? std::string("Plaster.png") : injury::numbered("Plaster_%d.png", number);
}

// Only stores the settings and the scene's nodes; nothing is created until
// Create_Plaster_View_Init.
CastDecoratingBoard::CastDecoratingBoard(const Variant& variant, Parts parts)
    : variant_(variant), parts_(std::move(parts)) {}

void CastDecoratingBoard::Create_Plaster_View_Init() {
    Node* scene = parts_.scene;
    brushProbe = injury::add(scene, variant_.probeFile, Vec2(100000, 100000), -1);
    brushProbe->setScale(variant_.probeScale);
    if (!variant_.lockedButtons) {
        // This blend adds no colour of its own and scales down what is already there: where the
        // probe is opaque the target becomes 0, where it is transparent the target is unchanged.
        brushProbe->setBlendFunc(BlendFunc{BlendFunc::ZERO, BlendFunc::ONE_MINUS_SRC_ALPHA});
    }
    // One step higher when there is a backdrop, because Show_Menu adds that backdrop at 1003 and
    // the board must cover it.
    boardBg =
        injury::add(scene, "BG_Plaster_Board.png", kParked, variant_.popupBackdrop ? 1004 : 1003);
    for (int k = 0; k < kBottles; ++k) {
        const std::string file = injury::numbered("Color%d_Bottle.png", k + 1);
        colorBottleItem[k] = boardItem(file, [this](Ref* item) { PencilThumbAction(item); });
        colorBottleMenu[k] = addPanel(scene, colorBottleItem[k], kParked);
        // The tag is the only link from a bottle to its paint; PencilThumbAction subtracts 1000
        // from it to get the index.
        colorBottleItem[k]->setTag(nextBottleTag);
        ++nextBottleTag;
    }
    // The first scene's copy has no scissors picture, so code shared by both variants tests
    // knifeSprite before using it.
    if (!variant_.firstSceneCopy) {
        knifeSprite = injury::add(scene, "Plaster_Knife1.png", kParked, 1015);
        Animation* knifeAnimation = Animation::create();
        knifeAnimation->addSpriteFrameWithFile("Plaster_Knife2.png");
        knifeAnimation->addSpriteFrameWithFile("Plaster_Knife1.png");
        knifeAnimation->setDelayPerUnit(0.1f);
        knifeSprite->runAction(RepeatForever::create(Animate::create(knifeAnimation)));
    }
    // Pushes the buttons further below the screen by 2.9 times the device offset: an offset of 20
    // gives 58, so othersY becomes -168.
    const float tall = 2.9f * static_cast<float>(variant_.offsetByWidth ? I5_Width : I5_Height);
    const float eraserY = variant_.buttonsBuiltY - tall;
    const float othersY = -110 - tall;
    eraserItem = boardItem("BTN_Plaster_Eraser.png", [this](Ref*) { EraserAction(); });
    eraserMenu = addPanel(scene, eraserItem, Vec2(200, eraserY));
    scissorItem = boardItem("BTN_Plaster_Secer.png", [this](Ref*) { ScissorAction(); });
    scissorMenu = addPanel(scene, scissorItem, Vec2(568, othersY));
    rightItem = boardItem("BTN_Plaster_Right.png", [this](Ref*) { RightAction(); });
    rightMenu = addPanel(scene, rightItem, Vec2(384, othersY));

    const int byCase = variant_.castOnLegByFinger ? select_finger / 10 : var_common;
    // Values outside 1 to 5 fall back to case 1, which keeps the table lookups in range: a finger
    // value of 70 gives 7 and so 1.
    const int caseNumber = byCase >= 1 && byCase <= 5 ? byCase : 1;
    castOnLeg = injury::add(
        parts_.legLayer, castPicture(caseNumber * 10),
        variant_.castOnLegByFinger ? kCastOnLegFirstScene[caseNumber] : kCastOnLeg[caseNumber],
        100);
    if (caseNumber == 1 && !variant_.castOnLegByFinger) {
        castOnLeg->setRotation(-10);
    }
    // Stays hidden for now, and touchBegan will not open the board until it has been made visible.
    castOnLeg->setVisible(false);
    castInHand =
        injury::add(parts_.legLayer, thumbPicture(select_finger), Vec2(7454245, 46464), 100);
}

// The same touch in two coordinate systems: touchPoint is for nodes in the scene, legPoint for
// castOnLeg, whose bounding box is in the leg layer's coordinates.
void CastDecoratingBoard::touchBegan(const Vec2& touchPoint, const Vec2& legPoint) {
    brushProbe->setPosition(touchPoint);
    // At -110 or lower the confirm button has finished sliding away, so the board cannot reopen
    // while it is still on its way out.
    const bool buttonsAway = !variant_.checksConfirmHeight || rightMenu->getPositionY() <= -110;
    // An x of 180 is the shown place of bottle 0, so the last test refuses to open while the
    // bottles are out; at rest off screen it is at 150, or at the parking place.
    if (castOnLeg->getBoundingBox().containsPoint(legPoint) && !castBoardOpen && buttonsAway &&
        castOnLeg->isVisible() && colorBottleMenu[0]->getPositionX() != 180) {
        log("Drawing board:-1");
        clickSound();
        Create_Plaster_Veiw();
        log("Drawing board:-2");
        Show_Menu();
        log("Drawing board:-3");
        castBoardOpen = true;
    }
}

// The brush wins when both flags are set.
void CastDecoratingBoard::touchMoved(const Vec2& touchPoint, const Vec2& previousPoint) {
    if (brushOn) {
        brushStep(touchPoint, previousPoint);
    } else if (knifeOn) {
        knifeStep();
    }
    // knifeOn is read again because knifeStep may have just finished the cut and cleared it. The
    // sprite moves after the step, so the overlap test there uses the position from the previous
    // move.
    if (knifeOn && knifeSprite) {
        knifeSprite->setPosition(touchPoint);
    }
}

// The scissors are put down with every lifted finger and must be chosen again, whereas brushOn is
// left alone so that painting can continue with the next touch.
void CastDecoratingBoard::touchEnded() {
    knifeOn = false;
    if (knifeSprite) {
        knifeSprite->setPosition(kParked);
    }
    AudioEngine::getInstance()->stopEffect(scissorSoundId);
}

// Afterwards sound_effect_method stays silent until ScissorAction arms it again.
void CastDecoratingBoard::disarmScissor() {
    scissorSoundId = 0;
    scissorSoundArmed = 0;
}

// Drops the nodes of one board session. A null boardCast or strokeCanvas afterwards is the sign by
// which brushStep does nothing.
void CastDecoratingBoard::removeBoardView() {
    removeIfThere(strokeCanvas);
    removeIfThere(Crop_Bg_Belt);
    removeIfThere(maskSource);
    removeIfThere(maskShape);
    removeIfThere(boardCast);
}

// Builds the board view anew, both on opening and for the eraser. The old view goes first, so
// unsaved strokes are lost here.
void CastDecoratingBoard::Create_Plaster_Veiw() {
    log("Drawing board:-4");
    rightItem->setEnabled(true);
    if (parts_.cameraItem) {
        parts_.cameraItem->setEnabled(false);
    }
    for (Sprite* hidden : {parts_.cotton, parts_.creamBlob}) {
        if (hidden) {
            hidden->setVisible(false);
        }
    }
    removeBoardView();
    log("Drawing board:-5");
    if (parts_.checkBoardButtonMenu) {
        parts_.checkBoardButtonMenu->setVisible(false);
        parts_.checkBoardButtonMenu->setEnabled(false);
    }
    Node* scene = parts_.scene;
    // Unless the cast is fresh, the board starts from the texture on the leg, so earlier painting
    // is kept. The flip is copied too, because a texture made by maskedSpriteWithSprite is stored
    // upside down.
    const auto paintedCast = [this](Sprite* sprite) {
        if (!freshCast) {
            sprite->setTexture(castOnLeg->getTexture());
            sprite->setFlippedY(castOnLeg->isFlippedY());
        }
    };
    boardCast = injury::add(scene, castPicture(select_finger), kCastOnBoard, 1004);
    paintedCast(boardCast);
    maskSource = injury::add(scene, "BG_Plaster_Board.png", kCentre, 1000);
    log("Drawing board:-6");
    maskShape = injury::add(scene, castPicture(select_finger), kCastOnBoard, 1000);
    log("Drawing board:-7");
    paintedCast(maskShape);
    log("Drawing board:-8");
    // At 768 by 1024 and centred on (384, 512), the canvas has its corner at the scene's origin,
    // so scene points can be used on it without conversion.
    strokeCanvas = RenderTexture::create(768, 1024);
    strokeCanvas->setPosition(kCentre);
    scene->addChild(strokeCanvas, 1004);
    Crop_Bg_Belt = MaskNode::createMaskForObject(maskSource, maskShape);
    Crop_Bg_Belt->setAnchorPoint(Vec2(0.5f, 0.5f));
    // Added last at the depth shared with the cast and the canvas, so it is drawn over the
    // strokes.
    scene->addChild(Crop_Bg_Belt, 1004);
    Crop_Bg_Belt->mask();
    boardBg->setPosition(kCentre);
}

// The bottles start 0.1 seconds apart, so the last one leaves at 0.9 and rests at 1.4 seconds,
// together with the confirm button.
void CastDecoratingBoard::Show_Menu() {
    boardMenuShown = true;
    for (int k = 0; k < kBottles; ++k) {
        colorBottleMenu[k]->stopAllActions();
        colorBottleMenu[k]->setPosition(bottleStart(k));
        colorBottleMenu[k]->runAction(slide(0.1f * static_cast<float>(k), bottlePlace(k)));
    }
    eraserMenu->runAction(slide(0.3f, Vec2(200, variant_.popupBackdrop ? 165 : 150)));
    scissorMenu->runAction(slide(0.6f, Vec2(568, 150)));
    rightMenu->runAction(slide(0.9f, Vec2(384, 150)));
    if (variant_.popupBackdrop) {
        boardPopupBg = injury::add(parts_.scene, "Complete_PopupBg.png", kCentre, 1003);
    }
    boardBg->setPosition(kCentre);
}

// Needs an earlier Show_Menu when the variant has a backdrop, since boardPopupBg is created there.
void CastDecoratingBoard::Hide_Menu() {
    boardMenuShown = false;
    for (int k = 0; k < kBottles; ++k) {
        colorBottleMenu[k]->stopAllActions();
        colorBottleMenu[k]->runAction(slide(0.1f * static_cast<float>(k), bottleStart(k)));
    }
    const float away = variant_.popupBackdrop ? -300 : -110;
    eraserMenu->runAction(slide(0.3f, Vec2(200, away)));
    scissorMenu->runAction(slide(0.6f, Vec2(568, away)));
    rightMenu->runAction(slide(0.9f, Vec2(384, away)));
    boardBg->stopAllActions();
    if (variant_.popupBackdrop) {
        // The background stays for 0.8 seconds while the controls leave, then jumps away; the tiny
        // duration makes the move practically instant.
        boardBg->runAction(
            Sequence::create(DelayTime::create(0.8f), MoveTo::create(0.0001f, kParked)));
        boardPopupBg->runAction(
            Sequence::create(DelayTime::create(0.8f), MoveTo::create(0.001f, kParked)));
    } else {
        boardBg->runAction(
            Sequence::create(DelayTime::create(1.0f), MoveTo::create(0.5f, kParked)));
    }
}

// Uses a two second delay action on the background sprite as a lock shared by all the buttons.
// Asking also sets the lock, so call it once per press; any other action running on that sprite
// refuses presses as well.
bool CastDecoratingBoard::pressAccepted() {
    if (!variant_.lockedButtons) {
        return true;
    }
    if (parts_.bgSprite->getNumberOfRunningActions() > 0) {
        return false;
    }
    parts_.bgSprite->runAction(DelayTime::create(2.0f));
    return true;
}

void CastDecoratingBoard::pulse(MenuItemImage* item, bool stopFirst) {
    if (stopFirst) {
        item->stopAllActions();
    }
    item->runAction(Sequence::create(ScaleTo::create(0.1f, 0.8f), ScaleTo::create(0.1f, 1, 1)));
}

void CastDecoratingBoard::PencilThumbAction(Ref* sender) {
    if (!pressAccepted()) {
        return;
    }
    if (variant_.lockedButtons) {
        knifeOn = false;
        clickSound();
    }
    auto* item = static_cast<MenuItemImage*>(sender);
    pulse(item, false);
    const int index = item->getTag() - 1000;
    // Tag 1007 gives index 7 and the paint (0, 169, 223). A tag out of range keeps the previous
    // colour, though the brush is still switched on.
    if (index >= 0 && index < kBottles) {
        paintColor = kPaints[index];
    }
    brushOn = true;
}

void CastDecoratingBoard::EraserAction() {
    if (!pressAccepted()) {
        return;
    }
    knifeOn = false;
    if (variant_.lockedButtons) {
        clickSound();
        // Opacity 0 means the cast has been cut away completely, and wiping must not bring it
        // back.
        if (boardCast && boardCast->getOpacity() == 0) {
            return;
        }
    }
    brushOn = false;
    pulse(eraserItem, true);
    // Must be set before the rebuild, which then shows the plain picture instead of the painted
    // texture from the leg.
    freshCast = true;
    Create_Plaster_Veiw();
}

void CastDecoratingBoard::ScissorAction() {
    if (!pressAccepted()) {
        return;
    }
    // The sound is only armed here; it starts with the first move of the scissors in knifeStep.
    scissorSoundArmed = 1;
    if (variant_.lockedButtons) {
        clickSound();
    }
    brushOn = false;
    pulse(scissorItem, true);
    knifeOn = true;
}

// Clearing the flag makes the loop start once per press instead of on every move. The id is kept
// so that touchEnded and finishCut can stop that one sound.
void CastDecoratingBoard::sound_effect_method() {
    if (scissorSoundArmed == 1) {
        scissorSoundId = AudioEngine::getInstance()->playEffect("Scissor.m4a", true);
        scissorSoundArmed = 0;
    }
}

// Dots from the new point back towards the previous one, one per point of distance, until the
// path leaves the clip rectangle. After the cut there is no canvas left and nothing is painted.
void CastDecoratingBoard::brushStep(const Vec2& touchPoint, const Vec2& previousPoint) {
    // Outside the first scene's copy only touchBegan places the probe, so there this test depends
    // on where the touch started and not on where the finger is now.
    if (!boardCast || !strokeCanvas ||
        !brushProbe->getBoundingBox().intersectsRect(boardCast->getBoundingBox())) {
        return;
    }
    // From now on a rebuilt board takes over the leg's texture instead of the plain picture.
    freshCast = false;
    if (variant_.firstSceneCopy) {
        // The probe follows the finger and is stamped at every point, with no clip.
        strokeCanvas->begin();
        const float d = touchPoint.distance(previousPoint);
        // For d = 4 the stamps fall at 0, 0.25, 0.5 and 0.75 of the way back. Below one point the
        // loop does not run, so there is no division by zero.
        for (int i = 0; i < static_cast<int>(d); ++i) {
            brushProbe->setPosition(touchPoint + (previousPoint - touchPoint) * (i / d));
            brushProbe->visit();
        }
        brushProbe->setPosition(touchPoint);
        strokeCanvas->end();
        Director::getInstance()->getRenderer()->render();
        return;
    }
    if (boardCast->getNumberOfRunningActions() == 0) {
        // The delay serves as a timer: while it runs, further moves do not start the paint sound
        // again.
        boardCast->runAction(DelayTime::create(0.4f));
        AudioEngine::getInstance()->playEffect("color paint.mp3");
    }
    const Vec2 strokeTo = touchPoint;
    const Vec2 strokeFrom = previousPoint;
    const float d = strokeTo.distance(strokeFrom);
    strokeCanvas->begin();
    if (d > 1) {
        const int dots = static_cast<int>(d);
        for (int i = 0; i < dots; ++i) {
            const float t = static_cast<float>(i) / d;
            const Vec2 p = strokeTo + (strokeFrom - strokeTo) * t;
            // Checked from the new point backwards, so if the finger is already outside, the first
            // pass stops and this move paints nothing, even when the previous point was inside.
            if (p.y >= 600 || p.y <= 156 || p.x <= 180 || p.x >= 499) {
                break;
            }
            Sprite* dot = Sprite::create("VaccumeDot.png");
            dot->setColor(paintColor);
            dot->setPosition(p);
            dot->visit();
        }
    }
    strokeCanvas->end();
    Director::getInstance()->getRenderer()->render();
}

void CastDecoratingBoard::knifeStep() {
    if (!boardCast) {
        return;
    }
    if (!variant_.firstSceneCopy) {
        sound_effect_method();
        if (!knifeSprite->getBoundingBox().intersectsRect(boardCast->getBoundingBox())) {
            return;
        }
    }
    if (boardCast->getOpacity() != 0) {
        // Each move takes 5 off, so a full cast needs 51 moves to reach 0 and the next one
        // finishes the cut. The step must divide 255; otherwise the value would wrap round in its
        // 8 bits and miss 0.
        boardCast->setOpacity(static_cast<uint8_t>(boardCast->getOpacity() - 5));
        return;
    }
    finishCut();
}

// boardCast is hidden but kept, because EraserAction reads its opacity and RightAction still uses
// it. Hiding castOnLeg keeps touchBegan from opening the board again, and castCutOff lets
// RightAction end the level.
void CastDecoratingBoard::finishCut() {
    if (!variant_.firstSceneCopy) {
        AudioEngine::getInstance()->stopEffect(scissorSoundId);
        const Size win = Director::getInstance()->getWinSize();
        starsBurst = injury::addParticles(parts_.scene, "starsExplosion.plist",
                                          Vec2(win.width / 2, win.height / 2), 11000);
    }
    removeIfThere(Crop_Bg_Belt);
    castCutOff = true;
    boardCast->setVisible(false);
    castOnLeg->setVisible(false);
    knifeOn = false;
    removeIfThere(strokeCanvas);
}

// Order matters: the snapshot has to be taken and masked before removeBoardView deletes the cast
// and the strokes it is drawn from.
void CastDecoratingBoard::RightAction() {
    if (!pressAccepted()) {
        return;
    }
    const bool first = variant_.firstSceneCopy;
    Node* scene = parts_.scene;
    if (!first) {
        rightItem->setEnabled(false);
        parts_.bgSprite->runAction(Sequence::create(
            DelayTime::create(2.0f), CallFunc::create([this] { rightItem->setEnabled(true); })));
        clickSound();
        starsBurst = injury::addParticles(scene, "starsExplosion.plist", kCentre, 100000);
    }
    // Create_Plaster_Veiw enables the button again when the board is next opened.
    rightItem->setEnabled(false);
    if (parts_.cameraItem) {
        parts_.cameraItem->setEnabled(true);
    }
    if (first && parts_.toolMenu) {
        parts_.toolMenu->setEnabled(true);
    }
    brushOn = false;
    knifeOn = false;
    if (boardCast) {
        // Undoes a cut that was begun but not finished, so the picture does not show a half-faded
        // cast.
        boardCast->setOpacity(255);
    }
    // This also drops the snapshot an earlier confirmation stored under "Image_Key", leaving the
    // key free for the new one.
    Director::getInstance()->getTextureCache()->removeAllTextures();
    pulse(rightItem, true);

    RenderTexture* snapshotCanvas = RenderTexture::create(768, 1024);
    snapshotCanvas->setPosition(kCentre);
    const float sceneScaleY = scene->getScaleY();
    // The vertical stretch is taken off for the snapshot so that its points match the unscaled
    // cast outline used as the mask; it is put back after drawing.
    if (isIphone5) {
        scene->setScaleY(1.0f);
    }
    snapshotCanvas->begin();
    // The first scene's copy also wants var_CB_cream to be 2; a removed cast alone does not end
    // the level there.
    const bool levelEnd = castCutOff && (!first || var_CB_cream == 2);
    if (!levelEnd) {
        if (first) {
            for (Node* drawn : {static_cast<Node*>(boardCast), static_cast<Node*>(strokeCanvas)}) {
                // The canvas is null once the cast has been cut off.
                if (drawn) {
                    drawn->visit();
                }
            }
        } else {
            scene->visit();
        }
    } else {
        endLevel();
    }
    snapshotCanvas->end();
    scene->setScaleY(sceneScaleY);
    // Drawn now and not with the next frame, because the picture is read from the canvas right
    // below.
    Director::getInstance()->getRenderer()->render();
    Sprite* shot = nullptr;
    if (first) {
        engine::Texture2D* kept = Director::getInstance()->getTextureCache()->addImage(
            snapshotCanvas->newImage(), "Image_Key");
        shot = Sprite::createWithTexture(kept);
    } else {
        snapshotCanvas->saveToFile("plaster_photo.png");
        shot = Sprite::createWithTexture(snapshotCanvas->getSprite()->getTexture());
        // The canvas's own texture is upside down, hence the flip.
        shot->setFlippedY(true);
    }
    shot->setPosition(kCentre);
    scene->addChild(shot, 1000);
    // A plain cast at its board position serves only as the stencil that marks which part of the
    // snapshot to keep.
    Sprite* plainCast = injury::add(scene, castPicture(select_finger), kCastOnBoard, 1000);
    maskedSpriteWithSprite(shot, plainCast, 0, 0);
    plainCast->removeFromParentAndCleanup(true);
    shot->removeFromParentAndCleanup(true);
    removeBoardView();
    Hide_Menu();
    castBoardOpen = false;
}

void CastDecoratingBoard::endLevel() {
    AudioEngine::getInstance()->playEffect("Thank_You.mp3");
    AudioEngine::getInstance()->playEffect("clapping sound.mp3");
    // Any case outside 1 to 5 is treated as 1, so the nail and ring lookups stay in range; a null
    // entry is skipped.
    const int c = var_common >= 1 && var_common <= 5 ? var_common : 1;
    if (Sprite* nail = parts_.nails[c]) {
        parts_.legLayer->reorderChild(nail, 10);
        nail->setPosition(variant_.firstSceneCopy ? kNailAtEndFirstScene[c] : kNailAtEnd[c]);
    }
    if (Sprite* ring = parts_.clotRings[c]) {
        ring->setPosition(200000, 200000);
    }
    if (parts_.toolMenu) {
        parts_.toolMenu->setPosition(2004343424, 2034300);
    }
    if (parts_.onLevelEnd) {
        parts_.onLevelEnd();
    }
}

// Cuts the part of textureSprite that lies under maskSprite and puts it on castOnLeg. It assumes
// that the texture's lower left corner is at the origin of the mask's coordinates.
void CastDecoratingBoard::maskedSpriteWithSprite(Sprite* textureSprite, Sprite* maskSprite,
                                                 float offsetX, float offsetY) {
    const Size texture = textureSprite->getContentSize();
    const Size mask = maskSprite->getContentSize();
    const Vec2 maskAt = maskSprite->getPosition();
    const Vec2 textureAt = textureSprite->getPosition();
    // Shifts the texture so that the mask's corner lands on the small canvas's origin. With a 768
    // by 1024 texture, no offsets and a 400 by 300 mask at (384, 350), the centre becomes (200,
    // 312), and the point (384, 350) lands on (200, 150), the mask's middle.
    textureSprite->setPosition(texture.width / 2 - maskAt.x + mask.width / 2 - offsetX,
                               texture.height / 2 - maskAt.y + mask.height / 2 + offsetY);
    maskSprite->setPosition(mask.width / 2, mask.height / 2);
    RenderTexture* result =
        RenderTexture::create(static_cast<int>(mask.width), static_cast<int>(mask.height));
    // The mask is drawn first and leaves its alpha in the canvas; the texture is then multiplied
    // by that alpha, so it shows in full at 1 and vanishes at 0. The order of the two visits
    // cannot be swapped.
    maskSprite->setBlendFunc(BlendFunc{BlendFunc::ONE, BlendFunc::ZERO});
    textureSprite->setBlendFunc(BlendFunc{BlendFunc::DST_ALPHA, BlendFunc::ZERO});
    result->begin();
    maskSprite->visit();
    textureSprite->visit();
    result->end();
    Director::getInstance()->getRenderer()->render();
    if (!variant_.firstSceneCopy) {
        result->saveToFile("abc.png");
        log("Photo Path :- %s", FileUtils::getInstance()->getWritablePath().c_str());
    }
    // Only the positions are restored; both sprites keep the changed blend functions, which
    // matters if they are to be drawn again.
    maskSprite->setPosition(maskAt);
    textureSprite->setPosition(textureAt);
    castOnLeg->setTexture(result->getSprite()->getTexture());
    castOnLeg->setFlippedY(true);
}

// Replaces the strokes with the board picture over opaque black, and does nothing while no board
// view is built.
void CastDecoratingBoard::ClearTexture() {
    if (!strokeCanvas || !maskSource) {
        return;
    }
    strokeCanvas->beginWithClear(0, 0, 0, 1);
    maskSource->visit();
    strokeCanvas->end();
}

/*
 * Builds the operating scene node by node: backdrop, body, side panels, tools, touch targets and
 * uterus. Much of it starts out of sight, by zero opacity, zero scale, invisibility or a far-off
 * position, and the touch steps later reveal it. Tags and opacities set here are the starting
 * state those steps test, so they matter beyond looks. Two pictures are drawn into canvases that
 * the knife can erase, which makes the order of drawing, hiding and parking important.
 * applyLayerTransform uses the background and the cover sprite, so it has to run after
 * addBackground and addBody.
 */
#include <cstdio>

#include "app/DesignFactors.h"
#include "app/GameGlobals.h"
#include "app/LevelShape.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/sprites/ParticleSystemQuad.h"
#include "engine/sprites/ProgressTimer.h"
#include "engine/sprites/RenderTexture.h"
#include "engine/sprites/Sprite.h"
#include "levels/kitten_birth/BirthBaby.h"
#include "toolkit/HintAnimation.h"
#include "toolkit/SpriteBuilders.h"

using namespace engine;

namespace {

// Element 0 in these tables is filler, because the loops that read them count from 1. The two
// marker tables hold 11 usable points, running left to right, so kMarkerDots must not exceed 11.
constexpr float kMarkerDotX[] = {0, 358, 390, 424, 458, 492, 527, 563, 596, 630, 664, 697};
constexpr float kMarkerDotY[] = {0, 278, 265, 255, 248, 242, 241, 242, 245, 254, 264, 274};
// 25 usable points, running right to left and 12 to 17 units apart in x. The x and y tables are
// read with the same index, so a point has to be added to or removed from both.
constexpr float kIncisionX[] = {0,   703, 690, 678, 663, 649, 635, 618, 604, 589, 576, 560, 546,
                                532, 517, 503, 488, 475, 460, 445, 430, 416, 402, 388, 374, 361};
constexpr float kIncisionY[] = {0,   275, 270, 264, 260, 256, 251, 247, 244, 241, 241, 240, 238,
                                238, 240, 242, 243, 247, 249, 253, 257, 262, 267, 273, 279, 285};
// The uterus lines have no y table: addUterus puts them in a straight row at y 273.
constexpr float kUterusLineX[] = {0, 665, 634, 604, 574, 541, 510, 478, 448, 420, 393};
constexpr float kStitchX[] = {0, 373, 408, 444, 482, 524, 560, 594, 631, 665, 703};
constexpr float kStitchY[] = {0, 275, 260, 251, 246, 242, 242, 244, 250, 259, 273};

void scaleBy(Node* node, float x, float y) {
    // The two axes take separate design factors, so a picture may be stretched unevenly where
    // those factors differ.
    node->setScale(x * DesignFactors::x(), y * DesignFactors::y());
}

// A horizontal bar that grows from `midpoint` as its percentage rises.
ProgressTimer* addBar(Node* parent, const char* file, Vec2 position, Vec2 midpoint, int z) {
    ProgressTimer* bar = ProgressTimer::create(Sprite::create(file));
    bar->setType(ProgressTimer::Type::BAR);
    bar->setMidpoint(midpoint);
    // With a change rate of (1, 0) only the width follows the percentage, and the height stays
    // full. A midpoint x of 0 makes the bar grow rightwards and 1 makes it grow leftwards. At 0
    // percent nothing is drawn.
    bar->setBarChangeRate(Vec2(1, 0));
    bar->setPercentage(0);
    bar->setPosition(position);
    parent->addChild(bar, z);
    return bar;
}

// A window-sized canvas that holds one drawing of `picture`, at the window's centre.
RenderTexture* addCanvasOf(Node* parent, Sprite* picture, int z) {
    const Size win = Director::getInstance()->getWinSize();
    RenderTexture* canvas =
        RenderTexture::create(static_cast<int>(win.width), static_cast<int>(win.height));
    canvas->setPosition(win.width / 2, win.height / 2);
    parent->addChild(canvas, z);
    // The picture is drawn as it stands at this moment, so it must already be visible and in its
    // final place. Callers hide or park it only afterwards; doing so earlier would leave the
    // canvas without it.
    canvas->begin();
    picture->visit();
    canvas->end();
    return canvas;
}

}  // namespace

void BirthBaby::addTopBar() {
    const float top = 950 + 2.5f * I5_Height;
    const auto add = [this, top](const char* file, float x) {
        Sprite* button = Sprite::create(file);
        button->setPosition(x, top);
        // The layer is later scaled by 0.8, and 1.26 roughly cancels that: 1.26 * 0.8 = 1.008.
        button->setScale(1.26f);
        addChild(button, 5);
        return button;
    };
    levelButton = add("Setting_Level.png", 135);
    nextButton = add("Setting_Next.png", 958);
    prevButton = add("Setting_Prev.png", 259);
}

void BirthBaby::addBackground() {
    background = createSprite(this, "BirthBaby_BG.png", Vec2(548, 392), 0);
}

void BirthBaby::addBody() {
    const float sx = DesignFactors::x();
    bobbingHand = createSprite(this, "Indication_Hand.png", at(786, 658), 20000);
    bobbingHand->setRotation(140);
    // The two moves are relative and cancel out, so the sway carries on wherever later code puts
    // the hand instead of pulling it back to this spot. Code that repositions the hand need not
    // restart the action.
    bobbingHand->runAction(RepeatForever::create(Sequence::create(
        MoveBy::create(0.5f, Vec2(60 * sx, 0)), MoveBy::create(0.5f, Vec2(-60 * sx, 0)), nullptr)));
    bed = createSprite(this, "BirthBaby_bad.png", at(504, 654), 0);
    // Layer 13 puts the cord between the two halves of the cutting scissors, which addHeldTools
    // places at 12 and 14.
    cord = createSprite(this, "BirthBaby_rope.png", body(564, 598), 13);
    scaleBy(cord, 1, 1.3f);
    cord->setVisible(false);
    body1 = createSprite(this, "BirthBaby_body1.png", at(529, 771), 0);
    incisionLine = createSprite(this, "BirthBaby_incision_line.png", body(544, 265), 0);
    incisionLine->setScale(1);
    bodyOutline = createSprite(this, "BirthBaby_body1_dmy.png", body(529, 490), 14);
    bodyOutline->setVisible(false);
    body2 = createSprite(this, "BirthBaby_body2.png", body(529, 490), 0);
    body2->setOpacity(0);

    // The canvas stands in for the belly: the belly is drawn into it and then hidden, so each
    // erasing stamp of the skin cut opens a visible gap, and the dashed line is drawn above it.
    skinCanvas = addCanvasOf(this, body1, 0);
    body1->setVisible(false);
    incisionLine->setLocalZOrder(1);

    baby = SkeletonAnimation::createWithJsonFile("Baby.json", "Baby.atlas", 1.0f);
    baby->setPosition(body(372, 530));
    scaleBy(baby, 1.3f, 1.3f);
    baby->setAnimation(0, "Cry", true);
    baby->setRotation(120);
    baby->setVisible(false);
    addChild(baby, 12);

    skinFlap1 = createSprite(this, "BirthBaby_bodyUp_cut1.png", body(523, 416), 14);
    skinFlap1->setOpacity(0);
    skinFlap2 = createSprite(this, "BirthBaby_bodyUp_cut2.png", body(529, 490), 14);
    skinFlap2->setScale(0);
    skinFlap2->setOpacity(0);
    iodineOnBelly = createSprite(this, "BirthBaby_iodine_on_belly.png", at(527, 539), 0);
    iodineOnBelly->setScale(DesignFactors::mean());
    iodineOnBelly->setOpacity(0);
    coverSprite = createSprite(this, "BirthBaby_tanzi_spa.png", body(519, 205), 0);
    // Anchored at its top edge, so the position set here and in applyLayerTransform is that of the
    // top edge, not the centre.
    coverSprite->setAnchorPoint(Vec2(0.5f, 1));
}

void BirthBaby::addSidePanels() {
    const float sm = DesignFactors::mean();
    const float sx = DesignFactors::x();
    const float sy = DesignFactors::y();
    createSprite(this, "Birth_side_panel.png", at(153, 432), 0)->setScale(sm);
    Sprite* right = createSprite(this, "Birth_side_panel.png", at(936, 432), 0);
    right->setScale(sm);
    right->setFlippedX(true);

    iodineBottle = createSprite(this, "BirthBaby_iodine.png", body(1150, 74), 0);
    // The tag, not the position, tells whether a bottle can still be dipped into. It leaves the
    // waiting state at the first contact and returns to it when the tool is put down.
    iodineBottle->setTag(kBottleWaiting);
    medicineBottle = createSprite(this, "BirthBaby_Bottal_Full.png", body(1150, 74), 21);
    medicineBottle->setRotation(-40);
    medicineBottle->setTag(kBottleWaiting);
    // The probes are never meant to be looked at: they sit at layer -1 and start far above the
    // screen. The move handlers place them at the working end of the held tool and test their
    // bounding boxes, so this scale sets how exact a hit must be.
    hitProbe1 = createSprite(this, "dumyIntesect.png", at(527, 15400), -1);
    scaleBy(hitProbe1, 0.5f, 0.5f);
    hitProbe2 = createSprite(this, "dumyIntesect.png", at(527, 15400), -1);
    scaleBy(hitProbe2, 0.5f, 0.5f);

    // The three heartbeat parts share layer 30, so the order in which they are added stacks them:
    // the line lies over the lower part and under the upper one.
    heartbeatDown = createSprite(this, "heart-bit_Down.png", body(517, 671), 30);
    heartbeatLine = addBar(this, "heart-bitLine.png", body(524, 678), Vec2(0, 0.5f), 30);
    // The first step takes no time and snaps the bar back to empty. The second fills it over three
    // seconds, so the trace restarts from the left without a visible rewind.
    heartbeatLine->runAction(RepeatForever::create(Sequence::create(
        ProgressFromTo::create(0, 100, 0), ProgressFromTo::create(3, 0, 100), nullptr)));
    heartbeatUp = createSprite(this, "heart-bit_Up.png", body(517, 667), 30);

    cottonIcon = createSprite(this, "BirthBaby_cotton_Panal.png", Vec2(931 * sx, 641 * sy + 25), 0);
    // An icon's opacity doubles as its state: pickable accepts an icon only at exactly kRaised.
    // The cotton is the one tool icon that starts raised, which makes it the first step. Changing
    // an icon's opacity for looks alone would also change when it can be used.
    cottonIcon->setOpacity(kRaised);
    syringeIcon = createSprite(this, "BirthBaby_injection_Panal.png", at(960, 504), 0);
    syringeIcon->setOpacity(kDimmed);
    markerIcon = createSprite(this, "BirthBaby_pencil_Panal.png", at(967, 349), 0);
    markerIcon->setOpacity(kDimmed);
    knifeIcon = createSprite(this, "BirthBaby_cutter_Panal.png", at(949, 222), 0);
    knifeIcon->setOpacity(kDimmed);
    earBudIcon = createSprite(this, "BirthBaby_earBudPanal.png", at(195, 659), 0);
    // The anchor is the lower right corner, so getPosition, used later for hints and for the bud's
    // way home, gives that corner and not the centre.
    earBudIcon->setAnchorPoint(Vec2(1, 0));
    scaleBy(earBudIcon, 1, 0.8f);
    earBudIcon->setOpacity(kDimmed);
    glovesIcon = createSprite(this, "BirthBaby_glovesPanal.png", at(141, 380), 0);
    glovesIcon->setOpacity(kDimmed);
}

void BirthBaby::addHeldTools() {
    // Held tools wait far outside the screen instead of being hidden, so picking one up only takes
    // a new position. The anchor decides which part of the picture lies under the finger. The
    // probe offsets in the move handlers are measured from that point, so an anchor and its
    // offsets have to change together.
    cottonInHand = createSprite(this, "BirthBaby_cotton_Move1.png", Vec2(500000, 500), 25);
    cottonInHand->setAnchorPoint(Vec2(0, 0.8f));
    cottonInHand->setRotation(-50);
    syringeInHand = createSprite(this, "BirthBaby_injection_Move4.png", Vec2(500, 5000), 22);
    syringeInHand->setAnchorPoint(Vec2(0.3f, 0.8f));
    syringeInHand->setTag(0);
    markerInHand = createSprite(this, "BirthBaby_pencil_Move.png", shape::kParked, 20);
    markerInHand->setAnchorPoint(Vec2(0.8f, 0));
    knifeInHand = createSprite(this, "BirthBaby_cutterMove.png", Vec2(500, 5000), 29);
    knifeInHand->setAnchorPoint(Vec2(1, 1));
    knifeParticle = ParticleSystemQuad::create("KnifeParticle.plist");
    // The particle system can be null when its file does not load, so its users test the pointer
    // before touching it.
    if (knifeParticle) {
        knifeParticle->setPosition(shape::kParked);
        scaleBy(knifeParticle, 1, 1);
        addChild(knifeParticle, 20);
    }
    earBudInHand = createSprite(this, "BirthBaby_earBudMove.png", Vec2(500, 5000), 25);
    earBudInHand->setAnchorPoint(Vec2(1, 0));
    earBudRedTip1 = createSprite(this, "BirthBaby_earBudMoveRed.png", Vec2(500, 5000), 25);
    earBudRedTip1->setVisible(false);
    earBudRedTip2 = createSprite(this, "BirthBaby_earBudMoveRed.png", Vec2(500, 5000), 25);
    earBudRedTip2->setVisible(false);
    glovesInHand = createSprite(this, "BirthBaby_glovesPanal.png", shape::kParked, 20);
    glovesInHand->setAnchorPoint(Vec2(0.5f, 0));
    leftGlove = createSprite(this, "BirthBaby_gloves_L.png", body(477, 324), 11);
    leftGlove->setAnchorPoint(Vec2(0.5f, 0.9f));
    leftGlove->setVisible(false);
    rightGlove = createSprite(this, "BirthBaby_gloves_R.png", body(558, 313), 11);
    rightGlove->setAnchorPoint(Vec2(0.5f, 0.9f));
    rightGlove->setVisible(false);
    // kPullReady alone does not start the pull: the touch code also requires this glove to be
    // visible, and it is hidden for now.
    rightGlove->setTag(kPullReady);

    const float sx = DesignFactors::x();
    const float sy = DesignFactors::y();
    const Vec2 clipIconAt[] = {{},
                               {92 + 32 * sx, 580 * sy},
                               {92 + 85 * sx, 560 * sy},
                               {92 + 48 * sx, 500 * sy},
                               {92 + 107 * sx, 480 * sy}};
    // Clips are set in diagonal pairs: 1 (upper right) with 3 (lower left), then 2 (upper left)
    // with 4 (lower right). Entry 0 is filler again, so kClips can be at most 4.
    const Vec2 bodyClipAt[] = {{}, body(650, 288), body(414, 294), body(413, 174), body(645, 165)};
    for (int clip = 1; clip <= kClips; ++clip) {
        clipIcons[clip] = createSprite(this, "BirthBaby_Clip_left.png", clipIconAt[clip], 0);
        clipIcons[clip]->setOpacity(kDimmed);
    }
    for (int clip = 1; clip <= kClips; ++clip) {
        // The upper clips, 1 and 2, go to layer 19 and the lower ones, 3 and 4, to layer 10.
        bodyClips[clip] = createSprite(this, getFormatedString("BirthBaby_clips0%d.png", clip),
                                       shape::kParked, clip <= 2 ? 19 : 10);
        bodyClips[clip]->setAnchorPoint(Vec2(0.5f, 0));
        bodyClips[clip]->setVisible(false);
        bodyClips[clip]->setPosition(bodyClipAt[clip]);
    }

    scissorsIcon = createSprite(this, "BirthBaby_scissors_Panal.png", at(137, 212), 0);
    scissorsIcon->setOpacity(kDimmed);
    scissorsInHand = createSprite(this, "BirthBaby_scissors_Move2.png", Vec2(500, 5000), 25);
    scissorsInHand->setAnchorPoint(Vec2(0.5f, 0.1f));
    scissorsCutBack = createSprite(this, "BirthBaby_scissors_Move22.png", body(444, 80), 12);
    scissorsCutBack->setAnchorPoint(Vec2(0.5f, 0.1f));
    scissorsCutBack->setVisible(false);
    scissorsCutFront = createSprite(this, "BirthBaby_scissors_Move21.png", body(444, 80), 14);
    scissorsCutFront->setAnchorPoint(Vec2(0.5f, 0.1f));
    scissorsCutFront->setVisible(false);
    needleIcon = createSprite(this, "BirthBaby_niddlePanal.png", at(135, 59), 0);
    needleIcon->setOpacity(kDimmed);
    needleInHand = createSprite(this, "BirthBaby_niddleMove.png", Vec2(500, 5000), 22);
}

void BirthBaby::addTargets() {
    for (int dot = 1; dot <= kMarkerDots; ++dot) {
        markerDots[dot] =
            createSprite(this, getFormatedString("BirthBaby_markerLine_%d.png", dot), at(14, 4), 0);
        markerDots[dot]->setTag(kDotWaiting);
        // Faint but hidden. The injection step shows the dots at this opacity as a guide, and the
        // marker then fades each one it meets to full.
        markerDots[dot]->setOpacity(100);
        markerDots[dot]->setVisible(false);
        markerDots[dot]->setPosition(body(kMarkerDotX[dot], kMarkerDotY[dot]));
    }
    const float targetScale = 0.3f * DesignFactors::mean();
    for (int target = 1; target <= kIncisionTargets; ++target) {
        // One small probe per point of the cut. The skin knife has to meet each of them once, in
        // whatever order, before the cut counts as complete.
        incisionTargets[target] = createSprite(this, "dumyIntesect.png",
                                               body(kIncisionX[target], kIncisionY[target]), -1);
        incisionTargets[target]->setScale(targetScale);
        incisionTargets[target]->setTag(kTargetLive);
    }
    // Midpoint x 1 fills this bar from right to left, the direction in which the incision table
    // runs.
    incisionProgress =
        addBar(this, "BirthBaby_incision_line.png", body(544, 265), Vec2(1, 0.5f), 10);
}

void BirthBaby::addUterus() {
    uterusClosed = createSprite(this, "BirthBaby_vut_1.png", body(540, 254), 0);
    uterusClosed->setOpacity(0);
    uterusOpen = createSprite(this, "BirthBaby_vut_2.png", body(542, 274), 9);
    uterusCutSprite = createSprite(this, "BirthBaby_vut_Cut.png", body(536, 273), 9);
    uterusCutSprite->setScale(1);
    // uterusOpen has to be drawn into the canvas before it is parked below. The canvas is parked
    // too, and when it returns to the window's centre the drawn uterus falls on body(542, 274)
    // again. The cut picture lies one layer lower, so it shows where the canvas has been erased.
    uterusCanvas = addCanvasOf(this, uterusOpen, 10);
    uterusCanvas->setPosition(shape::kParked);
    shape::park(uterusCutSprite);
    shape::park(uterusOpen);
    // The percentage is also read as state: while it is 0, cleaning up the blood counts as the
    // first cleaning and leads to the first pair of clips.
    uterusCutProgress = addBar(this, "BirthBaby_vut_Cut.png", body(536, 273), Vec2(1, 0.5f), -1);
    blood = createSprite(this, "BirthBaby_blood.png", body(524, 212), 9);
    blood->setTag(10);
    blood->setOpacity(0);
    for (int line = 1; line <= kUterusLines; ++line) {
        uterusLines[line] = createSprite(this, "BirthBaby_vut_line.png", at(12, 4), 11);
        uterusLines[line]->setOpacity(kDimmed);
        uterusLines[line]->setTag(kTargetLive);
        // Hidden until the first pair of clips is set, when the touch code shows the whole row.
        uterusLines[line]->setVisible(false);
        uterusLines[line]->setPosition(body(kUterusLineX[line], 273));
    }
    for (int k = 1; k <= kStitches; ++k) {
        stitches[k] =
            createSprite(this, "BirthBaby_stitch.png", body(kStitchX[k], kStitchY[k]), 20);
        // Zero height keeps a stitch out of sight while its width is already right. Its hint sits
        // one layer below it.
        stitches[k]->setScale(DesignFactors::x(), 0);
        stitchHints[k] = HintAnimation::create();
        addChild(stitchHints[k], 19);
    }
    // This tag marks where the needle goes next; the others start without it. Picking up the
    // needle puts a round hint on the stitch that carries it.
    stitches[1]->setTag(kStitchNext);
}

void BirthBaby::applyLayerTransform() {
    setPositionY(100);
    setPositionX(-128);
    setScale(0.8f);
    background->setScale(1.26f);
    if (isIphone5) {
        // Only the vertical scale changes here; the horizontal one stays 0.8. The larger
        // background scale makes up for the squeeze: 0.64 * 1.57 is about 1.005 in height, and the
        // width comes to 0.8 * 1.57 = 1.256.
        setScaleY(0.64f);
        background->setScale(1.57f);
        background->setPositionY(352);
        coverSprite->setPositionY(509);
    }
}

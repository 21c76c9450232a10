/*
 * Builds the scene of a head operation: background, stacked head art, targets, tools, arrows and
 * hint rings, most of them placed from coordinate tables. init calls the create functions in an
 * order that matters, since later ones move sprites made by earlier ones. The position functions
 * give the same table points to callers by item number, converted to window points except for the
 * bubbles and their arrows. The remaining code handles leaving the scene and prints the progress
 * counters as text.
 */
#include "levels/head_surgery/headSurgery.h"

#include <cstdio>

#include "app/DesignFactors.h"
#include "app/GameGlobals.h"
#include "app/LevelGlobals.h"
#include "app/LevelShape.h"
#include "app/Level_screen.h"
#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/sprites/RenderTexture.h"
#include "engine/sprites/Sprite.h"
#include "levels/head_surgery/HeadSurgerySteps.h"
#include "toolkit/HintAnimation.h"
#include "toolkit/ParticleSetup.h"
#include "toolkit/SpriteBuilders.h"

using namespace engine;
using headsteps::D;

namespace {

// A bare table point. Its unit depends on the function that reads it: most go through D(), bubbles
// and bubble arrows do not.
struct Spot {
    float x, y;
};

// 28 points clockwise around the head, starting just right of the top.
constexpr Spot kCutDotsTable[] = {
    {403, 751}, {450, 739}, {489, 720}, {524, 689}, {552, 651}, {570, 609}, {580, 562},
    {581, 518}, {574, 472}, {559, 426}, {535, 390}, {501, 356}, {464, 333}, {419, 318},
    {372, 316}, {326, 325}, {286, 347}, {252, 377}, {225, 416}, {205, 457}, {197, 503},
    {198, 548}, {202, 595}, {218, 637}, {242, 676}, {273, 709}, {312, 734}, {356, 749}};
// The same number of points in the same direction, on a smaller ring inside the first.
constexpr Spot kLaserDotsTable[] = {
    {397, 706}, {434, 697}, {469, 681}, {497, 656}, {521, 625}, {535, 591}, {542, 551},
    {543, 514}, {537, 477}, {524, 441}, {505, 411}, {479, 381}, {445, 361}, {411, 350},
    {373, 349}, {334, 358}, {301, 375}, {273, 402}, {251, 431}, {234, 464}, {227, 503},
    {227, 539}, {231, 576}, {245, 616}, {264, 646}, {293, 674}, {323, 693}, {358, 703}};
// Entry 0 belongs to no thorn.
constexpr Spot kThornsTable[] = {{0, 0},     {299, 468}, {292, 568}, {501, 542}, {362, 526},
                                 {396, 614}, {371, 410}, {473, 434}, {458, 641}, {429, 516}};
// Entry 0 is a filler here and in the arrow table too, so thorn i reads entry i in all three.
constexpr Spot kThornCoversTable[] = {{0, 0},     {301, 455}, {300, 558}, {510, 538}, {358, 529},
                                      {394, 599}, {379, 408}, {467, 427}, {450, 633}, {425, 504}};
constexpr Spot kThornArrowsTable[] = {{0, 0},     {227, 540}, {215, 631}, {423, 618}, {302, 601},
                                      {314, 696}, {285, 469}, {405, 494}, {386, 701}, {358, 579}};
// Bubble places are engine units; bubble 4 lies far off screen.
constexpr Spot kBubblesTable[] = {{330, 647}, {315, 486}, {481, 588}, {31099980, 596},
                                  {383, 554}, {414, 404}, {450, 492}};
constexpr Spot kBubbleArrowsTable[] = {{277, 709}, {263, 558}, {427, 659}, {215000, 676},
                                       {325, 620}, {348, 466}, {405, 555}};
// Design coordinates, unlike the two bubble tables above, because bubbleLockPoint sends them
// through D(). Entry 4 is an ordinary point although bubble 4 itself is far away.
constexpr Spot kBubbleLocksTable[] = {{295, 575}, {281, 423}, {451, 512}, {215, 676},
                                      {381, 480}, {393, 321}, {450, 408}};
constexpr Spot kDirtTable[] = {{339, 446}, {468, 554}, {436, 612}, {278, 513}, {322, 644}};
constexpr Spot kStitchesTable[] = {{220, 620}, {268, 693}, {368, 748}, {468, 719}, {537, 666},
                                   {568, 583}, {566, 468}, {529, 387}, {449, 336}, {363, 330},
                                   {282, 351}, {216, 436}, {196, 534}};
// Top, right, bottom, left. The rests below keep this order, so one hole number serves both
// tables.
constexpr Spot kHoleMarksTable[] = {{311, 788}, {478, 607}, {311, 419}, {143, 603}};
constexpr Spot kScrewRestsTable[] = {{381, 707}, {549, 527}, {385, 343}, {216, 526}};

// Gives the sprite the design scale for each axis; callers that want another size set it
// afterwards and replace this one.
Sprite* add(Node* parent, const std::string& file, const Vec2& position, int z) {
    Sprite* sprite = Sprite::create(file);
    sprite->setPosition(position);
    sprite->setScale(DesignFactors::x(), DesignFactors::y());
    parent->addChild(sprite, z);
    return sprite;
}

Sprite* addHidden(Node* parent, const std::string& file, const Vec2& position, int z) {
    Sprite* sprite = add(parent, file, position, z);
    sprite->setVisible(false);
    return sprite;
}

// A canvas of the whole 768 by 1024 design area; its place (384, 512) is the middle of that area.
RenderTexture* addCover(Node* parent) {
    RenderTexture* cover = RenderTexture::create(static_cast<int>(768 * DesignFactors::x()),
                                                 static_cast<int>(1024 * DesignFactors::y()));
    cover->setPosition(D(384, 512));
    parent->addChild(cover, 21);
    return cover;
}

}  // namespace

headSurgery* headSurgery::create() {
    return createAutoreleased<headSurgery>();
}

// createArrows has to come before createTargets and the screw loop, which both place entries of
// arrows. The phone adjustments follow the sprites they rescale, since add() would set the plain
// scale again.
bool headSurgery::init() {
    if (!Layer::init()) {
        return false;
    }
    Which_Character = 1;
    patientVariant = 3;
    createButtons();
    thornCount = 0;
    hint = HintAnimation::create();
    particles = ParticleSetup::create();
    // Either layer may be null if its creation failed; it is then left out, and the scene is still
    // built.
    for (Node* layer : std::initializer_list<Node*>{hint, particles}) {
        if (layer) {
            addChild(layer, 100);
        }
    }
    setTouchEnabled(true);

    background = add(this, "1_head_iPad.png", D(384, 512), 0);
    // Starts at 1.3 s, after the first tool panel has finished its slide of 1.0 s.
    headsteps::say(background, 1.3f, "USE THE INJECTOION .mp3", 1.38f);
    createArrows();
    createHeadArt();
    createTargets();
    toolTable = add(this, "1_head_Table.png", D(384, 97 - 3.0f * I5_Height), 20);
    for (int p = 0; p < kPanels; ++p) {
        panels[p] = Layer::create();
        addChild(panels[p], 23);
    }
    createPhaseZeroTools();
    oneWayHint(1.0f, D(172, 197 - 2.0f * I5_Height), D(547, 565));
    // Starts 800 below its place, and the slide on the next line brings it up.
    panels[0]->setPosition(0, -800);
    headsteps::slideIn(panels[0], 0.0f, Vec2(0, 0), 1.0f);
    phase = 0;
    createCuttingTools();
    createCleaningTools();
    createClosingTools();
    createPlate();

    // The whole layer is squeezed to 0.8 of its height and moved up. The background is stretched
    // by 1.3 against that: 0.8 times 1.3 is 1.04, so it still fills its height. The tool table
    // gets the same further down.
    if (isIphone5) {
        setPositionY(getPositionY() + I5_Height);
        setScaleY(0.8f);
        background->setScaleY(1.3f * DesignFactors::y());
    }
    for (int j = 1; j <= kScrews; ++j) {
        // Screw 1 uses arrow 21 and table entry 0. The arrows hang from their top left corner, so
        // each mark lies some 70 left of and 80 above the screw's rest: (311, 788) for a rest at
        // (381, 707).
        arrows[20 + j]->setPosition(D(kHoleMarksTable[j - 1].x, kHoleMarksTable[j - 1].y));
    }
    hintPopup = addHidden(this, getFormatedString("hintPopUp%d.png", 1), D(100, 830), 5);
    hintPopup->setScale(0.65f * DesignFactors::x(), 0.65f * DesignFactors::y());
    // Read after the smaller scale is set, so the pulse returns to exactly that size. With design
    // factors of 1 it swings between 0.65 and 0.75.
    const float popupX = hintPopup->getScaleX();
    const float popupY = hintPopup->getScaleY();
    hintPopup->runAction(
        RepeatForever::create(Sequence::create(ScaleTo::create(0.2f, popupX + 0.1f, popupY + 0.1f),
                                               ScaleTo::create(0.2f, popupX, popupY), nullptr)));
    if (isIphone5) {
        toolTable->setScaleY(1.3f * DesignFactors::y());
    }
    // The loop variable is a reference to the pointer, so the new ring is stored in hints itself;
    // a copy would leave the array unchanged.
    for (HintAnimation*& ring : hints) {
        ring = HintAnimation::create();
        if (ring) {
            addChild(ring, 20);
        }
    }
    createKeyListener(1.0f);
    createTouchListener(false);
    return true;
}

void headSurgery::createButtons() {
    const float top = 969 + 2.0f * I5_Height;
    levelButton = add(this, "Setting_Level.png", Vec2(60, top), 5);
    prevButton = add(this, "Setting_Prev.png", Vec2(159, top), 5);
    nextButton = add(this, "Setting_Next.png", Vec2(720, top), 5);
}

void headSurgery::createArrows() {
    // Counted from 1, like the other sprite arrays filled here; entry 0 is not set and must not be
    // used.
    for (int i = 1; i <= kArrows; ++i) {
        Sprite* arrow = addHidden(this, "ArrowIndication.png", D(384, 512), 23);
        // Top left corner as anchor: arrow positions name that corner and not the middle.
        arrow->setAnchorPoint(Vec2(0, 1));
        arrow->setScale(1);
        arrow->runAction(shape::scalePulse(0.3f, 0.8f, 1.0f));
        arrows[i] = arrow;
    }
    // The other arrows share order 23 with the tool panels; arrow 1 goes below them and arrow 3
    // above.
    arrows[1]->setLocalZOrder(22);
    arrows[3]->setLocalZOrder(25);
    // Far above the 1024 high design area, so arrow 1 would be out of sight even if made visible.
    arrows[1]->setPosition(D(129, 5780));
    arrows[49]->setPosition(D(355, 621));
    arrows[50]->setPosition(D(498, 577));
}

// The orders stack the head from the inside out: skullBack at 2, brain at 3, skinLayer at 9, the
// brain skins at 11, skinTop at 13, skinPaint at 21. A new part has to fit into this range to be
// covered and uncovered with its neighbours.
void headSurgery::createHeadArt() {
    const float sx = DesignFactors::x();
    const float sy = DesignFactors::y();
    skinUnder = add(this, "1_Head_Skin.png", D(387, 536), 1);
    skinUnder->setScale(1.1f * sx, 1.1f * sy);
    skinPaint = add(this, "1_Head_Skin.png", D(387, 536), 21);
    skinPaint->setScale(1.1f * sx, 1.1f * sy);
    // Both covers share order 21 with skinPaint and lie over it only because they are added later.
    cutTexture = addCover(this);
    laserTexture = addCover(this);
    brain = add(this, "1_Hade_2_Brain.png", D(385, 532), 3);
    skullBack = add(this, "1_Hade_1_Back.png", D(385, 528), 2);
    skinLayer = add(this, "1_Hade_LayerSkin.png", D(385, 528), 9);
    skinLayer->setScale(1.1f * sx, 1.1f * sy);
    brainSkin = add(this, "1_Brain_Skin.png", D(385, 528), 11);
    brainSkinTop = add(this, "1_Brain_Skin_2.png", D(385, 528), 11);
    brainSkinPeel = addHidden(this, "1_Brain_Pillwithout-plucker.png", D(451, 532), 13);
    brainSkinPeel->setTag(10);
    skinTop = add(this, "1_Head_Skin.png", D(387, 536), 13);
    skinTop->setScale(1.1f * sx, 1.1f * sy);
    skinPeel = addHidden(this, "1_Head_Skin_Pillwithout-plucker.png", D(451, 532), 13);
    skinPeel->setTag(10);
    cutLines1 = add(this, getFormatedString("1_Cutting_Lines%d.png", 1), D(385, 528), 20);
    cutLines2 = add(this, getFormatedString("1_Cutting_Lines%d.png", 2), D(385, 528), 20);
    // Lowered from 20 to 10, below skinTop, and parked until it is needed.
    cutLines2->setLocalZOrder(10);
    shape::park(cutLines2);
    for (int i = 1; i <= kStaples; ++i) {
        metalStitches[i] =
            add(this, getFormatedString("1_Metal_Stiches_%d.png", i), D(385, 528), 10);
        // Transparent, not hidden: isVisible() still says true for staples and stitches, unlike
        // for the plaster.
        metalStitches[i]->setOpacity(0);
    }
    for (int i = 1; i <= kStitches; ++i) {
        stitches[i] = add(this, getFormatedString("1_Stiches%d.png", i), stitchPosition(i), 15);
        stitches[i]->setOpacity(0);
    }
    plaster = addHidden(this, "1_head_Plaster.png", D(393, 537), 15);
}

void headSurgery::createTargets() {
    const float sm = DesignFactors::mean();
    for (int l = 1; l <= kBubbles; ++l) {
        // Bubbles 1 to 3 use the first picture, the rest the second. The places are filled in by
        // the next loop.
        bubbles[l] = add(this, l <= 3 ? "1_Bubble_1_1.png" : "1_Bubble_2_1.png", Vec2(), 3);
        bubbles[l]->setTag(10);
    }
    for (int l = 1; l <= kBubbles; ++l) {
        bubbles[l]->setPosition(bubblePosition(l));
    }
    // A fixed scale, while the sizes of bubbles 6 and 7 follow the mean design factor.
    bubbles[4]->setScale(0.3f);
    bubbles[6]->setScale(0.7f * sm);
    bubbles[7]->setScale(0.9f * sm);
    bubbles[7]->setRotation(30);
    for (int k = 1; k <= kDirtSpots; ++k) {
        dirt[k] = add(this, getFormatedString("1_hade_Dirt_%d.png", k), dirtPosition(k), 3);
        dirt[k]->setTag(10);
    }
    for (int i = 1; i <= kThorns; ++i) {
        thorns[i] = add(this, getFormatedString("1_Thrones_%d.png", i), thornPosition(i), 3);
        thorns[i]->setTag(10);
        // The thorn arrows follow the first four: thorn 1 has arrow 5, thorn 9 arrow 13.
        arrows[4 + i]->setPosition(D(kThornArrowsTable[i].x, kThornArrowsTable[i].y));
    }
    // A loop of its own, because thorns and covers share order 3: added after the last thorn, the
    // covers lie over all of them.
    for (int i = 1; i <= kThorns; ++i) {
        thornCovers[i] = add(this, getFormatedString("1_ThronesCouver_%d.png", i),
                             D(kThornCoversTable[i].x, kThornCoversTable[i].y), 3);
    }
    for (int i = 1; i <= kDots; ++i) {
        cutDots[i] = add(this, getFormatedString("CuttingDot_%d.png", i), cutDotPosition(i), 22);
        cutDots[i]->setTag(10);
        cutDots[i]->setOpacity(0);
    }
    for (int i = 1; i <= kDots; ++i) {
        // At 25 these lie above the tool panels, while the larger dots at 22 lie below them.
        smallCutDots[i] =
            add(this, getFormatedString("smallCuttingDot_%d.png", i), laserDotPosition(i), 25);
        smallCutDots[i]->setTag(10);
        smallCutDots[i]->setOpacity(0);
    }
}

// The plate waits left of the screen at x -200. The skin and the thorn on it are its children, so
// they travel with it and are placed relative to it. They are created without add(), which would
// apply the design scale on top of the plate's 0.8.
void headSurgery::createPlate() {
    plate = add(this, "PlateWithHand.png", D(-200, 400), 24);
    plate->setScale(0.8f);
    plateSkin = Sprite::create("1_Head_Skin_PillPlate.png");
    plateSkin->setPosition(D(261, 128));
    plateSkin->setVisible(false);
    plate->addChild(plateSkin, 0);
    plateThorn = Sprite::create("1_Thrones_1.png");
    plateThorn->setPosition(D(250, 70));
    plateThorn->setVisible(false);
    plate->addChild(plateThorn, 0);
}

// Dead for the first second; one release leaves, the second is not heard.
void headSurgery::onKeyReleased(EventKeyboard::KeyCode keyCode, Event*) {
    if (keyCode != kBackKey || leaving) {
        return;
    }
    // Set before the level select opens, because the release test above relies on it.
    leaving = true;
    DisableKeyBack();
    AudioEngine::getInstance()->stopAllEffects();
    Level_screen::open(1.0f);
    isOpenZoomView = false;
}

void headSurgery::EnabledKeyBack() {
    EnableKeyBack();
}

// Called from the layer's own timer: the layer is kept alive until the call has returned.
void headSurgery::removeView(float) {
    RefPtr<headSurgery> self(this);
    removeFromParentAndCleanup(true);
    isOpenZoomView = false;
}

void headSurgery::startTuch(float) {
    setTouchEnabled(true);
}

// Dots count from 1: dot 1 reads entry 0, (403, 751). A dot of 0 or above 28 would read outside
// the table.
Vec2 headSurgery::cutDotPosition(int dot) {
    return D(kCutDotsTable[dot - 1].x, kCutDotsTable[dot - 1].y);
}

Vec2 headSurgery::laserDotPosition(int dot) {
    return D(kLaserDotsTable[dot - 1].x, kLaserDotsTable[dot - 1].y);
}

// No minus one here, since the table has its filler at entry 0; thorn 0 would give the converted
// origin and not an error.
Vec2 headSurgery::thornPosition(int thorn) {
    return D(kThornsTable[thorn].x, kThornsTable[thorn].y);
}

// Not converted by D(): the table already holds engine units, and a conversion would move the
// bubbles wherever the design factors are not 1.
Vec2 headSurgery::bubblePosition(int bubble) {
    return Vec2(kBubblesTable[bubble - 1].x, kBubblesTable[bubble - 1].y);
}

Vec2 headSurgery::bubbleLockPoint(int bubble) {
    return D(kBubbleLocksTable[bubble - 1].x, kBubbleLocksTable[bubble - 1].y);
}

Vec2 headSurgery::dirtPosition(int spot) {
    return D(kDirtTable[spot - 1].x, kDirtTable[spot - 1].y);
}

Vec2 headSurgery::stitchPosition(int stitch) {
    return D(kStitchesTable[stitch - 1].x, kStitchesTable[stitch - 1].y);
}

Vec2 headSurgery::screwRestPoint(int hole) {
    return D(kScrewRestsTable[hole - 1].x, kScrewRestsTable[hole - 1].y);
}

Vec2 headSurgery::holeMark(int hole) {
    return D(kHoleMarksTable[hole - 1].x, kHoleMarksTable[hole - 1].y);
}

// Engine units again, to match bubblePosition.
Vec2 headSurgery::bubbleArrow(int bubble) {
    return Vec2(kBubbleArrowsTable[bubble - 1].x, kBubbleArrowsTable[bubble - 1].y);
}

// x 265 to 519, y 457 to 653, in fixed numbers without design factors. The static lives until the
// program ends, so callers may keep the reference.
const Rect& headSurgery::scalpRectangle() {
    static const Rect scalp(265, 457, 254, 196);
    return scalp;
}

// Lies wholly inside the scalp rectangle: x 305 to 411, y 514 to 641.
const Rect& headSurgery::gripRectangle() {
    static const Rect grip(305, 514, 106, 127);
    return grip;
}

// x 320 to 445, y 490 to 615, also without design factors.
const Rect& headSurgery::plasterRectangle() {
    static const Rect target(320, 490, 125, 125);
    return target;
}

std::string headSurgery::stepState() const {
    char text[320];
    // snprintf cuts the text off at 319 characters and still ends it properly. The arguments must
    // keep the order and number of the placeholders; flags are printed as 0 or 1.
    std::snprintf(text, sizeof text,
                  "phase %d, tool %d, drag start (%.1f, %.1f), cut %d, marked %d, peel %d, "
                  "thorns %d held %d, bubbles %d locked %d, dirt %d loaded %d, screws %d, "
                  "layer held %d, skin held %d, stitches %d",
                  phase, toolInHand, dragStart.x, dragStart.y, cutProgress, markedDotCount,
                  peelStep, thornCount, thornHeld ? 1 : 0, bubbleCount, injectionLocked, dirtCount,
                  budLoaded, screwCount, layerHeld ? 1 : 0, skinHeld ? 1 : 0, stitchCount);
    return text;
}

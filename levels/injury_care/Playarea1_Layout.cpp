/*
 * Builds the sprites, menus and particle systems of the injury scene and lays them out for the
 * case number in var_common. Tables at the top hold the positions, angles and scales, and the
 * build methods create the art at starting or parking spots. buildFrame has to come first because
 * it creates legLayer, the parent of much of the later art. Once the sprites exist, placeNails
 * puts down the intact nails, and placeCase then swaps one for the broken nail and moves the
 * case's art into place. Of per-case arrays such as injurySprites, only slot var_common is moved.
 */
#include "app/GameGlobals.h"
#include "app/LevelGlobals.h"
#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/render/BlendFunc.h"
#include "engine/scene/Layer.h"
#include "engine/sprites/MenuItemImage.h"
#include "engine/sprites/ParticleSystemQuad.h"
#include "engine/sprites/RenderTexture.h"
#include "engine/sprites/Sprite.h"
#include "levels/injury_care/InjuryArt.h"
#include "levels/injury_care/Playarea1.h"
#include "toolkit/MenuPanel.h"

using namespace engine;
using injury::kP;
using injury::kQ;
using injury::numbered;

namespace {

// Index 0 is blank because the drops are numbered from 1 to kDrops. A drop without an entry here
// would start at (0, 0).
constexpr Vec2 kDropStarts[Playarea1::kDrops + 1] = {
    {},         {214, 635}, {291, 574}, {231, 512}, {334, 692}, {373, 576}, {464, 616},
    {541, 608}, {559, 510}, {488, 519}, {330, 495}, {262, 421}, {415, 461}, {346, 369},
    {452, 350}, {515, 417}, {303, 284}, {381, 255}, {495, 245}, {302, 191}, {377, 152}};

// Per case (index 1..4) placement of the case's art.
struct CasePlace {
    // kCases fills these fields by position, so a field added or moved here needs the same change
    // in all four cases. Otherwise later numbers slide into the wrong field.
    Vec2 injury, brokenNail, clotRing;
    // placeCase passes 1 for the y scale, so a clotScaleX of 0.7 narrows the ring without
    // shortening it.
    float clotRotation, clotScaleX;
    Vec2 dust, pus, redInjury, swelling;
    float swellingRotation;
    // overlay is in scene space, while pain is in legLayer space. legLayer sits at (0, 30), so a
    // leg point (539, 721) appears at scene point (539, 751).
    Vec2 overlay, pain;
    float painRotation;
    // Zero-based here but one-based in the sprite arrays, so gums[0] places gumSprites[1].
    Vec2 gums[4], blood[2], shards[2];
    float shard2Rotation;
    Vec2 skins[2];
    float skin2Rotation;
    float germScale;
    Vec2 germs[3];
    float blastScale;
    Vec2 blasts[4];
    // Scene coordinates, as are the blasts, since these sprites hang on the scene and not on
    // legLayer.
    Vec2 sprayedWater, pusTarget, antisepticTarget, creamBlob;
    float creamRotation, creamScale;
};

// Entry 0 is empty so that a case number from 1 to 4 can be the index directly.
const CasePlace kCases[5] = {
    {},
    {{633, 709},
     {625, 716},
     {576, 559},
     30,
     0.7f,
     {646, 703},
     {644, 704},
     {596, 599},
     {654, 610},
     0,
     {608, 488},
     {643, 648},
     50,
     {{638, 650}, {647, 682}, {646, 716}, {648, 750}},
     {{650, 629}, {630, 601}},
     {{579, 633}, {643, 612}},
     10,
     {{576, 630}, {643, 608}},
     30,
     0.7f,
     {{652, 754}, {650, 760}, {652, 759}},
     1,
     {{571, 537}, {582, 582}, {583, 628}, {582, 676}},
     {568, 557},
     {587, 605},
     {535, 439},
     {511, 590},
     -20,
     1},
    {{503, 831},
     {498, 841},
     {466, 635},
     10,
     0.8f,
     {521, 823},
     {522, 823},
     {472, 693},
     {539, 721},
     0,
     {539, 721},
     {521, 775},
     50,
     {{532, 867}, {507, 767}, {525, 795}, {528, 827}},
     {{530, 744}, {502, 719}},
     {{438, 741}, {483, 727}},
     0,
     {{433, 737}, {480, 725}},
     30,
     0.6f,
     {{518, 853}, {523, 867}, {518, 865}},
     0.7f,
     {{486, 801}, {436, 633}, {471, 681}, {474, 734}},
     {442, 683},
     {471, 705},
     {379, 507},
     {392, 523},
     -20,
     1},
    {{295, 846},
     {290, 846},
     {335, 625},
     -15,
     0.75f,
     {302, 848},
     {302, 847},
     {314, 701},
     {365, 752},
     -40,
     {559, 604},
     {317, 795},
     20,
     {{288, 859}, {273, 890}, {317, 789}, {303, 822}},
     {{338, 766}, {324, 740}},
     {{262, 723}, {343, 743}},
     0,
     {{258, 722}, {339, 740}},
     0,
     0.5f,
     {{268, 871}, {266, 886}, {270, 865}},
     0.6f,
     {{402, 802}, {373, 862}, {458, 666}, {431, 736}},
     {413, 711},
     {436, 749},
     {448, 503},
     {366, 581},
     90,
     1},
    {{150, 715},
     {148, 714},
     {223, 567},
     -40,
     0.7f,
     {155, 715},
     {153, 712},
     {193, 603},
     {142, 590},
     150,
     {270, 422},
     {143, 601},
     250,
     {{151, 700}, {141, 734}, {128, 761}, {166, 670}},
     {{187, 658}, {173, 620}},
     {{145, 609}, {205, 644}},
     0,
     {{140, 607}, {201, 641}},
     0,
     0.7f,
     {{139, 727}, {132, 754}, {127, 732}},
     0.5f,
     {{311, 640}, {292, 708}, {272, 758}, {338, 582}},
     {307, 582},
     {319, 647},
     {387, 458},
     {327, 529},
     -30,
     0.6f},
};

struct XrayPlace {
    // anchor is a fraction of the picture's size. It names the point that lands on position and
    // around which the picture is scaled.
    Vec2 position, anchor;
    float scale;
    Vec2 target;
};
const XrayPlace kXrayPlaces[5] = {{},
                                  {{381, 448}, {0.67f, 0.65f}, 1.3f, {567, 587}},
                                  {{299, 146}, {0.55f, 0.55f}, 1.7f, {440, 720}},
                                  {{661, 77}, {0.55f, 0.55f}, 1.9f, {392, 704}},
                                  {{667, 317}, {0.4f, 0.6f}, 1.9f, {305, 613}}};

struct DustPlace {
    // x is 1200 in each case, to the right of the 768 wide leg layer, so the plate waits beyond
    // the edge until something is thrown onto it.
    Vec2 position;
    float scale;
};
const DustPlace kDustPlate[5] = {
    {}, {{1200, 539}, 1}, {{1200, 621}, 0.7f}, {{1200, 623}, 0.7f}, {{1200, 500}, 0.7f}};

// Uses one file for both the normal and the pressed picture. The callback captures the raw scene
// pointer, so the scene has to outlive the item.
MenuItemImage* kitItem(const std::string& file, int tag, Playarea1* scene) {
    MenuItemImage* item =
        MenuItemImage::create(file, file, [scene](Ref* sender) { scene->Item_selecton(sender); });
    item->setTag(tag);
    return item;
}

}  // namespace

// Needs var_common in the range 0 to 4, since it indexes kXrayPlaces directly.
void Playarea1::buildFrame() {
    background = injury::add(this, "playarea_bg.jpg", Vec2(384, 512), 0);
    legLayer = Layer::create();
    legLayer->setContentSize(Size(768, 1024));
    legLayer->setPosition(0, 30);
    addChild(legLayer, 0);

    xrayCopy = injury::add(this, "xray_v2_copy.png", Vec2(456456, 456456), 51);
    xrayFrame = injury::add(this, "xray_v2.png", Vec2(4646456, 45646456), 49);
    // The result is the destination times (1 - source alpha), with no colour added from the
    // picture. Where its alpha is 1 the pixels underneath are wiped out, and where it is 0 they
    // stay, so the picture acts as an eraser shape.
    xrayFrame->setBlendFunc(BlendFunc{BlendFunc::ZERO, BlendFunc::ONE_MINUS_SRC_ALPHA});
    xrayBones = injury::add(this, numbered("finger%d_xray.png", var_common), Vec2(), 50);
    const XrayPlace& xray = kXrayPlaces[var_common];
    xrayBones->setPosition(xray.position);
    xrayBones->setAnchorPoint(xray.anchor);
    xrayBones->setScale(xray.scale);
    xrayTargetX = xray.target.x;
    xrayTargetY = xray.target.y;
    xrayCanvas = RenderTexture::create(768, 1024);
    xrayCanvas->setPosition(384, 512);
    // Blends as source times alpha plus destination times (1 - alpha), so the scene shows through
    // where the canvas is transparent.
    xrayCanvas->getSprite()->setBlendFunc(BlendFunc::ALPHA_NON_PREMULTIPLIED);
    addChild(xrayCanvas, 50);
    xrayBones->setVisible(false);
}

void Playarea1::buildWashing() {
    legSprite = injury::add(legLayer, numbered("leg_%d.png", 1), Vec2(409, 372), 0);
    legClay = injury::add(legLayer, "view1_leg_clay.png", Vec2(390, 452), 0);
    shower = injury::add(this, "view1_shower.png", Vec2(374, 1200), 10);
    shower->setAnchorPoint(Vec2(0.5f, 0.2f));
    // Waits 0.7 s, then drops from y 1200 to 920 with a bounce. MoveBy is relative, so changing
    // the start height moves the resting height too.
    shower->runAction(Sequence::create(DelayTime::create(0.7f),
                                       EaseBounceOut::create(MoveBy::create(0.5f, Vec2(0, -280)))));
    handHint = injury::add(this, "playarea_hand.png", Vec2(450, 870), 10);
    handHint->runAction(RepeatForever::create(Sequence::create(
        MoveTo::create(0.5f, Vec2(470, 870)), MoveTo::create(0.5f, Vec2(450, 870)))));
    towel = injury::add(this, "view1_towel.png", Vec2(1000, 204), 10);
    towelWipeArea = injury::add(this, "playarea_indicate.png", Vec2(1000, 204), 10);
    towelWipeArea->setScale(2.5f);
    towelWipeArea->setVisible(false);
    showerParticle =
        injury::addParticles(this, "shower_view1_particle1.plist", Vec2(644545472, 4544544), 10);
    for (int drop = 1; drop <= kDrops; ++drop) {
        Sprite* sprite = injury::add(this, "view1_water_drop.png", Vec2(379, 410), 0);
        const Vec2 start = kDropStarts[drop];
        sprite->setPosition(start);
        sprite->setVisible(false);
        // Masking with 3 gives 0 to 3, so a fall takes 8 to 11 seconds and the drops get out of
        // step.
        const auto seconds = static_cast<float>(8 + (Random::next() & 3u));
        // The drop falls by 150, shrinks and fades out, then gets its scale and position back
        // while transparent and fades in at the top. The 0.0001 s steps act as jumps and would be
        // seen if they came after FadeIn. With an 8 s fall, a round takes about 10 s.
        sprite->runAction(RepeatForever::create(Sequence::create(
            MoveTo::create(seconds, Vec2(start.x, start.y - 150)), ScaleTo::create(0.5f, 0.5f),
            FadeOut::create(1), ScaleTo::create(0.0001f, 1), MoveTo::create(0.0001f, start),
            FadeIn::create(0.5f))));
        waterDrops[drop] = sprite;
    }
    zoomButton = injury::add(this, "first_to_zoom_view.png", Vec2(1000, 863), 10);
    if (isIphone5) {
        zoomButton->setScaleY(0.8f);
    }
}

// Fills whole arrays and leaves the choice of slot to placeCase. Some pictures follow the slot, as
// with broken_nail_%d, while others follow var_common, as with injury_%d, where all five slots
// hold the same picture.
void Playarea1::buildCaseArt() {
    for (int i = 1; i <= 5; ++i) {
        nailSprites[i] = injury::add(legLayer, numbered("nail_%d.png", i), kP, 0);
    }
    for (int i = 1; i <= 5; ++i) {
        clotRingSprites[i] = injury::add(legLayer, "cloting_ring.png", kP, 0);
    }
    for (int i = 1; i <= 5; ++i) {
        redInjurySprites[i] = injury::add(legLayer, "red_injury.png", kP, 0);
    }
    for (int i = 1; i <= 2; ++i) {
        shardSkinSprites[i] = injury::add(legLayer, "playarea_fork_skin.png", kP, 3);
        // Anchored at the bottom centre so that the y stretch in moveShardOrGerm grows the skin
        // upwards from a fixed foot. The shards below have the same anchor for the same reason.
        shardSkinSprites[i]->setAnchorPoint(Vec2(0.5f, 0));
    }
    for (int i = 1; i <= 2; ++i) {
        shardSprites[i] = injury::add(legLayer, "playarea_fork.png", kP, 3);
        shardSprites[i]->setAnchorPoint(Vec2(0.5f, 0));
    }
    // 100 asks BlueGemsAnimation for all three germs. BlueGemsCreate has to run before it, because
    // the animation is started on the sprites it stores.
    germAnimTarget = 100;
    BlueGemsCreate();
    BlueGemsAnimation();
    for (int i = 1; i <= 7; ++i) {
        swellingSprites[i] = injury::add(legLayer, "swelling.png", kP, 5);
    }
    for (int i = 1; i <= 7; ++i) {
        // Same picture as swellingSprites but a child of the scene, so its z order of 5 competes
        // with the tools instead of the leg's art.
        swellingOverlays[i] = injury::add(this, "swelling.png", kP, 5);
        swellingOverlays[i]->setVisible(false);
    }
    painImage = injury::add(legLayer, "painimage.png", kP, 5);
    painImage->setScale(0);
    painImage->setAnchorPoint(Vec2(0.2f, 0));
    // Grows from nothing to full size in 2 s, then snaps back within 0.001 s and starts again.
    painImage->runAction(
        RepeatForever::create(Sequence::create(ScaleTo::create(2, 1), ScaleTo::create(0.001f, 0))));
    for (int i = 1; i <= 5; ++i) {
        injurySprites[i] = injury::add(legLayer, numbered("injury_%d.png", var_common), kP, 0);
    }
    for (int i = 1; i <= 5; ++i) {
        brokenNailSprites[i] = injury::add(legLayer, numbered("broken_nail_%d.png", i), kP, 2);
    }
    for (int i = 1; i <= 5; ++i) {
        dustSprites[i] = injury::add(legLayer, numbered("dust_%d.png", i), kP, 0);
    }
    for (int i = 1; i <= 5; ++i) {
        pusSprites[i] = injury::add(legLayer, numbered("pus_%d.png", var_common), kP, 0);
    }
    for (int i = 1; i <= 4; ++i) {
        gumSprites[i] = injury::add(legLayer, numbered("gume_%d.png", i), kP, 0);
        gumSprites[i]->setScale(0.8f);
    }
    for (int i = 1; i <= 2; ++i) {
        bloodDropSprites[i] = injury::add(legLayer, "blood.png", kP, 15);
        // The falling loop in placeCase restores this 0.5 after each fall, so the two values have
        // to change together.
        bloodDropSprites[i]->setScale(0.5f);
    }
}

void Playarea1::buildKit() {
    kitPanelBack = injury::add(this, "setting_open_dummy.png", Vec2(83, 84), 105);
    kitPanelBack->setScale(0);
    kitPanelBack->setVisible(false);
    kitNextArrow = kitItem("NS_panel_next.png", 5000, this);
    kitNextArrow->setPosition(336, -180);
    kitPrevArrow = kitItem("Hand_view_panel_prev.png", 143, this);
    kitPrevArrow->setPosition(-343, -180);
    kitPrevArrow->setOpacity(150);
    kitArrowMenu = MenuPanel::create(kitPrevArrow, kitNextArrow, nullptr);
    kitArrowMenu->setVisible(false);
    addChild(kitArrowMenu, 2);
    // Stacks the tool buttons on one spot, disabled and hidden, so each has to be placed, enabled
    // and shown before use.
    for (int tool = 0; tool < kTools; ++tool) {
        const int tag = tagOf(static_cast<Tool>(tool));
        // The picture number is the tag's distance from kFirstKitTag. Tag 5010 is the exception,
        // with a picture name of its own.
        MenuItemImage* item =
            kitItem(tag == 5010 ? std::string("iteam_btn_10_bend.png")
                                : numbered("iteam_btn_%d.png", tag - kFirstKitTag),
                    tag, this);
        item->setPosition(-300, -430);
        item->setEnabled(false);
        item->setVisible(false);
        kitButtons[tool] = item;
    }
    // nullptr tells the variadic create where the list stops. Ten buttons are written out, so a
    // change of kTools needs a matching change here, or a new button would be in no menu.
    kitMenu = MenuPanel::create(kitButtons[0], kitButtons[1], kitButtons[2], kitButtons[3],
                                kitButtons[4], kitButtons[5], kitButtons[6], kitButtons[7],
                                kitButtons[8], kitButtons[9], nullptr);
    addChild(kitMenu, 2);
    // Cream and cast have their own menu, apart from kitButtons, and are kept away by position
    // alone, not by hiding or disabling them.
    creamButton = kitItem("iteam_btn_8.png", 5008, this);
    creamButton->setPosition(100000, 100000);
    castButton = kitItem("iteam_btn_12.png", 5012, this);
    castButton->setPosition(100000, 100000);
    castMenu = MenuPanel::create(castButton, creamButton, nullptr);
    addChild(castMenu, 2);
    nextButton = injury::add(this, "next_btn.png", Vec2(710, 871 + 2.6f * I5_Height), 49);
    // Replaces the position computed from I5_Height above.
    if (isIphone5) {
        nextButton->setPosition(710, 971);
        nextButton->setScaleY(0.8f);
    }
    nextButton->setVisible(false);
    hintImage = injury::add(this, numbered("hint_%d.png", hintNumber), Vec2(868, 863), 10);
    dustPlate = injury::add(legLayer, "dust_plate.png", kDustPlate[var_common].position, 30);
    dustPlate->setScale(kDustPlate[var_common].scale);
    // For drawing, the global z order outranks the local one. Shards and germs are raised to 31
    // when thrown so that they pass in front of the plate, so this value has to stay below that.
    dustPlate->setGlobalZOrder(30);
}

void Playarea1::buildTools() {
    const auto tool = [this](Node* parent, const char* file, const Vec2& at, int z) {
        return injury::add(parent, file, at, z);
    };
    const auto hidden = [&tool](Node* parent, const char* file, const Vec2& at, int z) {
        Sprite* sprite = tool(parent, file, at, z);
        sprite->setVisible(false);
        return sprite;
    };
    injectionPlunger = tool(this, "injection_part2.png", kQ, 10);
    injectionGrayHint = tool(this, "injection_gray_hint.png", kQ, 10);
    injectionNeedle = tool(this, "injection_part3.png", kP, 10);
    injectionBody = tool(this, "injection_part1.png", kP, 10);
    // The pieces are separate sprites, so they need the same angle to look like one tool.
    for (Sprite* piece : {injectionPlunger, injectionGrayHint, injectionNeedle, injectionBody}) {
        piece->setRotation(150);
    }
    injectionMarker = tool(this, "playarea_indicate.png", kP, 0);
    injectionMarker->setScale(0.4f);
    injectionDot = hidden(this, "playarea_indicate.png", kP, 5);
    injectionDot->setScale(0.1f);
    injectionTarget = hidden(this, "playarea_indicate.png", kP, 5);
    waterSpray = tool(this, "water_spray.png", kP, 10);
    waterSpray->setAnchorPoint(Vec2(0.87f, 0.7f));
    sprayTarget = hidden(this, "playarea_indicate.png", kP, 11);
    // Same anchor as waterSpray, so giving both the same position lines up the same relative point
    // of each. The dryer and germ remover follow this pattern with their targets.
    sprayTarget->setAnchorPoint(Vec2(0.87f, 0.7f));
    sprayedWater = tool(this, "water_after_spray.png", kP, 5);
    // 2 of 255 is all but invisible, yet the sprite is already rocking, so raising the opacity is
    // enough to show it.
    sprayedWater->setOpacity(2);
    sprayedWater->runAction(RepeatForever::create(
        Sequence::create(RotateTo::create(0.2f, -2), RotateTo::create(0.2f, 2))));
    sprayParticle = injury::addParticles(this, "change_shower_new.plist", Vec2(10000, 512), 10);
    dryer = tool(this, "water_dryer_obj.png", kP, 10);
    dryer->setAnchorPoint(Vec2(0.87f, 0.7f));
    dryerTarget = hidden(this, "playarea_indicate.png", kP, 11);
    dryerTarget->setScale(2.5f);
    dryerTarget->setAnchorPoint(Vec2(0.87f, 0.7f));
    dryerParticle = injury::addParticles(this, "make_dry_particle.plist", Vec2(10000, 512), 10);
    pusRemover = tool(this, "pus_remover1.png", kP, 11);
    pusRemover->setAnchorPoint(Vec2(0.1f, 0.9f));
    pusRemoverGray = tool(this, "pus_remover_gray.png", kP, 11);
    pusTarget = hidden(this, "playarea_indicate.png", kP, 11);
    pusTarget->setScale(0.5f);
    pusTarget2 = hidden(this, "playarea_indicate.png", kP, 11);
    pusTarget2->setScale(0.5f);
    cotton = tool(legLayer, "cutton.png", kP, 20);
    cottonStain = tool(legLayer, "cutton_color.png", kP, 21);
    // Lies one z step above the cotton and starts transparent, so raising its opacity stains the
    // cotton without changing the picture beneath.
    cottonStain->setOpacity(0);
    germRemover = tool(this, "germs_remover.png", kP, 11);
    germRemover->setAnchorPoint(Vec2(0.2f, 0.8f));
    germTarget = hidden(this, "playarea_indicate.png", kP, 11);
    germTarget->setScale(0.1f);
    germTarget->setAnchorPoint(Vec2(0.2f, 0.8f));
    // Index 0 is blank to match the blast sprites, which are numbered 1 to 4.
    static const Color3B kBlastTints[5] = {
        {}, {223, 5, 6}, {165, 2, 224}, {44, 161, 19}, {130, 0, 200}};
    for (int i = 1; i <= 4; ++i) {
        germBlastSprites[i] = hidden(this, "germs_blast_1.png", kP, 0);
        germBlastSprites[i]->setColor(kBlastTints[i]);
    }
    ice = tool(this, "ice.png", kP, 11);
    bandAidOnLeg =
        hidden(this, numbered("bandage_on_leg_%d.png", Bandaid_Color_Tag).c_str(), kP, 50000000);
    bandAidOnLeg->setRotation(40);
    kitBar = hidden(this, "common_panel.png", Vec2(384, 160), 0);
    bandAidTarget = hidden(this, "playarea_indicate.png", kP, 10);
    antisepticBottle = tool(this, "drug_spray_botel.png", kP, 15);
    antisepticNozzle = tool(this, "drug_spray.png", kP, 15);
    antisepticTarget = hidden(this, "playarea_indicate.png", kP, 15);
    antisepticTarget->setScale(0.3f);
    antisepticParticle =
        injury::addParticles(this, "drug_spray_particle.plist", Vec2(20000, 512), 15);
    creamPaste = tool(this, "cream_pest.png", kP, 18);
    creamBlob = hidden(this, "cream.png", kP, 15);
    creamTube = tool(this, "cream_cutton.png", Vec2(1000, 510), 17);
}

// Has to run before placeCase, which sends nail var_common away. In the other order this method
// would bring the intact nail back to the broken one's spot. The fifth nail is put far off screen.
void Playarea1::placeNails() {
    static constexpr Vec2 kNails[5] = {
        {626, 714}, {498, 841}, {290, 846}, {149, 715}, {100000, 100000}};
    for (int i = 1; i <= 5; ++i) {
        nailSprites[i]->setPosition(kNails[i - 1]);
    }
}

// Needs the sprites from buildCaseArt and buildTools. A second call would add another set of loops
// to the gums and blood drops on top of the running ones.
void Playarea1::placeCase() {
    const int c = var_common;
    // Outside 1 to 4 there is no filled row in kCases, so the art stays where it was built.
    if (c < 1 || c > 4) {
        return;
    }
    const CasePlace& place = kCases[c];
    // The broken nail takes this place: in case 1 the intact one was at (626, 714) and the broken
    // one goes to (625, 716).
    nailSprites[c]->setPosition(2000, 20000);
    injurySprites[c]->setPosition(place.injury);
    brokenNailSprites[c]->setPosition(place.brokenNail);
    clotRingSprites[c]->setPosition(place.clotRing);
    clotRingSprites[c]->setRotation(place.clotRotation);
    clotRingSprites[c]->setScale(place.clotScaleX, 1);
    dustSprites[c]->setPosition(place.dust);
    pusSprites[c]->setPosition(place.pus);
    redInjurySprites[c]->setPosition(place.redInjury);
    swellingSprites[c]->setPosition(place.swelling);
    swellingSprites[c]->setRotation(place.swellingRotation);
    swellingOverlays[c]->setPosition(place.overlay);
    painImage->setPosition(place.pain);
    painImage->setRotation(place.painRotation);
    for (int i = 1; i <= 4; ++i) {
        gumSprites[i]->setPosition(place.gums[i - 1]);
        // Gum i swings 20 degrees and back in 2 * i seconds, so gum 1 repeats after 2 s and gum 4
        // after 8 s. The two turns cancel out, which keeps the angle from drifting.
        gumSprites[i]->runAction(
            RepeatForever::create(Sequence::create(RotateBy::create(static_cast<float>(i), 20),
                                                   RotateBy::create(static_cast<float>(i), -20))));
    }
    for (int i = 1; i <= 2; ++i) {
        const Vec2 start = place.blood[i - 1];
        Sprite* drop = bloodDropSprites[i];
        drop->setPosition(start);
        // A remainder of 0 gives a fall of 2 s and the largest, 5, gives 7 s.
        const auto seconds = static_cast<float>(2 + Random::next() % 6);
        // The drop shrinks to nothing at the bottom, regains its size and jumps back. The targets
        // are absolute, so repeated rounds do not drift.
        drop->runAction(RepeatForever::create(Sequence::create(
            MoveTo::create(seconds, Vec2(start.x, start.y - 150)), ScaleTo::create(0.1f, 0),
            ScaleTo::create(0.0001f, 0.5f), MoveTo::create(0.0001f, start))));
    }
    for (int i = 1; i <= 2; ++i) {
        shardSprites[i]->setPosition(place.shards[i - 1]);
        shardSkinSprites[i]->setPosition(place.skins[i - 1]);
    }
    shardSprites[2]->setRotation(place.shard2Rotation);
    shardSkinSprites[2]->setRotation(place.skin2Rotation);
    // Kept because the drag code measures the stretch from this size and restores it on release,
    // so it has to match the scale set on the sprites below.
    blueGermScale = place.germScale;
    // The germs stand close together, so turning them by different angles about their bottom
    // anchor fans them out.
    static constexpr float kGermRotations[3] = {50, 0, -50};
    for (int i = 0; i < 3; ++i) {
        blueGermSprites[i]->setPosition(place.germs[i]);
        blueGermSprites[i]->setRotation(kGermRotations[i]);
        blueGermSprites[i]->setScale(blueGermScale);
    }
    for (int i = 1; i <= 4; ++i) {
        germBlastSprites[i]->setScale(place.blastScale);
        germBlastSprites[i]->setPosition(place.blasts[i - 1]);
    }
    sprayedWater->setPosition(place.sprayedWater);
    if (c == 1) {
        sprayedWater->setScale(0.5f, 0.8f);
    }
    pusTarget->setPosition(place.pusTarget);
    antisepticTarget->setPosition(place.antisepticTarget);
    creamBlob->setPosition(place.creamBlob);
    creamBlob->setRotation(place.creamRotation);
    creamBlob->setScale(place.creamScale);
    // creamBlob is also turned by 90 in case 3, so tube and blob share the angle.
    if (c == 3) {
        creamTube->setRotation(90);
    }
}

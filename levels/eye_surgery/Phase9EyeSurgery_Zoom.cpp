/*
 * Builds the magnified view of the eye for the cutting step and animates its opening and closing.
 * EyeZoomPart creates the sprites and leaves the view unseen; EyeZoomIn and EyeZoomOut only
 * animate what it made, so it has to run before either. Both wait 1 s, then run the frame sequence
 * beside the tong arms' moves. The lower arm's sequence carries the callback that advances
 * currentTool and hands control on, so the step's progress depends on that action finishing.
 */
#include <initializer_list>

#include "app/LevelGlobals.h"
#include "app/LevelShape.h"
#include "engine/actions/Actions.h"
#include "engine/sprites/Animation.h"
#include "engine/sprites/Sprite.h"
#include "levels/eye_surgery/EyeSounds.h"
#include "levels/eye_surgery/Phase9EyeSurgery.h"
#include "toolkit/SpriteBuilders.h"

using namespace engine;
using eyesounds::playing;
using shape::design;

namespace {

// The eye frame widening (frames 1 to 5) or closing again (5 to 1), 0.1 s a frame.
Animate* eyeFrameAnimation(std::initializer_list<int> frames) {
    Animation* animation = Animation::create();
    for (int frame : frames) {
        animation->addSpriteFrameWithFile(
            getFormatedString("Char_eye_Frame_Animation_%d.png", frame));
    }
    animation->setDelayPerUnit(0.1f);
    return Animate::create(animation);
}

}  // namespace

// The view hangs from zoomLayer, which starts at scale 0, so the whole of it can be built in place
// and stays unseen until that layer is scaled up. Some parts are also hidden one by one, by
// opacity, visibility or their own zero scale, and need their own reveal after that.
void Phase9EyeSurgery::EyeZoomPart() {
    zoomLayer = Layer::create();
    zoomLayer->setScale(0.0f);
    addChild(zoomLayer, 0);
    zoomEyeFrame = createSprite(zoomLayer, "Char_eye_Frame_Animation_Normal.png", design(384, 512));
    zoomEyeFrame->setOpacity(0);

    // The arms are children of zoomEyeFrame, so they follow it and their positions are in its
    // space. Both loops count from 1 to match the file numbers.
    for (int arm = 1; arm <= 2; ++arm) {
        zoomTongParts[arm] = createSprite(
            zoomEyeFrame, getFormatedString("P9_PanelTool_3_%d.png", arm), design(384, 512));
        zoomTongParts[arm]->setVisible(false);
    }
    zoomTongParts[1]->setPosition(design(651, 432));
    zoomTongParts[2]->setPosition(design(878, 652));

    for (int flap = 1; flap <= 2; ++flap) {
        zoomCutParts[flap] = createSprite(
            zoomLayer, getFormatedString("P9_EyeCutPart_%d.png", flap), design(384, 512), 50);
        zoomCutParts[flap]->setScale(0.0f);
        zoomCutParts[flap]->setGlobalZOrder(50);
    }
    zoomCutParts[1]->setPosition(design(489, 505));
    zoomCutParts[2]->setPosition(design(502, 592));
    // With the anchor at 0.8 of the width, the position set above names a point near the right
    // edge, and scaling up from 0 spreads the flap mostly to the left.
    zoomCutParts[2]->setAnchorPoint(Vec2(0.8f, 0.5f));

    zoomInsideEyeDrop = createSprite(zoomLayer, "P9_InsideEyeDrop.png", design(430, 555), 50);
    zoomInsideEyeDrop->setScale(0.0f);
    zoomInsideEyeDrop->setGlobalZOrder(50);
    zoomEyeBlack1 = createSprite(zoomLayer, "P9_ZoomEyeBlackPart_1.png", design(435, 561));
    zoomEyeBlack1->setScale(0.78f);
    zoomEyeBlack2 = createSprite(zoomLayer, "P9_ZoomEyeBlackPart_2.png", design(1432, 556));
    zoomEyeBlack2->setScale(0.43f);
    eyeDrawBlackPart = createSprite(zoomLayer, "P9_EyeDrawBlackPart.png", design(442, 543));
    eyeDrawBlackPart->setVisible(false);
    zoomImgFrame = createSprite(zoomLayer, "p9_ImgFrame_1.png", design(435, 561));
    zoomImgFrame->setVisible(false);
    zoomImgFrame->setScale(0.78f);

    // Entry 0 is filler so that the index equals the cut number. Before the small offsets the four
    // places ring the point (432, 557): left, below, right, above. The offsets are added after
    // design(), so they do not pass through it. Raising kCutPoints without adding places here
    // would put the extra cuts at (0, 0).
    const Vec2 cutPlaces[kCutPoints + 1] = {Vec2::ZERO, design(387, 556) + Vec2(5, -5),
                                            design(434, 513), design(477, 557),
                                            design(431, 601) + Vec2(0, 3)};
    for (int cut = 1; cut <= kCutPoints; ++cut) {
        eyeDropCutParts[cut] = createSprite(
            zoomLayer, getFormatedString("P9_EyeDropCutPart_%d.png", cut), shape::kParked);
        eyeDropCutParts[cut]->setScale(0.78f);
        eyeDropCutParts[cut]->setVisible(false);
        eyeDropCutParts[cut]->setPosition(cutPlaces[cut]);
    }
}

void Phase9EyeSurgery::EyeZoomIn(float) {
    zoomEyeFrame->runAction(Sequence::create(DelayTime::create(1.0f),
                                             eyeFrameAnimation({1, 2, 3, 4, 5}),
                                             playing("tong wide.mp3"), nullptr));
    Sprite* upper = zoomTongParts[1];
    // The target is worked out from the arm's position at the moment of the call, so a second call
    // would push the arm a further (-10, -48).
    upper->runAction(Sequence::create(DelayTime::create(1.0f),
                                      MoveTo::create(0.4f, upper->getPosition() + Vec2(-10, -48)),
                                      nullptr));
    Sprite* lower = zoomTongParts[2];
    // This sequence ends at 1 + 0.38 = 1.38 s, while the five frames end at 1 + 5 * 0.1 = 1.5 s,
    // so the next tool enters just before the eye frame is fully open.
    lower->runAction(Sequence::create(DelayTime::create(1.0f),
                                      MoveTo::create(0.38f, lower->getPosition() + Vec2(0, 50)),
                                      CallFunc::create([this] {
                                          // The finished flag and the new tool number are set
                                          // before ToolEntry(), so whatever it calls already sees
                                          // the new step.
                                          EyeBallFinish[3] = true;
                                          currentTool += 1;
                                          ToolEntry();
                                          eyesounds::play("Make a cut caefuly.mp3");
                                      }),
                                      nullptr));
}

// The tong arms' moves go to where the arms already are: they stay spread.
void Phase9EyeSurgery::EyeZoomOut() {
    zoomEyeFrame->runAction(Sequence::create(DelayTime::create(1.0f),
                                             eyeFrameAnimation({5, 4, 3, 2, 1}),
                                             playing("tong wide.mp3"), nullptr));
    Sprite* upper = zoomTongParts[1];
    upper->runAction(Sequence::create(DelayTime::create(1.0f),
                                      MoveTo::create(0.4f, upper->getPosition()), nullptr));
    Sprite* lower = zoomTongParts[2];
    // The move covers no distance but still takes its 0.38 s, which times the callback at 1.38 s
    // as in EyeZoomIn.
    lower->runAction(Sequence::create(DelayTime::create(1.0f),
                                      MoveTo::create(0.38f, lower->getPosition()),
                                      CallFunc::create([this] {
                                          currentTool += 1;
                                          offerNextPair();
                                      }),
                                      nullptr));
}

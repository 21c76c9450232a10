/*
 * Builds the tool panel of the phase together with the sprites that later stand in the eye, and
 * holds the helpers that pulse, swap and move the panel icons. CreateBottomPanel has to run first,
 * since it fills the slot points and icon arrays that the other methods index by tool number,
 * counted from 1. currentTool picks the icon that pulses, and shownToolCount marks how far the
 * pairs of icons have been revealed.
 */
#include <optional>

#include "app/GameGlobals.h"
#include "app/LevelShape.h"
#include "engine/actions/Actions.h"
#include "engine/sprites/Sprite.h"
#include "levels/eye_surgery/Phase9EyeSurgery.h"
#include "toolkit/ImageChangeAction.h"
#include "toolkit/SpriteBuilders.h"
#include "toolkit/TapEffects.h"

using namespace engine;
using shape::design;

namespace {

struct InEyeSprite {
    const char* picture;
    Vec2 position;
    int z;  // 0: added without one
    // Empty leaves the anchor that createSprite gave the sprite.
    std::optional<Vec2> anchor;
    float rotation;
};

// The position is in the parent's own points, so a sprite hung on another sprite takes small local
// offsets instead of design() values.
Sprite* addInEye(Node* parent, const InEyeSprite& placement, bool hidden = true) {
    Sprite* sprite = placement.z
                         ? createSprite(parent, placement.picture, placement.position, placement.z)
                         : createSprite(parent, placement.picture, placement.position);
    if (placement.anchor) {
        sprite->setAnchorPoint(*placement.anchor);
    }
    sprite->setRotation(placement.rotation);
    sprite->setVisible(!hidden);
    return sprite;
}

constexpr std::nullopt_t kDefaultAnchor = std::nullopt;

}  // namespace

void Phase9EyeSurgery::CreateBottomPanel() {
    currentTool = 1;
    shownToolCount = 2;
    const float raise = 2.5f * I5_Height;
    panelBackground = createSprite(this, "P7_panel.png", design(384, 152) - Vec2(0, raise), 50);

    // The slots drop by the same raise as the panel picture, which keeps the icons lined up with
    // it.
    const float slotY = design(0, 239).y - raise;
    for (int tool = 1; tool <= kTools; ++tool) {
        float x = design(219, 0).x;
        if (tool == kSecondRotator || tool == kSecondProbe) {
            x = design(513, 0).x + 70;
        } else if (tool % 2 == 0) {
            x = design(513, 0).x + 30;
        }
        panelSlotPoints[tool] = Vec2(x, slotY);
    }
    for (int tool = 1; tool <= kTools; ++tool) {
        panelTools[tool] = createSprite(this, getFormatedString("P9_PanelTool_%d.png", tool),
                                        panelSlotPoints[tool], 50);
        // Tag 0 means not held. pickTool sets it to 1, and onTouchesEnded sends an icon home only
        // while it is 1.
        panelTools[tool]->setTag(0);
        if (tool > 2) {
            panelTools[tool]->setScale(0.0f);
        }
    }
    // This must follow the loop above, because it pulses panelTools[currentTool].
    ToolEntry();

    markerSprite =
        addInEye(this, {"P9_Use_Tool_7.png", design(431, 559), 21, Vec2(0.022f, 0.7f), 325});
    markerRing = addInEye(
        markerSprite, {"P9_rounded-indication.png", Vec2(10, 160), 21, kDefaultAnchor, -95}, false);
    rotatorSprite = addInEye(this, {"P9_Use_Tool_8.png", design(482, 609), 21, Vec2(0, 0), 0});
    rotatorRing = addInEye(rotatorSprite,
                           {"simple_Round_Indication.png", Vec2(1, 1), 21, kDefaultAnchor, -95});
    secondRotatorSprite =
        addInEye(this, {"P9_Use_Tool_10.png", design(488, 618), 21, Vec2(0, 1), 0});
    secondRotatorRing = addInEye(
        secondRotatorSprite, {"P9_rounded-indication.png", Vec2(0, 923), 21, kDefaultAnchor, 140});
    probeSprite = addInEye(this, {"P9_Use_Tool_11.png", design(488, 602), 21, Vec2(0, 0), 0});
    probeRing =
        addInEye(probeSprite, {"P9_rounded-indication.png", Vec2(0, 0), 21, kDefaultAnchor, 105});
    // The bar is visible from the start but has no width. Its anchor on the left edge makes
    // dragProbe's scaling lengthen it from one end.
    progressBar = addInEye(zoomLayer,
                           {"P9_ProgressImg.png", design(371, 509), 21, Vec2(0, 0.5f), 318}, false);
    progressBar->setScaleX(0.0f);
    progressBarFull =
        addInEye(zoomLayer, {"P9_ProgressImg.png", design(428, 562), 0, kDefaultAnchor, 318});
    // As a child of the full bar, the second probe turns with it when dragSecondProbe rotates the
    // bar.
    secondProbeSprite =
        addInEye(progressBarFull, {"P9_Use_Tool_12.png", Vec2(82, -83), 0, Vec2(0, 1), 25});
    knifeSprite = addInEye(this, {"P9_Use_Tool_13.png", design(486, 609), 21, Vec2(0, 0), 0});
    eyeLance = addInEye(zoomLayer, {"P9_EyeLance.png", design(525, 616), 21, kDefaultAnchor, 52});
    eyeLance->setScaleX(0.1f);
    lensInjectorSprite =
        addInEye(this, {"P9_Use_Tool_14.png", design(1013, 1005), 21, kDefaultAnchor, 330});
}

void Phase9EyeSurgery::ToolEntry(float) {
    if (currentTool > kTools) {
        return;
    }
    showTopBar(true);
    ScaleInOutEffect(panelTools[currentTool]);
}

// Zeroing every icon also zeroes a pulsing current tool; its pulse sizes it again next frame.
void Phase9EyeSurgery::TwoToolComplete(float) {
    for (int tool = 1; tool <= kTools; ++tool) {
        panelTools[tool]->setScale(0.0f);
    }
    // With 2 shown, this reveals icons 3 and 4 and stores 4. shownToolCount + 2 must stay within
    // kTools, as the loop indexes panelTools directly.
    const int shown = shownToolCount;
    shownToolCount = shown + 2;
    for (int tool = shown + 1; tool <= shown + 2; ++tool) {
        panelTools[tool]->runAction(
            Sequence::create(EaseBackOut::create(ScaleTo::create(0.2f, 1.0f)), nullptr));
    }
}

void Phase9EyeSurgery::ToolHintImage(int tool, bool show) {
    toolHintImage->setVisible(show);
    toolHintImage->setTexture(getFormatedString("P9_Tool_Hint_%d.png", tool));
}

// The drop falls 40 points in half a second, then jumps back while hidden. The start is read on
// each call, so a new fall must wait for the last one; tapDropper ensures that by ignoring a
// dropper whose actions still run.
void Phase9EyeSurgery::DropDown() {
    Sprite* drop = dropSprites[dropEyeIndex];
    const Vec2 from = drop->getPosition();
    drop->runAction(Sequence::create(Show::create(), MoveTo::create(0.5f, from - Vec2(0, 40)),
                                     Hide::create(), MoveTo::create(0.0f, from), nullptr));
}

void Phase9EyeSurgery::showTopBar(bool shown) {
    levelButton->setVisible(shown);
    nextButton->setVisible(shown);
    prevButton->setVisible(shown);
}

// Restores the panel picture, which pickTool replaced with the in-hand one, and moves the icon to
// its slot. With 0 seconds it is there at once.
void Phase9EyeSurgery::sendHome(int tool, float seconds) {
    panelTools[tool]->runAction(
        ImageChangeAction::create(getFormatedString("P9_PanelTool_%d.png", tool), 0.0f));
    panelTools[tool]->runAction(
        EaseBackOut::create(MoveTo::create(seconds, panelSlotPoints[tool])));
}

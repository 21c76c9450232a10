/*
 * Builds the cat on two layers and lists the bones that the switch fades. CreateCat fills the
 * members that onTouchesBegan and tapSwitch dereference, so it has to run before them. Bones
 * inside the tail, hands, face and ears are children of those pictures and move with them, while
 * the trunk and leg bones lie directly on the body layer. Siblings share a depth, so the order of
 * creation decides what covers what.
 */
#include "app/LevelShape.h"
#include "engine/scene/Layer.h"
#include "engine/sprites/Sprite.h"
#include "levels/pet_hospital/Hospital_XrayView.h"
#include "toolkit/SpriteBuilders.h"

using namespace engine;

void Hospital_XrayView::CreateCat() {
    using shape::design;
    bodyLayer = Layer::create();
    addChild(bodyLayer);
    catShadow = createSprite(bodyLayer, "HospitalXray_shadow.png", design(286, 199));
    catLeg1 = createSprite(bodyLayer, "HospitalXray_leg1.png", design(325, 356));
    catLeg2 = createSprite(bodyLayer, "HospitalXray_leg2.png", design(247, 357));
    catTail = createSprite(bodyLayer, "HospitalXray_tail.png", design(230, 347));
    // The position stays and the picture shifts, so that a point on its right edge near the bottom
    // lies there and serves as the pivot.
    catTail->setAnchorPoint(Vec2(1, 0.1f));
    boneTail = createSprite(catTail, "HospitalXray_ske_tail.png", Vec2(67, 91));
    catBody = createSprite(bodyLayer, "HospitalXray_body.png", design(288, 617));
    catHand1 = createSprite(bodyLayer, "HospitalXray_hand1.png", design(226, 521));
    catHand1->setAnchorPoint(Vec2(1, 0.3f));
    boneHand1Part = createSprite(catHand1, "Hospital_ske_hand-part.png", design(21, 33));
    boneHand1 = createSprite(catHand1, "Hospital_ske_hand-break.png", design(28, 110));
    // Kept in no member and absent from skeletonPieces, so the switch does not fade it.
    createSprite(catHand1, "exrtra_hand.png", design(39, 219));
    catHand2 = createSprite(bodyLayer, "HospitalXray_hand2.png", design(348, 521));
    catHand2->setAnchorPoint(Vec2(0, 0.3f));
    boneHand2 = createSprite(catHand2, "HospitalXray_ske_hand2.png", design(32, 133));
    boneBodyPart =
        createSprite(bodyLayer, "HospitalXray_ske_body-part break.png", design(288, 533));
    boneBody = createSprite(bodyLayer, "HospitalXray_ske_bodypart.png", design(288, 646));
    boneBody1 = createSprite(bodyLayer, "HospitalXray_ske_bodypart1()1.png", design(317, 629));
    boneBody2 = createSprite(bodyLayer, "HospitalXray_ske_bodypart2.png", design(289, 568));
    boneBody3 = createSprite(bodyLayer, "HospitalXray_ske_bodypart3(3).png", design(260, 627));
    boneLeg1 = createSprite(bodyLayer, "HospitalXray_ske_bodypartLeg1.png", design(247, 451));
    boneLeg2 = createSprite(bodyLayer, "HospitalXray_ske_bodypartLeg2-break.png", design(242, 310));
    boneLeg3 = createSprite(bodyLayer, "HospitalXray_ske_bodypartLeg3.png", design(239, 205));
    boneLegLeg2 = createSprite(bodyLayer, "HospitalXray_ske_bodypartLegleg2.png", design(335, 329));

    // Added after bodyLayer at the same depth, so the head is drawn over the body.
    headLayer = Layer::create();
    addChild(headLayer);
    catFace = createSprite(headLayer, "HospitalXray_face.png", design(289, 824));
    // Children are placed from the parent's lower left corner; half the content size centres the
    // bone on the face.
    const Size face = catFace->getContentSize();
    boneFace =
        createSprite(catFace, "Hospital_ske_face-break.png", Vec2(face.width / 2, face.height / 2));
    catEar1 = createSprite(headLayer, "HospitalXray_ear1.png", design(330, 869));
    boneEar1 = createSprite(catEar1, "Hospital_ske_ear2.png", Vec2(50, 36));
    catEar2 = createSprite(headLayer, "HospitalXray_ear2.png", design(239, 867));
    boneEar2 = createSprite(catEar2, "Hospital_ske_ear1.png", design(45, 38));
}

// tapSwitch dereferences each entry. With fewer than sixteen the array would end in nulls, so a
// new bone needs both a place here and a larger size.
std::array<Sprite*, 16> Hospital_XrayView::skeletonPieces() const {
    return {boneTail,    boneHand1Part, boneHand1, boneHand2, boneBodyPart, boneBody,
            boneBody1,   boneBody2,     boneBody3, boneLeg1,  boneLeg2,     boneLeg3,
            boneLegLeg2, boneFace,      boneEar1,  boneEar2};
}

/*
 * Arms the tools of the panel and puts them back. creamTubeState and castDragState tell which tool
 * is out: Item_selecton sets them to 1, the touch code moves them on, and hide_object, scheduled
 * after a release or a squeeze, passes to get_beck_button, which parks the tool and clears its
 * state.
 */
#include "app/LevelGlobals.h"
#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/sprites/MenuItemImage.h"
#include "engine/sprites/Sprite.h"
#include "levels/injury_care/CastDecoratingBoard.h"
#include "levels/injury_care/CheckListBoard.h"
#include "levels/injury_care/InjuryArt.h"
#include "levels/injury_care/Playarea2.h"

using namespace engine;

void Playarea2::Item_selecton(Ref* sender) {
    // Once the cast is on, a press does no more than disable both buttons.
    if (var_CB_plaster == 1) {
        castItem->setEnabled(false);
        creamItem->setEnabled(false);
        return;
    }
    AudioEngine::getInstance()->playEffect("button_pressed.mp3");
    const int tag = static_cast<MenuItemImage*>(sender)->getTag();
    if (tag == 5008) {
        creamItem->setVisible(false);
        hintNumber = 8;
        display_hint();
        injury::setButtonImage(creamItem, "iteam_btn_8.png");
        creamTubeState = 1;
        creamTube->runAction(injury::toolSquash());
        creamTube->setPosition(134, 153);
    }
    // The cast comes whatever the cream's state; laid first, it leaves the cream undone.
    if (tag == 5012) {
        Sprite* castOnLeg = board->castOnLegSprite();
        castOnLeg->setTexture(CastDecoratingBoard::castPicture(select_finger));
        castOnLeg->setFlippedY(false);
        board->clearCutOff();
        injury::setButtonImage(castItem, "iteam_btn_12.png");
        board->castInHandSprite()->setPosition(472, 451);
        castDragState = 1;
    }
}

void Playarea2::display_hint() {
    hintCard->stopAllActions();
    hintCard->setTexture(injury::numbered("hint_%d.png", hintNumber));
    hintCard->runAction(RepeatForever::create(
        Sequence::create(ScaleTo::create(0.5f, 1.1f), ScaleTo::create(0.5f, 1))));
    // The move is relative: from its start at x 868 the card slides to 668. The return in
    // hide_object is absolute in x, so it ends at 868 from wherever the card stands.
    hintCard->runAction(
        EaseBounceOut::create(MoveTo::create(1.0f, hintCard->getPosition() + Vec2(-200, 0))));
}

void Playarea2::hide_object(float) {
    hintCard->stopAllActions();
    hintCard->runAction(MoveTo::create(0.5f, Vec2(868, hintCard->getPositionY())));
    // State 1 is a tube let go before it reached the injury, 3 a squeezed one, and only 3 leaves
    // cream behind. State 2 isn't handled, as the tube is then waiting at the injury for a tap.
    if (creamTubeState == 1 || creamTubeState == 3) {
        if (creamTubeState == 3) {
            creamItem->setEnabled(false);
            creamBlob->setVisible(true);
        }
        scheduleOnce(schedule_selector(Playarea2::get_beck_button), 0.1f);
        return;
    }
    if (cottonState == 2 && var_CB_cream == 0) {
        // The 2 makes this block run once. Later releases with cottonState still 2 fall through to
        // the cast check below, which is how a dropped cast gets back after the cream is done.
        var_CB_cream = 2;
        creamItem->setOpacity(150);
        creamItem->setTag(0);
        return;
    }
    if (castDragState == 1) {
        scheduleOnce(schedule_selector(Playarea2::get_beck_button), 0.1f);
    }
}

void Playarea2::get_beck_button(float) {
    if (creamTubeState == 1 || creamTubeState == 3) {
        creamTubeState = 0;
        cottonState = 0;
        injury::setButtonImage(creamItem, "iteam_btn_8.png");
        creamItem->runAction(injury::buttonBounce());
        creamTube->setPosition(220000, 20000);
        return;
    }
    if (castDragState == 1) {
        injury::setButtonImage(castItem, "iteam_btn_12.png");
        castItem->runAction(injury::buttonBounce());
        board->castInHandSprite()->setPosition(4488774, 444554560);
        castDragState = 0;
    }
}

void Playarea2::particle_method() {
    const Size win = Director::getInstance()->getWinSize();
    injury::addParticles(this, "starsExplosion.plist", Vec2(win.width / 2, win.height / 2), 10);
    if (boardsBuilt == 1) {
        injury::addParticles(this, "cmplete_bord_particle.plist", Vec2(700, 436), 100);
        checkBoard->button()->runAction(injury::buttonBounce());
    }
}

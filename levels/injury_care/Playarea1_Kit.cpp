/*
 * Runs the tool kit from the zoom onto the injured finger to the change to the second scene. The
 * zoom creates the boards and schedules page one; the arrows then swap pages by hiding the buttons
 * and scheduling the next set. A picked tool is placed on the scene, and its put-back comes in two
 * timed halves, each of which checks the tool's state again because another press may have reset
 * it meanwhile. The global var_CB_ counters record what is finished, and a repeating check ends
 * the scene when they are all high enough.
 */
#include <algorithm>

#include "app/GameGlobals.h"
#include "app/LevelGlobals.h"
#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/sprites/MenuItemImage.h"
#include "engine/sprites/ParticleSystemQuad.h"
#include "engine/sprites/Sprite.h"
#include "levels/injury_care/CastDecoratingBoard.h"
#include "levels/injury_care/CheckListBoard.h"
#include "levels/injury_care/InjuryArt.h"
#include "levels/injury_care/Playarea1.h"
#include "levels/injury_care/Playarea2.h"
#include "toolkit/HintAnimation.h"
#include "toolkit/MenuPanel.h"

using namespace engine;

namespace {

// How the leg layer changes for one case: a new anchor, a scale and a shift from its current
// position. Row 0 of the table is empty so that the case number can be the index.
struct Zoom {
    Vec2 anchor;
    float scale;
    Vec2 offset;
};
const Zoom kZooms[5] = {{},
                        {{0.7f, 0.7f}, 1.3f, {-100, -120}},
                        {{0.6f, 0.6f}, 1.7f, {-100, -270}},
                        {{0.5f, 0.5f}, 1.9f, {200, -400}},
                        {{0.4f, 0.4f}, 1.9f, {300, -350}}};

// Injection marker, injection grey hint and pus remover grey outline, by case.
const Vec2 kPickPoints[5][3] = {{},
                                {{473, 516}, {403, 647}, {493, 688}},
                                {{450, 569}, {378, 707}, {378, 794}},
                                {{314, 524}, {241, 659}, {340, 835}},
                                {{396, 506}, {326, 644}, {230, 729}}};

// One button's way onto a page: it starts left of its target, waits for delay and then slides for
// seconds. Both times grow along a row, so the buttons arrive from left to right; on page one the
// first ends at 0.1 s and the fourth at 0.55 s.
struct Slide {
    Playarea1::Tool tool;
    Vec2 start, target;
    float delay, seconds;
};
const Slide kPages[4][4] = {{},
                            {{Playarea1::kInjection, {-500, -290}, {-249, -290}, 0, 0.1f},
                             {Playarea1::kWaterSpray, {-500, -380}, {-79, -380}, 0.05f, 0.2f},
                             {Playarea1::kDryer, {-500, -370}, {86, -370}, 0.1f, 0.3f},
                             {Playarea1::kGermPincher, {-500, -290}, {256, -290}, 0.15f, 0.4f}},
                            {{Playarea1::kPusRemover, {-500, -280}, {-285, -280}, 0, 0.1f},
                             {Playarea1::kCotton, {-500, -275}, {-110, -275}, 0.05f, 0.2f},
                             {Playarea1::kIce, {-500, -290}, {85, -290}, 0.1f, 0.3f},
                             {Playarea1::kXray, {-500, -280}, {286, -280}, 0.15f, 0.4f}},
                            {{Playarea1::kAntiseptic, {-300, -279}, {-279, -279}, 0, 0.1f},
                             {Playarea1::kBandAid, {-300, -297}, {-129, -297}, 0.05f, 0.2f}}};

// In the order of Tool. A tool added without a line here would leave a null pointer that pickTool
// passes to playEffect.
const char* const kVoices[Playarea1::kTools] = {"give an injection.mp3",
                                                "clean it with the water.mp3",
                                                "use the blower now.mp3",
                                                "kill all the germs.mp3",
                                                "clean all the dirt.mp3",
                                                "wipe it with the clean cloth.mp3",
                                                "rub ice on it.mp3",
                                                "fix the bone properly.mp3",
                                                "use the antiseptic spray.mp3",
                                                "use a bandage for the scar.mp3"};

// Number 10, the band-aid, has a file name of its own; the x-ray with tag 5011 gets
// iteam_btn_11.png.
std::string buttonImage(Playarea1::Tool tool) {
    const int number = Playarea1::tagOf(tool) - Playarea1::kFirstKitTag;
    return number == 10 ? std::string("iteam_btn_10_bend.png")
                        : injury::numbered("iteam_btn_%d.png", number);
}

void restoreImage(MenuItemImage* button, Playarea1::Tool tool) {
    injury::setButtonImage(button, buttonImage(tool));
}

// Tag 0 matches neither an arrow nor a tool in Item_selecton, so a press on a dimmed button picks
// nothing.
void dim(MenuItemImage* button) {
    button->setTag(0);
    button->setOpacity(150);
}

}  // namespace

void Playarea1::wc_zoom_view() {
    kitArrowMenu->setVisible(true);
    kitArrowMenu->setEnabled(true);
    zoomButton->setPosition(200000, 454545);
    // After the first run select_finger is 10 or more, so a second call neither scales nor moves
    // the leg again.
    if (select_finger >= 1 && select_finger <= 4) {
        const Zoom& zoom = kZooms[select_finger];
        // The table row is taken above, while the number is still 1 to 4. From here on case 3
        // reads as 30, which afterZoom and pickTool rely on.
        select_finger *= 10;
        legLayer->setAnchorPoint(zoom.anchor);
        // ScaleBy multiplies the scale that the layer already has, while ScaleTo in the other
        // cases ends at the table's value whatever the scale was.
        if (select_finger == 10) {
            legLayer->runAction(ScaleBy::create(1.0f, zoom.scale));
        } else {
            legLayer->runAction(ScaleTo::create(1.0f, zoom.scale));
        }
        legLayer->runAction(MoveTo::create(1.0f, legLayer->getPosition() + zoom.offset));
    }
    Create_Plaster_View_Init();
    board = std::make_unique<CheckListBoard>(this, CheckListBoard::firstScene());
    zoomDone = 1;
    // One second is the length of the zoom, so the first page slides in as the zoom ends.
    scheduleOnce(schedule_selector(Playarea1::item_bunch1_display), 1.0f);
}

void Playarea1::Create_Plaster_View_Init() {
    CastDecoratingBoard::Parts parts;
    parts.scene = this;
    parts.legLayer = legLayer;
    parts.bgSprite = background;
    parts.toolMenu = castMenu;
    // The counts come from the receiving arrays, which must not be larger than the eight-slot
    // pools. Copying from the start keeps the indices, so the sprite in slot 1 stays in slot 1.
    std::copy_n(nailSprites.begin(), parts.nails.size(), parts.nails.begin());
    std::copy_n(clotRingSprites.begin(), parts.clotRings.size(), parts.clotRings.begin());
    // The assignment deletes a board held before, so a pointer taken from decoratingBoard does not
    // survive a second call.
    castBoard = std::make_unique<CastDecoratingBoard>(CastDecoratingBoard::firstScene(), parts);
    castBoard->Create_Plaster_View_Init();
}

void Playarea1::particle_method(float) {
    AudioEngine::getInstance()->playEffect("Finish Particle.mp3");
    finishParticle = injury::addParticles(this, "ToolCompleteParticle.plist", Vec2(556, 583), 10);
    finishParticle->setScale(1.0f, 1.0f);
    // Before the zoom there is no check list, and only the sound and the particles are given.
    if (zoomDone == 1 && board) {
        board->button()->runAction(injury::buttonBounce());
    }
}

void Playarea1::Item_selecton(Ref* sender) {
    // The two-second delay on the background serves as a lock: presses that come while it runs are
    // dropped. Any other action run on the background would block the kit in the same way.
    if (background->getNumberOfRunningActions() > 0) {
        return;
    }
    background->runAction(DelayTime::create(2.0f));
    // Runs before the tag is read, so turning a page also puts away a tool such as the spray or
    // the ice.
    resetOnPress();
    auto* item = static_cast<MenuItemImage*>(sender);
    const int tag = item->getTag();
    // Full opacity stands for an arrow that can be used. Going from page 2 to page 1 dims this one
    // to 150, so its next press does nothing until the other arrow has restored it.
    if (tag == 143 && kitPrevArrow->getOpacity() == 255) {
        Tap_Sound();
        kitNextArrow->setOpacity(255);
        kitPage -= 1;
        if (kitPage == 1) {
            kitPrevArrow->setOpacity(150);
        }
        fun_manage_panel();
        return;
    }
    // From page 1 one press gives page 2 and a second gives page 3, where this arrow dims and a
    // third press turns no page.
    if (tag == 5000 && kitNextArrow->getOpacity() == 255) {
        Tap_Sound();
        kitPrevArrow->setOpacity(255);
        kitPage += 1;
        if (kitPage == 3) {
            kitNextArrow->setOpacity(150);
        }
        fun_manage_panel();
        return;
    }
    for (int tool = 0; tool < kTools; ++tool) {
        if (tag == tagOf(static_cast<Tool>(tool))) {
            pickTool(static_cast<Tool>(tool));
            return;
        }
    }
}

// Setting the steps to 0 also calls off a second half of the put-back that is still due, since
// get_beck_button returns when it finds that step. The large coordinates are parking places far
// outside the view; the sprites are moved there and not removed, so pickTool can use them again.
void Playarea1::resetOnPress() {
    washLoopRequest = 0;
    stopToolSounds();
    MenuItemImage* pusButton = kitButtons[kPusRemover];
    restoreImage(pusButton, kPusRemover);
    pusButton->runAction(injury::buttonBounce());
    pusStep = 0;
    pusRemover->setPosition(20020, 200220);
    // Made visible again when the spray or the dryer is picked.
    sprayedWater->setVisible(false);
    injectionStep = 0;
    kitButtons[kInjection]->setEnabled(true);
    restoreImage(kitButtons[kInjection], kInjection);
    injectionBody->setPosition(2000000, 200000);
    injectionPlunger->setPosition(2000300, 20200);
    injectionNeedle->setPosition(2005000, 200050);
    injectionGrayHint->setPosition(2000040, 200300);
    injectionMarker->setPosition(2000040, 200300);
    injectionDot->setPosition(121212, 1212121);
    sprayStep = 0;
    restoreImage(kitButtons[kWaterSpray], kWaterSpray);
    waterSpray->setPosition(2000, 2000);
    sprayTarget->setPosition(220000, 2000);
    sprayParticle->setPosition(200000, 20000);
    dryerStep = 0;
    restoreImage(kitButtons[kDryer], kDryer);
    dryer->setPosition(2000, 2000);
    dryerTarget->setPosition(220000, 2000);
    dryerParticle->setPosition(200000, 20000);
    cottonStep = 0;
    restoreImage(kitButtons[kCotton], kCotton);
    cotton->setPosition(20000, 2000);
    iceStep = 0;
    restoreImage(kitButtons[kIce], kIce);
    ice->setPosition(20000, 2000);
    germStep = 0;
    restoreImage(kitButtons[kGermPincher], kGermPincher);
    germRemover->setPosition(220000, 20000);
    germTarget->setPosition(220000, 20000);
}

void Playarea1::pickTool(Tool tool) {
    AudioEngine* audio = AudioEngine::getInstance();
    audio->playEffect("button_pressed.mp3");
    // The pincher speaks on its first pick only; the other tools speak on each one.
    if (tool != kGermPincher || firstKitOpen) {
        kitVoiceIds[tool] = audio->playEffect(kVoices[tool]);
        if (tool == kGermPincher) {
            firstKitOpen = false;
        }
    }
    // Tag 5011 gives 11, so the x-ray shows hint_11.png.
    hintNumber = tagOf(tool) - kFirstKitTag;
    display_hint();
    MenuItemImage* button = kitButtons[tool];
    // After the zoom select_finger is 10 to 40, so 20 selects the row of case 2. Before the zoom
    // the division gives 0, the empty row, and values from 50 up fall back to that row too instead
    // of reading past the table.
    const Vec2* points = kPickPoints[select_finger / 10 <= 4 ? select_finger / 10 : 0];
    switch (tool) {
        case kInjection:
            // The tools that hide their button here get it back in hide_object. Cotton, ice, x-ray
            // and band-aid change its visibility in neither place.
            button->setVisible(false);
            injectionStep = 1;
            injectionMarker->setVisible(true);
            injectionGrayHint->setVisible(true);
            for (Sprite* piece : {injectionBody, injectionPlunger, injectionNeedle,
                                  injectionGrayHint, injectionMarker}) {
                if (piece != injectionGrayHint && piece != injectionMarker) {
                    piece->setAnchorPoint(Vec2(0.5f, 0.5f));
                }
                // The put-back fades these pieces out, so without this they would be placed but
                // stay invisible.
                piece->runAction(FadeIn::create(0.01f));
            }
            injectionBody->setPosition(221, 227);
            injectionPlunger->setPosition(221, 227);
            injectionNeedle->setPosition(183, 291);
            injectionMarker->setPosition(points[0]);
            injectionGrayHint->setPosition(points[1]);
            injectionMarker->runAction(RepeatForever::create(
                Sequence::create(ScaleTo::create(0.5f, 0.6f), ScaleTo::create(0.5f, 0.4f))));
            for (Sprite* piece : {injectionBody, injectionPlunger, injectionNeedle}) {
                piece->runAction(injury::toolSquash());
            }
            break;
        case kWaterSpray:
            button->setVisible(false);
            sprayLoopRequest = 1;
            sprayedWater->setVisible(true);
            sprayStep = 1;
            waterSpray->runAction(injury::toolSquash());
            waterSpray->setPosition(340, 189);
            break;
        case kDryer:
            button->setVisible(false);
            dryerLoopRequest = 1;
            sprayedWater->setVisible(true);
            sound_effect_method();
            dryerStep = 1;
            dryer->setScale(1);
            // Placed relative to the last touch: for (300, 500) the dryer goes to (450, 250) and
            // its particles to (430, 580). The particle height is read from the dryer, so the
            // dryer must be placed first.
            dryer->setPosition(touchPoint.x + 150, touchPoint.y - 250);
            dryerParticle->setPosition(touchPoint.x + 130, dryer->getPositionY() + 330);
            break;
        case kGermPincher:
            button->setVisible(false);
            germStep = 1;
            // An action left from an earlier use could still turn or move the pincher after it is
            // placed here.
            germRemover->stopAllActions();
            germRemover->setRotation(50);
            germRemover->runAction(injury::toolSquash());
            germRemover->setPosition(634, 181);
            break;
        case kPusRemover:
            button->setVisible(false);
            pusRemover->setTexture("pus_remover1.png");
            pusStep = 1;
            pusRemover->runAction(injury::toolSquash());
            pusRemoverGray->setPosition(points[2]);
            pusRemover->setPosition(215, 138);
            break;
        case kCotton:
            cottonPicked = 1;
            // Each pick starts with the stain invisible.
            cottonStain->setOpacity(0);
            cottonStep = 1;
            cotton->runAction(injury::toolSquash());
            cotton->setPosition(460, 401);
            break;
        case kIce:
            icePicked = 1;
            iceStep = 1;
            ice->runAction(injury::toolSquash());
            ice->setPosition(474, 171);
            break;
        case kXray:
            // The hum is looped, so its id must be kept: get_beck_button and onExit stop it by
            // that id.
            xrayHumId = audio->playEffect("xray_sound_effect.mp3", true);
            sprayedWater->setOpacity(0);
            xrayStep = 1;
            break;
        case kAntiseptic:
            button->setVisible(false);
            bandAidOnLeg->setVisible(false);
            antisepticLoopRequest = 1;
            antisepticStep = 1;
            antisepticBottle->runAction(injury::toolSquash());
            antisepticBottle->setPosition(159, 210);
            break;
        case kBandAid: {
            bandAidStep = 1;
            bandAidOnLeg->setVisible(true);
            // Set before the scale is read, so sx and sy are 1 even if an earlier wobble was cut
            // short. The width then swings between 1.15 and 0.9 and ends at 1.
            bandAidOnLeg->setScale(1);
            const float sx = bandAidOnLeg->getScaleX();
            const float sy = bandAidOnLeg->getScaleY();
            bandAidOnLeg->runAction(Sequence::create(ScaleTo::create(0.1f, sx + 0.15f, sy - 0.1f),
                                                     ScaleTo::create(0.1f, sx - 0.1f, sy + 0.1f),
                                                     ScaleTo::create(0.1f, sx + 0.15f, sy - 0.1f),
                                                     ScaleTo::create(0.1f, sx - 0.1f, sy + 0.1f),
                                                     ScaleTo::create(0.1f, sx, sy)));
            bandAidOnLeg->setPosition(251, 228);
            break;
        }
        // Not a tool; listed so that the switch names every enumerator.
        case kTools:
            break;
    }
}

void Playarea1::fun_manage_panel() {
    log("after var_tap_val = %d", kitPage);
    static constexpr float kDelays[4] = {0, 0.1f, 0.2f, 0.3f};
    for (int tool = 0; tool < kTools; ++tool) {
        // Stopping the actions ends a slide still under way. The hiding then runs in groups of
        // four: kXray, value 7, waits 0.3 s, while kAntiseptic, value 8, starts again at 0.
        kitButtons[tool]->stopAllActions();
        kitButtons[tool]->runAction(
            Sequence::create(DelayTime::create(kDelays[tool % 4]), Hide::create()));
        // Disabled at once, so a button still visible during its delay cannot be pressed.
        kitButtons[tool]->setEnabled(false);
    }
    // Half a second lets the last button vanish at 0.3 s before the new page slides in.
    switch (kitPage) {
        case 1:
            scheduleOnce(schedule_selector(Playarea1::item_bunch1_display), 0.5f);
            break;
        case 2:
            scheduleOnce(schedule_selector(Playarea1::item_bunch2_display), 0.5f);
            break;
        default:
            scheduleOnce(schedule_selector(Playarea1::item_bunch3_display), 0.5f);
            break;
    }
}

void Playarea1::showPage(int page) {
    // Row 3 fills only two slots. The others are zero-initialised and tool 0 is kInjection, so a
    // loop over four would pull the injection button onto this page.
    const int buttons = page == 3 ? 2 : 4;
    for (int i = 0; i < buttons; ++i) {
        const Slide& slide = kPages[page][i];
        MenuItemImage* button = kitButtons[slide.tool];
        button->setVisible(true);
        // Ends leftover actions, so that a delayed hide cannot take the button away during its
        // slide.
        button->stopAllActions();
        button->setPosition(slide.start);
        button->runAction(
            Sequence::create(Show::create(), DelayTime::create(slide.delay),
                             EaseBounceOut::create(MoveTo::create(slide.seconds, slide.target))));
    }
    for (int i = 0; i < buttons; ++i) {
        kitButtons[kPages[page][i].tool]->setEnabled(true);
    }
}

void Playarea1::item_bunch1_display(float) {
    showPage(1);
    kitBar->setVisible(true);
    // When wc_zoom_view opens this page no fun_manage_panel has run before it, so the buttons of
    // page 3 are hidden here.
    kitButtons[kAntiseptic]->setVisible(false);
    kitButtons[kBandAid]->setVisible(false);
}

void Playarea1::item_bunch2_display(float) {
    showPage(2);
}

void Playarea1::item_bunch3_display(float) {
    showPage(3);
    kitButtons[kPusRemover]->setVisible(false);
    kitButtons[kCotton]->setVisible(false);
    kitButtons[kIce]->setVisible(false);
}

void Playarea1::display_hint() {
    // Without this the endless pulse of the previous hint would run on beside the new one, and a
    // slide out begun by hide_object would pull against the slide in to 668.
    hintImage->stopAllActions();
    hintImage->setTexture(injury::numbered("hint_%d.png", hintNumber));
    hintImage->runAction(RepeatForever::create(
        Sequence::create(ScaleTo::create(0.5f, 1.1f), ScaleTo::create(0.5f, 1.0f))));
    hintImage->runAction(Sequence::create(
        DelayTime::create(0),
        EaseBounceOut::create(MoveTo::create(1.0f, Vec2(668, hintImage->getPositionY())))));
}

// Each put-back is keyed by its tool, so one scheduled for a tool never acts on a tool picked
// since, and two tools' put-backs never replace each other.
void Playarea1::schedulePutBack(Tool tool, float delay) {
    // The enum converts to its number, so kCotton waits under "hide_object 5". Scheduling the same
    // tool again meets its own key and no other tool's.
    scheduleOnce([this, tool](float) { hide_object(tool); }, delay,
                 "hide_object " + std::to_string(tool));
}

void Playarea1::hide_object(Tool tool) {
    // The top bar returns and the hint slides out before the step is checked, so both happen even
    // when the tool turns out to be put away already.
    show_ui();
    hintImage->stopAllActions();
    hintImage->runAction(MoveTo::create(0.5f, Vec2(868, hintImage->getPositionY())));
    MenuItemImage* button = kitButtons[tool];
    float returnAfter = 0.1f;
    bool counted = false;
    switch (tool) {
        case kInjection:
            // Step 0 means that a newer press has put the injection away. At step 1 it was picked
            // but not used to the end and goes back uncounted; at step 3 it is counted, once only
            // because var_CB_injection then stays at 1.
            if (injectionStep != 3 && injectionStep != 1) {
                return;
            }
            button->setVisible(true);
            for (Sprite* piece : {injectionBody, injectionPlunger, injectionNeedle,
                                  injectionGrayHint, injectionMarker}) {
                piece->runAction(FadeOut::create(0.5f));
            }
            // Matches the length of the fade, so get_beck_button moves the pieces away only when
            // they have faded out.
            returnAfter = 0.5f;
            if (injectionStep != 1 && var_CB_injection == 0) {
                var_CB_injection = 1;
                counted = true;
            }
            break;
        case kWaterSpray:
            if (sprayStep != 1 && sprayStep != 2) {
                return;
            }
            button->setVisible(true);
            AudioEngine::getInstance()->stopEffect(sprayLoopId);
            if (sprayStep != 1 && var_CB_spray == 0) {
                var_CB_spray = 1;
                counted = true;
            }
            break;
        case kDryer:
            if (dryerStep != 1 && dryerStep != 2) {
                return;
            }
            button->setVisible(true);
            if (dryerStep != 1 && var_CB_drayer == 0) {
                var_CB_drayer = 1;
                counted = true;
            }
            break;
        case kPusRemover:
            if (pusStep != 1 && pusDone != 2) {
                return;
            }
            button->setVisible(true);
            if (pusDone == 2 && var_CB_pusremover == 0) {
                var_CB_pusremover = 1;
                counted = true;
            }
            break;
        case kCotton:
            if (cottonStep != 1 && cottonStep != 2) {
                return;
            }
            if (cottonStep != 1 && var_CB_cutton == 0) {
                var_CB_cutton = 1;
                counted = true;
            }
            break;
        case kIce:
            if (iceStep != 1 && iceStep != 2) {
                return;
            }
            if (iceStep != 1 && var_CB_ice == 0) {
                var_CB_ice = 1;
                counted = true;
            }
            break;
        case kGermPincher:
            if (germStep != 1 && germStep != 3) {
                return;
            }
            button->setVisible(true);
            // The number of germs, not the step, tells whether the work is complete. With three
            // gone the pincher goes back uncounted and its button keeps its tag, so it can be
            // picked again.
            if (var_CB_germspinch == 0 && germsRemoved == 4) {
                var_CB_germspinch = 1;
                counted = true;
            }
            break;
        case kAntiseptic:
            if (antisepticStep != 1) {
                return;
            }
            button->setVisible(true);
            // A value of 1 already satisfies check_view_done; raising it to 2 keeps a later
            // put-back from counting the antiseptic again.
            if (var_CB_fingerspray == 1) {
                var_CB_fingerspray = 2;
                counted = true;
            }
            break;
        case kBandAid:
            if (bandAidStep != 1 && bandAidStep != 2) {
                return;
            }
            returnAfter = 0.01f;
            // A band-aid that was picked but not used is moved to injury::kP, and a used one keeps
            // its place. var_CB_bandage is read here but not raised.
            if (bandAidStep == 1) {
                bandAidOnLeg->setPosition(injury::kP);
            } else if (var_CB_bandage == 0) {
                counted = true;
            }
            break;
        case kXray:
            if (xrayStep != 1) {
                return;
            }
            break;
        case kTools:
            return;
    }
    // The key differs from that of the first half, so this does not replace a hide_object waiting
    // for the same tool.
    scheduleOnce([this, tool](float) { get_beck_button(tool); }, returnAfter,
                 "get_beck_button " + std::to_string(tool));
    if (counted) {
        dim(button);
        // The finish sound starts at 0.3 s. The dryer's get_beck_button calls stopAllEffects at
        // 0.1 s, which would cut off a sound begun earlier.
        scheduleOnce(schedule_selector(Playarea1::particle_method), 0.3f);
    }
}

void Playarea1::get_beck_button(Tool tool) {
    AudioEngine* audio = AudioEngine::getInstance();
    for (unsigned id :
         {dryerLoopId, antisepticLoopId, cottonLoopId, iceLoopId, xrayHumId, sprayLoopId}) {
        audio->stopEffect(id);
    }
    // Each case checks the step once more, since a press during the short wait may have run
    // resetOnPress. When a case returns, the button is neither restored nor bounced.
    switch (tool) {
        case kInjection:
            if (injectionStep != 3 && injectionStep != 1) {
                return;
            }
            injectionStep = 0;
            for (Sprite* piece : {injectionBody, injectionPlunger, injectionNeedle,
                                  injectionGrayHint, injectionMarker, injectionDot}) {
                piece->setPosition(20000, 2000);
            }
            kitButtons[kInjection]->setEnabled(true);
            break;
        case kWaterSpray:
            if (sprayStep != 1 && sprayStep != 2) {
                return;
            }
            sprayStep = 0;
            waterSpray->setPosition(2000, 2000);
            sprayTarget->setPosition(220000, 2000);
            sprayParticle->setPosition(200000, 20000);
            break;
        case kDryer:
            if (dryerStep != 1 && dryerStep != 2) {
                return;
            }
            dryerStep = 0;
            dryer->setPosition(2000, 2000);
            dryerTarget->setPosition(220000, 2000);
            dryerParticle->setPosition(200000, 20000);
            break;
        case kPusRemover:
            if (pusStep != 1 && pusStep != 2) {
                return;
            }
            pusStep = 0;
            // Cleared for the next pick; var_CB_pusremover keeps the lasting record.
            pusDone = 0;
            pusRemover->setPosition(2000, 2000);
            pusRemoverGray->setPosition(220000, 2000);
            pusTarget2->setPosition(200000, 20000);
            break;
        case kCotton:
            if (cottonStep != 1 && cottonStep != 2) {
                return;
            }
            cottonStep = 0;
            cotton->setPosition(20000, 2000);
            break;
        case kIce:
            if (iceStep != 1 && iceStep != 2) {
                return;
            }
            iceStep = 0;
            ice->setPosition(20000, 2000);
            break;
        case kGermPincher:
            if (germStep != 1 && germStep != 3) {
                return;
            }
            germStep = 0;
            germRemover->setPosition(220000, 20000);
            germTarget->setPosition(220000, 20000);
            break;
        case kAntiseptic:
            if (antisepticStep != 1) {
                return;
            }
            antisepticStep = 0;
            antisepticNozzle->setPosition(220000, 20000);
            antisepticBottle->setPosition(20000, 1);
            antisepticParticle->setPosition(220000, 20000);
            break;
        case kBandAid:
            if (bandAidStep != 1 && bandAidStep != 2) {
                return;
            }
            // The sprite is not moved, so a band-aid that has been put on stays where it is.
            bandAidStep = 0;
            break;
        case kXray:
            if (xrayStep != 1) {
                return;
            }
            xrayStep = 0;
            break;
        case kTools:
            return;
    }
    restoreImage(kitButtons[tool], tool);
    kitButtons[tool]->runAction(injury::buttonBounce());
    if (tool == kDryer) {
        audio->stopAllEffects();
    }
}

// All ten counters must reach their mark. The bandage needs 2 where the others need 1, so with the
// bandage at 1 the scene waits even if everything else is finished.
void Playarea1::check_view_done(float) {
    if (var_CB_injection < 1 || var_CB_spray < 1 || var_CB_drayer < 1 || var_CB_germspinch < 1 ||
        var_CB_pusremover < 1 || var_CB_cutton < 1 || var_CB_ice < 1 || var_CB_fingerspray < 1 ||
        var_CB_bandage < 2 || var_CB_xray < 1) {
        return;
    }
    unscheduleUpdate();
    // This removes the check itself along with put-backs still waiting, so the scene is replaced
    // once and no tool step runs after it. Setting leaving then makes the back key do nothing.
    unscheduleAllCallbacks();
    leaving = true;
    Director::getInstance()->replaceScene(Playarea2::scene());
}

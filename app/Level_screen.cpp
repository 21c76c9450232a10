/*
 * Shows the level tiles page by page and leads from a tile into its level, or back to the main
 * screen. init creates the tiles of all pages at once and keeps those off the current page at
 * scale 0, so turning a page changes scales and creates nothing. The page is also stored in
 * `lvl_next`, from which the next init picks it up again. The background doubles as a lock: the
 * touch paths run an empty delay on it, and isBusy counts its actions.
 */
#include "app/Level_screen.h"

#include <cstdint>
#include <cstdio>

#include "app/DesignFactors.h"
#include "app/GameGlobals.h"
#include "app/LoadingScene.h"
#include "app/MainScreen.h"
#include "app/demoClass.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateActions.h"
#include "engine/actions/ScaleActions.h"
#include "engine/actions/Sequence.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/Director.h"
#include "engine/scene/TransitionFade.h"
#include "engine/sprites/Sprite.h"
#include "toolkit/ParticleSetup.h"
#include "toolkit/SoundHelpers.h"
#include "toolkit/SpriteBuilders.h"
#include "toolkit/TapEffects.h"
#include "toolkit/TransitionRoundFade.h"

using namespace engine;

namespace {

// A uniform draw from [low, low + 2) s, from one 32-bit random number.
float randomPause(float low) {
    // The product is taken in double because doubling a 32-bit number could wrap. A draw of
    // 2147483648, half the range, gives 1 + low, so 6 s for a low of 5.
    return static_cast<float>(static_cast<double>(Random::next()) * 2 / 4294967296.0) + low;
}

}  // namespace

Scene* Level_screen::createScene() {
    return createSceneWith(Level_screen::create());
}

Level_screen* Level_screen::create() {
    return createAutoreleased<Level_screen>();
}

void Level_screen::open(float fadeSeconds) {
    // Shared by all callers, this drops a second request made in the same frame, so two handlers
    // answering one event start one fade. A change still pending from an earlier frame does not
    // block a new request. The start value is a frame count that is not reached in practice, so
    // the first call passes.
    static uint64_t requestFrame = UINT64_MAX;
    Director* director = Director::getInstance();
    if (director->isSceneChangePending() && requestFrame == director->getTotalFrames()) {
        return;
    }
    requestFrame = director->getTotalFrames();
    director->replaceScene(TransitionRoundFade::create(fadeSeconds, createScene()));
}

void Level_screen::openOnPage(int page) {
    // Page 1 has no flag of its own: it is what remains when all three are false.
    lvl_next[1] = page == 2;
    lvl_next[2] = page == 3;
    lvl_next[3] = page == 4;
}

int Level_screen::pageOfTile(int tile) {
    // Integer division puts tiles 1 to 4 on page 1, 5 to 8 on page 2 and 9 to 12 on page 3; the
    // last tile has the last page to itself.
    return tile == kTiles ? kPages : (tile + 3) / 4;
}

bool Level_screen::init() {
    if (!initScreen("Brisqueth : Level_screen")) {
        return false;
    }

    createKeyListener();
    createTouchListener();

    particle = ParticleSetup::create();
    addChild(particle, 100);

    demoClass::ShowFullScreenAd();
    runAction(Sequence::create(DelayTime::create(2.0f),
                               CallFunc::create([] { demoClass::UlmPromotion_ShowMoreButton(); }),
                               nullptr));

    AudioEngine::getInstance()->playBackgroundMusic("LEVEL  SCREEN.mp3", true);

    const Size win = Director::getInstance()->getWinSize();
    const float xf = DesignFactors::x();
    const float yf = DesignFactors::y();
    const float mean = DesignFactors::mean();

    background = Sprite::create("level_bg.png");
    background->setPosition(win.width / 2, win.height / 2);
    background->setScale(xf, yf);
    addChild(background);
    Sprite* board = Sprite::create("Complete_PopupBg.png");
    board->setPosition(384, 512);
    addChild(board);

    // Row 0 is a filler, so that a tile's number is also its index. Pages reuse nearly the same
    // four places, which is why tiles off the page must be hidden.
    static constexpr float kTilePositions[kTiles + 1][2] = {
        {0, 0},     {205, 748}, {537, 746}, {199, 305}, {526, 305}, {205, 748}, {547, 746},
        {199, 305}, {526, 305}, {205, 748}, {537, 746}, {199, 305}, {546, 305}, {384, 546}};
    for (int n = 1; n <= kTiles; ++n) {
        char file[32];
        std::snprintf(file, sizeof file, "level_%d.png", n);
        Sprite* tile = Sprite::create(file);
        addChild(tile);
        if (n == kTiles) {
            tile->setPosition(kTilePositions[n][0] * xf, kTilePositions[n][1] * yf);
        } else {
            tile->setPosition(kTilePositions[n][0], kTilePositions[n][1]);
        }
        tile->setScale(0);
        // The pause is drawn once per tile and then repeats, so the tiles rock out of step with
        // each other: a draw of 6 s makes a round of 6 + 1.5 = 7.5 s.
        tile->runAction(RepeatForever::create(
            Sequence::create(DelayTime::create(randomPause(5)), RotateTo::create(0.5f, -3),
                             RotateTo::create(0.5f, 3), RotateTo::create(0.5f, 0), nullptr)));
        tiles[n] = tile;
    }

    nextArrow = Sprite::create("inner_next.png");
    addChild(nextArrow);
    nextArrow->setPosition(715, 535);
    prevArrow = Sprite::create("inner_prev.png");
    addChild(prevArrow);
    prevArrow->setPosition(56, 531);

    int page = 1;
    if (lvl_next[1]) {
        page = 2;
    } else if (lvl_next[2]) {
        page = 3;
    } else if (lvl_next[3]) {
        page = 4;
    }
    // Opacity is also the arrow's on switch: onTouchesBegan takes a press only at exactly 255, so
    // a dimmed arrow cannot lead past the first or last page.
    prevArrow->setOpacity(page == 1 ? 150 : 255);
    nextArrow->setOpacity(page == 4 ? 150 : 255);
    for (int n = 1; n <= kTiles; ++n) {
        if (pageOfTile(n) == page) {
            tiles[n]->setScale(mean);
        }
    }
    pageShown = page;

    homeButton = Sprite::create("level_home.png");
    addChild(homeButton);
    homeButton->setPosition(56, 960 + 2.6f * I5_Height);
    homeButton->runAction(RepeatForever::create(
        Sequence::create(DelayTime::create(randomPause(1)), ScaleTo::create(0.5f, 1.1f),
                         ScaleTo::create(0.5f, 1.0f), nullptr)));

    scheduleOnce(schedule_selector(Level_screen::Start_Vocal), 1.0f);

    if (isIphone5) {
        // The layer is squeezed to 0.8 in height, and 1.26 * 0.8 = 1.008 brings the background and
        // board back to about full height. For the background this replaces the `yf` set above.
        setScaleY(0.8f);
        background->setScaleY(1.26f);
        board->setScaleY(1.26f);
    }
    return true;
}

bool Level_screen::isBusy() const {
    // No lasting action may be put on the background: a looping one would keep this true and block
    // every touch on the screen.
    return background->getNumberOfRunningActions() > 0;
}

bool Level_screen::onTouchesBegan(Touch* touch, Event*) {
    const Vec2 point = convertTouch(touch);
    if (nextArrow->getBoundingBox().containsPoint(point) && !isBusy() &&
        nextArrow->getOpacity() == 255) {
        turnTo(pageShown + 1, nextArrow);
        return true;
    }
    if (prevArrow->getBoundingBox().containsPoint(point) && !isBusy() &&
        prevArrow->getOpacity() == 255) {
        turnTo(pageShown - 1, prevArrow);
        return true;
    }
    // Tiles of other pages sit at scale 0 on the same positions as the shown ones, and a
    // zero-size box still holds its own point, so only the shown page's tiles are tested.
    for (int n = 1; n <= kTiles; ++n) {
        if (pageOfTile(n) == pageShown && tiles[n]->getBoundingBox().containsPoint(point) &&
            !isBusy()) {
            // openTile takes the lock at once, so if the point lies in a second tile's box, or in
            // the home button's below, those tests fail and one touch opens one thing.
            openTile(n);
        }
    }
    if (homeButton->getBoundingBox().containsPoint(point) && !isBusy()) {
        goHome();
    }
    return true;
}

void Level_screen::turnTo(int page, Sprite* arrow) {
    // The lock of 2.0 s outlasts the 1.0 s the new tiles need to turn and grow. A shorter one
    // would let the next turn set scales to 0 while a ScaleTo still runs and brings the old tiles
    // back.
    background->runAction(DelayTime::create(2.0f));
    TapSound();
    TapEffect(arrow);
    for (int n = 1; n <= kTiles; ++n) {
        tiles[n]->setScale(0);
    }
    pageShown = page;
    openOnPage(page);
    nextArrow->setOpacity(page == kPages ? 155 : 255);
    prevArrow->setOpacity(page == 1 ? 150 : 255);
    const float mean = DesignFactors::mean();
    for (int n = 1; n <= kTiles; ++n) {
        if (pageOfTile(n) == page) {
            tiles[n]->runAction(Sequence::create(RotateTo::create(0.5f, 360),
                                                 ScaleTo::create(0.5f, mean), nullptr));
        }
    }
}

void Level_screen::openTile(int tile) {
    demoClass::UlmPromotion_HideMoreButton();
    background->runAction(DelayTime::create(1.0f));
    RunningLevel = tile;
    // Also cancels the Start_Vocal timer from init if it has not fired yet. The scene change below
    // is an action and not a timer, so it survives this call.
    unscheduleAllCallbacks();
    DisableTouch();
    DisableKeyBack();
    TapSound();
    TapEffect(tiles[tile]);
    Sprite* sprite = tiles[tile];
    // The 0.3 s leave time for the tap effect to show. The loading scene is built when the delay
    // ends, by which time `RunningLevel` has long been set.
    runAction(
        Sequence::create(DelayTime::create(0.3f), CallFunc::create([this, sprite, tile] {
                             particle->ResetParticle(false, sprite->getPosition(), 0.2f);
                             const float fade = tile == kTiles ? 0.5f : 1.0f;
                             Director::getInstance()->replaceScene(
                                 TransitionRoundFade::create(fade, LoadingScene::createScene()));
                         }),
                         nullptr));
}

void Level_screen::goHome() {
    demoClass::UlmPromotion_HideMoreButton();
    background->runAction(DelayTime::create(1.0f));
    unscheduleAllCallbacks();
    DisableTouch();
    DisableKeyBack();
    TapSound();
    TapEffect(homeButton);
    Director::getInstance()->replaceScene(TransitionFade::create(0.5f, MainScreen::createScene()));
}

void Level_screen::onKeyReleased(EventKeyboard::KeyCode keyCode, Event*) {
    if (keyCode != kBackKey) {
        return;
    }
    log("level_key_called");
    // This path does not ask isBusy, so the back key works during a page turn as well. Switching
    // input off first keeps a second press from starting another change while the fade runs.
    DisableTouch();
    DisableKeyBack();
    AudioEngine::getInstance()->stopAllEffects();
    Director::getInstance()->replaceScene(
        TransitionRoundFade::create(1.0f, MainScreen::createScene()));
}

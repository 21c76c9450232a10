/*
 * Declares the checkup layer, whose parts are tied together by the tool number. A Tool value picks
 * the panel, the moving picture, the home position and the done flag, with slot 0 standing for no
 * tool. init calls the layout methods to fill the node pointers, then timers watch taskDone and
 * the idle counter until isViewFinished is set. Nodes belong to the scene graph once added, so the
 * raw pointers here refer to them without owning them.
 */
#pragma once

#include <array>

#include "engine/input/EventKeyboard.h"
#include "engine/math/Vec2.h"
#include "engine/scene/Layer.h"

namespace engine {
class Event;
class EventListenerKeyboard;
class EventListenerTouchOneByOne;
class ParticleSystemQuad;
class ProgressTimer;
class Scene;
class SkeletonAnimation;
class Sprite;
class Touch;
// A forward declaration is enough, as Value appears here only by reference.
class Value;
}  // namespace engine
class HintAnimation;
class ParticleSetup;
class welldone;

// Level 11: the pregnant cat's checkup. Eight tasks with eight tools from the panels; the towel
// and the oxygen mask are open at the start, the towel opens the rest, then any order. The
// scene is laid out on a layer moved to (-128, 100) and scaled 0.8 (0.64 in y when tall).
class CheckupView : public engine::Layer {
public:
    // The values are array indices and loop bounds. addPanels builds kTowel to kStethoscope in one
    // loop and shrinks kMedicine to kStethoscope in another, so reordering them changes which
    // panels are built and shown.
    enum Tool {
        kNoTool = 0,
        kTowel = 1,
        kMedicine = 2,
        kPressure = 3,
        kGel = 4,
        kProbe = 5,
        kStethoscope = 6,
        kOxygenMask = 7,
        kTissues = 8
    };
    // taskDone and pickVocalPlayed have one place more, since tools count from 1 to 8.
    static constexpr int kTools = 8;
    static constexpr int kDrops = 5;

    static CheckupView* create();
    static engine::Scene* scene();
    bool init() override;
    void onKeyReleased(engine::EventKeyboard::KeyCode keyCode, engine::Event* event) override;
    virtual bool onTouchesBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchesMoved(engine::Touch* touch, engine::Event* event);
    virtual void onTouchesEnded(engine::Touch* touch, engine::Event* event);

    // The defaulted dt gives these methods the signature a scheduler calls and still lets code
    // call them directly.
    void startKeyBack(float dt = 0);
    void EnableKeyBack(float dt = 0);
    void DisableKeyBack();
    void EnableTouch();
    void DisableTouch();
    void hide_ui();
    void show_ui();
    void stop_Breathing_Particle(float dt = 0);
    void checkView_Finished(float dt = 0);

    // The idle sweat reaction.
    void Count_Is_Char_Sad(float dt = 0);
    void char_Random_Animation(float dt = 0);
    void Char_sad_anim(float dt = 0);
    void Sad_call(float dt = 0);

    void show_Tool_Pick_Indication(const engine::Value& tool);
    void show_Tool_After_Pick_Indication(const engine::Value& tool);
    void appreciation_Vocal(float dt = 0);
    void setUltra_Sound_Monitor_Baby_Opacity();
    void baby_Popup_Open(float dt = 0);

    // Open to tests.
    int tool() const { return selectedTool; }
    // The index is not checked: 1 to 8 are tasks, 9 is already past the end.
    bool isDone(int task) const { return taskDone[task]; }
    bool finished() const { return isViewFinished; }
    engine::Sprite* panel(int n) const { return toolPanel[n]; }
    engine::Sprite* toolSpriteOf(int n) const { return toolSprite[n]; }
    engine::Vec2 home(int n) const { return toolHome[n]; }
    // k runs from 1 to 5. The array has places up to 9, but addRoom leaves the higher ones null.
    engine::Sprite* drop(int k) const { return sweatDrop[k]; }
    engine::Sprite* gel() const { return gelBlob; }
    engine::Sprite* ultrasoundMonitor() const { return monitor; }
    engine::Sprite* monitorKitten() const { return monitorBaby; }
    engine::Node* kittenPopup() const { return babyPopup; }
    engine::Sprite* board() const { return heartBoard; }
    engine::SkeletonAnimation* patientFace() const { return face; }
    welldone* popup() const { return welldonePopup; }
    int idleTicks() const { return sadCounter; }

protected:
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
    // Protected, so outside code gets an instance through create(), which uses the befriended
    // factory.
    CheckupView() = default;

private:
    // Layout.
    void addTopBar();
    void addRoom();
    void addCuff();
    void addMonitor();
    void addHeartBoard();
    void addPanels();
    void addKittenPopup();
    void applyLayerTransform();
    void startIdleTimers();

    // Touches.
    engine::Vec2 layerPoint(const engine::Touch* touch) const;
    bool pressTopBar();
    void silenceScene();
    void closeKittenPopup();
    void resetMonitor();
    void pickTool(int n);
    void playPickVoice(int n);
    void returnTool(int n);
    void stethoscopeReaction();

    // Tasks.
    void moveTowel();
    void moveMedicine();
    void movePressure();
    void moveGel();
    void moveProbe();
    void moveStethoscope();
    void moveOxygenMask();
    void moveTissues();
    void startHeartbeat();
    void smileReaction(bool loopFirst);
    void stopIdle();
    void praiseAfter(float seconds);
    void sayVoice(const char* file);

    engine::Sprite* background = nullptr;
    engine::Vec2 touchPoint;
    // Null until checkView_Finished creates it. onKeyReleased takes a non-null value as the sign
    // to leave the back key to the popup.
    welldone* welldonePopup = nullptr;
    ParticleSetup* particleLayer = nullptr;
    HintAnimation* hintLayer = nullptr;
    engine::Sprite* levelButton = nullptr;
    engine::Sprite* prevButton = nullptr;
    engine::Sprite* nextButton = nullptr;
    bool heartReached = false;
    // Null if the particle file could not be loaded, so it is tested before use.
    engine::ParticleSystemQuad* breathingParticle = nullptr;
    std::array<int, kTools + 1> pickVocalPlayed{};
    int heartVocalPlayed = 0;
    // Id of the voice line last started by sayVoice, the napkin reminder or the praise;
    // appreciation_Vocal stops it before playing another.
    unsigned vocalId = 0;
    unsigned toolSoundId = 0;
    std::array<bool, kTools + 1> taskDone{};
    bool isViewFinished = false;
    engine::Sprite* rightTable = nullptr;
    engine::Sprite* leftTable = nullptr;
    engine::Sprite* chair = nullptr;
    engine::Sprite* chairCharacter = nullptr;
    engine::Sprite* restingHand = nullptr;
    engine::SkeletonAnimation* face = nullptr;
    engine::Sprite* catHand = nullptr;
    // Count_Is_Char_Sad raises it each tick and sets it to 0 at the eleventh.
    int sadCounter = 0;
    int selectedTool = kNoTool;
    // addPanels fills places 1 to 8. The rest keep zero positions here and null in the two sprite
    // arrays of the same size.
    std::array<engine::Vec2, 50> toolHome{};
    engine::Sprite* toolPanelBack = nullptr;
    std::array<engine::Sprite*, 50> toolPanel{};
    std::array<engine::Sprite*, 50> toolSprite{};
    engine::Sprite* oxygenPanel2 = nullptr;
    engine::Sprite* oxygenPanel1 = nullptr;
    std::array<engine::Sprite*, 10> sweatDrop{};
    engine::Sprite* toolTip = nullptr;
    engine::Sprite* bpCuff = nullptr;
    engine::Sprite* bpBulb = nullptr;
    engine::Sprite* bpBlink = nullptr;
    engine::Sprite* bpNeedle = nullptr;
    engine::Sprite* bpDial = nullptr;
    engine::Sprite* gelBlob = nullptr;
    engine::Sprite* monitor = nullptr;
    engine::Sprite* monitorBack = nullptr;
    engine::Sprite* monitorBaby = nullptr;
    engine::Sprite* monitorProbe = nullptr;
    engine::Sprite* heartBoard = nullptr;
    engine::Sprite* heartBoardDown = nullptr;
    engine::Sprite* heartStethoscope = nullptr;
    engine::Sprite* heartButton = nullptr;
    engine::ProgressTimer* heartLine = nullptr;
    engine::Sprite* pointHand = nullptr;
    engine::Sprite* pointHand2 = nullptr;
    int babyIndex = 1;
    engine::Layer* babyPopup = nullptr;
    engine::Sprite* babyPopupFrame = nullptr;
    engine::Sprite* babyPopupShade = nullptr;
    engine::Sprite* babyPicture = nullptr;
    engine::Sprite* congratulationLabel = nullptr;
    engine::Sprite* girlLabel = nullptr;
    // Either burst is null when its file does not load.
    engine::ParticleSystemQuad* birthParticle1 = nullptr;
    engine::ParticleSystemQuad* birthParticle2 = nullptr;
    // Disabled at first; EnableKeyBack turns it on a second into the scene.
    engine::EventListenerKeyboard* keyboardListener = nullptr;
    engine::EventListenerTouchOneByOne* touchListener = nullptr;
};

/*
 * Holds the state and callbacks of a scene that is played by dragging tools onto a patient. A
 * touch marks a tool in inHand, every move passes the marked tools to their own move methods, and
 * a hit clears the mark; a release deals with whatever is still marked. Timed callbacks then end
 * the step and open the next tool, reading fields such as gelDone and tissueDone that the hit has
 * set.
 */
#pragma once

#include <array>

#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"
#include "levels/surgery_common/SurgeryLayer.h"

namespace engine {
class ParticleSystemQuad;
class Scene;
class SkeletonAnimation;
class Sprite;
}  // namespace engine
class HintAnimation;

// Level 4's first scene: the liver is examined with gel, sonography probe, tissue, oxygen mask
// and lamp, in that order. The probe pushes the germ scan over the scene; the lamp fades over
// into the incision scene, which goes on with the liver layer.
class phase4_liver_surgery : public SurgeryLayer {
public:
    // The values index inHand and the step picture table, and the touch handlers loop from kGel up
    // to kTools, so a new tool needs a matching kTools, a table entry and a case in each switch.
    enum Tool { kGel = 0, kProbe = 1, kTissue = 2, kMask = 3, kLamp = 4 };
    static constexpr int kTools = 5;
    // The gel disappears when the count exceeds this, so on the 51st contact.
    static constexpr int kRubsToClean = 50;
    // Counted in update calls, not seconds: at 60 frames a second it is about 8.3 s.
    static constexpr int kIdleFrames = 500;

    static phase4_liver_surgery* create();
    static engine::Scene* createScene();
    bool init() override;
    void Create_All();
    void update(float dt) override;

    void onKeyReleased(engine::EventKeyboard::KeyCode keyCode, engine::Event* event) override;
    bool onTouchesBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchesMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchesEnded(engine::Touch* touch, engine::Event* event) override;

    void SadAnimationCall(float dt = 0);
    void SadAnimation(float dt = 0);
    void Start_Vocal(float dt = 0);
    void Tap_Sound();
    void gel_animation(float dt = 0);
    void delay_action_tools(float dt = 0);
    void delay_tool3_action(float dt = 0);
    void light_delay_call(float dt = 0);
    void sound_call(float dt = 0);
    void delay_joystick_call(float dt = 0);
    void light_set_delay_call(float dt = 0);
    void idel_sound_call(float dt = 0);

protected:
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
    phase4_liver_surgery() = default;

private:
    void createPanel();
    void createMarkers();
    void pickPanelTool(int tool);
    void pickLamp();
    void setTopButtonsVisible(bool visible);
    void catReaction(const char* animation, const char* voice);
    // With `overPatient` the burst moves above everything (z 200) and stays there.
    void restartToolParticles(const engine::Vec2& position, bool overPatient = false);
    void startToolPulse(engine::Sprite* icon);
    // Takes the flag by reference and sets it, so each voice line needs a flag of its own.
    void sayOnce(bool& said, const char* voice);

    // One each: the drag of a held tool with its hit, and its release off target.
    void moveGel();
    void moveProbe();
    void moveTissue();
    void rubTissue();
    void moveMask();
    void moveLamp();
    void releaseTool(int tool);

    // In this layer's coordinates; each touch handler refreshes it before the pick, move and
    // release helpers read it.
    engine::Vec2 touchPoint;
    engine::Sprite* levelButton = nullptr;
    engine::Sprite* nextButton = nullptr;
    engine::Sprite* prevButton = nullptr;
    engine::SkeletonAnimation* catSkeleton = nullptr;
    int idleFrames = 0;
    // Cleared when the tissue leaves the gel, so that the next contact starts the sound again.
    bool rubSoundOn = false;
    bool oxygenLoopStarted = false;
    bool gelVoiceSaid = false;
    bool probeVoiceSaid = false;
    bool tissueVoiceSaid = false;
    bool maskVoiceSaid = false;
    bool lampVoiceSaid = false;
    // Runs 1, 2, 3 and back to 1; the line table is read at this value minus 1.
    int idleVoiceIndex = 1;
    unsigned rubSoundId = 0;
    unsigned oxygenSoundId = 0;
    unsigned openingVoiceId = 0;
    engine::ParticleSystemQuad* toolParticles = nullptr;
    // 0 is open, 1 is just hit, 2 is handled by delay_action_tools; tissueDone runs the same way.
    int gelDone = 0;
    int tissueDone = 0;
    int rubCount = 0;
    HintAnimation* hintLayer = nullptr;
    engine::Rect tissueTarget;
    engine::Rect probeTarget;
    // The lamp's flag can stay set after a release, so more than one entry may be true.
    std::array<bool, kTools> inHand{};
    // 1 is on target, 5 is picked up again after that, and update turns 5 into 10.
    int lampPlaced = 0;
    bool maskDone = false;
    bool lampBurstDone = false;
    bool lampReturnLock = false;
    engine::Sprite* bgSprite = nullptr;
    engine::Sprite* lampSprite = nullptr;
    engine::Sprite* lampGlow = nullptr;
    engine::Sprite* panelSprite = nullptr;
    engine::Sprite* gelIcon = nullptr;
    engine::Sprite* maskIcon = nullptr;
    engine::Sprite* tissueIcon = nullptr;
    engine::Sprite* probeIcon = nullptr;
    engine::Sprite* gelTube = nullptr;
    engine::Sprite* gelTubeOnBody = nullptr;
    engine::Sprite* gelDrop = nullptr;
    engine::Sprite* gelSpread = nullptr;
    engine::Sprite* gelTarget = nullptr;
    engine::Sprite* probe = nullptr;
    engine::Sprite* probeTip = nullptr;
    engine::Sprite* tissue = nullptr;
    engine::Sprite* tissueStandIn = nullptr;
    engine::Sprite* maskOnFace = nullptr;
    engine::Sprite* maskTip = nullptr;
    engine::Sprite* mouthTarget = nullptr;
    engine::Sprite* lampTarget = nullptr;
    engine::Sprite* lampTip = nullptr;
    engine::Sprite* stepPicture = nullptr;
};

#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/input/EventKeyboard.h"
#include "engine/math/Vec2.h"
#include "engine/scene/Layer.h"

namespace engine {
class Event;
class EventListenerKeyboard;
class Sprite;
class Touch;
}  // namespace engine
class HintAnimation;
class ParticleSetup;

// What the eyelid and eyelash scenes share: the top bar and the hint pictures that take its
// place while a tool is in use, the back key that comes alive 1 s after the scene starts, the
// opening pointer, the tool pop-in, voice lines said once per visit and tool sounds in slices.
class EyeSceneLayer : public engine::Layer {
public:
    virtual bool onTouchesBegan(engine::Touch* touch, engine::Event* event) = 0;
    virtual void onTouchesMoved(engine::Touch* touch, engine::Event* event) = 0;
    virtual void onTouchesEnded(engine::Touch* touch, engine::Event* event) = 0;
    void onKeyReleased(engine::EventKeyboard::KeyCode keyCode, engine::Event* event) override;

    void ShowCorHint();
    void HideCorHint();
    void EnableKeyBack(float dt = 0);
    void DisableKeyBack();
    // The engine's whole input dispatch; nothing in the level calls them.
    void EnableTouch();
    void DisableTouch();
    // The end of a sound slice: the effect the slice started stops.
    void SetSound(float dt = 0);

    // Open to tests.
    engine::Sprite* hintPicture(int index) const { return Hint_Pictures.at(index); }
    engine::Sprite* handHint() const { return Hand_Hint; }
    HintAnimation* hints() const { return Hint_Layer; }
    engine::Sprite* levelButton() const { return Level_Button; }
    // The step flags and counters, which the nodes do not show, as text.
    virtual std::string stepState() const;

protected:
    // The engine layer's initialiser, the tall-layout offset and the analytics report.
    bool initEyeScene(const char* analyticsName);
    void addTopBar();
    // Hint pictures 1 to `count`, all at one place, hidden, each bobbing in a jump.
    void CreateHintPictures(const char* format, int count, const engine::Vec2& position,
                            float scale);
    // The key listener, off until 1 s after the scene starts, and the touch listener.
    void addListeners();
    // The tall layout: the background stretched by 1.3 and the whole layer squeezed to 0.8.
    void squeezeForTallLayout();

    // A sprite at the position, at design scale unless `designScale` is false; null when the
    // picture could not be made.
    engine::Sprite* addSprite(const std::string& file, const engine::Vec2& position, int z,
                              bool designScale = true);
    // Scale 0, then after the delay an eased growth to the design scale in 0.5 s.
    static void popIn(engine::Sprite* tool, float delay);
    // Forever down 20 in 0.7 s and up again in 0.5 s.
    static void bob(engine::Sprite* hand);
    // The pointer shown at the point, bobbing.
    void handAt(const engine::Vec2& point);
    void showTopBar(bool shown);
    // The tool-completion sparkles and sound at the point after the delay.
    void burst(const engine::Vec2& point, float delay);

    // The top-bar buttons, answered on their boxes whether shown or not: the level select
    // through the round fade of 1.5 s, the next or previous level through the loading scene's
    // plain fade of 1.0 s. True when one was hit.
    bool pressTopBar(const engine::Vec2& point);
    // Plays the line when it has not played in this visit; `silenceFirst` stops every effect
    // before. True when it played.
    static bool sayOnce(bool& said, const std::string& file, bool silenceFirst);
    // Starts a slice of the tool sound unless one runs; the slice ends after `seconds`.
    void playSlice(const std::string& file, bool loop, float seconds);
    void play(const std::string& file);
    static void silence();
    bool on(engine::Sprite* sprite) const;
    static bool meets(engine::Node* a, engine::Node* b);
    static bool pickable(engine::Sprite* tool);
    // "0" or "1" for each flag, in order.
    static std::string flagText(std::initializer_list<bool> flags);

    engine::Vec2 Touch_Location;
    engine::Sprite* Level_Button = nullptr;
    engine::Sprite* Next_Button = nullptr;
    engine::Sprite* Prev_Button = nullptr;
    HintAnimation* Hint_Layer = nullptr;
    ParticleSetup* Particle_Layer = nullptr;
    engine::Sprite* Background = nullptr;
    engine::Sprite* Tool_Panel = nullptr;
    engine::Sprite* Hand_Hint = nullptr;
    // Index 0 stays null.
    std::vector<engine::Sprite*> Hint_Pictures;
    int Hint_Index = 0;
    engine::EventListenerKeyboard* Key_Listener = nullptr;
    unsigned Sound_Id = 0;
    int Sound_Playing = 0;

private:
    // The effect of the running slice, which its end stops.
    unsigned sliceEffect_ = 0;
};

#pragma once

#include <array>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"
#include "engine/scene/Layer.h"
#include "toolkit/PanZoomTimePointStamp.h"

namespace engine {
class Event;
class Touch;
}  // namespace engine

// Drags a large node with one finger and pinches it larger or smaller with two, keeping it inside
// its bounds as seen through the window rectangle. It registers no listener of its own (enabling
// does nothing), so its touch handlers run only when a caller hands touches to them.
class EXZoomController1 : public engine::Layer {
public:
    static EXZoomController1* controllerWithNode(engine::Node* node);
    bool initWithNode(engine::Node* node);

    void setBoundingRect(const engine::Rect& rect);
    engine::Rect getBoundingRect() const;
    void setWindowRect(const engine::Rect& rect);
    engine::Rect getWindowRect() const;
    float getOptimalZoomOutLimit() const;

    void enableWithTouchPriority(int priority, bool swallowsTouches) {}
    void disable() {}

    engine::Vec2 boundPos(engine::Vec2 position) const;
    void updatePosition(const engine::Vec2& position);
    void centerOnPoint(const engine::Vec2& point, float damping = 1.0f);
    void centerOnPoint(const engine::Vec2& point, float duration, float rate);
    void zoomOnPoint(const engine::Vec2& point, float duration, float scale);
    void zoomInOnPoint(const engine::Vec2& point, float duration);
    void zoomOutOnPoint(const engine::Vec2& point, float duration);
    void handleDoubleTapAt(const engine::Vec2& point);

    void onTouchesBegan(const std::vector<engine::Touch*>& touches, engine::Event* event);
    void onTouchesMoved(const std::vector<engine::Touch*>& touches, engine::Event* event);
    void onTouchesEnded(const std::vector<engine::Touch*>& touches, engine::Event* event);
    void onTouchesCancelled(const std::vector<engine::Touch*>& touches, engine::Event* event);

    bool centerOnPinch = true;
    float zoomRate = 0.002f;
    float zoomInLimit = 1.5f;
    float zoomOutLimit = 1.0f;
    // Kept for a fling after a scroll, which the controller does not make.
    float swipeVelocityMultiplier = 400.0f;
    float scrollDuration = 0.4f;
    float scrollRate = 0.4f;
    float pinchDamping = 0.9f;
    float pinchDistanceThreshold = 3.0f;
    float doubleTapZoomDuration = 0.2f;

protected:
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
    EXZoomController1() = default;

private:
    static constexpr size_t kHistory = 12;

    engine::Vec2 toNodeSpace(const engine::Touch* touch) const;
    void recordScrollPoint(const engine::Touch* touch);
    void beginScroll(const engine::Vec2& point);
    void moveScroll(const engine::Vec2& point);
    void endScroll(const engine::Vec2& point);
    void beginZoom(const engine::Vec2& first, const engine::Vec2& second);
    void moveZoom(const engine::Vec2& first, const engine::Vec2& second);
    engine::Vec2 historicSpeed() const;

    engine::Node* _node = nullptr;  // not retained
    engine::Vec2 _tr;
    engine::Vec2 _bl;
    engine::Vec2 _winTr;
    engine::Vec2 _winBl;
    float _time = 0;
    int _timePointStampCounter = 0;
    std::array<PanZoomTimePointStamp, kHistory> _history{};
    engine::Vec2 _firstTouch;
    float _initialDistance = 0;
    float _oldScale = 0;
};

#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/input/EventKeyboard.h"
#include "engine/math/Rect.h"
#include "engine/math/Size.h"

namespace engine {

enum class ResolutionPolicy { EXACT_FIT, NO_BORDER, SHOW_ALL, FIXED_HEIGHT, FIXED_WIDTH, UNKNOWN };

// One queued input event, in frame pixels with the origin at the top left.
struct InputEvent {
    enum class Kind {
        TOUCH_BEGAN,
        TOUCH_MOVED,
        TOUCH_ENDED,
        TOUCH_CANCELLED,
        KEY_PRESSED,
        KEY_RELEASED
    };
    Kind kind;
    int id = 0;
    float x = 0.0f;
    float y = 0.0f;
    EventKeyboard::KeyCode key = EventKeyboard::KeyCode::KEY_NONE;
};

// The render view: the device's frame size, the design resolution and the queue of input the
// platform delivered since the last frame.
class GLView : public Ref {
public:
    // The frame is the platform's default frame size (setDefaultFrameSize), as on the device.
    static GLView* create(const std::string& viewName);
    static GLView* createWithRect(const std::string& viewName, const Rect& frame);
    // The device's pixel size that a newly created view gets (the host sets it).
    static void setDefaultFrameSize(const Size& size);
    static Size getDefaultFrameSize();

    const std::string& getViewName() const { return name_; }
    void setFrameSize(float width, float height);
    const Size& getFrameSize() const { return frameSize_; }
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    // The frame size until a design resolution is set.
    Size getDesignResolutionSize() const;
    ResolutionPolicy getResolutionPolicy() const { return policy_; }
    float getScaleX() const;
    float getScaleY() const;
    Size getVisibleSize() const;
    // Design point of the visible area's lower-left corner (non-zero only with NO_BORDER).
    Vec2 getVisibleOrigin() const;

    // Platform input in frame pixels, origin top left; the director dispatches it next frame.
    void handleTouchesBegin(int id, float x, float y);
    void handleTouchesMove(int id, float x, float y);
    void handleTouchesEnd(int id, float x, float y);
    void handleTouchesCancel(int id, float x, float y);
    void handleKey(EventKeyboard::KeyCode code, bool pressed);
    std::vector<InputEvent> takeQueuedInput();
    // Frame pixels to view coordinates in design points.
    Vec2 frameToDesign(float x, float y) const;

private:
    GLView(const std::string& name, const Size& frame) : name_(name), frameSize_(frame) {}

    void updateDesignResolution();
    void queue(InputEvent::Kind kind, int id, float x, float y);

    std::string name_;
    Size frameSize_;
    // As asked for; FIXED_WIDTH and FIXED_HEIGHT widen one side of it to the frame's shape.
    Size requestedDesignSize_;
    Size designSize_;
    ResolutionPolicy policy_ = ResolutionPolicy::UNKNOWN;
    float scaleX_ = 1.0f;
    float scaleY_ = 1.0f;
    // Frame pixels from the frame's top-left corner to the design area's top-left corner.
    Vec2 viewportOffset_;
    std::vector<InputEvent> queue_;
};

}  // namespace engine

/*
 * Converts between the device's frame pixels and the game's design points, and holds platform
 * input until it is collected. The scales, the effective design size and the offset are derived
 * from the frame size, the requested size and the policy, so the setters of those inputs finish by
 * recomputing them. Events are queued in arrival order with raw frame pixels; frameToDesign
 * applies whatever scale and offset hold when it is called.
 */
#include "engine/platform/GLView.h"

#include <algorithm>

namespace engine {
namespace {

// The host sets the device's pixel size before the game creates its view.
Size gDefaultFrameSize{768, 1024};

}  // namespace

GLView* GLView::create(const std::string& viewName) {
    return createWithRect(viewName, Rect(Vec2::ZERO, gDefaultFrameSize));
}

// Only the size of `frame` is used; its origin is ignored.
GLView* GLView::createWithRect(const std::string& viewName, const Rect& frame) {
    auto* view = new GLView(viewName, frame.size);
    view->autorelease();
    return view;
}

void GLView::setDefaultFrameSize(const Size& size) {
    gDefaultFrameSize = size;
}

Size GLView::getDefaultFrameSize() {
    return gDefaultFrameSize;
}

void GLView::setFrameSize(float width, float height) {
    frameSize_ = Size(width, height);
    updateDesignResolution();
}

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    // A rejected request leaves the previous resolution in force. Zero sizes must stop here
    // because the update divides by them.
    if (width <= 0 || height <= 0 || policy == ResolutionPolicy::UNKNOWN) {
        return;
    }
    requestedDesignSize_ = Size(width, height);
    policy_ = policy;
    updateDesignResolution();
}

void GLView::updateDesignResolution() {
    if (policy_ == ResolutionPolicy::UNKNOWN) {
        return;
    }
    // Starting from the requested size keeps a side adjusted by an earlier run out of this one.
    // For a 900x1200 frame and a 300x600 design, the raw scales are 3 and 2.
    designSize_ = requestedDesignSize_;
    scaleX_ = frameSize_.width / designSize_.width;
    scaleY_ = frameSize_.height / designSize_.height;
    switch (policy_) {
        case ResolutionPolicy::EXACT_FIT:
        case ResolutionPolicy::UNKNOWN:
            break;
        // The larger scale fills the frame and crops the rest: at 3 the design is 1800 pixels
        // tall, giving a vertical offset of -300.
        case ResolutionPolicy::NO_BORDER:
            scaleX_ = scaleY_ = std::max(scaleX_, scaleY_);
            break;
        // The smaller scale keeps the whole design visible: at 2 it is 600 pixels wide, leaving
        // 150 on each side.
        case ResolutionPolicy::SHOW_ALL:
            scaleX_ = scaleY_ = std::min(scaleX_, scaleY_);
            break;
        // The height keeps its 600 points and scale 2, while the width becomes 900 / 2 = 450.
        case ResolutionPolicy::FIXED_HEIGHT:
            scaleX_ = scaleY_;
            designSize_.width = frameSize_.width / scaleX_;
            break;
        // The width keeps its 300 points and scale 3, while the height becomes 1200 / 3 = 400.
        case ResolutionPolicy::FIXED_WIDTH:
            scaleY_ = scaleX_;
            designSize_.height = frameSize_.height / scaleY_;
            break;
    }
    viewportOffset_ = Vec2((frameSize_.width - designSize_.width * scaleX_) / 2,
                           (frameSize_.height - designSize_.height * scaleY_) / 2);
}

Size GLView::getDesignResolutionSize() const {
    return policy_ == ResolutionPolicy::UNKNOWN ? frameSize_ : designSize_;
}

float GLView::getScaleX() const {
    return scaleX_;
}

float GLView::getScaleY() const {
    return scaleY_;
}

Size GLView::getVisibleSize() const {
    if (policy_ == ResolutionPolicy::NO_BORDER) {
        return Size(frameSize_.width / scaleX_, frameSize_.height / scaleY_);
    }
    return getDesignResolutionSize();
}

// In the NO_BORDER example 300x400 points are visible, so the origin is (0, (600 - 400) / 2) = (0,
// 100).
Vec2 GLView::getVisibleOrigin() const {
    if (policy_ == ResolutionPolicy::NO_BORDER) {
        const Size visible = getVisibleSize();
        return Vec2((designSize_.width - visible.width) / 2,
                    (designSize_.height - visible.height) / 2);
    }
    return Vec2::ZERO;
}

void GLView::queue(InputEvent::Kind kind, int id, float x, float y) {
    InputEvent event{kind};
    event.id = id;
    event.x = x;
    event.y = y;
    queue_.push_back(event);
}

void GLView::handleTouchesBegin(int id, float x, float y) {
    queue(InputEvent::Kind::TOUCH_BEGAN, id, x, y);
}

void GLView::handleTouchesMove(int id, float x, float y) {
    queue(InputEvent::Kind::TOUCH_MOVED, id, x, y);
}

void GLView::handleTouchesEnd(int id, float x, float y) {
    queue(InputEvent::Kind::TOUCH_ENDED, id, x, y);
}

void GLView::handleTouchesCancel(int id, float x, float y) {
    queue(InputEvent::Kind::TOUCH_CANCELLED, id, x, y);
}

void GLView::handleKey(EventKeyboard::KeyCode code, bool pressed) {
    InputEvent event{pressed ? InputEvent::Kind::KEY_PRESSED : InputEvent::Kind::KEY_RELEASED};
    event.key = code;
    queue_.push_back(event);
}

// Swapping empties the queue, so input arriving while the caller works through this batch waits
// for the next call.
std::vector<InputEvent> GLView::takeQueuedInput() {
    std::vector<InputEvent> events;
    events.swap(queue_);
    return events;
}

// The y axis isn't flipped: the result is still measured downwards from the design area's top. In
// the NO_BORDER example, pixel (450, 600) gives (150, (600 + 300) / 3) = (150, 300).
Vec2 GLView::frameToDesign(float x, float y) const {
    return Vec2((x - viewportOffset_.x) / scaleX_, (y - viewportOffset_.y) / scaleY_);
}

}  // namespace engine

/*
 * Pans and zooms one node within a window rectangle, driven by touches or by calls that centre or
 * zoom on a point. One finger goes through beginScroll, moveScroll and endScroll, two fingers
 * through beginZoom and moveZoom. Both gestures keep their start in _firstTouch, in the node's own
 * space, so beginning one overwrites the other's. Positions computed here pass through boundPos,
 * which depends on the node's current scale, so the scale has to be set before the position.
 */
#include "toolkit/EXZoomController1.h"

#include <algorithm>
#include <cmath>

#include "app/LevelGlobals.h"
#include "engine/actions/EaseActions.h"
#include "engine/actions/MoveActions.h"
#include "engine/base/Log.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"
#include "toolkit/EXZoomControllerScale.h"

using namespace engine;

namespace {

const std::string kScrollTimer = "EXZoomController1.scrollTime";
// In seconds, like the sample times it is compared with.
constexpr float kMaxSampleGap = 0.25f;
constexpr float kMaxTurn = 0.1f;
constexpr size_t kMinFlingSamples = 4;

// Empty bounds give a ratio of 1 instead of a division by zero.
float extentRatio(float window, float bounds) {
    return bounds == 0 ? 1.0f : window / bounds;
}

}  // namespace

// The result is autoreleased, so a caller that keeps it must retain it or add it to a parent.
EXZoomController1* EXZoomController1::controllerWithNode(Node* node) {
    auto* controller = new EXZoomController1();
    if (controller->initWithNode(node)) {
        controller->autorelease();
        return controller;
    }
    delete controller;
    return nullptr;
}

// The node must not be null, as its size is read at once. Bounds and window are copied here only;
// if the content or window changes later, the rectangles have to be set again.
bool EXZoomController1::initWithNode(Node* node) {
    if (!Layer::init()) {
        return false;
    }
    _node = node;
    const Size content = node->getContentSize();
    _tr = Vec2(content.width, content.height);
    _bl = Vec2::ZERO;
    const Size win = Director::getInstance()->getWinSize();
    _winTr = Vec2(win.width, win.height);
    _winBl = Vec2::ZERO;
    return true;
}

void EXZoomController1::setBoundingRect(const Rect& rect) {
    _bl = rect.origin;
    _tr = rect.origin + Vec2(rect.size.width, rect.size.height);
}

Rect EXZoomController1::getBoundingRect() const {
    return Rect(_bl, Size(_tr.x - _bl.x, _tr.y - _bl.y));
}

void EXZoomController1::setWindowRect(const Rect& rect) {
    _winBl = rect.origin;
    _winTr = rect.origin + Vec2(rect.size.width, rect.size.height);
}

Rect EXZoomController1::getWindowRect() const {
    return Rect(_winBl, Size(_winTr.x - _winBl.x, _winTr.y - _winBl.y));
}

// The larger ratio is the smallest scale at which the bounds still fill the window both ways. A
// 768 x 1024 window over 1536 x 1024 bounds gives max(0.5, 1) = 1.
float EXZoomController1::getOptimalZoomOutLimit() const {
    return std::max(extentRatio(_winTr.x - _winBl.x, _tr.x - _bl.x),
                    extentRatio(_winTr.y - _winBl.y, _tr.y - _bl.y));
}

// Scaling happens around the anchor, and shift is how far that moves the lower left corner. For a
// width of 1000, anchor 0.5, scale 2, a window of 800 and origins at 0, shift is -500, so x may
// run from -700 to 500. Only the x scale is read, so the node is expected to scale evenly.
Vec2 EXZoomController1::boundPos(Vec2 position) const {
    const float scale = _node->getScaleX();
    const Size content = _node->getContentSize();
    const Vec2 anchor = _node->getAnchorPoint();
    const Vec2 shift = Vec2(content.width * anchor.x, content.height * anchor.y) * (1 - scale);
    const Vec2 upper = _bl * scale + _winBl - shift;
    const Vec2 lower = -(_tr * scale - _winTr + shift);
    // Unlike std::clamp, this stays defined when low exceeds high, which happens once the scaled
    // bounds are smaller than the window.
    auto clamp = [](float value, float high, float low) {
        if (value > high)
            return high;
        if (value < low)
            return low;
        return value;
    };
    return Vec2(clamp(position.x, upper.x, lower.x), clamp(position.y, upper.y, lower.y));
}

void EXZoomController1::updatePosition(const Vec2& position) {
    _node->setPosition(boundPos(position));
}

// Moves the node at once by a share of the way from the window's centre to the point: damping 1
// applies the whole offset, 0.5 half of it.
void EXZoomController1::centerOnPoint(const Vec2& point, float damping) {
    const Vec2 mid = _node->convertToNodeSpace((_winTr + _winBl) * 0.5f);
    const Vec2 diff = (mid - point) * damping;
    log("_winTr %f,%f", _winTr.x, _winTr.y);
    log("_winBl %f,%f", _winBl.x, _winBl.y);
    log("mid %f,%f", mid.x, mid.y);
    log("diff %f,%f", diff.x, diff.y);
    const Vec2 position = _node->getPosition();
    log("_node->getPosition() %f,%f", position.x, position.y);
    updatePosition(position + diff);
}

void EXZoomController1::centerOnPoint(const Vec2& point, float duration, float rate) {
    const Vec2 mid = _node->convertToNodeSpace((_winTr + _winBl) * 0.5f);
    // Clamped once, with the scale at this moment; a zoom that runs during the move is not taken
    // into account.
    const Vec2 target = boundPos(_node->getPosition() + (mid - point));
    _node->runAction(EaseOut::create(MoveTo::create(duration, target), rate));
}

void EXZoomController1::zoomOnPoint(const Vec2& point, float duration, float scale) {
    _node->runAction(EXZoomControllerScale::actionWithDuration(duration, scale, this, point));
}

void EXZoomController1::zoomInOnPoint(const Vec2& point, float duration) {
    zoomOnPoint(point, duration, zoomInLimit);
}

void EXZoomController1::zoomOutOnPoint(const Vec2& point, float duration) {
    zoomOnPoint(point, duration, zoomOutLimit);
}

// Picks the direction by the midpoint of the limits. With limits of 0.5 and 2 the midpoint is
// 1.25, so a scale of 1 zooms in and 1.25 or more zooms out.
void EXZoomController1::handleDoubleTapAt(const Vec2& point) {
    const float middle = (zoomInLimit + zoomOutLimit) / 2;
    if (_node->getScaleX() < middle) {
        zoomInOnPoint(point, doubleTapZoomDuration);
    } else {
        zoomOutOnPoint(point, doubleTapZoomDuration);
    }
}

// Goes from this layer's space to the world and then into the node's, so it holds even if the
// layer itself is moved.
Vec2 EXZoomController1::toNodeSpace(const Touch* touch) const {
    return _node->convertToNodeSpace(convertToWorldSpace(convertTouchToNodeSpace(touch)));
}

// A ring buffer: the counter holds the total number of samples and its remainder picks the slot,
// so the newest overwrite the oldest.
void EXZoomController1::recordScrollPoint(const Touch* touch) {
    _history[_timePointStampCounter % kHistory] = {_time, touch->getLocation()};
    ++_timePointStampCounter;
}

// Clock and counter restart together, so sample times count from the start of this scroll. The
// timer runs until it is unscheduled under the same key.
void EXZoomController1::beginScroll(const Vec2& point) {
    _time = 0;
    _timePointStampCounter = 0;
    _firstTouch = point;
    schedule([this](float dt) { _time += dt; }, kScrollTimer);
}

void EXZoomController1::moveScroll(const Vec2& point) {
    // The start point stays fixed because the node moves along with the finger, which leaves only
    // the remaining distance in node space. Multiplying by the scale turns it into the units of
    // the node's position.
    const Vec2 delta = (point - _firstTouch) * scrollRate * _node->getScaleX();
    updatePosition(_node->getPosition() + delta);
}

// The fling speed is only logged: the node stays where the finger left it.
void EXZoomController1::endScroll(const Vec2& point) {
    unschedule(kScrollTimer);
    if (static_cast<size_t>(_timePointStampCounter) < kMinFlingSamples) {
        return;
    }
    const Vec2 speed = historicSpeed();
    log("tPt %f,%f", point.x, point.y);
    log("count %d", _timePointStampCounter);
    log("speed %f,%f", speed.x, speed.y);
}

// Mean step over the newest samples that follow each other closely and keep their direction.
Vec2 EXZoomController1::historicSpeed() const {
    const int newest = _timePointStampCounter - 1;
    // Older samples have already been overwritten in the ring.
    const int oldest = std::max(0, _timePointStampCounter - static_cast<int>(kHistory));
    Vec2 sum;
    int steps = 0;
    for (int i = newest; i > oldest; --i) {
        const PanZoomTimePointStamp& newer = _history[i % kHistory];
        const PanZoomTimePointStamp& older = _history[(i - 1) % kHistory];
        if (newer.time - older.time > kMaxSampleGap) {
            break;
        }
        // Half the distance between two unit vectors is 0 for equal directions and 1 for opposite
        // ones; 0.1 is about 11.5 degrees. The directions are those of the positions as seen from
        // the origin.
        if (i >= 4 &&
            (newer.pos.getNormalized() - older.pos.getNormalized()).length() / 2 > kMaxTurn) {
            break;
        }
        sum = sum + (newer.pos - older.pos) * (newer.time - older.time);
        ++steps;
    }
    return steps > 0 ? sum / static_cast<float>(steps) : Vec2::ZERO;
}

// Distance and scale are frozen here, and each later move is computed from them, so rounding does
// not build up during a pinch. The midpoint is in view coordinates and must be converted before it
// can be mapped into the node.
void EXZoomController1::beginZoom(const Vec2& first, const Vec2& second) {
    _initialDistance = first.distance(second);
    _oldScale = _node->getScaleX();
    const Director* director = Director::getInstance();
    _firstTouch = _node->convertToNodeSpace(director->convertToGL(first.getMidpoint(second)));
}

// If zoomRate * pinchDamping were 0.002, spreading the fingers by 100 would add 0.2 to the
// starting scale. std::clamp needs zoomOutLimit to be no greater than zoomInLimit.
void EXZoomController1::moveZoom(const Vec2& first, const Vec2& second) {
    const float change = first.distance(second) - _initialDistance;
    if (std::fabs(change) < pinchDistanceThreshold) {
        return;
    }
    const float scale =
        std::clamp(_oldScale + zoomRate * change * pinchDamping, zoomOutLimit, zoomInLimit);
    _node->setScale(scale);
    if (centerOnPinch) {
        centerOnPoint(_firstTouch, scrollRate);
    } else {
        // The position is unchanged, but the new scale has moved its limits, so it is clamped
        // again.
        updatePosition(_node->getPosition());
    }
}

void EXZoomController1::onTouchesBegan(const std::vector<Touch*>& touches, Event*) {
    if (touches.size() == 1) {
        recordScrollPoint(touches[0]);
        beginScroll(toNodeSpace(touches[0]));
    } else if (touches.size() >= 2) {
        // A second finger ends the scroll: its samples are dropped and its clock stops.
        _timePointStampCounter = 0;
        unschedule(kScrollTimer);
        beginZoom(touches[0]->getLocationInView(), touches[1]->getLocationInView());
    }
}

void EXZoomController1::onTouchesMoved(const std::vector<Touch*>& touches, Event*) {
    // This global gates movement only; touches that begin or end are still handled.
    if (Check_Touch != 1) {
        return;
    }
    if (touches.size() == 1) {
        recordScrollPoint(touches[0]);
        moveScroll(toNodeSpace(touches[0]));
    } else if (touches.size() >= 2) {
        moveZoom(touches[0]->getLocationInView(), touches[1]->getLocationInView());
    }
}

void EXZoomController1::onTouchesEnded(const std::vector<Touch*>& touches, Event*) {
    if (touches.size() == 1) {
        recordScrollPoint(touches[0]);
        endScroll(toNodeSpace(touches[0]));
    } else if (touches.size() >= 2) {
        beginScroll(toNodeSpace(touches[1]));
    }
}

// A cancelled single touch must also reach endScroll, or the scroll timer would keep running.
void EXZoomController1::onTouchesCancelled(const std::vector<Touch*>& touches, Event* event) {
    onTouchesEnded(touches, event);
}

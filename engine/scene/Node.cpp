/*
 * Implements the scene tree: each node holds references to its children, places them in its own
 * coordinates and draws them around itself. A visit walks down from a node, combining transforms
 * and sorting siblings only when their order was marked dirty. Colour and opacity are pushed down
 * when they change, while transforms are worked out on demand. Entering and leaving the running
 * scene resumes or pauses the timers, actions and listeners that the director's services keep for
 * the node. Callbacks may change the tree, so life-cycle walks use retained copies of the child
 * list.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/Action.h"
#include "engine/actions/ActionManager.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/Touch.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"

namespace engine {
namespace {

// Shared by all nodes and raised before use, so each stamp is new and later ones are larger. Zero
// is left for nodes that were never added.
uint64_t gOrderOfArrival = 0;

// The children as they are now, kept alive while a life-cycle call may change the list.
std::vector<RefPtr<Node>> snapshot(const std::vector<Node*>& children) {
    return {children.begin(), children.end()};
}

// Quarter turns are exact, so boxes of nodes turned by 90 degrees keep exact edges.
void rotationCosSin(float degrees, float& cosine, float& sine) {
    const double quarters = degrees / 90.0;
    // The limit keeps the cast to long long in range and turns away infinity, which passes the
    // floor test; NaN fails the floor test itself.
    if (quarters == std::floor(quarters) && std::fabs(quarters) < 1e9) {
        static constexpr float kCos[4] = {1, 0, -1, 0};
        static constexpr float kSin[4] = {0, 1, 0, -1};
        // Adding 4 after the first remainder handles negative angles: -90 degrees gives -1, then
        // 3, so cosine 0 and sine -1. 450 degrees gives 5, then 1, the same as 90.
        const int q = static_cast<int>(((static_cast<long long>(quarters) % 4) + 4) % 4);
        cosine = kCos[q];
        sine = kSin[q];
        return;
    }
    const double radians = degrees * 3.14159265358979323846 / 180.0;
    cosine = static_cast<float>(std::cos(radians));
    sine = static_cast<float>(std::sin(radians));
}

// A singular map (a zero scale in the chain) has no inverse. Every point converted into such a
// node lands on one point, the image of the node's anchor: when the whole linear part is zero
// the un-inverted map is exactly that constant, and a map collapsed on one axis only gets the
// same constant instead of a line.
AffineTransform invertOrCollapse(const AffineTransform& t, const Vec2& anchorInPoints) {
    if (t.isInvertible()) {
        return t.inverted();
    }
    const Vec2 anchor = t.apply(anchorInPoints);
    return {0, 0, 0, 0, anchor.x, anchor.y};
}

// Siblings get different stamps, so equal z values still have one fixed order even though
// std::sort is not stable.
bool drawsBefore(const Node* a, const Node* b) {
    if (a->getGlobalZOrder() != b->getGlobalZOrder()) {
        return a->getGlobalZOrder() < b->getGlobalZOrder();
    }
    if (a->getLocalZOrder() != b->getLocalZOrder()) {
        return a->getLocalZOrder() < b->getLocalZOrder();
    }
    return a->getOrderOfArrival() < b->getOrderOfArrival();
}

}  // namespace

Node::Node() = default;

Node* Node::create() {
    return createAutoreleased<Node>();
}

bool Node::init() {
    return true;
}

Node::~Node() {
    // A child retained elsewhere outlives this node, so its parent pointer is cleared before the
    // reference is dropped.
    for (Node* child : children_) {
        child->parent_ = nullptr;
        child->release();
    }
    children_.clear();
    // A node can be destroyed when there is no director; then there are no services to remove it
    // from.
    if (Director::hasInstance()) {
        Director* director = Director::getInstance();
        director->getActionManager()->removeAllActionsFromTarget(this);
        director->getScheduler()->unscheduleAllForTarget(this);
        // Forgets the paused mark, so a later node at this address starts clean.
        director->getScheduler()->resumeTarget(this);
        director->getEventDispatcher()->removeEventListenersForTarget(this);
    }
}

// ---- Geometry ----

void Node::setPosition(const Vec2& position) {
    position_ = position;
}

void Node::getPosition(float* x, float* y) const {
    if (x) {
        *x = position_.x;
    }
    if (y) {
        *y = position_.y;
    }
}

// Uses the parent's size at the time of the call.
void Node::setNormalizedPosition(const Vec2& position) {
    // Position (0.5, 0.5) in a 200 by 100 parent becomes (100, 50). Without a parent the result is
    // the origin, and a later change of the parent's size does not move the node.
    const Size size = parent_ ? parent_->getContentSize() : Size::ZERO;
    setPosition(Vec2(position.x * size.width, position.y * size.height));
}

void Node::setAnchorPoint(const Vec2& anchor) {
    anchorPoint_ = anchor;
}

Vec2 Node::getAnchorPointInPoints() const {
    return {anchorPoint_.x * contentSize_.width, anchorPoint_.y * contentSize_.height};
}

void Node::setContentSize(const Size& size) {
    // An equal size is ignored, so the hook runs only on real changes. The new size is stored
    // first because overrides of the hook may read it.
    if (size != contentSize_) {
        contentSize_ = size;
        onContentSizeChanged();
    }
}

void Node::setScale(float scale) {
    setScale(scale, scale);
}

void Node::setScale(float scaleX, float scaleY) {
    scaleX_ = scaleX;
    scaleY_ = scaleY;
}

void Node::setScaleX(float scaleX) {
    scaleX_ = scaleX;
}

void Node::setScaleY(float scaleY) {
    scaleY_ = scaleY;
}

float Node::getScale() const {
    ENGINE_ASSERT(scaleX_ == scaleY_, "Node::getScale: x and y scale differ, x is returned");
    return scaleX_;
}

void Node::setRotation(float degrees) {
    rotation_ = degrees;
}

void Node::setVisible(bool visible) {
    visible_ = visible;
}

void Node::fillWindow() {
    // With the anchor ignored for placement, the middle anchor serves only as the pivot for scale
    // and rotation.
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setContentSize(Director::getInstance()->getWinSize());
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) {
    ignoreAnchorPointForPosition_ = ignore;
}

// ---- Order ----

void Node::setLocalZOrder(int z) {
    // Setting the same z keeps the node's place among its equals. A direct call to reorderChild
    // has no such check and moves the child behind them.
    if (z == localZOrder_) {
        return;
    }
    // The parent does the change so that its list is marked for sorting.
    if (parent_) {
        parent_->reorderChild(this, z);
    } else {
        localZOrder_ = z;
    }
}

void Node::setGlobalZOrder(float z) {
    if (z == globalZOrder_) {
        return;
    }
    // The arrival stamp is left alone, unlike in a local z change, so ties keep their earlier
    // order. Global z is compared between siblings only, since each node sorts just its own
    // children.
    globalZOrder_ = z;
    if (parent_) {
        parent_->reorderChildDirty_ = true;
    }
}

void Node::reorderChild(Node* child, int localZOrder) {
    if (!child || child->parent_ != this) {
        return;
    }
    // A reordered child goes behind the siblings that already have that z.
    child->localZOrder_ = localZOrder;
    child->orderOfArrival_ = ++gOrderOfArrival;
    reorderChildDirty_ = true;
}

void Node::sortAllChildren() {
    if (reorderChildDirty_) {
        // Sorts the list itself, so indexes into getChildren() and the first match for a repeated
        // tag or name can change after a visit.
        std::sort(children_.begin(), children_.end(), drawsBefore);
        reorderChildDirty_ = false;
    }
}

// ---- Colour and opacity ----

void Node::setOpacity(uint8_t opacity) {
    realOpacity_ = opacity;
    updateCascadeOpacity();
}

void Node::updateCascadeOpacity() {
    // When the parent does not cascade, 255 is passed, which leaves the node's own opacity
    // unchanged.
    const bool inherit = parent_ && parent_->cascadeOpacity_;
    updateDisplayedOpacity(inherit ? parent_->displayedOpacity_ : 255);
}

void Node::updateDisplayedOpacity(uint8_t parentOpacity) {
    // The product is computed as int and rounded down: 128 under a parent shown at 128 gives 16384
    // / 255, which is 64. The set opacity is kept apart, so repeated updates do not build up
    // rounding loss.
    displayedOpacity_ = static_cast<uint8_t>(realOpacity_ * parentOpacity / 255);
    if (cascadeOpacity_) {
        for (Node* child : children_) {
            child->updateDisplayedOpacity(displayedOpacity_);
        }
    }
}

void Node::setCascadeOpacityEnabled(bool enabled) {
    if (enabled == cascadeOpacity_) {
        return;
    }
    cascadeOpacity_ = enabled;
    updateCascadeOpacity();
    // With cascading now off, the update above no longer reaches the children. They are reset
    // here, or they would keep the fade they last inherited.
    if (!enabled) {
        for (Node* child : children_) {
            child->updateDisplayedOpacity(255);
        }
    }
}

void Node::setColor(const Color3B& color) {
    realColor_ = color;
    updateCascadeColor();
}

void Node::updateCascadeColor() {
    const bool inherit = parent_ && parent_->cascadeColor_;
    updateDisplayedColor(inherit ? parent_->displayedColor_ : Color3B::WHITE);
}

void Node::updateDisplayedColor(const Color3B& parentColor) {
    // Each channel is scaled on its own and rounded down: 200 under a parent channel of 100 gives
    // 78. White leaves the colour as it is.
    displayedColor_ = {static_cast<uint8_t>(realColor_.r * parentColor.r / 255),
                       static_cast<uint8_t>(realColor_.g * parentColor.g / 255),
                       static_cast<uint8_t>(realColor_.b * parentColor.b / 255)};
    if (cascadeColor_) {
        for (Node* child : children_) {
            child->updateDisplayedColor(displayedColor_);
        }
    }
}

void Node::setCascadeColorEnabled(bool enabled) {
    if (enabled == cascadeColor_) {
        return;
    }
    cascadeColor_ = enabled;
    updateCascadeColor();
    // As with opacity, the children must be told once more, or the old tint would stay on them.
    if (!enabled) {
        for (Node* child : children_) {
            child->updateDisplayedColor(Color3B::WHITE);
        }
    }
}

// ---- Hierarchy ----

void Node::addChild(Node* child) {
    if (child) {
        addChild(child, child->localZOrder_);
    }
}

void Node::addChild(Node* child, int localZOrder) {
    if (child) {
        // Passing the child's current name leaves it unchanged, so the shorter overloads keep both
        // tag and name. They run through the virtual name overload; the tag overload goes straight
        // to insertChild.
        addChild(child, localZOrder, child->name_);
    }
}

void Node::addChild(Node* child, int localZOrder, int tag) {
    if (child) {
        child->tag_ = tag;
        insertChild(child, localZOrder);
    }
}

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
    if (child) {
        child->setName(name);
        insertChild(child, localZOrder);
    }
}

void Node::insertChild(Node* child, int localZOrder) {
    ENGINE_ASSERT(child->parent_ == nullptr, "Node::addChild: the child already has a parent");
    ENGINE_ASSERT(child != this, "Node::addChild: a node cannot be its own child");
    // Repeats the asserted conditions as a plain test, so a child that has a parent is refused
    // even if execution continues past the assertion.
    if (child->parent_ != nullptr || child == this) {
        return;
    }
    // The list holds raw pointers, so this reference is what keeps the child alive. It is given
    // back in detachChild or the destructor.
    child->retain();
    children_.push_back(child);
    child->parent_ = this;
    child->localZOrder_ = localZOrder;
    child->orderOfArrival_ = ++gOrderOfArrival;
    reorderChildDirty_ = true;
    if (cascadeOpacity_) {
        child->updateCascadeOpacity();
    }
    if (cascadeColor_) {
        child->updateCascadeColor();
    }
    // A child added to a running node has missed the parent's onEnter, so it enters now. If the
    // transition is still going on, its finish call comes later through the parent; otherwise it
    // follows at once.
    if (running_) {
        child->onEnter();
        if (transitionFinished_) {
            child->onEnterTransitionDidFinish();
        }
    }
}

// Searches direct children only and returns the first match. The default tag is -1, so asking for
// -1 finds the first untagged child.
Node* Node::getChildByTag(int tag) const {
    for (Node* child : children_) {
        if (child->tag_ == tag) {
            return child;
        }
    }
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    for (Node* child : children_) {
        if (child->name_ == name) {
            return child;
        }
    }
    return nullptr;
}

Scene* Node::getScene() const {
    const Node* root = this;
    while (root->parent_) {
        root = root->parent_;
    }
    // A detached subtree has an ordinary node at its root, for which the cast gives null.
    return dynamic_cast<Scene*>(const_cast<Node*>(root));
}

void Node::removeFromParent() {
    removeFromParentAndCleanup(true);
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (parent_) {
        parent_->removeChild(this, cleanup);
    }
}

void Node::removeChild(Node* child, bool cleanup) {
    // The search compares pointers without following them, so a node that is not a child here is
    // simply ignored.
    auto it = std::find(children_.begin(), children_.end(), child);
    if (child && it != children_.end()) {
        detachChild(child, static_cast<size_t>(it - children_.begin()), cleanup);
    }
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) {
        removeChild(child, cleanup);
    }
}

void Node::removeChildByName(const std::string& name, bool cleanup) {
    if (Node* child = getChildByName(name)) {
        removeChild(child, cleanup);
    }
}

void Node::detachChild(Node* child, size_t index, bool cleanup) {
    // The list may hold the last reference, and a callback may drop it, so the child is held until
    // this method returns.
    RefPtr<Node> keepAlive(child);
    // Exit callbacks run before the child is unlinked, so they can still reach the parent and the
    // scene.
    if (running_ && child->running_) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    // Cleanup does not depend on running state. Without it, timers, actions and listeners stay
    // registered and resume if the child enters again.
    if (cleanup) {
        child->cleanup();
    }
    // The exit callbacks may have changed the list.
    if (index >= children_.size() || children_[index] != child) {
        auto it = std::find(children_.begin(), children_.end(), child);
        // A callback has already removed the child, and that removal also released the list's
        // reference. Going on would release it twice.
        if (it == children_.end()) {
            return;
        }
        index = static_cast<size_t>(it - children_.begin());
    }
    children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(index));
    child->parent_ = nullptr;
    // Out of the parent's reach, the child goes back to showing its own opacity.
    if (cascadeOpacity_) {
        child->updateDisplayedOpacity(255);
    }
    if (cascadeColor_) {
        child->updateDisplayedColor(Color3B::WHITE);
    }
    child->release();
}

void Node::removeAllChildren() {
    removeAllChildrenWithCleanup(true);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    // Taking the front afresh on each pass stays valid when exit callbacks change the list, and
    // children they add are removed as well.
    while (!children_.empty()) {
        detachChild(children_.front(), 0, cleanup);
    }
}

// ---- Transforms ----

AffineTransform Node::getNodeToParentTransform() const {
    float cosine = 1.0f;
    float sine = 0.0f;
    rotationCosSin(rotation_, cosine, sine);
    // Clockwise rotation after scaling, both about the anchor.
    AffineTransform t{cosine * scaleX_, -sine * scaleX_, sine * scaleY_, cosine * scaleY_, 0, 0};
    // For position (100, 50), size 40 by 20, a middle anchor and scale 2, the anchor is (20, 10)
    // and its scaled offset (40, 20). The translation is then (60, 30), which puts the anchor
    // exactly at (100, 50).
    const Vec2 anchor = getAnchorPointInPoints();
    // When the anchor is ignored, the position names the unscaled lower-left corner, so the pivot
    // lies one anchor offset further in.
    const Vec2 pivot = ignoreAnchorPointForPosition_ ? position_ + anchor : position_;
    const Vec2 offset = t.applyToVector(anchor);
    t.tx = pivot.x - offset.x;
    t.ty = pivot.y - offset.y;
    return t;
}

AffineTransform Node::getParentToNodeTransform() const {
    return invertOrCollapse(getNodeToParentTransform(), getAnchorPointInPoints());
}

AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform t = getNodeToParentTransform();
    // Works outwards from this node, applying each parent's transform after the ones below it.
    // Nothing is cached, so the cost grows with depth on every call.
    for (const Node* p = parent_; p; p = p->parent_) {
        t = p->getNodeToParentTransform().after(t);
    }
    return t;
}

AffineTransform Node::getWorldToNodeTransform() const {
    // The whole chain is inverted at once, so a zero scale in any ancestor also leads to the
    // collapsed result.
    return invertOrCollapse(getNodeToWorldTransform(), getAnchorPointInPoints());
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const {
    return getWorldToNodeTransform().apply(worldPoint);
}

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const {
    return getNodeToWorldTransform().apply(nodePoint);
}

Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const {
    // Results are measured from the anchor: a world point lying on the anchor gives (0, 0).
    return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const {
    // The anchor is added before the mapping because the offset is in this node's units, not the
    // world's.
    return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

Vec2 Node::convertTouchToNodeSpace(const Touch* touch) const {
    // The touch must not be null, and its location is taken as a world point.
    return convertToNodeSpace(touch->getLocation());
}

Vec2 Node::convertTouchToNodeSpaceAR(const Touch* touch) const {
    return convertToNodeSpaceAR(touch->getLocation());
}

Rect Node::getBoundingBox() const {
    // Covers only this node's own content rectangle; children reaching outside it are not counted.
    return getNodeToParentTransform().applyToRect(
        Rect(0, 0, contentSize_.width, contentSize_.height));
}

// ---- Life cycle ----

void Node::onEnter() {
    // Both flags are set before the walk, so a child added by a callback enters through
    // insertChild but does not get the finish call early.
    transitionFinished_ = false;
    running_ = true;
    resume();
    for (const RefPtr<Node>& child : snapshot(children_)) {
        // An earlier sibling's callback may have moved this child away, or it may have entered
        // already; both cases are skipped.
        if (child->parent_ == this && !child->running_) {
            child->onEnter();
        }
    }
}

void Node::onEnterTransitionDidFinish() {
    // Set before the children are told, so a child added from now on gets its finish call straight
    // from insertChild.
    transitionFinished_ = true;
    for (const RefPtr<Node>& child : snapshot(children_)) {
        if (child->parent_ == this) {
            child->onEnterTransitionDidFinish();
        }
    }
}

void Node::onExitTransitionDidStart() {
    for (const RefPtr<Node>& child : snapshot(children_)) {
        if (child->parent_ == this) {
            child->onExitTransitionDidStart();
        }
    }
}

void Node::onExit() {
    // Pausing keeps timers, actions and listeners registered, so a node removed without cleanup
    // carries on when onEnter resumes it.
    pause();
    running_ = false;
    for (const RefPtr<Node>& child : snapshot(children_)) {
        // The running test prevents a second exit for a child that a callback has already taken
        // through it.
        if (child->parent_ == this && child->running_) {
            child->onExit();
        }
    }
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    getEventDispatcher()->removeEventListenersForTarget(this);
    // The copy is needed because a child's cleanup override may change the list during the walk.
    for (const RefPtr<Node>& child : snapshot(children_)) {
        child->cleanup();
    }
}

// ---- Actions ----

Action* Node::runAction(Action* action) {
    if (action) {
        // An action given to a node outside the running scene is added paused and starts when
        // onEnter resumes the node. This lets actions be set up before the node is shown.
        getActionManager()->addAction(action, this, !running_);
    }
    return action;
}

void Node::stopAllActions() {
    getActionManager()->removeAllActionsFromTarget(this);
}

void Node::stopAction(Action* action) {
    if (action) {
        getActionManager()->removeAction(action);
    }
}

void Node::stopActionByTag(int tag) {
    getActionManager()->removeActionByTag(tag, this);
}

void Node::stopAllActionsByTag(int tag) {
    getActionManager()->removeAllActionsByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const {
    return getActionManager()->getActionByTag(tag, this);
}

size_t Node::getNumberOfRunningActions() const {
    return getActionManager()->getNumberOfRunningActionsInTarget(this);
}

// ---- Timers ----

void Node::scheduleUpdate() {
    scheduleUpdateWithPriority(0);
}

void Node::scheduleUpdateWithPriority(int priority) {
    // Timers follow the same rule as actions: they are registered paused until the node is
    // running.
    getScheduler()->scheduleUpdate(this, priority, !running_);
}

void Node::unscheduleUpdate() {
    getScheduler()->unscheduleUpdate(this);
}

// Does nothing by default; subclasses that call scheduleUpdate override it.
void Node::update(float delta) {}

void Node::schedule(SEL_SCHEDULE selector) {
    schedule(selector, 0.0f);
}

void Node::schedule(SEL_SCHEDULE selector, float interval) {
    schedule(selector, interval, kRepeatForever, 0.0f);
}

void Node::schedule(SEL_SCHEDULE selector, float interval, unsigned int repeat, float delay) {
    getScheduler()->schedule(selector, this, interval, repeat, delay, !running_);
}

void Node::scheduleOnce(SEL_SCHEDULE selector, float delay) {
    // A repeat count of 0 means no calls after the first, so the callback runs once after the
    // delay.
    schedule(selector, 0.0f, 0, delay);
}

void Node::unschedule(SEL_SCHEDULE selector) {
    getScheduler()->unschedule(selector, this);
}

bool Node::isScheduled(SEL_SCHEDULE selector) const {
    return getScheduler()->isScheduled(selector, this);
}

// std::function objects cannot be compared with each other, so the key identifies the timer for
// unschedule and isScheduled.
void Node::schedule(const std::function<void(float)>& callback, const std::string& key) {
    schedule(callback, 0.0f, key);
}

void Node::schedule(const std::function<void(float)>& callback, float interval,
                    const std::string& key) {
    schedule(callback, interval, kRepeatForever, 0.0f, key);
}

void Node::schedule(const std::function<void(float)>& callback, float interval, unsigned int repeat,
                    float delay, const std::string& key) {
    getScheduler()->schedule(callback, static_cast<Ref*>(this), interval, repeat, delay, !running_,
                             key);
}

void Node::scheduleOnce(const std::function<void(float)>& callback, float delay,
                        const std::string& key) {
    schedule(callback, 0.0f, 0, delay, key);
}

void Node::unschedule(const std::string& key) {
    getScheduler()->unschedule(key, this);
}

bool Node::isScheduled(const std::string& key) const {
    return getScheduler()->isScheduled(key, this);
}

void Node::unscheduleAllCallbacks() {
    getScheduler()->unscheduleAllForTarget(this);
}

void Node::pause() {
    // onEnter resumes all three services, so a pause made before the node enters the scene does
    // not outlast its entry.
    getScheduler()->pauseTarget(this);
    getActionManager()->pauseTarget(this);
    getEventDispatcher()->pauseEventListenersForTarget(this);
}

void Node::resume() {
    getScheduler()->resumeTarget(this);
    getActionManager()->resumeTarget(this);
    getEventDispatcher()->resumeEventListenersForTarget(this);
}

// ---- Drawing ----

void Node::visit() {
    if (Renderer* renderer = Director::getInstance()->getRenderer()) {
        visit(*renderer, AffineTransform::identity());
    }
}

void Node::visit(Renderer& renderer, const AffineTransform& parentTransform) {
    // Hides the whole subtree, since children are reached only from here. Timers and actions of
    // hidden nodes are not affected.
    if (!visible_) {
        return;
    }
    // The combined transform is handed down, so a visit computes each node's own transform once
    // and does not climb back to the root.
    const AffineTransform transform = parentTransform.after(getNodeToParentTransform());
    // Must come before the loops below, which rely on the sorted order to split the children
    // around this node's own drawing.
    sortAllChildren();
    // Children with negative local z are at the front of the sorted list and draw behind.
    size_t i = 0;
    // With local z values -1, 0 and 2 and equal global z, this loop stops at index 1: the first
    // child is drawn, then this node, then the other two. The second loop carries on from the same
    // index.
    for (; i < children_.size() && children_[i]->localZOrder_ < 0; ++i) {
        children_[i]->visit(renderer, transform);
    }
    draw(renderer, transform);
    for (; i < children_.size(); ++i) {
        children_[i]->visit(renderer, transform);
    }
}

// A plain node draws nothing and serves only to group and place its children.
void Node::draw(Renderer& renderer, const AffineTransform& transform) {}

Scheduler* Node::getScheduler() const {
    return Director::getInstance()->getScheduler();
}

ActionManager* Node::getActionManager() const {
    return Director::getInstance()->getActionManager();
}

EventDispatcher* Node::getEventDispatcher() const {
    return Director::getInstance()->getEventDispatcher();
}

}  // namespace engine

#include "engine/input/EventDispatcher.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <tuple>
#include <unordered_map>
#include <unordered_set>

#include "engine/base/Log.h"
#include "engine/input/EventListenerKeyboard.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/EventTouch.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

struct Registration {
    RefPtr<EventListener> listener;
    uint64_t order = 0;
};

// A listener picked for the event in progress. Both it and its node stay alive until the
// dispatch ends, so a callback may remove either of them.
struct Recipient {
    RefPtr<EventListener> listener;
    RefPtr<Node> node;
};

// Read right before each call, so a change made by an earlier callback of the same event counts.
bool isLive(const EventListener& listener) {
    if (!listener.isRegistered() || !listener.isEnabled() || listener.isPaused()) {
        return false;
    }
    const Node* node = listener.getAssociatedNode();
    return node == nullptr || node->isRunning();
}

// Nodes in the order they are drawn: children with negative local z, the node, the others.
void appendDrawOrder(Node* node, std::vector<Node*>& out) {
    node->sortAllChildren();
    const std::vector<Node*>& children = node->getChildren();
    size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) {
        appendDrawOrder(children[i], out);
    }
    out.push_back(node);
    for (; i < children.size(); ++i) {
        appendDrawOrder(children[i], out);
    }
}

// Only a recursive query looks inside the target, so a plain one is safe from a destructor.
std::unordered_set<const Node*> targetNodes(const Node* target, bool recursive) {
    std::unordered_set<const Node*> nodes;
    std::vector<const Node*> pending{target};
    while (!pending.empty()) {
        const Node* node = pending.back();
        pending.pop_back();
        nodes.insert(node);
        if (recursive) {
            pending.insert(pending.end(), node->getChildren().begin(), node->getChildren().end());
        }
    }
    return nodes;
}

// Matches the listeners bound to the target or, when recursive, to a node below it.
auto boundTo(const Node* target, bool recursive) {
    return [nodes = targetNodes(target, recursive)](const EventListener& listener) {
        const Node* node = listener.getAssociatedNode();
        return node != nullptr && nodes.count(node) != 0;
    };
}

bool hasClaim(EventListenerTouchOneByOne& listener, const Touch* touch) {
    const auto& claimed = listener.claimedTouches();
    return std::find(claimed.begin(), claimed.end(), touch) != claimed.end();
}

void dropClaim(EventListener& listener, const Touch* touch) {
    if (listener.getType() != EventListener::Type::TOUCH_ONE_BY_ONE) {
        return;
    }
    auto& claimed = static_cast<EventListenerTouchOneByOne&>(listener).claimedTouches();
    claimed.erase(std::remove(claimed.begin(), claimed.end(), touch), claimed.end());
}

// Logs and refuses a listener that is registered already or has no callback.
bool acceptsNew(const EventListener* listener) {
    ENGINE_ASSERT(!listener->isRegistered(), "listener is registered already");
    ENGINE_ASSERT(listener->checkAvailable(), "listener has no callback");
    return !listener->isRegistered() && listener->checkAvailable();
}

void unregister(EventListener& listener) {
    listener.setRegistered(false);
    listener.setAssociatedNode(nullptr);
    if (listener.getType() == EventListener::Type::TOUCH_ONE_BY_ONE) {
        static_cast<EventListenerTouchOneByOne&>(listener).claimedTouches().clear();
    }
}

}  // namespace

struct EventDispatcher::Impl {
    std::vector<Registration> listeners;  // in registration order
    uint64_t nextOrder = 0;
    // Touches by id, from began to the end that was delivered. They follow the finger even
    // while dispatch is off, as the platform's touches do.
    std::map<int, RefPtr<Touch>> touches;

    void add(EventListener* listener, Node* node, int fixedPriority) {
        listener->setAssociatedNode(node);
        listener->setFixedPriority(fixedPriority);
        listener->setPaused(false);
        listener->setRegistered(true);
        listeners.push_back({listener, nextOrder++});
    }

    // Unregisters the listeners that match; they are released only after the list is whole
    // again, since a release may destroy a node whose destructor calls back in here.
    template <class Predicate>
    void removeIf(Predicate matches) {
        std::vector<RefPtr<EventListener>> removed;
        auto kept =
            std::stable_partition(listeners.begin(), listeners.end(),
                                  [&](const Registration& r) { return !matches(*r.listener); });
        for (auto it = kept; it != listeners.end(); ++it) {
            unregister(*it->listener);
            removed.push_back(std::move(it->listener));
        }
        listeners.erase(kept, listeners.end());
    }

    void setPaused(const Node* target, bool recursive, bool paused) {
        const auto matches = boundTo(target, recursive);
        for (Registration& r : listeners) {
            if (matches(*r.listener)) {
                r.listener->setPaused(paused);
            }
        }
    }

    // Listeners of one type in calling order: negative fixed priorities, then scene-graph
    // listeners front-most node first, then the other fixed priorities; ties in registration
    // order. Scene-graph listeners of nodes outside the running scene are left out.
    std::vector<Recipient> recipients(EventListener::Type type) const {
        std::unordered_map<const Node*, size_t> frontRank;
        if (Scene* scene = Director::getInstance()->getRunningScene()) {
            std::vector<Node*> drawOrder;
            appendDrawOrder(scene, drawOrder);
            for (size_t i = 0; i < drawOrder.size(); ++i) {
                frontRank[drawOrder[i]] = drawOrder.size() - 1 - i;
            }
        }
        struct Keyed {
            std::tuple<int, int64_t, uint64_t> key;  // band, rank or priority, registration
            EventListener* listener;
            Node* node;
        };
        std::vector<Keyed> keyed;
        for (const Registration& r : listeners) {
            EventListener* listener = r.listener.get();
            if (listener->getType() != type) {
                continue;
            }
            Node* node = listener->getAssociatedNode();
            if (node != nullptr) {
                auto found = frontRank.find(node);
                if (found != frontRank.end()) {
                    keyed.push_back(
                        {{1, static_cast<int64_t>(found->second), r.order}, listener, node});
                }
            } else {
                const int priority = listener->getFixedPriority();
                keyed.push_back({{priority < 0 ? 0 : 2, priority, r.order}, listener, nullptr});
            }
        }
        std::sort(keyed.begin(), keyed.end(),
                  [](const Keyed& a, const Keyed& b) { return a.key < b.key; });
        std::vector<Recipient> result;
        result.reserve(keyed.size());
        for (const Keyed& k : keyed) {
            result.push_back({k.listener, k.node});
        }
        return result;
    }

    bool isCurrent(const Touch* touch) const {
        auto found = touches.find(touch->getID());
        return found != touches.end() && found->second.get() == touch;
    }

    void forgetClaims(const Touch* touch) {
        for (Registration& r : listeners) {
            dropClaim(*r.listener, touch);
        }
    }

    void dispatchTracked(int id, float viewX, float viewY, EventTouch::EventCode code,
                         bool enabled) {
        auto found = touches.find(id);
        if (found == touches.end()) {
            return;
        }
        RefPtr<Touch> touch = found->second;
        touch->setTouchInfo(id, viewX, viewY);
        if (!enabled) {
            // A dropped end keeps the touch and its claims.
            return;
        }
        const bool finishing = code != EventTouch::EventCode::MOVED;
        if (finishing) {
            touches.erase(found);
        }
        EventTouch event;
        event.setEventCode(code);
        event.setTouches({touch.get()});
        for (const Recipient& r : recipients(EventListener::Type::TOUCH_ONE_BY_ONE)) {
            auto& listener = static_cast<EventListenerTouchOneByOne&>(*r.listener);
            if (!hasClaim(listener, touch.get()) || !isLive(listener)) {
                continue;
            }
            event.setCurrentTarget(r.node.get());
            // A copy, so the callback may replace itself on the listener.
            auto callback = code == EventTouch::EventCode::MOVED   ? listener.onTouchMoved
                            : code == EventTouch::EventCode::ENDED ? listener.onTouchEnded
                                                                   : listener.onTouchCancelled;
            if (callback) {
                callback(touch.get(), &event);
            }
            if ((listener.isRegistered() && listener.isSwallowTouches()) || event.isStopped()) {
                break;
            }
        }
        if (finishing) {
            forgetClaims(touch.get());
        }
    }
};

EventDispatcher::EventDispatcher() : impl_(std::make_unique<Impl>()) {}

EventDispatcher::~EventDispatcher() {
    removeAllEventListeners();
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    ENGINE_ASSERT(listener != nullptr && node != nullptr, "listener and node must not be null");
    if (listener == nullptr || node == nullptr || !acceptsNew(listener)) {
        return;
    }
    impl_->add(listener, node, 0);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener,
                                                        int fixedPriority) {
    ENGINE_ASSERT(listener != nullptr, "listener must not be null");
    if (listener == nullptr || !acceptsNew(listener)) {
        return;
    }
    impl_->add(listener, nullptr, fixedPriority);
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    if (listener == nullptr || !listener->isRegistered()) {
        return;
    }
    impl_->removeIf([listener](const EventListener& l) { return &l == listener; });
}

void EventDispatcher::removeEventListenersForTarget(Node* target, bool recursive) {
    if (target == nullptr) {
        return;
    }
    impl_->removeIf(boundTo(target, recursive));
}

void EventDispatcher::removeAllEventListeners() {
    impl_->removeIf([](const EventListener&) { return true; });
}

void EventDispatcher::pauseEventListenersForTarget(Node* target, bool recursive) {
    if (target != nullptr) {
        impl_->setPaused(target, recursive, true);
    }
}

void EventDispatcher::resumeEventListenersForTarget(Node* target, bool recursive) {
    if (target != nullptr) {
        impl_->setPaused(target, recursive, false);
    }
}

std::vector<EventListener*> EventDispatcher::getListenersForTarget(const Node* target) const {
    std::vector<EventListener*> result;
    for (const Registration& r : impl_->listeners) {
        if (target != nullptr && r.listener->getAssociatedNode() == target) {
            result.push_back(r.listener.get());
        }
    }
    return result;
}

void EventDispatcher::dispatchTouchBegan(int id, float viewX, float viewY) {
    // A new touch with a used id replaces the old one and its claims, even while dispatch is off.
    RefPtr<Touch> touch = Touch::create(id);
    touch->setTouchInfo(id, viewX, viewY);
    if (auto old = impl_->touches.find(id); old != impl_->touches.end()) {
        impl_->forgetClaims(old->second.get());
    }
    impl_->touches[id] = touch;
    if (!enabled_) {
        return;
    }
    EventTouch event;
    event.setEventCode(EventTouch::EventCode::BEGAN);
    event.setTouches({touch.get()});
    bool counted = false;
    for (const Recipient& r : impl_->recipients(EventListener::Type::TOUCH_ONE_BY_ONE)) {
        auto& listener = static_cast<EventListenerTouchOneByOne&>(*r.listener);
        if (!isLive(listener)) {
            continue;
        }
        event.setCurrentTarget(r.node.get());
        auto callback = listener.onTouchBegan;
        const bool claimed = callback && callback(touch.get(), &event);
        // A listener removed by its own callback, or a touch replaced meanwhile, takes no claim.
        if (claimed && listener.isRegistered() && impl_->isCurrent(touch.get())) {
            listener.claimedTouches().push_back(touch.get());
            if (!counted) {
                counted = true;
                ++claimedTouches_;
            }
            if (listener.isSwallowTouches()) {
                break;
            }
        }
        if (event.isStopped()) {
            break;
        }
    }
}

void EventDispatcher::dispatchTouchMoved(int id, float viewX, float viewY) {
    impl_->dispatchTracked(id, viewX, viewY, EventTouch::EventCode::MOVED, enabled_);
}

void EventDispatcher::dispatchTouchEnded(int id, float viewX, float viewY) {
    impl_->dispatchTracked(id, viewX, viewY, EventTouch::EventCode::ENDED, enabled_);
}

void EventDispatcher::dispatchTouchCancelled(int id, float viewX, float viewY) {
    impl_->dispatchTracked(id, viewX, viewY, EventTouch::EventCode::CANCELLED, enabled_);
}

void EventDispatcher::dispatchKey(EventKeyboard::KeyCode code, bool pressed) {
    if (!enabled_) {
        return;
    }
    EventKeyboard event(code, pressed);
    for (const Recipient& r : impl_->recipients(EventListener::Type::KEYBOARD)) {
        auto& listener = static_cast<EventListenerKeyboard&>(*r.listener);
        if (!isLive(listener)) {
            continue;
        }
        event.setCurrentTarget(r.node.get());
        auto callback = pressed ? listener.onKeyPressed : listener.onKeyReleased;
        if (callback) {
            callback(code, &event);
        }
        if (event.isStopped()) {
            break;
        }
    }
}

}  // namespace engine

/*
 * Touch event that carries a phase code and the touches it concerns; both can be set again, so one
 * object can serve several phases.
 */
#pragma once

#include <vector>

#include "engine/input/Event.h"

namespace engine {

class Touch;

class EventTouch : public Event {
public:
    enum class EventCode { BEGAN, MOVED, ENDED, CANCELLED };

    EventTouch() : Event(Type::TOUCH) {}
    EventCode getEventCode() const { return code_; }
    void setEventCode(EventCode code) { code_ = code; }
    const std::vector<Touch*>& getTouches() const { return touches_; }
    void setTouches(std::vector<Touch*> touches) { touches_ = std::move(touches); }

private:
    EventCode code_ = EventCode::BEGAN;
    // Plain pointers, so the event does not own the touches.
    std::vector<Touch*> touches_;
};

}  // namespace engine

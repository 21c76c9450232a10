#pragma once

namespace engine {

// Allocates an action, runs `init` on it and autoreleases it; null when `init` fails. Actions
// initialise through named init functions (initWithDuration ...), hence the callable.
template <class T, class Init>
T* createAction(Init&& init) {
    T* action = new T();
    if (!init(*action)) {
        delete action;
        return nullptr;
    }
    action->autorelease();
    return action;
}

}  // namespace engine

#pragma once

#include <utility>

#include "engine/base/Create.h"

namespace engine {

// Allocates an action, runs `init` on it and autoreleases it; null when `init` fails. Actions
// initialise through named init functions (initWithDuration ...), hence the callable.
template <class T, class Init>
T* createAction(Init&& init) {
    return createAutoreleasedWith<T>(std::forward<Init>(init));
}

}  // namespace engine

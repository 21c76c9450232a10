#pragma once

#include <utility>

namespace engine {

// The two ways a `create()` builds a reference-counted object: allocate, initialise, autorelease,
// and yield null (deleting the object) when initialisation fails.

// Through the class's init(args...).
template <class T, class... Args>
T* createAutoreleased(Args&&... args) {
    T* object = new T();
    if (object->init(std::forward<Args>(args)...)) {
        object->autorelease();
        return object;
    }
    delete object;
    return nullptr;
}

// Through a callable, for classes that initialise through named functions (initWithDuration ...).
template <class T, class Init>
T* createAutoreleasedWith(Init&& init) {
    T* object = new T();
    if (!init(*object)) {
        delete object;
        return nullptr;
    }
    object->autorelease();
    return object;
}

}  // namespace engine

#pragma once

#include "engine/scene/Layer.h"

// Level 3's vessel-repair layer, which the incision scene adds into its heart holder. For now an
// empty layer in its place, made the way the incision scene expects: create() and nothing else.
class Heart_Operation_Start_View : public engine::Layer {
public:
    static Heart_Operation_Start_View* create();

protected:
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
    Heart_Operation_Start_View() = default;
};

#pragma once

#include "engine/scene/Layer.h"

// Level 4's liver layer, which the incision scene adds into its liver holder. For now an empty
// layer in its place, made the way the incision scene expects: create() and nothing else.
class liver_surgery_phase4 : public engine::Layer {
public:
    static liver_surgery_phase4* create();

protected:
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
    liver_surgery_phase4() = default;
};

/*
 * Runs the stored callback on every update, whatever the fraction, so calling it once is up to
 * whoever drives the action.
 */
#include "engine/actions/CallFunc.h"

namespace engine {

CallFunc* CallFunc::clone() const {
    return copy();
}

CallFunc* CallFunc::reverse() const {
    return clone();
}

void CallFunc::update(float) {
    call();
}

CallFuncN* CallFuncN::clone() const {
    return copy();
}

CallFuncN* CallFuncN::reverse() const {
    return clone();
}

void CallFuncN::update(float) {
    call(target_);
}

}  // namespace engine

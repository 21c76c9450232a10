#include "levels/liver_surgery/liver_surgery_phase4.h"

liver_surgery_phase4* liver_surgery_phase4::create() {
    return engine::createAutoreleased<liver_surgery_phase4>();
}

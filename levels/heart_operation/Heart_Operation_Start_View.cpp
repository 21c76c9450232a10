#include "levels/heart_operation/Heart_Operation_Start_View.h"

Heart_Operation_Start_View* Heart_Operation_Start_View::create() {
    return engine::createAutoreleased<Heart_Operation_Start_View>();
}

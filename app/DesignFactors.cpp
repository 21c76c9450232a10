#include "app/DesignFactors.h"

#include "engine/scene/Director.h"

float DesignFactors::x() {
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    return win.width < win.height ? win.width / 768 : win.width / 1024;
}

float DesignFactors::y() {
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    return win.width > win.height ? win.height / 768 : win.height / 1024;
}

float DesignFactors::mean() {
    return (x() + y()) / 2;
}

#pragma once

// Design coordinates are written for a 768 x 1024 portrait canvas and multiplied by these
// factors, taken afresh from the window size each time. With the launch's design size all
// three are 1.
class DesignFactors {
public:
    static float x();
    static float y();
    static float mean();
};

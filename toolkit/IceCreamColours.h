#pragma once

#include "engine/math/Color.h"

// The seven ice-cream colours by index 1..7; white for any other index.
engine::Color3B getSelectedIceCreamColor(int index);

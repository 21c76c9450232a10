#pragma once

#include <cstddef>

#include "engine/base/Value.h"

namespace engine {

// Reads XML property lists: dict, array, string, integer, real, true, false, data and date.
// <integer> becomes INTEGER when it fits an int, else DOUBLE; <real> becomes DOUBLE; <data> is
// base64-decoded into a STRING of raw bytes; <date> stays a STRING as written.
class PropertyList {
public:
    // Lists nested deeper than this (the game's are two or three deep) are refused whole.
    static constexpr int kMaxDepth = 64;

    // The top-level element (usually a dict), or a null Value when the text does not parse.
    static Value parse(const char* data, size_t size);
};

}  // namespace engine

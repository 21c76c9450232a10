/*
 * Reads a colour from a fixed table, checking the index before it is used.
 */
#include "toolkit/IceCreamColours.h"

#include <array>

engine::Color3B getSelectedIceCreamColor(int index) {
    static constexpr std::array<engine::Color3B, 7> kColours = {{{189, 77, 29},
                                                                 {214, 52, 121},
                                                                 {115, 67, 214},
                                                                 {206, 147, 49},
                                                                 {74, 180, 47},
                                                                 {247, 212, 70},
                                                                 {255, 51, 41}}};
    // The upper limit comes from the table's size, so it follows when colours are added at the
    // end.
    if (index < 1 || index > static_cast<int>(kColours.size())) {
        return engine::Color3B::WHITE;
    }
    // The index counts from one: 1 reads slot 0 and 7 reads slot 6.
    return kColours[index - 1];
}

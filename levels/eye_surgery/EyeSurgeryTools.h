#pragma once

#include <optional>

#include "engine/math/Vec2.h"

// How each of the sixteen tools is held. Offsets are window points added to the finger: the
// grab places the icon when the tool is picked; while it is dragged the hidden probe and the
// icon ride at their own offsets (no icon offset: the icon stays on the finger).
namespace eyetools {

struct Hold {
    const char* inHandPicture;
    std::optional<engine::Vec2> grabOffset;
    engine::Vec2 probeOffset;
    std::optional<engine::Vec2> iconOffset;
};

inline const Hold& holdOf(int tool) {
    using engine::Vec2;
    static const Hold kHolds[17] = {
        {},
        {"P9_Use_Tool_1.png", std::nullopt, Vec2(0, -250), Vec2(0, -150)},
        {"P9_Use_Tool_2.png", std::nullopt, Vec2(0, 30), std::nullopt},
        {"P9_PanelTool_31.png", std::nullopt, Vec2(0, 30), std::nullopt},
        {"P9_Use_Tool_4.png", std::nullopt, Vec2(-100, 100), std::nullopt},
        {"P9_Use_Tool_5.png", Vec2(850, 200), Vec2(-180, 100), Vec2(850, 200)},
        {"P9_Use_Tool_6.png", Vec2(700, 500), Vec2(-100, -75), Vec2(700, 500)},
        {"P9_Use_Tool_7.png", Vec2(500, 400), Vec2(-140, 0), Vec2(500, 400)},
        {"P9_Use_Tool_8.png", Vec2(300, 280), Vec2(-125, -135), Vec2(300, 280)},
        {"P9_Use_Tool_9.png", Vec2(850, 200), Vec2(-180, 100), Vec2(850, 200)},
        {"P9_Use_Tool_10.png", Vec2(300, -250), Vec2(-180, 170), Vec2(300, -250)},
        {"P9_Use_Tool_11.png", Vec2(300, 220), Vec2(-100, -130), Vec2(300, 220)},
        {"P9_Use_Tool_12.png", Vec2(330, -270), Vec2(-200, 150), Vec2(330, -270)},
        {"P9_Use_Tool_13.png", Vec2(200, 220), Vec2(-55, -150), Vec2(200, 220)},
        {"P9_Use_Tool_14.png", Vec2(350, 50), Vec2(-255, -50), Vec2(350, 50)},
        {"P9_Use_Tool_15.png", Vec2(700, 450), Vec2(-200, -50), Vec2(700, 450)},
        {"P9_Use_Tool_16.png", std::nullopt, Vec2(0, 0), std::nullopt},
    };
    return kHolds[tool];
}

}  // namespace eyetools

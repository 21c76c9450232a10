/*
 * Small value types that tell a draw how its colour meets the target: a pair of blend factors and
 * a per-channel write mask. Canvas compares them with the presets to pick a specialised pixel
 * loop, and falls back to a general one for other pairs or a partial mask.
 */
#pragma once

namespace engine {

// Source and destination factors with the usual GL numbers, applied to premultiplied colours.
struct BlendFunc {
    static constexpr unsigned ZERO = 0;
    static constexpr unsigned ONE = 1;
    static constexpr unsigned SRC_COLOR = 768;
    static constexpr unsigned ONE_MINUS_SRC_COLOR = 769;
    static constexpr unsigned SRC_ALPHA = 770;
    static constexpr unsigned ONE_MINUS_SRC_ALPHA = 771;
    static constexpr unsigned DST_ALPHA = 772;
    static constexpr unsigned ONE_MINUS_DST_ALPHA = 773;
    static constexpr unsigned DST_COLOR = 774;
    static constexpr unsigned ONE_MINUS_DST_COLOR = 775;

    unsigned src = ONE;
    unsigned dst = ONE_MINUS_SRC_ALPHA;

    constexpr bool operator==(const BlendFunc&) const = default;

    // Only declared here, because the struct is still incomplete inside its own body; the
    // constexpr definitions follow it.
    static const BlendFunc ALPHA_PREMULTIPLIED;
    static const BlendFunc ALPHA_NON_PREMULTIPLIED;
    static const BlendFunc ADDITIVE;
    static const BlendFunc DISABLE;
};

inline constexpr BlendFunc BlendFunc::ALPHA_PREMULTIPLIED{BlendFunc::ONE,
                                                          BlendFunc::ONE_MINUS_SRC_ALPHA};
inline constexpr BlendFunc BlendFunc::ALPHA_NON_PREMULTIPLIED{BlendFunc::SRC_ALPHA,
                                                              BlendFunc::ONE_MINUS_SRC_ALPHA};
// Adds the source, weighted by its alpha, to an unchanged destination: source 100 with alpha 128
// over 60 gives 110.
inline constexpr BlendFunc BlendFunc::ADDITIVE{BlendFunc::SRC_ALPHA, BlendFunc::ONE};
// The source replaces the destination, alpha included.
inline constexpr BlendFunc BlendFunc::DISABLE{BlendFunc::ONE, BlendFunc::ZERO};

// Which channels a draw may write; a masked channel keeps the destination value.
struct ColorMask {
    bool r = true, g = true, b = true, a = true;

    constexpr bool operator==(const ColorMask&) const = default;
    constexpr bool all() const { return r && g && b && a; }

    static const ColorMask ALL;
    static const ColorMask ALPHA_ONLY;
};

inline constexpr ColorMask ColorMask::ALL{true, true, true, true};
inline constexpr ColorMask ColorMask::ALPHA_ONLY{false, false, false, true};

}  // namespace engine

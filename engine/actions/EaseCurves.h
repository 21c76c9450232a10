#pragma once

namespace engine::ease {

// The easing curves: 0 at 0 and 1 at 1; back and elastic leave 0..1 in between.

// t to the power of the rate; out: to the power of 1 / rate; in-out: in over the first half,
// out over the second.
float rateIn(float t, float rate);
float rateOut(float t, float rate);
float rateInOut(float t, float rate);

float sineIn(float t);
float sineOut(float t);
float sineInOut(float t);

// In pulls back below 0 before it goes, out overshoots past 1 before it settles (overshoot
// 1.70158); in-out does both, with the overshoot scaled by 1.525.
float backIn(float t);
float backOut(float t);
float backInOut(float t);

float bounceIn(float t);
float bounceOut(float t);
float bounceInOut(float t);

// Swings around the end; `period` is the period of the swing.
float elasticIn(float t, float period);
float elasticOut(float t, float period);
float elasticInOut(float t, float period);

float exponentialIn(float t);
float exponentialOut(float t);
float exponentialInOut(float t);

}  // namespace engine::ease

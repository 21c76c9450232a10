#pragma once

namespace engine {
class Node;
}

// A full-screen loading picture with a spinner, above everything else of the parent.
inline constexpr int kLoadingBackgroundTag = 7777;
inline constexpr int kLoadingSpinnerTag = 7778;
inline constexpr int kLoadingExtraTag = 7779;

void AddLoadingScreen(engine::Node* parent);
// Removes the overlay's children (and a child tagged 7779); harmless without an overlay.
void RemoveLoadingScreen(engine::Node* parent);

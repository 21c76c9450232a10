#pragma once

#include <string>
#include <vector>

namespace engine {
class Node;
class Sprite;
}  // namespace engine

// Hooks for a shared tool panel that no level fills in; they do nothing.
extern std::vector<std::string> Helper_Commen_Panla_Img;

void Helper_panle_Come(engine::Sprite* sprite, const char* name, engine::Node* parent, int first,
                       int second);
void Helper_panle_Go();
void Helper_Next_Commen();
void Helper_Prv_Commen();

/*
 * Defines the shared image list, which starts empty, and the hooks as empty bodies that callers
 * can link to.
 */
#include "toolkit/PanelHooks.h"

std::vector<std::string> Helper_Commen_Panla_Img;

void Helper_panle_Come(engine::Sprite*, const char*, engine::Node*, int, int) {}
void Helper_panle_Go() {}
void Helper_Next_Commen() {}
void Helper_Prv_Commen() {}

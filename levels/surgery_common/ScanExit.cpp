#include "levels/surgery_common/ScanExit.h"

#include "engine/base/RefPtr.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"

using namespace engine;

namespace {

// The director replaces only the top of its stack, and a replacement asked for while the pop
// is pending would supersede the pop; so the replacement waits until the pop has been applied.
int gReplaceAfterPop;
constexpr const char* kReplaceKey = "leaveScanFor";

}  // namespace

void leaveScanFor(Scene* covered, Scene* next) {
    Director* director = Director::getInstance();
    if (director->getSceneStackSize() < 2) {
        director->replaceScene(next);
        return;
    }
    if (covered) {
        covered->cleanup();
    }
    director->popToRootScene();
    RefPtr<Scene> incoming(next);
    director->getScheduler()->schedule(
        [incoming](float) {
            Director* d = Director::getInstance();
            if (d->getSceneStackSize() > 1) {
                return;
            }
            // A root deeper than the covered scene came back with the pop; it is leaving too.
            d->getRunningScene()->cleanup();
            d->replaceScene(incoming.get());
            d->getScheduler()->unschedule(kReplaceKey, &gReplaceAfterPop);
        },
        &gReplaceAfterPop, 0.0f, kRepeatForever, 0.0f, false, kReplaceKey);
}

#include "engine/skeleton/TrackEntry.h"

#include <algorithm>

#include "engine/skeleton/Playhead.h"

namespace engine::skeleton {

TrackEntry::~TrackEntry() {
    // Unlinks the queue one entry at a time: an idle character can queue thousands.
    std::unique_ptr<TrackEntry> rest = std::move(next_);
    while (rest) {
        rest = std::move(rest->next_);
    }
}

double TrackEntry::getAnimationTime() const {
    return Playhead{-1, trackTime_, animation_->getDuration(), loop_}.local();
}

}  // namespace engine::skeleton

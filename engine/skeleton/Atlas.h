#pragma once

#include <string>
#include <vector>

#include "engine/skeleton/AtlasRegion.h"

namespace engine::skeleton {

// A text atlas: pages (picture files) and the named regions packed into them. FORMAT.md.
class Atlas {
public:
    // Never fails: lines it cannot read are skipped.
    static Atlas parse(const std::string& text);

    // First region of that name, or null.
    const AtlasRegion* findRegion(const std::string& name) const;
    const std::vector<AtlasPage>& getPages() const { return pages_; }
    const std::vector<AtlasRegion>& getRegions() const { return regions_; }

private:
    std::vector<AtlasPage> pages_;
    std::vector<AtlasRegion> regions_;
};

}  // namespace engine::skeleton

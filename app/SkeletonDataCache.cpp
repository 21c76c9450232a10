/*
 * Keeps skeleton data in memory so that a file already held need not be read again. install makes
 * load the engine's data loader. Settings map a file name to a slot of `mydata`; because they can
 * outlast the table, a slot is used only if it is filled.
 */
#include "app/SkeletonDataCache.h"

#include "app/StoredSettings.h"
#include "engine/base/Log.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonData.h"

using engine::skeleton::SkeletonData;

std::array<std::shared_ptr<SkeletonData>, SkeletonDataCache::kSlots> SkeletonDataCache::mydata;

void SkeletonDataCache::install() {
    engine::SkeletonAnimation::setDataLoader(&SkeletonDataCache::load);
}

std::shared_ptr<SkeletonData> SkeletonDataCache::load(const std::string& dataFile,
                                                      const std::string& atlasFile, float scale) {
    if (StoredSettings::getBool("SpineDataFlag_" + dataFile)) {
        engine::log("%s Created From Cache Animations ", dataFile.c_str());
        const int slot = StoredSettings::getInt("SpineDataIndexNumber_" + dataFile);
        // Slot 0 is not used. The sign test must come before the cast, which would turn a negative
        // number into a huge one.
        if (slot > 0 && static_cast<size_t>(slot) < kSlots && mydata[slot]) {
            return mydata[slot];
        }
        // A flag whose slot is empty cannot come from this run; load the file afresh below.
    }

    std::shared_ptr<SkeletonData> data =
        engine::SkeletonAnimation::readData(dataFile, atlasFile, scale);
    // A failed read records nothing, so the next call tries the file again.
    if (!data) {
        return nullptr;
    }

    const int slot = StoredSettings::getInt("SpineIndex");
    if (slot <= 0 || static_cast<size_t>(slot) >= kSlots) {
        // The table is full: the data is used without being cached.
        return data;
    }
    StoredSettings::setBool("SpineDataFlag_" + dataFile, true);
    mydata[slot] = data;
    StoredSettings::setInt("SpineDataIndexNumber_" + dataFile, slot);
    StoredSettings::setInt("SpineIndex", slot + 1);
    // Appends to a numbered list: with a count of 2 the name is stored under "2" and the count
    // becomes 3.
    const int listKey = StoredSettings::getInt("SpineResetData");
    StoredSettings::setString(std::to_string(listKey), dataFile);
    StoredSettings::setInt("SpineResetData", listKey + 1);
    return data;
}

// The stored-settings file as the launch finds it: loaded (or set aside), read and written.
#include <cstddef>
#include <cstdint>
#include <filesystem>

#include "engine/base/Log.h"
#include "engine/platform/UserDefault.h"
#include "fuzz/FuzzFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string& folder = fuzz::FuzzFolder::path();
    // Empties the folder so that nothing left by an earlier input is seen by this one. It has to
    // be made again here, because path() creates it only on its first call.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    fuzz::FuzzFolder::write("UserDefault.xml", data, size);
    engine::UserDefault* store = engine::UserDefault::getInstance();
    store->getIntegerForKey("SpineResetData");
    store->getStringForKey("1000");
    store->getBoolForKey("isObbLoaded");
    store->getFloatForKey("AdScaleRatio");
    // Drops the store so that the next input gets a new one from getInstance().
    engine::UserDefault::destroyInstance();
    engine::Log::clear();
    return 0;
}

// Property lists as particle files: read, set up an emitter, run it for a second.
#include <cstddef>
#include <cstdint>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/platform/PropertyList.h"
#include "engine/scene/Director.h"
#include "engine/sprites/AssetManifest.h"
#include "engine/sprites/ParticleSystemQuad.h"
#include "engine/sprites/TextureCache.h"
#include "fuzz/FuzzFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::PropertyList::parse(reinterpret_cast<const char*>(data), size);
    fuzz::FuzzFolder::write("fuzz.plist", data, size);
    if (engine::ParticleSystemQuad* system = engine::ParticleSystemQuad::create("fuzz.plist")) {
        if (system->getTotalParticles() > engine::ParticleSystem::kMaxParticles) {
            __builtin_trap();
        }
        for (int frame = 0; frame < 60; ++frame) {
            system->update(1.0f / 60.0f);
        }
    }
    engine::AutoreleasePool::getInstance().clear();
    // Every new texture name would otherwise stay cached for the whole run.
    engine::Director::getInstance()->getTextureCache()->removeAllTextures();
    engine::AssetManifest::getInstance().reset();
    engine::Log::clear();
    return 0;
}

#pragma once

#include <string>
#include <unordered_map>

#include "engine/base/RefPtr.h"
#include "engine/sprites/Texture2D.h"

namespace engine {

class Image;

// One texture per picture name. A name with no loadable file gets a placeholder sized by the
// asset manifest. The cache holds its own reference; sprites hold theirs.
class TextureCache {
public:
    TextureCache() = default;
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // Null only for an empty name.
    Texture2D* addImage(const std::string& file);
    // Stores a copy of `image` under `key`; an existing texture under that key is kept.
    Texture2D* addImage(const Image& image, const std::string& key);
    Texture2D* getTextureForKey(const std::string& key) const;
    void removeTextureForKey(const std::string& key);
    void removeTexture(Texture2D* texture);
    void removeAllTextures();
    // Drops the textures that only the cache still holds.
    void removeUnusedTextures();


private:
    std::unordered_map<std::string, RefPtr<Texture2D>> textures_;
};

}  // namespace engine

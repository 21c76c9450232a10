/*
 * Gives out one shared texture per name. addImage() looks in the map first, then tries to load and
 * decode the file, and falls back to a placeholder, so a non-empty name yields a texture. The
 * map's reference keeps a texture alive until one of the remove methods drops it.
 */
#include "engine/sprites/TextureCache.h"

#include <cmath>
#include <optional>

#include "engine/platform/FileUtils.h"
#include "engine/render/Image.h"
#include "engine/render/Placeholder.h"
#include "engine/sprites/AssetManifest.h"

namespace engine {
namespace {

// Gives nothing both for a file that is not found and for one that does not decode; the caller
// treats the two alike.
std::optional<Image> loadPicture(const std::string& file) {
    const FileUtils* files = FileUtils::getInstance();
    std::string path = files->fullPathForFilename(file);
    if (path.empty()) {
        return std::nullopt;
    }
    std::vector<uint8_t> bytes = files->getDataFromFile(path);
    return Image::decode(bytes.data(), bytes.size());
}

Image placeholderFor(const std::string& file) {
    Size size = AssetManifest::getInstance().pictureSize(file);
    // Sizes are rounded to whole pixels and kept at 1 or more: 63.6 becomes 64, and 0 becomes 1.
    int width = std::max(1, static_cast<int>(std::lround(size.width)));
    int height = std::max(1, static_cast<int>(std::lround(size.height)));
    return Placeholder::makePlaceholder(file, width, height);
}

}  // namespace

Texture2D* TextureCache::addImage(const std::string& file) {
    if (file.empty()) {
        return nullptr;
    }
    if (Texture2D* cached = getTextureForKey(file)) {
        return cached;
    }
    std::optional<Image> picture = loadPicture(file);
    Texture2D* texture =
        Texture2D::createWithImage(picture ? std::move(*picture) : placeholderFor(file));
    // Placeholders are stored too, so a file that appears later is not picked up until its key is
    // removed.
    textures_.emplace(file, texture);
    return texture;
}

Texture2D* TextureCache::addImage(const Image& image, const std::string& key) {
    if (Texture2D* cached = getTextureForKey(key)) {
        return cached;
    }
    Texture2D* texture = Texture2D::createWithImage(image);
    textures_.emplace(key, texture);
    return texture;
}

Texture2D* TextureCache::getTextureForKey(const std::string& key) const {
    auto it = textures_.find(key);
    return it == textures_.end() ? nullptr : it->second.get();
}

void TextureCache::removeTextureForKey(const std::string& key) {
    textures_.erase(key);
}

void TextureCache::removeTexture(Texture2D* texture) {
    // Goes through the whole map, as the caller gives the texture and not its key.
    std::erase_if(textures_, [texture](const auto& entry) { return entry.second == texture; });
}

void TextureCache::removeAllTextures() {
    textures_.clear();
}

void TextureCache::removeUnusedTextures() {
    // A count of 1 is the map's own reference, so no one else holds the texture.
    std::erase_if(textures_,
                  [](const auto& entry) { return entry.second->getReferenceCount() == 1; });
}

}  // namespace engine

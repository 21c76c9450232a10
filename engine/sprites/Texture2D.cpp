/*
 * Wraps an image in a reference-counted texture, moving the pixels in rather than copying them.
 */
#include "engine/sprites/Texture2D.h"

#include <utility>

namespace engine {

Texture2D* Texture2D::createWithImage(Image image) {
    return createAutoreleased<Texture2D>(std::move(image));
}

bool Texture2D::init(Image image) {
    image_ = std::move(image);
    return true;
}

}  // namespace engine

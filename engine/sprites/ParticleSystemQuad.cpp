/*
 * Draws the live particles of the base class one by one on the renderer's current target. For each
 * particle, the base class gives the position, and this code builds a transform and a tint and
 * hands one textured square to the canvas. The texture rectangle, node tint, opacity and colour
 * mask are the same for the whole batch, so they are read once before the loop. Without a target
 * or a texture, nothing is drawn.
 */
#include "engine/sprites/ParticleSystemQuad.h"

#include <cmath>

#include "engine/math/MathUtil.h"
#include "engine/render/Canvas.h"
#include "engine/render/Renderer.h"

namespace engine {

ParticleSystemQuad* ParticleSystemQuad::create(const std::string& plistFile) {
    return createAutoreleasedWith<ParticleSystemQuad>(
        [&](ParticleSystemQuad& system) { return system.initWithFile(plistFile); });
}

ParticleSystemQuad* ParticleSystemQuad::createWithTotalParticles(int count) {
    return createAutoreleasedWith<ParticleSystemQuad>(
        [&](ParticleSystemQuad& system) { return system.initWithTotalParticles(count); });
}

void ParticleSystemQuad::draw(Renderer& renderer, const AffineTransform& transform) {
    Canvas* target = renderer.currentTarget();
    Texture2D* texture = getTexture();
    if (!target || !texture) {
        return;
    }
    const Image& image = texture->getImage();
    const TexRect whole = TexRect::whole(image);
    const float opacity = displayedOpacity_ / 255.0f;
    const Color4F tint(displayedColor_, 1.0f);
    const ColorMask& mask = renderer.getColorMask();
    for (const Particle& p : getParticles()) {
        if (p.size <= 0) {
            continue;
        }
        const Vec2 at = particlePosition(p);
        // Clockwise degrees with y up.
        const float radians = degreesToRadians(p.rotation);
        const float c = std::cos(radians);
        const float s = std::sin(radians);
        const AffineTransform place{c, -s, s, c, at.x, at.y};
        // The rightmost step applies first: a square of size 10 shifts by (-5, -5), which puts its
        // centre on the origin, so the rotation turns it about its centre rather than its corner.
        const AffineTransform local =
            transform.after(place).after(AffineTransform::translation(-p.size / 2, -p.size / 2));
        // The limits apply to this draw only and the particle keeps its values. Node opacity
        // scales alpha alone: alpha 0.5 at half opacity gives 0.25.
        const Color4F modulate(std::clamp(p.color.r, 0.0f, 1.0f) * tint.r,
                               std::clamp(p.color.g, 0.0f, 1.0f) * tint.g,
                               std::clamp(p.color.b, 0.0f, 1.0f) * tint.b,
                               std::clamp(p.color.a, 0.0f, 1.0f) * opacity);
        target->drawTexturedQuad(image, whole, toAffine2D(local), p.size, p.size, modulate,
                                 getBlendFunc(), mask, texture->getSampling());
    }
}

}  // namespace engine

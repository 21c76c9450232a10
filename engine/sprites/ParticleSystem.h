#pragma once

#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/base/Value.h"
#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "engine/render/BlendFunc.h"
#include "engine/scene/Node.h"
#include "engine/sprites/Texture2D.h"

namespace engine {

// An emitter of particles, set up from a property list with the usual emitter keys. Every
// random draw goes through the engine's seeded source, so a seed gives the same particles.
// It runs through scheduleUpdate once it is in the running scene. A setting that is not a finite
// number, or a blend factor the renderer does not know, is logged and its default used instead;
// "maxParticles" is clamped to 0..kMaxParticles.
class ParticleSystem : public Node {
public:
    static constexpr float kDurationInfinity = -1.0f;
    // "finishParticleSize" of -1: particles keep their start size.
    static constexpr float kStartSizeEqualToEndSize = -1.0f;
    // The game's emitters hold at most a few hundred; a file asking for more is clamped here, so
    // it cannot reserve gigabytes.
    static constexpr int kMaxParticles = 10000;

    enum class Mode { GRAVITY, RADIUS };
    // Where live particles stay when the emitter moves: where they were emitted in the world
    // (FREE), relative to the emitter's parent (RELATIVE), or with the emitter (GROUPED).
    enum class PositionType { FREE, RELATIVE, GROUPED };

    struct Particle {
        Vec2 pos;       // offset from where it was emitted
        Vec2 startPos;  // the emitter's position when it was emitted
        Color4F color;
        Color4F deltaColor;
        float size = 0;
        float deltaSize = 0;
        float rotation = 0;
        float deltaRotation = 0;
        float timeToLive = 0;
        // Gravity mode.
        Vec2 direction;
        float radialAccel = 0;
        float tangentialAccel = 0;
        // Radius mode.
        float angle = 0;
        float degreesPerSecond = 0;
        float radius = 0;
        float deltaRadius = 0;
    };

    // False (with a log line) when the file holds no emitter.
    bool initWithFile(const std::string& plistFile);
    bool initWithDictionary(const ValueMap& dictionary, const std::string& folder);
    bool initWithTotalParticles(int count);

    void update(float dt) override;

    void stopSystem();
    void resetSystem();
    bool isActive() const { return active_; }
    int getParticleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& getParticles() const { return particles_; }
    bool isFull() const { return getParticleCount() >= totalParticles_; }

    // Once the duration has ended and the last particle has died, the system removes itself.
    void setAutoRemoveOnFinish(bool autoRemove) { autoRemoveOnFinish_ = autoRemove; }
    bool isAutoRemoveOnFinish() const { return autoRemoveOnFinish_; }
    void setDuration(float seconds) { duration_ = seconds; }
    float getDuration() const { return duration_; }
    void setTotalParticles(int count);
    int getTotalParticles() const { return totalParticles_; }
    void setEmissionRate(float perSecond) { emissionRate_ = perSecond; }
    float getEmissionRate() const { return emissionRate_; }
    void setLife(float seconds) { life_ = seconds; }
    float getLife() const { return life_; }
    void setLifeVar(float seconds) { lifeVar_ = seconds; }
    void setSpeed(float speed) { speed_ = speed; }
    float getSpeed() const { return speed_; }
    void setSpeedVar(float speed) { speedVar_ = speed; }
    void setAngle(float degrees) { angle_ = degrees; }
    void setAngleVar(float degrees) { angleVar_ = degrees; }
    void setGravity(const Vec2& gravity) { gravity_ = gravity; }
    const Vec2& getGravity() const { return gravity_; }
    void setPosVar(const Vec2& variance) { posVar_ = variance; }
    const Vec2& getPosVar() const { return posVar_; }
    void setStartSize(float size) { startSize_ = size; }
    void setEndSize(float size) { endSize_ = size; }
    void setStartColor(const Color4F& color) { startColor_ = color; }
    void setEndColor(const Color4F& color) { endColor_ = color; }
    void setEmitterMode(Mode mode) { mode_ = mode; }
    Mode getEmitterMode() const { return mode_; }
    void setPositionType(PositionType type) { positionType_ = type; }
    PositionType getPositionType() const { return positionType_; }

    // Source factors of SRC_ALPHA act as ONE: pictures are held premultiplied.
    void setBlendFunc(const BlendFunc& blend);
    const BlendFunc& getBlendFunc() const { return blendFunc_; }
    virtual void setTexture(Texture2D* texture) { texture_ = texture; }
    Texture2D* getTexture() const { return texture_.get(); }

protected:
    ParticleSystem() = default;

    // Where a particle is, in the node's space, given where the emitter is now.
    Vec2 particlePosition(const Particle& particle) const;

private:
    void addParticle();
    void initParticle(Particle& particle);
    void updateParticle(Particle& particle, float dt);
    Vec2 emitterPosition() const;
    void loadTexture(const ValueMap& dictionary, const std::string& folder);

    std::vector<Particle> particles_;
    int totalParticles_ = 0;
    bool active_ = true;
    bool autoRemoveOnFinish_ = false;
    float duration_ = kDurationInfinity;
    float elapsed_ = 0;
    float emitCounter_ = 0;
    float emissionRate_ = 0;
    Vec2 currentPosition_;

    Mode mode_ = Mode::GRAVITY;
    PositionType positionType_ = PositionType::FREE;
    float life_ = 0, lifeVar_ = 0;
    float angle_ = 0, angleVar_ = 0;
    Vec2 posVar_;
    float startSize_ = 0, startSizeVar_ = 0;
    float endSize_ = 0, endSizeVar_ = 0;
    Color4F startColor_, startColorVar_{0, 0, 0, 0};
    Color4F endColor_, endColorVar_{0, 0, 0, 0};
    float startSpin_ = 0, startSpinVar_ = 0;
    float endSpin_ = 0, endSpinVar_ = 0;
    // Gravity mode.
    Vec2 gravity_;
    float speed_ = 0, speedVar_ = 0;
    float radialAccel_ = 0, radialAccelVar_ = 0;
    float tangentialAccel_ = 0, tangentialAccelVar_ = 0;
    // Radius mode.
    float startRadius_ = 0, startRadiusVar_ = 0;
    float endRadius_ = 0, endRadiusVar_ = 0;
    float rotatePerSecond_ = 0, rotatePerSecondVar_ = 0;

    BlendFunc blendFunc_ = BlendFunc::ALPHA_PREMULTIPLIED;
    RefPtr<Texture2D> texture_;
};

}  // namespace engine

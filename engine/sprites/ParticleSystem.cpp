/*
 * Reads an emitter's settings from a property list, then emits, moves and retires particles on
 * each update. The settings are stored as a base value and a variance, from which initParticle
 * draws each particle's start values and per-second changes; updateParticle then only adds those
 * changes times dt. update first fixes currentPosition_, which new particles record as their start
 * and particlePosition later subtracts. Stopping ends emission but lets living particles run out,
 * after which the node may remove itself.
 */
#include "engine/sprites/ParticleSystem.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/base/Base64.h"
#include "engine/base/Inflate.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/math/MathUtil.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Image.h"
#include "engine/scene/Director.h"
#include "engine/sprites/TextureCache.h"

namespace engine {
namespace {

// What a setting holds when it is a number, written as one or as text that is wholly one.
std::optional<double> numeric(const Value& value) {
    switch (value.getType()) {
        case Value::Type::BOOLEAN:
        case Value::Type::INTEGER:
        case Value::Type::FLOAT:
        case Value::Type::DOUBLE:
            return value.asDouble();
        case Value::Type::STRING: {
            const std::string& text = value.asString();
            double v = 0;
            const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
            // The whole text must be consumed: "12.5" passes, while "12px" stops at the p and is
            // refused.
            if (ec == std::errc() && end == text.data() + text.size()) {
                return v;
            }
            return std::nullopt;
        }
        default:
            return std::nullopt;
    }
}

// A setting that is not a finite float is refused: the default stands in for it.
float number(const ValueMap& dictionary, const char* key, float fallback = 0.0f) {
    auto it = dictionary.find(key);
    if (it == dictionary.end()) {
        return fallback;
    }
    const std::optional<double> v = numeric(it->second);
    // from_chars accepts "inf" and "nan", so finiteness is checked here. The range test comes
    // before the cast because a double such as 1e39 does not fit a float.
    if (!v || !std::isfinite(*v) || std::fabs(*v) > std::numeric_limits<float>::max()) {
        log("particle setting %s is not a number: %s", key, it->second.asString().c_str());
        return fallback;
    }
    return static_cast<float>(*v);
}

// A blend factor must be one of the factors the renderer knows.
unsigned blendFactor(const ValueMap& dictionary, const char* key, unsigned fallback) {
    // The setting is compared as a float rather than cast to unsigned, so negative or fractional
    // values simply match nothing; casting a negative one would be undefined.
    const float v = number(dictionary, key, static_cast<float>(fallback));
    for (unsigned known :
         {BlendFunc::ZERO, BlendFunc::ONE, BlendFunc::SRC_COLOR, BlendFunc::ONE_MINUS_SRC_COLOR,
          BlendFunc::SRC_ALPHA, BlendFunc::ONE_MINUS_SRC_ALPHA, BlendFunc::DST_ALPHA,
          BlendFunc::ONE_MINUS_DST_ALPHA, BlendFunc::DST_COLOR, BlendFunc::ONE_MINUS_DST_COLOR}) {
        if (v == static_cast<float>(known)) {
            return known;
        }
    }
    log("particle setting %s is not a blend factor: %g", key, v);
    return fallback;
}

// A missing key reads as empty text.
std::string text(const ValueMap& dictionary, const char* key) {
    auto it = dictionary.find(key);
    return it == dictionary.end() ? std::string() : it->second.asString();
}

// The four keys are the prefix plus a channel name, such as startColorRed. A missing channel is 0,
// so a colour without an alpha entry is fully transparent.
Color4F colour(const ValueMap& dictionary, const std::string& prefix) {
    return {number(dictionary, (prefix + "Red").c_str()),
            number(dictionary, (prefix + "Green").c_str()),
            number(dictionary, (prefix + "Blue").c_str()),
            number(dictionary, (prefix + "Alpha").c_str())};
}

float clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

// Embedded pictures are base64 of a gzip or zlib stream of PNG bytes.
std::optional<Image> decodeEmbedded(const std::string& base64) {
    const std::string packed = Base64::decode(base64);
    // No PNG of an accepted size is larger than its own pixels.
    constexpr size_t kMaxPngBytes = size_t{Image::kMaxSide} * Image::kMaxSide * 4;
    auto bytes =
        inflateAuto(reinterpret_cast<const uint8_t*>(packed.data()), packed.size(), kMaxPngBytes);
    // A stream that cannot be unpacked counts as no picture, and loadTexture goes on to its last
    // resort.
    if (!bytes) {
        return std::nullopt;
    }
    return Image::decode(bytes->data(), bytes->size());
}

}  // namespace

bool ParticleSystem::initWithFile(const std::string& plistFile) {
    const FileUtils* files = FileUtils::getInstance();
    const std::string path = files->fullPathForFilename(plistFile);
    // A file that is not found becomes an empty map, so it shares the refusal below with an empty
    // file.
    const ValueMap dictionary = path.empty() ? ValueMap() : files->getValueMapFromFile(path);
    if (dictionary.empty()) {
        log("particle file not found or empty: %s", plistFile.c_str());
        return false;
    }
    // The folder is cut from the name as given and keeps its slash: "fx/fire.plist" gives "fx/",
    // ready to be put before the texture name.
    const size_t slash = plistFile.rfind('/');
    return initWithDictionary(dictionary,
                              slash == std::string::npos ? "" : plistFile.substr(0, slash + 1));
}

bool ParticleSystem::initWithTotalParticles(int count) {
    if (!Node::init()) {
        return false;
    }
    setTotalParticles(count);
    // Emission and movement both depend on update being called each frame.
    scheduleUpdate();
    return true;
}

bool ParticleSystem::initWithDictionary(const ValueMap& d, const std::string& folder) {
    const float maxParticles = number(d, "maxParticles");
    // Clamped while still a float, because casting a float beyond the int range is undefined. This
    // call also comes first because the default emission rate below needs totalParticles_.
    if (!initWithTotalParticles(
            static_cast<int>(std::clamp(maxParticles, 0.0f, static_cast<float>(kMaxParticles))))) {
        return false;
    }
    angle_ = number(d, "angle");
    angleVar_ = number(d, "angleVariance");
    // A list without a duration emits until it is stopped.
    duration_ = number(d, "duration", kDurationInfinity);
    setBlendFunc({blendFactor(d, "blendFuncSource", BlendFunc::ONE),
                  blendFactor(d, "blendFuncDestination", BlendFunc::ONE_MINUS_SRC_ALPHA)});
    startColor_ = colour(d, "startColor");
    startColorVar_ = colour(d, "startColorVariance");
    endColor_ = colour(d, "finishColor");
    endColorVar_ = colour(d, "finishColorVariance");
    startSize_ = number(d, "startParticleSize");
    startSizeVar_ = number(d, "startParticleSizeVariance");
    endSize_ = number(d, "finishParticleSize");
    endSizeVar_ = number(d, "finishParticleSizeVariance");
    setPosition(Vec2(number(d, "sourcePositionx"), number(d, "sourcePositiony")));
    posVar_ = Vec2(number(d, "sourcePositionVariancex"), number(d, "sourcePositionVariancey"));
    startSpin_ = number(d, "rotationStart");
    startSpinVar_ = number(d, "rotationStartVariance");
    endSpin_ = number(d, "rotationEnd");
    endSpinVar_ = number(d, "rotationEndVariance");
    // Exactly 1 selects radius mode; other values, and a missing entry, mean gravity mode.
    mode_ = number(d, "emitterType") == 1.0f ? Mode::RADIUS : Mode::GRAVITY;
    gravity_ = Vec2(number(d, "gravityx"), number(d, "gravityy"));
    speed_ = number(d, "speed");
    speedVar_ = number(d, "speedVariance");
    radialAccel_ = number(d, "radialAcceleration");
    radialAccelVar_ = number(d, "radialAccelVariance");
    tangentialAccel_ = number(d, "tangentialAcceleration");
    tangentialAccelVar_ = number(d, "tangentialAccelVariance");
    // The larger radius is the start, so particles in radius mode normally travel inwards, from
    // maxRadius to minRadius.
    startRadius_ = number(d, "maxRadius");
    startRadiusVar_ = number(d, "maxRadiusVariance");
    endRadius_ = number(d, "minRadius");
    endRadiusVar_ = number(d, "minRadiusVariance");
    rotatePerSecond_ = number(d, "rotatePerSecond");
    rotatePerSecondVar_ = number(d, "rotatePerSecondVariance");
    life_ = number(d, "particleLifespan");
    lifeVar_ = number(d, "particleLifespanVariance");
    // The default rate just fills the system within one lifespan: 300 particles living 2 seconds
    // give 150 per second. Without a positive lifespan the rate is 0 and update emits nothing.
    emissionRate_ = d.count("emissionRate") != 0 ? number(d, "emissionRate")
                    : life_ > 0                  ? static_cast<float>(totalParticles_) / life_
                                                 : 0.0f;
    loadTexture(d, folder);
    return true;
}

// The file next to the property list, then the name as given, then the embedded picture; the
// cache's placeholder when none of them exists.
void ParticleSystem::loadTexture(const ValueMap& d, const std::string& folder) {
    const std::string name = text(d, "textureFileName");
    TextureCache* cache = Director::getInstance()->getTextureCache();
    const FileUtils* files = FileUtils::getInstance();
    // The name is required even for an embedded picture, since it is the key the picture is cached
    // under.
    if (name.empty()) {
        return;
    }
    if (!folder.empty() && files->isFileExist(folder + name)) {
        setTexture(cache->addImage(folder + name));
        return;
    }
    // The cache is asked before the disk, so a picture already cached under this name is reused
    // without decoding the embedded data again.
    if (Texture2D* cached = cache->getTextureForKey(name); cached || files->isFileExist(name)) {
        setTexture(cached ? cached : cache->addImage(name));
        return;
    }
    if (std::optional<Image> embedded = decodeEmbedded(text(d, "textureImageData"))) {
        setTexture(cache->addImage(*embedded, name));
        return;
    }
    setTexture(cache->addImage(name));
}

void ParticleSystem::setTotalParticles(int count) {
    totalParticles_ = std::clamp(count, 0, kMaxParticles);
    // Lowering the limit drops the surplus particles from the end at once.
    if (getParticleCount() > totalParticles_) {
        particles_.resize(totalParticles_);
    }
    // With room for the full count reserved, adding particles up to the limit does not reallocate.
    particles_.reserve(totalParticles_);
}

void ParticleSystem::setBlendFunc(const BlendFunc& blend) {
    blendFunc_ = blend;
    // ONE is the source factor for colours already multiplied by their alpha; SRC_ALPHA would
    // apply the alpha a second time. The stored function can therefore differ from the one passed
    // in.
    if (blendFunc_.src == BlendFunc::SRC_ALPHA) {
        blendFunc_.src = BlendFunc::ONE;
    }
}

// Living particles are kept and go on ageing in update; resetSystem, by contrast, clears them and
// starts emission afresh.
void ParticleSystem::stopSystem() {
    active_ = false;
    elapsed_ = duration_;
    emitCounter_ = 0;
}

void ParticleSystem::resetSystem() {
    active_ = true;
    elapsed_ = 0;
    emitCounter_ = 0;
    particles_.clear();
}

// The origin that particle starts are recorded against: world space for FREE, the parent's space
// for RELATIVE. GROUPED needs none, because its particles move along with the node.
Vec2 ParticleSystem::emitterPosition() const {
    switch (positionType_) {
        case PositionType::FREE:
            return convertToWorldSpace(Vec2::ZERO);
        case PositionType::RELATIVE:
            return position_;
        case PositionType::GROUPED:
            break;
    }
    return Vec2::ZERO;
}

Vec2 ParticleSystem::particlePosition(const Particle& particle) const {
    if (positionType_ == PositionType::GROUPED) {
        return particle.pos;
    }
    // Cancels the emitter's movement since emission. A particle born with the emitter at x = 100
    // and now offset by 5 gets -25 once the emitter is at 130, which still places it at 105.
    return particle.pos + particle.startPos - currentPosition_;
}

// The limit is not checked here; update tests isFull before each call.
void ParticleSystem::addParticle() {
    particles_.emplace_back();
    initParticle(particles_.back());
}

void ParticleSystem::initParticle(Particle& p) {
    // A variance larger than the life could give a negative time, which is raised to 0; such a
    // particle is removed in the update that emitted it.
    p.timeToLive = std::max(0.0f, life_ + lifeVar_ * rand_minus1_1());
    p.pos = Vec2(posVar_.x * rand_minus1_1(), posVar_.y * rand_minus1_1());

    Color4F start{clamp01(startColor_.r + startColorVar_.r * rand_minus1_1()),
                  clamp01(startColor_.g + startColorVar_.g * rand_minus1_1()),
                  clamp01(startColor_.b + startColorVar_.b * rand_minus1_1()),
                  clamp01(startColor_.a + startColorVar_.a * rand_minus1_1())};
    Color4F end{clamp01(endColor_.r + endColorVar_.r * rand_minus1_1()),
                clamp01(endColor_.g + endColorVar_.g * rand_minus1_1()),
                clamp01(endColor_.b + endColorVar_.b * rand_minus1_1()),
                clamp01(endColor_.a + endColorVar_.a * rand_minus1_1())};
    // Stands in for a zero lifespan, which would otherwise be a divisor in the rates below.
    const float life = p.timeToLive > 0 ? p.timeToLive : 1.0f;
    p.color = start;
    // Change per second: alpha going from 1 to 0 over 2 seconds gives -0.5. Both ends were clamped
    // first, so the path between them stays within range.
    p.deltaColor = {(end.r - start.r) / life, (end.g - start.g) / life, (end.b - start.b) / life,
                    (end.a - start.a) / life};

    p.size = std::max(0.0f, startSize_ + startSizeVar_ * rand_minus1_1());
    // This marker value means the size stays as it started, so no end size is drawn.
    if (endSize_ == kStartSizeEqualToEndSize) {
        p.deltaSize = 0;
    } else {
        const float endSize = std::max(0.0f, endSize_ + endSizeVar_ * rand_minus1_1());
        p.deltaSize = (endSize - p.size) / life;
    }

    const float startSpin = startSpin_ + startSpinVar_ * rand_minus1_1();
    const float endSpin = endSpin_ + endSpinVar_ * rand_minus1_1();
    p.rotation = startSpin;
    p.deltaRotation = (endSpin - startSpin) / life;

    // Relies on update having refreshed currentPosition_ before emitting.
    p.startPos = currentPosition_;

    // An angle of 90 with a variance of 10 gives a direction between 80 and 100 degrees, turned
    // into radians here.
    const float angle = degreesToRadians(angle_ + angleVar_ * rand_minus1_1());
    if (mode_ == Mode::GRAVITY) {
        const float speed = speed_ + speedVar_ * rand_minus1_1();
        // direction is a velocity, with the speed already multiplied in, not a unit vector.
        p.direction = Vec2(std::cos(angle) * speed, std::sin(angle) * speed);
        p.radialAccel = radialAccel_ + radialAccelVar_ * rand_minus1_1();
        p.tangentialAccel = tangentialAccel_ + tangentialAccelVar_ * rand_minus1_1();
    } else {
        const float startRadius = startRadius_ + startRadiusVar_ * rand_minus1_1();
        const float endRadius = endRadius_ + endRadiusVar_ * rand_minus1_1();
        p.radius = startRadius;
        p.deltaRadius = (endRadius - startRadius) / life;
        p.angle = angle;
        // Holds radians per second despite its name, because updateParticle adds it straight to an
        // angle in radians.
        p.degreesPerSecond =
            degreesToRadians(rotatePerSecond_ + rotatePerSecondVar_ * rand_minus1_1());
    }
}

void ParticleSystem::updateParticle(Particle& p, float dt) {
    if (mode_ == Mode::GRAVITY) {
        // Radial pushes away from the emission point, tangential turns about it.
        Vec2 radial;
        const float length = std::hypot(p.pos.x, p.pos.y);
        // A particle exactly on the emission point has no outward direction, and dividing by its
        // zero length would give NaN.
        if (length > 0) {
            radial = p.pos / length;
        }
        // The outward direction turned a quarter turn: (1, 0) becomes (0, 1), scaled by the
        // tangential acceleration.
        const Vec2 tangential(-radial.y * p.tangentialAccel, radial.x * p.tangentialAccel);
        // The velocity changes first and the position then uses the new velocity.
        p.direction += (radial * p.radialAccel + tangential + gravity_) * dt;
        p.pos += p.direction * dt;
    } else {
        p.angle += p.degreesPerSecond * dt;
        p.radius += p.deltaRadius * dt;
        // The minus signs put the particle opposite its angle: angle 0 and radius 10 give (-10,
        // 0). The position is overwritten here, so the random offset from posVar_ has no lasting
        // effect in this mode.
        p.pos = Vec2(-std::cos(p.angle) * p.radius, -std::sin(p.angle) * p.radius);
    }
    p.color = {p.color.r + p.deltaColor.r * dt, p.color.g + p.deltaColor.g * dt,
               p.color.b + p.deltaColor.b * dt, p.color.a + p.deltaColor.a * dt};
    // A shrinking particle stops at 0 instead of turning negative.
    p.size = std::max(0.0f, p.size + p.deltaSize * dt);
    p.rotation += p.deltaRotation * dt;
}

void ParticleSystem::update(float dt) {
    // Must precede emission, because initParticle copies this position into each new particle.
    currentPosition_ = emitterPosition();
    if (active_ && emissionRate_ > 0) {
        // Seconds between two particles, so 50 per second gives 0.02.
        const float rate = 1.0f / emissionRate_;
        // The emission clock stands still while the system is full; otherwise the saved-up time
        // would burst out as soon as places came free.
        if (!isFull()) {
            emitCounter_ += dt;
        }
        // With dt 0.05 and an interval of 0.02, two particles are added and 0.01 is carried over
        // to the next update.
        while (!isFull() && emitCounter_ > rate) {
            addParticle();
            emitCounter_ -= rate;
        }
        elapsed_ += dt;
        if (duration_ != kDurationInfinity && duration_ < elapsed_) {
            stopSystem();
        }
    }

    // Dead particles are swapped out with the last one.
    for (size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        // Particles added above are aged by the full dt in this same pass.
        p.timeToLive -= dt;
        if (p.timeToLive > 0) {
            updateParticle(p, dt);
            ++i;
        } else {
            // i stays put so that the particle moved into this place is handled next. The order of
            // the particles is not kept.
            p = particles_.back();
            particles_.pop_back();
        }
    }

    // Waits for the last particle to die after emission has stopped. Removal comes last because it
    // may release the final reference to this node.
    if (!active_ && particles_.empty() && autoRemoveOnFinish_) {
        unscheduleUpdate();
        removeFromParentAndCleanup(true);
    }
}

}  // namespace engine

/*
 * Plays skeleton data as a scene node: loads it, poses it frame by frame and draws it as textured
 * quads. createWithJsonFile gets the data from the installed loader or from readData, and init
 * builds a Skeleton and an AnimationState over that one shared data. From then on update advances
 * the state and poses the skeleton, while draw and getBoundingBox build a fresh render plan from
 * it. pictureFor finds draw a texture and remembers page lookups and placeholders in the node.
 * Most other methods forward to the skeleton, state or data, so they need a successful init first.
 */
#include "engine/skeleton/SkeletonAnimation.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Canvas.h"
#include "engine/render/Placeholder.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/skeleton/Atlas.h"
#include "engine/skeleton/SkeletonJson.h"
#include "engine/sprites/TextureCache.h"

namespace engine {
namespace {

SkeletonAnimation::DataLoader& dataLoader() {
    // Made on first use, so a loader installed during static initialisation elsewhere still finds
    // it constructed.
    static SkeletonAnimation::DataLoader loader;
    return loader;
}

// Keeps the slash so a page name can be appended: "ui/hero.atlas" gives "ui/", and a name with no
// slash gives an empty folder.
std::string folderOf(const std::string& file) {
    const size_t slash = file.rfind('/');
    return slash == std::string::npos ? std::string() : file.substr(0, slash + 1);
}

// The rectangle is part of the key because regions of one page get separate placeholders.
std::string pictureKey(const skeleton::SkeletonQuad& quad) {
    return quad.page + "@" + std::to_string(quad.u) + "," + std::to_string(quad.v) + "," +
           std::to_string(quad.w) + "," + std::to_string(quad.h);
}

}  // namespace

void SkeletonAnimation::setDataLoader(DataLoader loader) {
    dataLoader() = std::move(loader);
}

SkeletonAnimation::Data SkeletonAnimation::readData(const std::string& jsonFile,
                                                    const std::string& atlasFile, float scale) {
    const FileUtils* files = FileUtils::getInstance();
    const std::string jsonPath = files->fullPathForFilename(jsonFile);
    const std::string atlasPath = files->fullPathForFilename(atlasFile);
    if (jsonPath.empty() || atlasPath.empty()) {
        log("skeleton files not found: %s, %s", jsonFile.c_str(), atlasFile.c_str());
        return nullptr;
    }
    // The atlas is needed only while reading: attachments hold their own copy of their
    // AtlasRegion.
    const skeleton::Atlas atlas = skeleton::Atlas::parse(files->getStringFromFile(atlasPath));
    skeleton::SkeletonJson reader;
    Data data = reader.readSkeletonData(files->getStringFromFile(jsonPath), &atlas, scale);
    if (!data) {
        log("skeleton file %s: %s", jsonFile.c_str(), reader.getError().c_str());
    }
    return data;
}

SkeletonAnimation* SkeletonAnimation::createWithJsonFile(const std::string& jsonFile,
                                                         const std::string& atlasFile,
                                                         float scale) {
    // An installed loader replaces readData entirely; a null from it is passed on, and init then
    // fails.
    Data data = dataLoader() ? dataLoader()(jsonFile, atlasFile, scale)
                             : readData(jsonFile, atlasFile, scale);
    return createAutoreleased<SkeletonAnimation>(std::move(data), folderOf(atlasFile));
}

SkeletonAnimation* SkeletonAnimation::createWithData(Data data) {
    return createAutoreleased<SkeletonAnimation>(std::move(data), std::string());
}

SkeletonAnimation::SkeletonAnimation() = default;
SkeletonAnimation::~SkeletonAnimation() = default;

// Null data is refused before Node::init runs, and the skeleton and state are made only once both
// checks pass.
bool SkeletonAnimation::init(Data data, const std::string& atlasFolder) {
    if (!data || !Node::init()) {
        return false;
    }
    data_ = std::move(data);
    skeleton_ = std::make_unique<skeleton::Skeleton>(data_);
    state_ = std::make_unique<skeleton::AnimationState>(data_);
    atlasFolder_ = atlasFolder;
    skeleton_->updateWorldTransform();
    scheduleUpdate();
    return true;
}

skeleton::TrackEntry* SkeletonAnimation::setAnimation(int track, const std::string& name,
                                                      bool loop) {
    skeleton::TrackEntry* entry = state_->setAnimation(track, name, loop);
    if (!entry) {
        log("skeleton animation not found: %s", name.c_str());
    }
    return entry;
}

skeleton::TrackEntry* SkeletonAnimation::addAnimation(int track, const std::string& name, bool loop,
                                                      float delay) {
    skeleton::TrackEntry* entry = state_->addAnimation(track, name, loop, delay);
    if (!entry) {
        log("skeleton animation not found: %s", name.c_str());
    }
    return entry;
}

skeleton::TrackEntry* SkeletonAnimation::getCurrent(int track) const {
    return state_->getCurrent(track);
}

void SkeletonAnimation::clearTracks() {
    state_->clearTracks();
}

void SkeletonAnimation::clearTrack(int track) {
    state_->clearTrack(track);
}

skeleton::Bone* SkeletonAnimation::findBone(const std::string& name) {
    return skeleton_->findBone(name);
}

skeleton::Slot* SkeletonAnimation::findSlot(const std::string& name) {
    return skeleton_->findSlot(name);
}

bool SkeletonAnimation::setSkin(const std::string& name) {
    return skeleton_->setSkin(name);
}

bool SkeletonAnimation::setAttachment(const std::string& slotName,
                                      const std::string& attachmentName) {
    return skeleton_->setAttachment(slotName, attachmentName);
}

void SkeletonAnimation::setToSetupPose() {
    skeleton_->setToSetupPose();
}

void SkeletonAnimation::setBonesToSetupPose() {
    skeleton_->setBonesToSetupPose();
}

void SkeletonAnimation::setSlotsToSetupPose() {
    skeleton_->setSlotsToSetupPose();
}

void SkeletonAnimation::updateWorldTransform() {
    skeleton_->updateWorldTransform();
}

const skeleton::Animation* SkeletonAnimation::findAnimation(const std::string& name) const {
    return data_->findAnimation(name);
}

const std::vector<skeleton::Animation>& SkeletonAnimation::getAnimations() const {
    return data_->getAnimations();
}

void SkeletonAnimation::setStartListener(const Listener& listener) {
    // The lambda holds its own copy of the listener. The test is needed because calling an empty
    // std::function throws.
    state_->setStartListener([listener](skeleton::TrackEntry& entry) {
        if (listener)
            listener(&entry);
    });
}

void SkeletonAnimation::setCompleteListener(const Listener& listener) {
    state_->setCompleteListener([listener](skeleton::TrackEntry& entry, int) {
        if (listener)
            listener(&entry);
    });
}

void SkeletonAnimation::setEndListener(const Listener& listener) {
    state_->setEndListener([listener](skeleton::TrackEntry& entry) {
        if (listener)
            listener(&entry);
    });
}

void SkeletonAnimation::update(float dt) {
    // A listener may remove this node; it stays alive until the update is over.
    RefPtr<SkeletonAnimation> keepAlive(this);
    // The order matters: times advance first, apply poses the bones at those times, and world
    // transforms are then worked out from that pose.
    state_->update(dt);
    state_->apply(*skeleton_);
    skeleton_->updateWorldTransform();
}

// Tries the page's own picture first and falls back to a placeholder holding just this region, so
// the returned u and v are the quad's in the first case and 0 in the second.
SkeletonAnimation::Picture SkeletonAnimation::pictureFor(const skeleton::SkeletonQuad& quad) {
    TextureCache* cache = Director::getInstance()->getTextureCache();
    const FileUtils* files = FileUtils::getInstance();
    auto known = pageFiles_.find(quad.page);
    // The outcome is stored even when no file is found, so FileUtils is asked once per page and a
    // file that appears later goes unnoticed by this node.
    if (known == pageFiles_.end()) {
        const std::string besideAtlas = atlasFolder_ + quad.page;
        const std::string file = files->isFileExist(besideAtlas) ? besideAtlas
                                 : files->isFileExist(quad.page) ? quad.page
                                                                 : std::string();
        known = pageFiles_.emplace(quad.page, file).first;
    }
    if (!known->second.empty()) {
        return {cache->addImage(known->second), quad.u, quad.v};
    }
    const std::string key = pictureKey(quad);
    // A reference into the map, so filling picture below also stores it for later frames; the
    // RefPtr keeps the texture alive meanwhile.
    RefPtr<Texture2D>& picture = pictures_[key];
    if (!picture) {
        // Another node may have made this placeholder already, in which case the two share it.
        picture = cache->getTextureForKey(key);
    }
    if (!picture) {
        // Rounded, then held to at least 1, so a width of 0.4 still gives a picture one pixel
        // wide.
        const int w = std::max(1, static_cast<int>(std::lround(quad.w)));
        const int h = std::max(1, static_cast<int>(std::lround(quad.h)));
        picture = cache->addImage(Placeholder::makePlaceholder(quad.page, w, h), key);
    }
    return {picture.get(), 0, 0};
}

void SkeletonAnimation::draw(Renderer& renderer, const AffineTransform& transform) {
    Canvas* target = renderer.currentTarget();
    if (!target) {
        return;
    }
    // Channels go from 0..255 to 0..1: an opacity of 128 becomes about 0.5 and so halves a slot's
    // alpha.
    const float r = displayedColor_.r / 255.0f;
    const float g = displayedColor_.g / 255.0f;
    const float b = displayedColor_.b / 255.0f;
    const float a = displayedOpacity_ / 255.0f;
    for (const skeleton::SkeletonQuad& quad : skeleton::buildRenderPlan(*skeleton_)) {
        const Picture picture = pictureFor(quad);
        if (!picture.texture) {
            continue;
        }
        const TexRect part{picture.u, picture.v, quad.w, quad.h};
        const Color4F modulate(quad.color.r * r, quad.color.g * g, quad.color.b * b,
                               quad.color.a * a);
        // quad.transform acts first, taking the quad into node space, and transform then carries
        // it on to the target.
        target->drawTexturedQuad(picture.texture->getImage(), part,
                                 toAffine2D(transform.after(quad.transform)), quad.w, quad.h,
                                 modulate, BlendFunc::ALPHA_PREMULTIPLIED, renderer.getColorMask(),
                                 picture.texture->getSampling());
    }
}

Rect SkeletonAnimation::getBoundingBox() const {
    const AffineTransform toParent = getNodeToParentTransform();
    bool any = false;
    Rect box;
    for (const skeleton::SkeletonQuad& quad : skeleton::buildRenderPlan(*skeleton_)) {
        const Rect corners = toParent.after(quad.transform).applyToRect(Rect(0, 0, quad.w, quad.h));
        // The first quad replaces the empty starting Rect instead of joining it, which keeps that
        // Rect's origin out of the box.
        box = any ? box.unionWithRect(corners) : corners;
        any = true;
    }
    return any ? box : Rect(getPosition(), Size::ZERO);
}

}  // namespace engine

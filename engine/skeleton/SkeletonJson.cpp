/*
 * Turns skeleton JSON into SkeletonData, one section at a time: bones, slots, skins, then
 * animations. The readers append to the same data object, and slots look up bones and skins look
 * up slots in it, so that order has to stay. A section for which json::member gives null is
 * skipped. Format faults are thrown as exceptions and unwind to readSkeletonData, which stores the
 * message in error_ and returns null.
 */
#include "engine/skeleton/SkeletonJson.h"

#include "engine/skeleton/AnimationJson.h"
#include "engine/skeleton/JsonFields.h"

namespace engine::skeleton {

namespace {

void readBones(const Json& root, SkeletonData& data, float scale) {
    const Json* bones = json::member(root, "bones", Json::value_t::array, "skeleton");
    if (!bones) {
        return;
    }
    for (const Json& bone : *bones) {
        // Until the name is known, errors point to the bone by its place, counted from 0.
        std::string first = "bone #" + std::to_string(data.getBones().size());
        json::expectObject(bone, first);
        BoneData b;
        b.name = json::requiredString(bone, "name", first);
        std::string where = "bone " + json::quoted(b.name);
        // Names must be unique because slots and child bones refer to a bone by name, and a lookup
        // stops at the first match.
        if (data.findBone(b.name)) {
            throw JsonFormatError(where + " comes twice");
        }
        std::string parent = json::optionalString(bone, "parent", "", where);
        if (!parent.empty()) {
            // Only bones already added can be found here, which enforces parents first; Skeleton's
            // constructor depends on that when it takes the parent's address.
            b.parent = data.findBoneIndex(parent);
            if (b.parent < 0) {
                throw JsonFormatError(where + ": parent " + json::quoted(parent) +
                                      " is not a bone listed before it");
            }
        }
        // Distances take the scale, while angles and scale factors stay as read: with a scale of
        // 0.5 an x of 40 becomes 20 and a rotation of 40 stays 40.
        b.x = json::number(bone, "x", 0, where) * scale;
        b.y = json::number(bone, "y", 0, where) * scale;
        b.rotation = json::number(bone, "rotation", 0, where);
        b.scaleX = json::number(bone, "scaleX", 1, where);
        b.scaleY = json::number(bone, "scaleY", 1, where);
        b.length = json::number(bone, "length", 0, where) * scale;
        data.addBone(std::move(b));
    }
}

void readSlots(const Json& root, SkeletonData& data) {
    const Json* slots = json::member(root, "slots", Json::value_t::array, "skeleton");
    if (!slots) {
        return;
    }
    for (const Json& slot : *slots) {
        std::string first = "slot #" + std::to_string(data.getSlots().size());
        json::expectObject(slot, first);
        SlotData s;
        s.name = json::requiredString(slot, "name", first);
        std::string where = "slot " + json::quoted(s.name);
        if (data.findSlot(s.name)) {
            throw JsonFormatError(where + " comes twice");
        }
        std::string bone = json::requiredString(slot, "bone", where);
        // An index is stored, not the name, and a negative one is refused because Skeleton's
        // constructor uses it on bones_ as it is.
        s.bone = data.findBoneIndex(bone);
        if (s.bone < 0) {
            throw JsonFormatError(where + ": no bone " + json::quoted(bone));
        }
        s.color = json::color(slot, "color", where);
        // Not checked against the skins, which are read later; a slot whose name no skin has shows
        // nothing.
        s.attachment = json::optionalString(slot, "attachment", "", where);
        data.addSlot(std::move(s));
    }
}

RegionAttachment readRegion(const std::string& name, const Json& attachment, const Atlas* atlas,
                            float scale, const std::string& where) {
    RegionAttachment a;
    a.name = name;
    // Without a path of its own the attachment's name serves as the region name.
    a.path = json::optionalString(attachment, "path", name, where);
    // Without an atlas the region stays unset, and regionToBone then gives the identity.
    if (atlas) {
        const AtlasRegion* region = atlas->findRegion(a.path);
        if (!region) {
            throw JsonFormatError(where + ": region " + json::quoted(a.path) +
                                  " is not in the atlas");
        }
        a.region = *region;
    }
    a.x = json::number(attachment, "x", 0, where) * scale;
    a.y = json::number(attachment, "y", 0, where) * scale;
    a.rotation = json::number(attachment, "rotation", 0, where);
    a.scaleX = json::number(attachment, "scaleX", 1, where);
    a.scaleY = json::number(attachment, "scaleY", 1, where);
    // The size defaults to the region's original one, before the scale: 64 wide at a scale of 0.5
    // gives 32. With neither a region nor a size in the file it is 0.
    float originalWidth = a.region ? static_cast<float>(a.region->originalWidth) : 0.0f;
    float originalHeight = a.region ? static_cast<float>(a.region->originalHeight) : 0.0f;
    a.width = json::number(attachment, "width", originalWidth, where) * scale;
    a.height = json::number(attachment, "height", originalHeight, where) * scale;
    return a;
}

void readSkins(const Json& root, SkeletonData& data, const Atlas* atlas, float scale) {
    const Json* skins = json::member(root, "skins", Json::value_t::object, "skeleton");
    if (!skins) {
        return;
    }
    for (const auto& [skinName, slots] : skins->items()) {
        std::string where = "skin " + json::quoted(skinName);
        json::expectObject(slots, where);
        Skin skin(skinName);
        for (const auto& [slotName, attachments] : slots.items()) {
            std::string atSlot = where + " slot " + json::quoted(slotName);
            int slotIndex = data.findSlotIndex(slotName);
            if (slotIndex < 0) {
                throw JsonFormatError(where + ": no slot " + json::quoted(slotName));
            }
            json::expectObject(attachments, atSlot);
            for (const auto& [attachmentName, attachment] : attachments.items()) {
                std::string atAttachment = atSlot + " attachment " + json::quoted(attachmentName);
                json::expectObject(attachment, atAttachment);
                // Only pictures are drawn; other kinds are skipped.
                if (json::optionalString(attachment, "type", "region", atAttachment) != "region") {
                    // Skipped before readRegion, so such an attachment needs no region in the
                    // atlas.
                    continue;
                }
                // Filed under the slot's index, the same index Skeleton passes when it asks a skin
                // for an attachment.
                skin.addAttachment(
                    slotIndex, readRegion(attachmentName, attachment, atlas, scale, atAttachment));
            }
        }
        data.addSkin(std::move(skin));
    }
}

void readAnimations(const Json& root, SkeletonData& data, float scale) {
    const Json* animations = json::member(root, "animations", Json::value_t::object, "skeleton");
    if (!animations) {
        return;
    }
    for (const auto& [name, animation] : animations->items()) {
        // AnimationJson gets the data with its bones, slots and skins already filled in.
        data.addAnimation(AnimationJson::read(name, animation, data, scale));
    }
}

}  // namespace

std::shared_ptr<SkeletonData> SkeletonJson::readSkeletonData(const std::string& jsonText,
                                                             const Atlas* atlas, float scale) {
    // Drops the message of an earlier read, so error_ is empty after a success.
    error_.clear();
    try {
        Json root = Json::parse(jsonText);
        json::expectObject(root, "the skeleton file");
        // Held locally until complete, so a fault part way discards what was read.
        auto data = std::make_shared<SkeletonData>();
        if (const Json* size = json::member(root, "skeleton", Json::value_t::object, "skeleton")) {
            data->setSize(json::number(*size, "width", 0, "skeleton") * scale,
                          json::number(*size, "height", 0, "skeleton") * scale);
        }
        readBones(root, *data, scale);
        readSlots(root, *data);
        readSkins(root, *data, atlas, scale);
        readAnimations(root, *data, scale);
        return data;
    } catch (const Json::exception& e) {
        error_ = e.what();
    } catch (const JsonFormatError& e) {
        error_ = e.what();
    }
    return nullptr;
}

}  // namespace engine::skeleton

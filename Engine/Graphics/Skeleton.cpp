/*
 * Cuts one textured quad for each attachment of a rig when it is loaded, then places those quads
 * by the pose's bones whenever a node is drawn. The quads keep the order of the rig's attachments,
 * so the number in a slot finds its quad directly. The node's update() only moves a clock; the
 * pose is worked out from that clock in draw(), which lets nodes share the loaded data unchanged.
 */
#include "Engine/Graphics/Skeleton.h"

#include <algorithm>

#include "Engine/Graphics/Formats/Atlas.h"
#include "Engine/Graphics/Formats/LoadFile.h"
#include "Engine/Graphics/QuadMath.h"

namespace tovin {
namespace {

// The part of the attachment that its trimmed region covers.
std::array<Point, 4> cornersOnBone(const Rig::Attachment& attachment, const Atlas::Region& region) {
    const Point center = attachment.size.center();
    // Pixels of the untrimmed picture are scaled to the attachment's size and centred on the
    // origin before the placement applies. With a 200 by 100 picture on a 100 by 50 attachment,
    // pixel (200, 100) becomes (50, 25).
    const Affine fromPixels{attachment.size.width / region.original.width,   0,         0,
                            attachment.size.height / region.original.height, -center.x, -center.y};
    const Affine toBone = attachment.placement.toAffine() * fromPixels;
    auto corners = cornersOf(Rect::of(region.offset, region.size));
    for (Point& corner : corners) corner = toBone.apply(corner);
    return corners;
}

std::optional<std::array<Point, 4>> texelsOnPage(const Atlas::Region& region, Size page) {
    // A rotated region lies on its side: 30 by 80 upright takes up 80 by 30 of the page, and it is
    // that shape which must fit.
    const Size lying = region.rotated ? Size{region.size.height, region.size.width} : region.size;
    const Rect source = Rect::of(region.position, lying);
    if (source.x < 0 || source.y < 0 || source.right() > page.width || source.top() > page.height) return std::nullopt;
    auto texels = texelsOf(source, page);
    // Moving each corner on by one stands the picture upright again: its bottom left is read from
    // the rectangle's bottom right.
    if (region.rotated) std::ranges::rotate(texels, texels.begin() + 1);
    return texels;
}

}  // namespace

Ref<SkeletonData> SkeletonData::load(const std::string& jsonFile, const std::string& atlasFile, float scale) {
    auto rig = loadFile<Rig>(jsonFile);
    if (!rig) return nullptr;
    auto data = makeRef<SkeletonData>();
    data->file_ = jsonFile;
    data->scale_ = scale;
    data->rig_ = std::move(*rig);
    return data->cutPieces(atlasFile) ? data : nullptr;
}

bool SkeletonData::cutPieces(const std::string& atlasFile) {
    const auto atlas = loadFile<Atlas>(atlasFile);
    if (!atlas) return false;
    for (const Rig::Attachment& attachment : rig_.attachments) {
        const auto found = atlas->regions.find(attachment.region);
        if (found == atlas->regions.end()) {
            Log::write("malformed file {}: no region {:?}", atlasFile, attachment.region);
            return false;
        }
        const Atlas::Region& region = found->second;
        const Atlas::Page& page = atlas->pages[region.page];
        const Ref<Texture> texture = TextureCache::getInstance()->load(Files::folderOf(atlasFile) + page.file);
        if (!texture) return false;
        // Regions are measured against the page size the atlas states; the texture's own size
        // serves only when it states none.
        const auto texels = texelsOnPage(region, page.size == Size{} ? texture->getPixelSize() : page.size);
        if (!texels) {
            Log::write("malformed file {}: region {:?} leaves its page", atlasFile, attachment.region);
            return false;
        }
        pieces_.push_back({texture, {cornersOnBone(attachment, region), *texels}});
    }
    return true;
}

void SkeletonData::draw(const Pose& pose, DrawList& list, const DrawState& state) const {
    const Affine toWorld = state.toWorld * Affine{scale_, 0, 0, scale_};
    for (const Rig::Slot& slot : pose.slots) {
        if (slot.attachment == Rig::kNone) continue;
        const Piece& piece = pieces_[slot.attachment];
        drawQuad(list, piece.texture.get(), piece.quad, {toWorld * pose.bones[slot.bone], state.color * slot.color},
                 slot.additive ? Blend::Additive : Blend::Normal);
    }
}

Skeleton::Skeleton(Ref<SkeletonData> data) : data_(std::move(data)) {
    scheduleUpdate();
}

void Skeleton::setAnimation(const std::string& name, bool loop) {
    playing_ = data_ && data_->hasAnimation(name);
    complete_ = !playing_;
    if (!playing_) return;
    // Points into the rig that data_ keeps alive, so it stays valid as long as the node.
    animation_ = &data_->getRig().animations.at(name);
    time_ = 0;
    held_ = 0;
    loop_ = loop;
    noteChange();
}

void Skeleton::update(float dt) {
    if (!playing_) return;
    // A looping animation is ambient, unless its figure is on the move; one that plays once, such as a kick, is not.
    const float passed = std::max(0.0f, dt * timeScale_) + std::exchange(held_, 0.0f);
    // The time is put off, not lost: `passed` already includes what was held before, so two held
    // steps of 0.02 and a third that runs move the clock by 0.06.
    if (loop_ && isRunning() && !Motion::isAmbientTurn() && !hasChangedLately()) {
        held_ = passed;
        return;
    }
    time_ += passed;
    const float duration = animation_->duration;
    if (!loop_ && !complete_) noteChange();
    if (time_ < duration) return;
    complete_ = true;
    // A loop of 2 seconds at 2.3 goes on from 0.3, while a single run stops at 2. The test for a
    // positive duration keeps fmod from dividing by zero.
    time_ = loop_ && duration > 0 ? std::fmod(time_, duration) : duration;
}

std::string Skeleton::shownPicture() const {
    return data_ ? data_->getFile() : "";
}

void Skeleton::draw(DrawList& list, const DrawState& state) {
    if (!data_) return;
    pose_.take(data_->getRig(), animation_, time_);
    data_->draw(pose_, list, state);
}

}  // namespace tovin

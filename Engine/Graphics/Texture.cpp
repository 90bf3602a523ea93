#include "Engine/Graphics/Texture.h"

#include "Engine/Base/Immortal.h"
#include "Engine/Base/Log.h"
#include "Engine/Services/Files.h"

namespace tovin {

Ref<Texture> Texture::decode(std::string_view bytes) {
    auto picture = Picture::decode(bytes);
    return picture ? makeRef<Texture>(std::move(*picture)) : nullptr;
}

Texture::Texture(Picture picture, float scale, std::string file)
    : picture_(std::move(picture)),
      pixelSize_{static_cast<float>(picture_.width), static_cast<float>(picture_.height)},
      scale_(scale),
      file_(std::move(file)) {}

TextureCache* TextureCache::getInstance() {
    return immortal<TextureCache>();
}

Ref<Texture> TextureCache::load(const std::string& file) {
    if (const auto known = textures_.find(file); known != textures_.end()) return known->second;
    const auto found = Files::find(file);
    const auto bytes = Files::read(file);
    if (!found || !bytes) return nullptr;
    auto picture = Picture::decode(*bytes);
    if (!picture) {
        Log::write("not a usable picture: {}", file);
        return nullptr;
    }
    return textures_[file] = makeRef<Texture>(std::move(*picture), found->scale, file);
}

void TextureCache::remove(const std::string& file) {
    textures_.erase(file);
}

void TextureCache::removeUnused() {
    std::erase_if(textures_, [](const auto& entry) { return entry.second->useCount() == 1; });
}

void TextureCache::removeAll() {
    textures_.clear();
}

}  // namespace tovin

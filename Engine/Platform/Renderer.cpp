#include "Engine/Platform/Renderer.h"

#include <span>

#include "Engine/Graphics/DrawCounters.h"
#include "Engine/Services/Files.h"

namespace tovin {
namespace {

SDL_BlendMode premultipliedMode(SDL_BlendFactor destination) {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, destination, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                      destination, SDL_BLENDOPERATION_ADD);
}

SDL_Rect pixelRect(const Rect& rect) {
    const auto round = [](float value) { return static_cast<int>(std::lround(value)); };
    return {round(rect.x), round(rect.y), round(rect.right()) - round(rect.x), round(rect.top()) - round(rect.y)};
}

}  // namespace

std::unique_ptr<Renderer> Renderer::create(SDL_Window& window, bool vsync) {
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "opengl", SDL_HINT_DEFAULT);
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_Renderer* renderer = SDL_CreateRenderer(&window, -1, vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    if (!renderer) renderer = SDL_CreateRenderer(&window, -1, SDL_RENDERER_SOFTWARE);
    return renderer ? std::make_unique<Renderer>(renderer) : nullptr;
}

Renderer::Renderer(SDL_Renderer* renderer)
    : renderer_(renderer, SDL_DestroyRenderer),
      premultiplies_(SDL_SetRenderDrawBlendMode(renderer, premultipliedMode(SDL_BLENDFACTOR_ONE)) == 0) {}

Size Renderer::getOutputSize() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
    return {static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
}

void Renderer::present(const DrawList& list) {
    draw(list);
    SDL_RenderPresent(renderer_.get());
}

bool Renderer::save(const DrawList& list, const std::filesystem::path& png) {
    draw(list);
    const Size size = getOutputSize();
    Picture shot(static_cast<int>(size.width), static_cast<int>(size.height));
    if (SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_ARGB8888, shot.pixels.data(), shot.pitch()) !=
        0) {
        return false;
    }
    for (std::uint32_t& pixel : shot.pixels) pixel |= 0xFF000000U;
    return Files::write(png, shot.toPng());
}

void Renderer::draw(const DrawList& list) {
    SDL_RenderSetClipRect(renderer_.get(), nullptr);
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
    SDL_RenderClear(renderer_.get());

    const Size output = getOutputSize();
    const Affine toPixels{list.getPixelScale().x, 0, 0, -list.getPixelScale().y, 0, output.height};
    const Quad* quads = list.getQuads().data();
    for (const Batch& batch : list.getBatches()) {
        const Rect whole = Rect::of({}, output);
        const SDL_Rect clip = pixelRect(batch.clip ? toPixels.bounds(*batch.clip).intersected(whole) : whole);
        // To SDL an empty clip is none at all.
        if (!SDL_RectEmpty(&clip)) {
            SDL_RenderSetClipRect(renderer_.get(), batch.clip ? &clip : nullptr);
            drawBatch(batch, quads, toPixels);
        }
        quads += batch.quadCount;
    }
}

void Renderer::drawBatch(const Batch& batch, const Quad* quads, const Affine& toPixels) {
    SDL_Texture* texture = batch.texture ? upload(*batch.texture) : nullptr;
    if (batch.texture && !texture) return;
    if (texture) {
        SDL_SetTextureBlendMode(texture, blendMode(batch.blend));
    } else {
        SDL_SetRenderDrawBlendMode(renderer_.get(), blendMode(batch.blend));
    }

    vertices_.clear();
    for (const Quad& quad : std::span(quads, batch.quadCount)) {
        const std::uint8_t alpha = quad.color.a;
        const Color color = premultiplies_ ? quad.color * Color{alpha, alpha, alpha} : quad.color;
        for (std::size_t corner = 0; corner < quad.corners.size(); ++corner) {
            const Point at = toPixels.apply(quad.corners[corner]);
            const Point texel = quad.texels[corner];
            vertices_.push_back({{at.x, at.y}, {color.r, color.g, color.b, color.a}, {texel.x, texel.y}});
        }
    }
    while (indices_.size() < batch.quadCount * 6) {
        const int first = static_cast<int>(indices_.size() / 6 * 4);
        indices_.insert(indices_.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    SDL_RenderGeometry(renderer_.get(), texture, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                       static_cast<int>(batch.quadCount * 6));
}

SDL_Texture* Renderer::upload(Texture& texture) {
    if (!texture.picture_.pixels.empty()) {
        Picture picture = std::exchange(texture.picture_, {});
        if (premultiplies_) picture.premultiply();
        SDL_Texture* made = SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                              picture.width, picture.height);
        if (!made) return nullptr;
        SDL_UpdateTexture(made, nullptr, picture.pixels.data(), picture.pitch());
        texture.uploaded_ = std::shared_ptr<SDL_Texture>(made, [owner = std::weak_ptr(renderer_)](SDL_Texture* dead) {
            if (!owner.expired()) SDL_DestroyTexture(dead);
        });
        ++drawCounters.textureUploads;
    }
    return static_cast<SDL_Texture*>(texture.uploaded_.get());
}

SDL_BlendMode Renderer::blendMode(Blend blend) const {
    const bool additive = blend == Blend::Additive;
    if (!premultiplies_) return additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    return premultipliedMode(additive ? SDL_BLENDFACTOR_ONE : SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA);
}

}  // namespace tovin

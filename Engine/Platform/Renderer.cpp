#include "Engine/Platform/Renderer.h"

#include <algorithm>
#include <cstring>
#include <ranges>
#include <span>

#include "Engine/Base/Log.h"
#include "Engine/Graphics/Damage.h"
#include "Engine/Graphics/DrawCounters.h"
#include "Engine/Graphics/Formats/Jpeg.h"
#include "Engine/Services/Files.h"

namespace tovin {
namespace {

SDL_BlendMode premultipliedMode(SDL_BlendFactor destination) {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, destination, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                      destination, SDL_BLENDOPERATION_ADD);
}

// Past this many regions, or this share of the window, drawing it all costs no more.
constexpr std::size_t kMostRegions = 64;
constexpr float kMostShare = 0.6F;
// A region costs OpenGL in software a call for each batch that meets it, with its own clip: in a race room, with a
// photograph, rings and a horse in each, about what drawing 64 by 64 more pixels through them costs.
constexpr float kRegionCost = 64 * 64;
// Rows of a big picture that are decoded and uploaded at a time.
constexpr int kBandRows = 64;
// Batches given to OpenGL in software before waiting for it to draw them.
constexpr int kBatchesBeforeFinish = 64;
// A quad paints the pixels whose middles it covers, all of them within its bounds; one more allows for rounding.
constexpr float kFringe = 1;

SDL_Rect pixelRect(const Rect& rect) {
    const auto round = [](float value) { return static_cast<int>(std::lround(value)); };
    return {round(rect.x), round(rect.y), round(rect.right()) - round(rect.x), round(rect.top()) - round(rect.y)};
}

SDL_Rect coveringRect(const Rect& rect) {
    const auto x = static_cast<int>(std::floor(rect.x - kFringe));
    const auto y = static_cast<int>(std::floor(rect.y - kFringe));
    return {x, y, static_cast<int>(std::ceil(rect.right() + kFringe)) - x,
            static_cast<int>(std::ceil(rect.top() + kFringe)) - y};
}

Rect toRect(const SDL_Rect& rect) {
    return {static_cast<float>(rect.x), static_cast<float>(rect.y), static_cast<float>(rect.w),
            static_cast<float>(rect.h)};
}

template <class Function>
Function glFunction(const char* name) {
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): that is how OpenGL hands out its functions.
    return reinterpret_cast<Function>(SDL_GL_GetProcAddress(name));
}

bool meets(std::span<const SDL_Vertex> corners, const Rect& region) {
    const auto outside = [&](auto&& beyond) { return std::ranges::all_of(corners, beyond); };
    return !outside([&](const SDL_Vertex& v) { return v.position.x < region.x; }) &&
           !outside([&](const SDL_Vertex& v) { return v.position.x > region.right(); }) &&
           !outside([&](const SDL_Vertex& v) { return v.position.y < region.y; }) &&
           !outside([&](const SDL_Vertex& v) { return v.position.y > region.top(); });
}

bool contains(const char* text, const char* part) {
    return text && std::strstr(text, part);
}

}  // namespace

std::unique_ptr<Renderer> Renderer::create(SDL_Window& window, bool vsync) {
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "opengl", SDL_HINT_DEFAULT);
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_Renderer* renderer = SDL_CreateRenderer(&window, -1, vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    if (!renderer) renderer = SDL_CreateRenderer(&window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) return nullptr;
    auto made = std::make_unique<Renderer>(renderer);
    made->allowRegions();
    made->allowPlanes();
    made->allowFinish();
    return made;
}

bool Renderer::drawsInSoftware() const {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer_.get(), &info) != 0 || std::strcmp(info.name, "opengl") != 0) return false;
    constexpr unsigned kGlRenderer = 0x1F01;
    const auto describe = glFunction<const char* (*)(unsigned)>("glGetString");
    const char* gpu = describe ? describe(kGlRenderer) : nullptr;
    return contains(gpu, "llvmpipe") || contains(gpu, "softpipe") || contains(gpu, "Software");
}

// Without a graphics card every texture lives in the process. A photograph keeps its colour at half the width and
// height, as the file did, and so takes 1.5 bytes a pixel in place of 4.
void Renderer::allowPlanes() {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer_.get(), &info) != 0 || SDL_getenv("TOVIN_FULL_TEXTURES") || !drawsInSoftware()) {
        return;
    }
    const auto formats = std::span(info.texture_formats, info.num_texture_formats);
    if (std::ranges::find(formats, SDL_PIXELFORMAT_IYUV) == formats.end()) return;
    // The file's own conversion: full range, with the weights of ordinary television.
    SDL_SetYUVConversionMode(SDL_YUV_CONVERSION_JPEG);
    planes_ = true;
}

// Drawing in software, OpenGL keeps a copy of its whole drawing state for every batch that it has been given and not
// yet drawn, and may hold more than one frame of them. A busy farm frame changes pictures several hundred times; left
// to itself, that came to some 40 MiB at the worst moments. Waiting for what it was given every so many batches caps
// it; the game then waits where it would have run ahead of the drawing threads, which do no more work than before.
void Renderer::allowFinish() {
    if (drawsInSoftware()) finish_ = glFunction<void (*)()>("glFinish");
}

// Only where a frame costs the processor its every pixel: a graphics card swaps whole frames in step with the screen.
void Renderer::allowRegions() {
    SDL_RendererInfo info{};
    const char* video = SDL_GetCurrentVideoDriver();
    if (SDL_GetRendererInfo(renderer_.get(), &info) != 0 || std::strcmp(info.name, "opengl") != 0 || !video ||
        std::strcmp(video, "x11") != 0 || SDL_GetHintBoolean(SDL_HINT_VIDEO_X11_FORCE_EGL, SDL_FALSE) ||
        SDL_getenv("TOVIN_WHOLE_FRAMES")) {
        return;
    }
    const auto extensions = glFunction<const char* (*)(void*, int)>("glXQueryExtensionsString");
    currentDisplay_ = glFunction<void* (*)()>("glXGetCurrentDisplay");
    currentDrawable_ = glFunction<unsigned long (*)()>("glXGetCurrentDrawable");
    if (!extensions || !currentDisplay_ || !currentDrawable_ || !currentDisplay_()) return;
    if (drawsInSoftware() && contains(extensions(currentDisplay_(), 0), "GLX_MESA_copy_sub_buffer")) {
        showPart_ = glFunction<ShowPart>("glXCopySubBufferMESA");
    }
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

void Renderer::present(const DrawList& list, bool whole) {
    if (!showPart_) {
        draw(list);
        SDL_RenderPresent(renderer_.get());
        return;
    }
    const Size output = getOutputSize();
    auto regions = whole || output != shownSize_ ? std::nullopt : changedRegions(list, output);
    const bool drawsWhole = !regions;
    if (regions) {
        const bool onBackdrop = keepBackdrop(list);
        for (const SDL_Rect& region : *regions) draw(list, region, onBackdrop);
        ++drawCounters.partFrames;
    } else {
        keepBackdrop(list);
        draw(list);
        regions = {{0, 0, static_cast<int>(output.width), static_cast<int>(output.height)}};
        ++drawCounters.wholeFrames;
    }
    for (const SDL_Rect& region : *regions) drawCounters.pixelsDrawn += region.w * region.h;
    drawCounters.regions += static_cast<long>(regions->size());
    if (drawsWhole) {
        shown_ = list;
    } else {
        shown_.takeSeenChanges(list);
    }
    shownSize_ = output;
    show(*regions);
}

std::optional<std::vector<SDL_Rect>> Renderer::changedRegions(const DrawList& list, Size output) const {
    auto damage = damageBetween(shown_, list);
    if (!damage) return std::nullopt;
    const Affine pixels = toPixels(list);
    for (Rect& rect : *damage) rect = pixels.bounds(rect);
    const Rect window = Rect::of({}, output);
    std::vector<SDL_Rect> regions;
    float area = 0;
    for (const Rect& merged : mergeRegions(std::move(*damage), kMostRegions, kRegionCost)) {
        const Rect region = toRect(coveringRect(merged)).intersected(window);
        if (region.width <= 0 || region.height <= 0) continue;
        regions.push_back(pixelRect(region));
        area += region.width * region.height;
    }
    if (area > kMostShare * window.width * window.height) return std::nullopt;
    return regions;
}

// The back buffer holds the whole frame; these parts of it go to the window.
void Renderer::show(const std::vector<SDL_Rect>& regions) {
    SDL_RenderFlush(renderer_.get());
    void* display = currentDisplay_();
    const unsigned long drawable = currentDrawable_();
    const auto height = static_cast<int>(shownSize_.height);
    // OpenGL counts rows from the bottom.
    for (const SDL_Rect& region : regions)
        showPart_(display, drawable, region.x, height - region.y - region.h, region.w, region.h);
}

Affine Renderer::toPixels(const DrawList& list) const {
    return {list.getPixelScale().x, 0, 0, -list.getPixelScale().y, 0, getOutputSize().height};
}

bool Renderer::save(const DrawList& list, const std::filesystem::path& png) {
    draw(list);
    // The back buffer no longer holds what the window shows.
    shownSize_ = {};
    const Size size = getOutputSize();
    Picture shot(static_cast<int>(size.width), static_cast<int>(size.height));
    if (SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_ARGB8888, shot.pixels.data(), shot.pitch()) !=
        0) {
        return false;
    }
    for (std::uint32_t& pixel : shot.pixels) pixel |= 0xFF000000U;
    return Files::write(png, shot.toPng());
}

// Within a region, over what the last frame left there.
void Renderer::draw(const DrawList& list, const std::optional<SDL_Rect>& region, bool onBackdrop) {
    SDL_Renderer* renderer = renderer_.get();
    if (region && onBackdrop) {
        SDL_RenderSetClipRect(renderer, &*region);
        SDL_RenderCopy(renderer, backdrop_.get(), &*region, &*region);
    } else if (region) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderSetClipRect(renderer, &*region);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_RenderFillRect(renderer, &*region);
    } else {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderSetClipRect(renderer, nullptr);
        SDL_RenderClear(renderer);
    }

    const Affine pixels = toPixels(list);
    const Rect area = region ? toRect(*region) : Rect::of({}, getOutputSize());
    const auto within = region ? std::optional(area) : std::nullopt;
    const Quad* quads = list.getQuads().data();
    // The backdrop stands for the first batch.
    bool skip = region && onBackdrop;
    for (const Batch& batch : list.getBatches()) {
        const SDL_Rect clip = pixelRect(batch.clip ? pixels.bounds(*batch.clip).intersected(area) : area);
        // To SDL an empty clip is none at all.
        if (!std::exchange(skip, false) && !SDL_RectEmpty(&clip)) {
            SDL_RenderSetClipRect(renderer, batch.clip || region ? &clip : nullptr);
            drawBatch(batch, std::span(quads, batch.quadCount), pixels, within);
        }
        quads += batch.quadCount;
    }
}

// A photograph held as brightness and colour costs about three times as much to draw as a copy of the same pixels.
// Where one is drawn first, over the black of an empty frame, and stays where it is, what it makes of the window is
// kept and copied into each region in its place: drawn alike, they are the same pixels. The copy takes 4 bytes a pixel
// of the window, so it is kept only behind a photograph of more pixels than the window, the race's board, and not
// behind the smaller ones of the lobby, the shop and the tables, where it would cost them more memory than they have.
bool Renderer::keepBackdrop(const DrawList& list) {
    const Size size = getOutputSize();
    const auto photograph = [&] {
        if (list.getBatches().empty()) return false;
        const Batch& first = list.getBatches().front();
        Uint32 format = 0;
        int width = 0;
        int height = 0;
        auto* texture = first.texture ? static_cast<SDL_Texture*>(first.texture->uploaded_.get()) : nullptr;
        return texture && !first.clip && SDL_QueryTexture(texture, &format, nullptr, &width, &height) == 0 &&
               format == SDL_PIXELFORMAT_IYUV &&
               static_cast<float>(width) * static_cast<float>(height) > size.width * size.height;
    }();
    const auto quads = photograph ? list.getQuads() | std::views::take(list.getBatches().front().quadCount)
                                  : list.getQuads() | std::views::take(0);
    const bool same = photograph && list.getBatches().front() == backdropBatch_ &&
                      std::ranges::equal(quads, backdropQuads_) && list.getPixelScale() == backdropScale_ &&
                      size == backdropSize_;
    if (!same) {
        backdropBatch_ = photograph ? list.getBatches().front() : Batch{};
        backdropQuads_.assign(quads.begin(), quads.end());
        backdropScale_ = list.getPixelScale();
        backdropSize_ = size;
        backdropDrawn_ = false;
        if (!photograph) backdrop_.reset();
        return false;
    }
    if (backdropDrawn_) return true;
    // Kept only once it has stayed for a frame, so that a moving board is not drawn twice each frame.
    int width = 0;
    int height = 0;
    if (backdrop_) SDL_QueryTexture(backdrop_.get(), nullptr, nullptr, &width, &height);
    if (width != static_cast<int>(size.width) || height != static_cast<int>(size.height)) {
        backdrop_.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                          static_cast<int>(size.width), static_cast<int>(size.height)));
        if (!backdrop_) return false;
        SDL_SetTextureScaleMode(backdrop_.get(), SDL_ScaleModeNearest);
        SDL_SetTextureBlendMode(backdrop_.get(), SDL_BLENDMODE_NONE);
    }
    if (SDL_SetRenderTarget(renderer_.get(), backdrop_.get()) != 0) return false;
    SDL_RenderSetClipRect(renderer_.get(), nullptr);
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
    SDL_RenderClear(renderer_.get());
    drawBatch(backdropBatch_, backdropQuads_, toPixels(list), std::nullopt);
    SDL_SetRenderTarget(renderer_.get(), nullptr);
    backdropDrawn_ = true;
    return true;
}

// Quads that lie wholly outside the region are left out.
void Renderer::drawBatch(const Batch& batch, std::span<const Quad> quads, const Affine& toPixels,
                         const std::optional<Rect>& region) {
    SDL_Texture* texture = batch.texture ? upload(*batch.texture) : nullptr;
    if (batch.texture && !texture) return;
    const auto solid = [&] {
        return batch.blend == Blend::Normal && batch.texture->isOpaque() &&
               std::ranges::all_of(quads, [](const Quad& q) { return q.color.a == 0xFF; });
    };
    if (texture) {
        // Blending an opaque picture drawn at full opacity changes nothing, and costs a read of every pixel under it.
        SDL_SetTextureBlendMode(texture, solid() ? SDL_BLENDMODE_NONE : blendMode(batch.blend));
    } else {
        SDL_SetRenderDrawBlendMode(renderer_.get(), blendMode(batch.blend));
    }

    vertices_.clear();
    for (const Quad& quad : quads) {
        const std::uint8_t alpha = quad.color.a;
        const Color color = premultiplies_ ? quad.color * Color{alpha, alpha, alpha} : quad.color;
        for (std::size_t corner = 0; corner < quad.corners.size(); ++corner) {
            const Point at = toPixels.apply(quad.corners[corner]);
            const Point texel = quad.texels[corner];
            vertices_.push_back({{at.x, at.y}, {color.r, color.g, color.b, color.a}, {texel.x, texel.y}});
        }
        if (region && !meets(std::span(vertices_).last(4), *region)) vertices_.resize(vertices_.size() - 4);
    }
    const std::size_t drawn = vertices_.size() / 4;
    if (drawn == 0) return;
    while (indices_.size() < drawn * 6) {
        const int first = static_cast<int>(indices_.size() / 6 * 4);
        indices_.insert(indices_.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    SDL_RenderGeometry(renderer_.get(), texture, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                       static_cast<int>(drawn * 6));
    ++drawCounters.drawCalls;
    if (finish_ && ++batchesSinceFinish_ == kBatchesBeforeFinish) {
        SDL_RenderFlush(renderer_.get());
        finish_();
        batchesSinceFinish_ = 0;
    }
}

// The pixels go over a band at a time, so that a big picture is never held twice: decoded, and in the renderer.
SDL_Texture* Renderer::upload(Texture& texture) {
    if (texture.encoded_.empty() && texture.picture_.pixels.empty()) {
        return static_cast<SDL_Texture*>(texture.uploaded_.get());
    }
    const Size size = texture.getPixelSize();
    if (planes_ && Picture::isColourJpeg(texture.encoded_)) return uploadPlanes(texture);
    SDL_Texture* made = SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                          static_cast<int>(size.width), static_cast<int>(size.height));
    if (!made) return nullptr;
    OpaqueRows opaque;
    const auto fill = [&](Picture& band, int firstRow) {
        opaque.add(band);
        if (premultiplies_) band.premultiply();
        const SDL_Rect rows{0, firstRow, band.width, band.height};
        SDL_UpdateTexture(made, &rows, band.pixels.data(), band.pitch());
    };
    bool filled = true;
    if (!texture.encoded_.empty()) {
        filled = Picture::decodeInBands(std::exchange(texture.encoded_, {}), kBandRows, fill);
    } else {
        Picture picture = std::exchange(texture.picture_, {});
        fill(picture, 0);
    }
    if (!filled) {
        SDL_DestroyTexture(made);
        Log::write("not a usable picture: {}", texture.file_.empty() ? "from memory" : texture.file_);
        return nullptr;
    }
    texture.opaquePart_ = opaque.part();
    texture.opaque_ = opaque.whole();
    return keep(texture, made);
}

SDL_Texture* Renderer::uploadPlanes(Texture& texture) {
    const Size size = texture.getPixelSize();
    SDL_Texture* made = SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_IYUV, SDL_TEXTUREACCESS_STATIC,
                                          static_cast<int>(size.width), static_cast<int>(size.height));
    if (!made) return nullptr;
    const bool filled = decodeJpegPlanes(
        std::exchange(texture.encoded_, {}), kBandRows, [&](const JpegPlanes& band, int first, int rows) {
            if (band.width != static_cast<int>(size.width)) return;
            const SDL_Rect area{0, first, band.width, rows};
            SDL_UpdateYUVTexture(made, &area, band.brightness.data(), band.width, band.blue.data(), band.halfWidth,
                                 band.red.data(), band.halfWidth);
        });
    if (!filled) {
        SDL_DestroyTexture(made);
        Log::write("not a usable picture: {}", texture.file_.empty() ? "from memory" : texture.file_);
        return nullptr;
    }
    // A photograph has no transparency; only its outermost pixels mix with what lies beyond its edges.
    texture.opaquePart_ = Rect{1 / size.width, 1 / size.height, 1 - 2 / size.width, 1 - 2 / size.height};
    texture.opaque_ = true;
    return keep(texture, made);
}

SDL_Texture* Renderer::keep(Texture& texture, SDL_Texture* made) {
    texture.uploaded_ = std::shared_ptr<SDL_Texture>(made, [owner = std::weak_ptr(renderer_)](SDL_Texture* dead) {
        if (!owner.expired()) SDL_DestroyTexture(dead);
    });
    ++drawCounters.textureUploads;
    return made;
}

SDL_BlendMode Renderer::blendMode(Blend blend) const {
    const bool additive = blend == Blend::Additive;
    if (!premultiplies_) return additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    return premultipliedMode(additive ? SDL_BLENDFACTOR_ONE : SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA);
}

}  // namespace tovin

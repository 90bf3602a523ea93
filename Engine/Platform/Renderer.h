// Hands draw lists to SDL, one call for each batch. Where OpenGL draws in software and can show part of a frame, only
// the regions that changed since the last frame are drawn and shown.
#pragma once

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "Engine/Graphics/DrawList.h"

namespace tovin {

class Renderer {
public:
    // OpenGL where there is any, else whatever SDL has. Null when there is nothing at all.
    static std::unique_ptr<Renderer> create(SDL_Window& window, bool vsync);
    explicit Renderer(SDL_Renderer* renderer);

    Size getOutputSize() const;
    // `whole` when the window may have lost what it showed.
    void present(const DrawList& list, bool whole);
    bool drawsRegions() const { return showPart_ != nullptr; }
    bool save(const DrawList& list, const std::filesystem::path& png);

private:
    void allowRegions();
    void allowPlanes();
    void allowFinish();
    bool drawsInSoftware() const;
    using ShowPart = void (*)(void* display, unsigned long drawable, int x, int y, int width, int height);

    void draw(const DrawList& list, const std::optional<SDL_Rect>& region = {}, bool onBackdrop = false);
    bool keepBackdrop(const DrawList& list);
    void drawBatch(const Batch& batch, std::span<const Quad> quads, const Affine& toPixels,
                   const std::optional<Rect>& region);
    std::optional<std::vector<SDL_Rect>> changedRegions(const DrawList& list, Size output) const;
    void show(const std::vector<SDL_Rect>& regions);
    Affine toPixels(const DrawList& list) const;
    SDL_Texture* upload(Texture& texture);
    SDL_Texture* uploadPlanes(Texture& texture);
    SDL_Texture* keep(Texture& texture, SDL_Texture* made);
    SDL_BlendMode blendMode(Blend blend) const;

    // Shared only so that textures can tell whether it is still there; it takes them with it.
    std::shared_ptr<SDL_Renderer> renderer_;
    // With premultiplied alpha scaled pictures get no dark fringe. The software renderer cannot blend that way.
    bool premultiplies_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    // Set when frames can be shown in part: the back buffer is then never swapped, and keeps the last frame.
    ShowPart showPart_ = nullptr;
    // Set when photographs are held as brightness and half-size colour.
    bool planes_ = false;
    void* (*currentDisplay_)() = nullptr;
    unsigned long (*currentDrawable_)() = nullptr;
    // Set when OpenGL draws in software: see allowFinish().
    void (*finish_)() = nullptr;
    int batchesSinceFinish_ = 0;
    DrawList shown_;
    Size shownSize_;
    // The photograph under the whole window, as drawn there, while it stays: see keepBackdrop().
    std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)> backdrop_{nullptr, SDL_DestroyTexture};
    Size backdropSize_;
    Point backdropScale_;
    Batch backdropBatch_;
    std::vector<Quad> backdropQuads_;
    bool backdropDrawn_ = false;
};

}  // namespace tovin

// Hands draw lists to SDL, one call for each batch.
#pragma once

#include <SDL.h>

#include <filesystem>
#include <memory>

#include "Engine/Graphics/DrawList.h"

namespace tovin {

class Renderer {
public:
    // OpenGL where there is any, else whatever SDL has. Null when there is nothing at all.
    static std::unique_ptr<Renderer> create(SDL_Window& window, bool vsync);
    explicit Renderer(SDL_Renderer* renderer);

    Size getOutputSize() const;
    void present(const DrawList& list);
    bool save(const DrawList& list, const std::filesystem::path& png);

private:
    void draw(const DrawList& list);
    void drawBatch(const Batch& batch, const Quad* quads, const Affine& toPixels);
    SDL_Texture* upload(Texture& texture);
    SDL_BlendMode blendMode(Blend blend) const;

    // Shared only so that textures can tell whether it is still there; it takes them with it.
    std::shared_ptr<SDL_Renderer> renderer_;
    // With premultiplied alpha scaled pictures get no dark fringe. The software renderer cannot blend that way.
    bool premultiplies_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace tovin

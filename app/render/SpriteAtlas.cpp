// Textures are made from the painted pixels straight away; the painter's buffers go at once.
#include "app/render/SpriteAtlas.h"

#include <stdexcept>

#include "app/render/SpritePictures.h"
#include "engine/logging/Log.h"

namespace gravetap::app {

// Serves textures by name from one map. A lookup that misses paints the picture, uploads it and
// stores the result, null included, so a name is tried once until the map is emptied. A new
// palette or the destructor empties it and destroys the textures, so pointers handed out earlier
// must not be used afterwards.
SpriteAtlas::~SpriteAtlas() { Release(); }

void SpriteAtlas::Release() noexcept {
    for (auto& [name, texture] : _textures) {
        if (texture != nullptr) {
            SDL_DestroyTexture(texture);
        }
    }
    _textures.clear();
}

void SpriteAtlas::SetPalette(const ui::KindPalette* palette) {
    // Compared by address: setting the same palette again keeps the pictures.
    if (palette != _palette) {
        Release();
        _palette = palette;
    }
}

SDL_Texture* SpriteAtlas::Make(std::string_view name) {
    const std::optional<SpritePainter> picture = SpritePictures::Paint(name, _palette);
    SDL_Texture* texture = nullptr;
    if (picture) {
        const int size = picture->Size();
        texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, size, size);
        if (texture != nullptr) {
            // The last argument is the length of a row in bytes, four per pixel.
            SDL_UpdateTexture(texture, nullptr, picture->Pixels().data(), size * 4);
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        } else {
            engine::Log::Error("SpriteAtlas: no texture for \"{}\": {}", name, SDL_GetError());
        }
    } else {
        engine::Log::Error("SpriteAtlas: no picture is named \"{}\"", name);
    }
    // Stored even when null, so a failing name is not painted and logged again at the next lookup.
    _textures.emplace(std::string(name), texture);
    return texture;
}

void SpriteAtlas::Build(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        if (Find(name) == nullptr) {
            throw std::runtime_error("data/config/sprites.json: no picture is named \"" + name + "\"");
        }
    }
}

SDL_Texture* SpriteAtlas::Find(std::string_view name) {
    if (const auto found = _textures.find(name); found != _textures.end()) {
        return found->second;
    }
    return Make(name);
}

std::optional<glm::vec2> SpriteAtlas::SpriteSize(std::string_view spriteName) const {
    const auto found = _textures.find(spriteName);
    // Only looks, never paints: a size is known once Find has made the picture.
    if (found == _textures.end() || found->second == nullptr) {
        return std::nullopt;
    }
    return glm::vec2{static_cast<float>(SpritePictures::PictureSize)};
}

}  // namespace gravetap::app

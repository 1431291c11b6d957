// The interface's pictures as textures of one renderer, drawn once by name (SpritePictures) and
// kept: every sprite the configuration names is made when the atlas is built; others (a collection
// item's parts) the first time they are asked for. Also tells the layout how large a sprite is.
#pragma once

#include <SDL.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/ISpriteSizeLookup.h"

namespace gravetap::ui {
class KindPalette;
}

namespace gravetap::app {

class SpriteAtlas final : public engine::ISpriteSizeLookup {
public:
    explicit SpriteAtlas(SDL_Renderer* renderer) noexcept : _renderer(renderer) {}
    SpriteAtlas(const SpriteAtlas&) = delete;
    SpriteAtlas& operator=(const SpriteAtlas&) = delete;
    ~SpriteAtlas() override;

    /// The kinds' colours and markers; another palette lets every picture go, to be drawn again in
    /// it when next asked for. Null: the pictures' own colours, no markers.
    void SetPalette(const ui::KindPalette* palette);
    /// Makes every named picture; a name no picture has throws std::runtime_error naming it.
    void Build(const std::vector<std::string>& names);
    /// The texture, made now when it is new; null for a name no picture has (logged once).
    [[nodiscard]] SDL_Texture* Find(std::string_view name);
    [[nodiscard]] std::size_t Count() const noexcept { return _textures.size(); }

    [[nodiscard]] std::optional<glm::vec2> SpriteSize(std::string_view spriteName) const override;

private:
    [[nodiscard]] SDL_Texture* Make(std::string_view name);
    void Release() noexcept;

    SDL_Renderer* _renderer;
    const ui::KindPalette* _palette = nullptr;
    std::map<std::string, SDL_Texture*, std::less<>> _textures;  ///< null: no such picture
};

}  // namespace gravetap::app

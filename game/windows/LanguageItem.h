// One language's button in the language window: its flag (a coloured plate with the language's name)
// and the language it chooses.
#pragma once

#include <glm/vec4.hpp>
#include <string>
#include <string_view>

#include "engine/signals/Connection.h"

namespace gravetap::engine {
class Button;
class Image;
class TextLabel;
}  // namespace gravetap::engine

namespace gravetap::windows {

class LanguageWindow;

class LanguageItem {
public:
    LanguageItem(engine::Button& button, engine::Image& image, engine::TextLabel& label) noexcept;
    LanguageItem(const LanguageItem&) = delete;
    LanguageItem& operator=(const LanguageItem&) = delete;

    /// Binds the click to the window's ChangeLanguage.
    void Init(LanguageWindow& window);
    void UpdateInfo(std::string_view language, const glm::vec4& flag);
    [[nodiscard]] const std::string& Language() const noexcept { return _language; }

private:
    void OnClick(engine::Button& button);

    engine::Button& _button;
    engine::Image& _image;
    engine::TextLabel& _label;
    std::string _language;
    LanguageWindow* _window = nullptr;
    engine::Connection _clicked;
};

}  // namespace gravetap::windows

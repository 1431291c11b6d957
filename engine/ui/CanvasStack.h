// The interface's canvases from the bottom one to the top one: the order they are drawn and the
// reverse of the order they are hit. The window gives it the real screen size for all of them.
#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <span>
#include <vector>

namespace gravetap::engine {

class Canvas;

class CanvasStack {
public:
    CanvasStack() = default;
    CanvasStack(const CanvasStack&) = delete;
    CanvasStack& operator=(const CanvasStack&) = delete;
    ~CanvasStack();

    /// Adds the canvas and gives it the current screen size. A canvas belongs to one stack; it
    /// leaves it by itself when destroyed.
    void Add(Canvas& canvas);
    void Remove(Canvas& canvas) noexcept;
    [[nodiscard]] bool Contains(const Canvas& canvas) const noexcept;

    /// Bottom first: ascending sorting order, ties in the order they were added.
    [[nodiscard]] std::span<Canvas* const> BottomToTop() const noexcept { return _canvases; }

    [[nodiscard]] glm::vec2 ScreenSize() const noexcept { return _screenSize; }
    /// Both sides must be positive; otherwise it is logged and nothing changes.
    bool SetScreenSize(glm::vec2 pixels);

    /// Changes whenever a canvas leaves, so that holders of widget references can tell that the
    /// widgets they point at may be gone.
    [[nodiscard]] std::uint64_t Generation() const noexcept { return _generation; }

private:
    friend class Canvas;
    void Resort();

    struct Entry {
        Canvas* canvas;
        std::uint64_t addOrder;  // breaks sorting ties
    };
    std::vector<Entry> _entries;
    std::vector<Canvas*> _canvases;  // _entries' canvases in order, for BottomToTop
    std::uint64_t _nextAddOrder = 0;
    std::uint64_t _generation = 0;
    glm::vec2 _screenSize{1080.0F, 1920.0F};
};

}  // namespace gravetap::engine

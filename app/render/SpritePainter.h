// Paints the interface's pictures into a square RGBA picture with simple shapes (circles, rounded
// rectangles, polygons), four samples a pixel so that edges are smooth. Used once per sprite when
// the atlas is built; nothing here runs per frame.
#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <initializer_list>
#include <vector>

namespace gravetap::app {

class SpritePainter {
public:
    /// A transparent picture of `size` × `size` pixels; shapes are given in a 0..1 square, y down.
    explicit SpritePainter(int size);

    [[nodiscard]] int Size() const noexcept { return _size; }
    /// RGBA bytes, row by row from the top.
    [[nodiscard]] const std::vector<std::uint8_t>& Pixels() const noexcept { return _pixels; }

    void Circle(glm::vec2 centre, float radius, const glm::vec4& colour);
    void Ring(glm::vec2 centre, float outer, float inner, const glm::vec4& colour);
    /// `radius` rounds the corners (0: square ones).
    void RoundedRect(glm::vec2 min, glm::vec2 max, float radius, const glm::vec4& colour);
    /// Any simple polygon, even-odd filled.
    void Polygon(std::initializer_list<glm::vec2> points, const glm::vec4& colour);
    /// Every pixel's colour turned to its grey of the same brightness.
    void Grayscale();
    /// The picture's part (column, row) of a grid of `cells` × `cells`, scaled up to the whole.
    [[nodiscard]] SpritePainter Cell(int column, int row, int cells) const;

private:
    template <typename Inside>
    void Fill(glm::vec2 min, glm::vec2 max, const glm::vec4& colour, Inside inside);
    void Blend(int x, int y, const glm::vec4& colour, float coverage);

    int _size;
    std::vector<std::uint8_t> _pixels;
};

}  // namespace gravetap::app

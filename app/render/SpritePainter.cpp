// Four samples a pixel on a rotated grid: enough to smooth the edges of flat icons at HUD sizes.
#include "app/render/SpritePainter.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <vector>

namespace gravetap::app {

namespace {

// Rasterises shapes given in a 0..1 square into RGBA bytes. Each shape hands Fill a bounding box
// and an inside test; Fill tries these four points in every pixel of the box, and Blend lays the
// colour on in proportion to the hits. Later shapes cover earlier ones, so the order of calls is
// the order of layers. Colours are stored straight, not multiplied by alpha.
constexpr glm::vec2 Samples[] = {{0.375F, 0.125F}, {0.875F, 0.375F}, {0.625F, 0.875F}, {0.125F, 0.625F}};

std::uint8_t ToByte(float value) noexcept {
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0F, 1.0F) * 255.0F));
}

}  // namespace

SpritePainter::SpritePainter(int size) : _size(size), _pixels(static_cast<std::size_t>(size * size * 4), 0) {}

void SpritePainter::Blend(int x, int y, const glm::vec4& colour, float coverage) {
    const float alpha = colour.a * coverage;
    if (alpha <= 0.0F) {
        return;
    }
    std::uint8_t* pixel = &_pixels[static_cast<std::size_t>((y * _size + x) * 4)];
    const float below = static_cast<float>(pixel[3]) / 255.0F;
    // The usual "over" formula. Half-covered white on an empty pixel gives out = 0.5 and colour 1
    // * 0.5 / 0.5 = 1, so a smoothed edge stays white and only its alpha drops.
    const float out = alpha + below * (1.0F - alpha);
    for (int channel = 0; channel < 3; ++channel) {
        const float under = static_cast<float>(pixel[channel]) / 255.0F;
        const float value = (colour[channel] * alpha + under * below * (1.0F - alpha)) / std::max(out, 1e-6F);
        pixel[channel] = ToByte(value);
    }
    pixel[3] = ToByte(out);
}

template <typename Inside>
void SpritePainter::Fill(glm::vec2 min, glm::vec2 max, const glm::vec4& colour, Inside inside) {
    const float scale = static_cast<float>(_size);
    // Floor and ceil keep pixels the shape only touches, and clipping to the picture lets Blend
    // index without a check. In a 64-pixel picture, 0.25 to 0.75 covers pixels 16 to 47.
    const int x0 = std::max(0, static_cast<int>(std::floor(min.x * scale)));
    const int y0 = std::max(0, static_cast<int>(std::floor(min.y * scale)));
    const int x1 = std::min(_size, static_cast<int>(std::ceil(max.x * scale)));
    const int y1 = std::min(_size, static_cast<int>(std::ceil(max.y * scale)));
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            int hits = 0;
            for (const glm::vec2 sample : Samples) {
                const glm::vec2 point{(static_cast<float>(x) + sample.x) / scale,
                                      (static_cast<float>(y) + sample.y) / scale};
                hits += inside(point) ? 1 : 0;
            }
            Blend(x, y, colour, static_cast<float>(hits) / 4.0F);
        }
    }
}

void SpritePainter::Circle(glm::vec2 centre, float radius, const glm::vec4& colour) {
    Fill(centre - radius, centre + radius, colour, [centre, radius](glm::vec2 p) {
        const glm::vec2 d = p - centre;
        return d.x * d.x + d.y * d.y <= radius * radius;
    });
}

void SpritePainter::Ring(glm::vec2 centre, float outer, float inner, const glm::vec4& colour) {
    Fill(centre - outer, centre + outer, colour, [centre, outer, inner](glm::vec2 p) {
        const glm::vec2 d = p - centre;
        const float squared = d.x * d.x + d.y * d.y;
        return squared <= outer * outer && squared >= inner * inner;
    });
}

void SpritePainter::RoundedRect(glm::vec2 min, glm::vec2 max, float radius, const glm::vec4& colour) {
    Fill(min, max, colour, [min, max, radius](glm::vec2 p) {
        if (p.x < min.x || p.x > max.x || p.y < min.y || p.y > max.y) {
            return false;
        }
        // The nearest point of the rectangle shrunk by the radius: along the sides the distance
        // test passes, and only the corners are cut. With radius 0 it is p itself, so the whole
        // box passes. A radius above half the shorter side would cross the bounds given to clamp.
        const glm::vec2 inner{std::clamp(p.x, min.x + radius, max.x - radius),
                              std::clamp(p.y, min.y + radius, max.y - radius)};
        const glm::vec2 d = p - inner;
        return d.x * d.x + d.y * d.y <= radius * radius;
    });
}

void SpritePainter::Polygon(std::initializer_list<glm::vec2> points, const glm::vec4& colour) {
    const std::vector<glm::vec2> corners(points);
    // The box starts inside out, so that the corners shrink and stretch it to their own extent.
    glm::vec2 min{1.0F};
    glm::vec2 max{0.0F};
    for (const glm::vec2 corner : corners) {
        min = glm::min(min, corner);
        max = glm::max(max, corner);
    }
    Fill(min, max, colour, [&corners](glm::vec2 p) {
        bool inside = false;
        for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
            const glm::vec2 a = corners[i];
            const glm::vec2 b = corners[j];
            // Counts the edges to the right of p; an odd number means inside. Testing one end with
            // > and the other with its opposite counts a shared corner once and skips level edges,
            // which would divide by zero.
            if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) {
                inside = !inside;
            }
        }
        return inside;
    });
}

void SpritePainter::Grayscale() {
    for (std::size_t i = 0; i < _pixels.size(); i += 4) {
        // The weights add up to 1, so white stays 255, while pure red becomes 76.5, rounded to 77.
        // Alpha is left alone.
        const float grey = 0.30F * _pixels[i] + 0.59F * _pixels[i + 1] + 0.11F * _pixels[i + 2];
        const auto value = static_cast<std::uint8_t>(std::lround(std::min(grey, 255.0F)));
        _pixels[i] = _pixels[i + 1] = _pixels[i + 2] = value;
    }
}

SpritePainter SpritePainter::Cell(int column, int row, int cells) const {
    SpritePainter cell(_size);
    for (int y = 0; y < _size; ++y) {
        for (int x = 0; x < _size; ++x) {
            // Takes the nearest source pixel. With size 90, 3 cells and column 1, x from 0 to 89
            // reads source columns 30 to 59.
            const int sourceX = std::min(_size - 1, (column * _size + x) / cells);
            const int sourceY = std::min(_size - 1, (row * _size + y) / cells);
            for (int channel = 0; channel < 4; ++channel) {
                cell._pixels[static_cast<std::size_t>((y * _size + x) * 4 + channel)] =
                    _pixels[static_cast<std::size_t>((sourceY * _size + sourceX) * 4 + channel)];
            }
        }
    }
    return cell;
}

}  // namespace gravetap::app

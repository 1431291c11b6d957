// Everything is drawn with plain rectangles, lines and triangles of the software renderer, so the
// same model gives the same pixels on every machine.
#include "app/render/PlotPainter.h"

#include <array>
#include <cmath>
#include <stdexcept>

namespace gravetap::app {
namespace {

// Margins beside the panels, in pixels: the left one holds the value labels and the rotated axis
// name. With the 1280 pixel canvas, each panel is 1280 - 100 - 30 = 1150 wide.
constexpr int Left = 100;
constexpr int Right = 30;
// The panels cover rows 80 to 440 and 530 to 890. The gap between them has to hold the upper
// panel's time labels and the lower panel's title, so changing a top or the height moves both.
constexpr int PanelTop[2] = {80, 530};
constexpr int PanelHeight = 360;
constexpr SDL_Color Ink{30, 30, 30, 255};
constexpr SDL_Color Grid{225, 225, 225, 255};
constexpr SDL_Color Paper{255, 255, 255, 255};
constexpr SDL_Color StallShade{90, 90, 90, 255};
constexpr SDL_Color SetbackShade{213, 94, 0, 255};
constexpr Uint8 BandAlpha = 45;

SDL_Color BandColour(WallKind kind) noexcept {
    return kind == WallKind::Stall ? StallShade : SetbackShade;
}

// A negative length runs backwards from the start, which is how values grow upwards on a screen
// whose rows grow downwards. In the upper panel, from 440 with length -360, fraction 0 gives 440,
// 0.25 gives 350 and 1 gives 80.
float Lerp(int from, int length, double fraction) {
    return static_cast<float>(from + length * fraction);
}

}  // namespace

PlotPainter::PlotPainter(SDL_Renderer* renderer, TTF_Font* text, TTF_Font* title)
    : _renderer(renderer), _text(text), _title(title) {
    // Checked once here because DrawText reads a null font argument as a request for the text
    // font, so a missing title font would otherwise go unnoticed.
    if (_text == nullptr || _title == nullptr) {
        throw std::runtime_error("the plot's font cannot be opened");
    }
}

SDL_Color PlotPainter::SeriesColour(SeriesId id) noexcept {
    switch (id) {
        case SeriesId::WaveHealth:
            return {213, 94, 0, 255};
        case SeriesId::RosterDps:
            return {0, 114, 178, 255};
        case SeriesId::TapDps:
            return {86, 180, 233, 255};
        case SeriesId::GoldEarned:
            return {230, 159, 0, 255};
        case SeriesId::NextPrice:
            // Leaves the switch for the return below it, which also serves as the fallback for a
            // value outside the enumeration.
            break;
    }
    return {204, 121, 167, 255};
}

SDL_Color PlotPainter::MarkerColour(MarkerKind kind) noexcept {
    switch (kind) {
        case MarkerKind::BossWon:
            return {0, 158, 115, 255};
        case MarkerKind::BossLost:
            return {120, 40, 0, 255};
        case MarkerKind::Night:
            return {60, 60, 140, 255};
        case MarkerKind::Break:
            break;
    }
    return {0, 0, 0, 255};
}

// The panel number indexes PanelTop unchecked, so it must be 0 or 1.
SDL_Rect PlotPainter::PanelArea(int panel) noexcept {
    return {Left, PanelTop[panel], Width - Left - Right, PanelHeight};
}

void PlotPainter::Draw(const PlotModel& plot) {
    // Blending must be on before the panels are drawn: without it the alpha of bands, marker lines
    // and legend boxes would be ignored, and a band would hide the grid beneath it.
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    SetColour(Paper);
    SDL_RenderClear(_renderer);
    DrawText(plot.Title(), Width / 2, 14, Align::Centre, Ink, false, _title);
    for (int index = 0; index < 2; ++index) {
        DrawPanel(plot, plot.Panels()[static_cast<std::size_t>(index)], PanelArea(index));
    }
    const SDL_Rect lower = PanelArea(1);
    DrawText("simulated time", lower.x + lower.w / 2, lower.y + lower.h + 28, Align::Centre, Ink);
    DrawKey(lower.y + lower.h + 60);
}

// The order sets what covers what: grid, then bands, markers and series, then the frame over their
// ends, and the legend last so that no curve crosses its text.
void PlotPainter::DrawPanel(const PlotModel& plot, const PlotPanel& panel, const SDL_Rect& area) {
    DrawText(panel.title, area.x, area.y - 28, Align::Left, Ink, false, _title);
    for (const Tick& tick : panel.valueAxis.Ticks()) {
        const float y = Lerp(area.y + area.h, -area.h, tick.fraction);
        SetColour(Grid);
        SDL_RenderDrawLineF(_renderer, static_cast<float>(area.x), y, static_cast<float>(area.x + area.w), y);
        DrawText(tick.label, area.x - 8, static_cast<int>(y) - 8, Align::Right, Ink);
    }
    for (const Tick& tick : plot.Time().Ticks()) {
        const float x = Lerp(area.x, area.w, tick.fraction);
        SetColour(Grid);
        SDL_RenderDrawLineF(_renderer, x, static_cast<float>(area.y), x, static_cast<float>(area.y + area.h));
        DrawText(tick.label, static_cast<int>(x), area.y + area.h + 6, Align::Centre, Ink);
    }
    DrawBands(plot, area);
    DrawMarkers(plot, area);
    for (const PlotSeries& series : panel.series) {
        DrawSeries(series, area);
    }
    SetColour(Ink);
    SDL_RenderDrawRect(_renderer, &area);
    DrawText(panel.valueLabel + " (log)", 28, area.y + area.h / 2, Align::Centre, Ink, true);
    DrawLegend(panel, area);
}

void PlotPainter::DrawBands(const PlotModel& plot, const SDL_Rect& area) {
    for (const PlotBand& band : plot.Bands()) {
        const float left = Lerp(area.x, area.w, band.startFraction);
        // A wall at a single sample still shows as a sliver.
        const float width = std::max(2.0F, Lerp(area.x, area.w, band.endFraction) - left);
        SetColour(BandColour(band.kind), BandAlpha);
        const SDL_FRect rect{left, static_cast<float>(area.y), width, static_cast<float>(area.h)};
        SDL_RenderFillRectF(_renderer, &rect);
    }
}

void PlotPainter::DrawMarkers(const PlotModel& plot, const SDL_Rect& area) {
    for (const PlotMarker& marker : plot.Markers()) {
        const float x = Lerp(area.x, area.w, marker.timeFraction);
        // The line is translucent so the grid stays visible through it, while the shape is opaque.
        // Centred 9 pixels below the panel's top with a half size of 7, the shape stays inside the
        // frame and above the legend box, which starts at 22.
        SetColour(MarkerColour(marker.kind), 150);
        SDL_RenderDrawLineF(_renderer, x, static_cast<float>(area.y), x, static_cast<float>(area.y + area.h));
        SetColour(MarkerColour(marker.kind));
        DrawShape(marker.kind, x, static_cast<float>(area.y + 9), 7.0F);
    }
}

void PlotPainter::DrawSeries(const PlotSeries& series, const SDL_Rect& area) {
    SetColour(SeriesColour(series.id));
    const PlotPoint* previous = nullptr;
    for (const PlotPoint& point : series.points) {
        // A NaN value is a gap: forgetting the previous point keeps the line from bridging it, and
        // the next valid point starts a new run.
        if (std::isnan(point.valueFraction)) {
            previous = nullptr;
            continue;
        }
        const float x = Lerp(area.x, area.w, point.timeFraction);
        const float y = Lerp(area.y + area.h, -area.h, point.valueFraction);
        if (previous != nullptr) {
            ThickLine(Lerp(area.x, area.w, previous->timeFraction),
                      Lerp(area.y + area.h, -area.h, previous->valueFraction), x, y);
        } else {
            // A lone sample between gaps is still seen.
            const SDL_FRect dot{x - 1.5F, y - 1.5F, 3.0F, 3.0F};
            // Each run's first point gets this dot, since whether another point follows is not
            // known yet; in a longer run the line simply starts on it.
            SDL_RenderFillRectF(_renderer, &dot);
        }
        previous = &point;
    }
}

void PlotPainter::DrawLegend(const PlotPanel& panel, const SDL_Rect& area) {
    constexpr int LineHeight = 20;
    // The height follows the number of series: three give 3 * 20 + 10 = 70 pixels. The width is
    // fixed and not measured from the names.
    const SDL_Rect box{area.x + 10, area.y + 22, 290,
                       LineHeight * static_cast<int>(panel.series.size()) + 10};
    SetColour(Paper, 225);
    SDL_RenderFillRect(_renderer, &box);
    SetColour(Grid);
    SDL_RenderDrawRect(_renderer, &box);
    int y = box.y + 6;
    for (const PlotSeries& series : panel.series) {
        SetColour(SeriesColour(series.id));
        ThickLine(static_cast<float>(box.x + 8), static_cast<float>(y + 8), static_cast<float>(box.x + 36),
                  static_cast<float>(y + 8));
        DrawText(series.name, box.x + 44, y, Align::Left, Ink);
        y += LineHeight;
    }
}

void PlotPainter::DrawKey(int top) {
    int x = Left;
    for (const WallKind kind : {WallKind::Stall, WallKind::Setback}) {
        SetColour(BandColour(kind), BandAlpha * 2);
        const SDL_Rect swatch{x, top, 28, 16};
        SDL_RenderFillRect(_renderer, &swatch);
        // DrawText returns the width it drew, so each entry starts after the last one whatever the
        // name's length. A name 100 pixels wide moves x from 100 to 100 + 36 + 100 + 40 = 276. The
        // markers below continue on the same row from there.
        x += 36 + DrawText(PlotModel::WallName(kind), x + 36, top, Align::Left, Ink) + 40;
    }
    for (const MarkerKind kind :
         {MarkerKind::BossWon, MarkerKind::BossLost, MarkerKind::Break, MarkerKind::Night}) {
        SetColour(MarkerColour(kind));
        DrawShape(kind, static_cast<float>(x + 8), static_cast<float>(top + 8), 7.0F);
        x += 22 + DrawText(PlotModel::MarkerName(kind), x + 22, top, Align::Left, Ink) + 40;
    }
}

// Draws in the renderer's current colour, so callers set it first.
void PlotPainter::DrawShape(MarkerKind kind, float x, float y, float size) {
    const auto triangle = [&](float tipY, float baseY) {
        SDL_Color colour{};
        // SDL_RenderGeometry takes its colour from the vertices and not from the draw colour, so
        // the current one is read back and copied into each corner.
        SDL_GetRenderDrawColor(_renderer, &colour.r, &colour.g, &colour.b, &colour.a);
        const std::array<SDL_Vertex, 3> corners{{{{x, tipY}, colour, {0, 0}},
                                                 {{x - size, baseY}, colour, {0, 0}},
                                                 {{x + size, baseY}, colour, {0, 0}}}};
        SDL_RenderGeometry(_renderer, nullptr, corners.data(), 3, nullptr, 0);
    };
    switch (kind) {
        case MarkerKind::BossWon:
            triangle(y - size, y + size);
            break;
        case MarkerKind::BossLost:
            triangle(y + size, y - size);
            break;
        case MarkerKind::Night:
            // Two triangles sharing the base at y, one pointing up and one down, make a diamond.
            triangle(y - size, y);
            triangle(y + size, y);
            break;
        case MarkerKind::Break:
            ThickLine(x - size, y - size, x + size, y + size);
            ThickLine(x - size, y + size, x + size, y - size);
            break;
    }
}

int PlotPainter::DrawText(const std::string& text, int x, int y, Align align, SDL_Color colour, bool rotated,
                          TTF_Font* font) {
    if (text.empty()) {
        return 0;
    }
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font != nullptr ? font : _text, text.c_str(), colour);
    if (surface == nullptr) {
        return 0;
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(_renderer, surface);
    const int width = surface->w;
    const int height = surface->h;
    // The surface's size was read just before, as the surface is gone after this; the texture
    // holds its own copy of the pixels.
    SDL_FreeSurface(surface);
    if (texture == nullptr) {
        return 0;
    }
    if (rotated) {
        // The rectangle is the unrotated one; SDL turns it about its centre, and a negative angle
        // is anticlockwise. Text of 100 by 20 placed around (28, 260) ends up covering x 18 to 38
        // and y 210 to 310. The alignment has no effect here, and the returned width is still the
        // unrotated 100.
        const SDL_Rect place{x - width / 2, y - height / 2, width, height};
        SDL_RenderCopyEx(_renderer, texture, nullptr, &place, -90.0, nullptr, SDL_FLIP_NONE);
    } else {
        const int left = align == Align::Left ? x : align == Align::Centre ? x - width / 2 : x - width;
        const SDL_Rect place{left, y, width, height};
        SDL_RenderCopy(_renderer, texture, nullptr, &place);
    }
    SDL_DestroyTexture(texture);
    return width;
}

// The alpha argument replaces the colour's own, so colour.a is never used.
void PlotPainter::SetColour(SDL_Color colour, Uint8 alpha) {
    SDL_SetRenderDrawColor(_renderer, colour.r, colour.g, colour.b, alpha);
}

void PlotPainter::ThickLine(float x0, float y0, float x1, float y1) {
    // Two pixels wide, offset across the line's main direction.
    const bool steep = std::fabs(y1 - y0) > std::fabs(x1 - x0);
    SDL_RenderDrawLineF(_renderer, x0, y0, x1, y1);
    // A vertical line shifted down would mostly cover itself, so steep lines shift right and the
    // others down. Equal extents, as in the cross of a Break marker, count as not steep.
    SDL_RenderDrawLineF(_renderer, x0 + (steep ? 1.0F : 0.0F), y0 + (steep ? 0.0F : 1.0F),
                        x1 + (steep ? 1.0F : 0.0F), y1 + (steep ? 0.0F : 1.0F));
}

}  // namespace gravetap::app

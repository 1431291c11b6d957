// Draws a balance plot model with SDL: panels with their axes, ticks and labels, the walls as
// shaded bands, the markers as coloured lines with shapes, the series as lines, and the legends.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <string>

#include "app/balance/PlotModel.h"

namespace gravetap::app {

class PlotPainter {
public:
    static constexpr int Width = 1280;
    static constexpr int Height = 1000;

    /// The fonts must stay open while the painter draws; throws std::runtime_error when one is null.
    PlotPainter(SDL_Renderer* renderer, TTF_Font* text, TTF_Font* title);

    void Draw(const PlotModel& plot);

    /// Colours a colour-blind reader tells apart (the Okabe–Ito palette).
    [[nodiscard]] static SDL_Color SeriesColour(SeriesId id) noexcept;
    [[nodiscard]] static SDL_Color MarkerColour(MarkerKind kind) noexcept;
    /// Where a panel's series are drawn, in pixels.
    [[nodiscard]] static SDL_Rect PanelArea(int panel) noexcept;

private:
    void DrawPanel(const PlotModel& plot, const PlotPanel& panel, const SDL_Rect& area);
    void DrawBands(const PlotModel& plot, const SDL_Rect& area);
    void DrawMarkers(const PlotModel& plot, const SDL_Rect& area);
    void DrawSeries(const PlotSeries& series, const SDL_Rect& area);
    void DrawLegend(const PlotPanel& panel, const SDL_Rect& area);
    void DrawKey(int top);
    void DrawShape(MarkerKind kind, float x, float y, float size);

    enum class Align { Left, Centre, Right };
    /// Text drawn with its top at `y`; `rotated` turns it a quarter left, centred on (x, y). Returns
    /// its width in pixels (0 when nothing was drawn).
    int DrawText(const std::string& text, int x, int y, Align align, SDL_Color colour, bool rotated = false,
                 TTF_Font* font = nullptr);
    void SetColour(SDL_Color colour, Uint8 alpha = 255);
    void ThickLine(float x0, float y0, float x1, float y1);

    SDL_Renderer* _renderer;
    TTF_Font* _text;
    TTF_Font* _title;
};

}  // namespace gravetap::app

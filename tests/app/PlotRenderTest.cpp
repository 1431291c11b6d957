// The balance plot drawn offscreen with the program's writer and read back from its PNG: the size,
// both panels drawn, every series in its own colour inside its panel, and a missing font refused.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "app/balance/PlotModel.h"
#include "app/balance/SampleCsv.h"
#include "app/render/PlotPainter.h"
#include "app/render/SdlPlotWriter.h"
#include "tests/app/BalanceFixture.h"
#include "tests/app/HeadlessGame.h"
#include "tests/app/ProgramRun.h"

namespace gravetap::app {
namespace {

// Reads an image back from disk and counts pixels by colour, so that a test can tell what was
// drawn and where. It owns both the surface as loaded and a converted copy, which is why copying
// is deleted: two owners would free the same surfaces. Check IsLoaded first, since the size and
// the counts dereference the converted surface.
class Picture {
public:
    explicit Picture(const std::filesystem::path& file) : _surface(IMG_Load(file.c_str())) {
        if (_surface != nullptr) {
            // Whatever depth the file has, the copy has four bytes per pixel, which the fixed step
            // in ForEach depends on. After a failed load this is skipped and _rgb stays null.
            _rgb = SDL_ConvertSurfaceFormat(_surface, SDL_PIXELFORMAT_RGB888, 0);
        }
    }
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;
    ~Picture() {
        // SDL_FreeSurface ignores null, so a picture that failed to load needs no special case.
        SDL_FreeSurface(_rgb);
        SDL_FreeSurface(_surface);
    }

    [[nodiscard]] bool IsLoaded() const { return _rgb != nullptr; }
    [[nodiscard]] int Width() const { return _rgb->w; }
    [[nodiscard]] int Height() const { return _rgb->h; }

    /// Pixels of exactly this colour inside the rectangle.
    [[nodiscard]] int Count(const SDL_Rect& area, SDL_Color colour) const {
        int count = 0;
        // The match is exact, so edge pixels blended with the paper do not count. Each true
        // comparison adds one.
        ForEach(area,
                [&](Uint8 r, Uint8 g, Uint8 b) { count += r == colour.r && g == colour.g && b == colour.b; });
        return count;
    }
    /// Pixels that are not the white paper.
    [[nodiscard]] int Inked(const SDL_Rect& area) const {
        int count = 0;
        // One channel off white is enough: (255, 255, 254) counts as ink.
        ForEach(area, [&](Uint8 r, Uint8 g, Uint8 b) { count += !(r == 255 && g == 255 && b == 255); });
        return count;
    }

private:
    // Visits the rectangle row by row without clipping it, so the area must lie wholly inside the
    // picture. Rows are found through the pitch because they may be padded beyond width times
    // four.
    template <typename Visit>
    void ForEach(const SDL_Rect& area, Visit visit) const {
        for (int y = area.y; y < area.y + area.h; ++y) {
            const auto* row =
                static_cast<const Uint8*>(_rgb->pixels) + static_cast<std::ptrdiff_t>(y) * _rgb->pitch;
            for (int x = area.x; x < area.x + area.w; ++x) {
                Uint32 pixel = 0;
                // Copied rather than read through a cast pointer, which keeps clear of alignment
                // and aliasing rules.
                SDL_memcpy(&pixel, row + static_cast<std::ptrdiff_t>(x) * 4, sizeof pixel);
                Uint8 r = 0;
                Uint8 g = 0;
                Uint8 b = 0;
                SDL_GetRGB(pixel, _rgb->format, &r, &g, &b);
                visit(r, g, b);
            }
        }
    }

    SDL_Surface* _surface;
    SDL_Surface* _rgb = nullptr;
};

TEST(PlotRender, DrawsBothPanelsWithEverySeriesInItsColour) {
    const tests::TempFolder folder;
    const auto file = folder.Path() / "plot.png";
    const auto samples = ReadSampleFile(tests::BalanceSamplesFile());
    const PlotModel plot(samples, {"BalanceSamples.csv", 300.0});
    SdlPlotWriter writer(tests::DataRoot() / "fonts");
    std::string error;
    ASSERT_TRUE(writer.WritePlot(plot, file, error)) << error;

    const Picture picture(file);
    ASSERT_TRUE(picture.IsLoaded()) << IMG_GetError();
    EXPECT_EQ(picture.Width(), PlotPainter::Width);
    EXPECT_EQ(picture.Height(), PlotPainter::Height);
    for (int index = 0; index < 2; ++index) {
        const SDL_Rect area = PlotPainter::PanelArea(index);
        // More than a twentieth of the panel must be inked: for an area of 1000 by 400 that is
        // over 20000 pixels.
        EXPECT_GT(picture.Inked(area), area.w * area.h / 20) << "panel " << index;
        for (const PlotSeries& series : plot.Panels()[static_cast<std::size_t>(index)].series) {
            EXPECT_GT(picture.Count(area, PlotPainter::SeriesColour(series.id)), 200)
                << "panel " << index << ": " << series.name;
        }
    }
    // The fight's colours stay in the upper panel, gold's in the lower.
    EXPECT_EQ(picture.Count(PlotPainter::PanelArea(1), PlotPainter::SeriesColour(SeriesId::RosterDps)), 0);
    EXPECT_EQ(picture.Count(PlotPainter::PanelArea(0), PlotPainter::SeriesColour(SeriesId::GoldEarned)), 0);
    // Shapes of the key, beneath the panels, in the markers' colours.
    const SDL_Rect key{0, PlotPainter::PanelArea(1).y + PlotPainter::PanelArea(1).h + 40, PlotPainter::Width,
                       PlotPainter::Height - PlotPainter::PanelArea(1).y - PlotPainter::PanelArea(1).h - 40};
    // The key's rectangle starts 40 pixels under the lower panel, and its height gives up the same
    // 40, so it ends exactly at the picture's bottom. With a panel ending at 900 in a picture 1100
    // high, it would cover 940 to 1100. Changing one 40 without the other would leave rows out or
    // read past the last one.
    for (const MarkerKind kind :
         {MarkerKind::BossWon, MarkerKind::BossLost, MarkerKind::Night, MarkerKind::Break}) {
        EXPECT_GT(picture.Count(key, PlotPainter::MarkerColour(kind)), 10) << PlotModel::MarkerName(kind);
    }
}

TEST(PlotRender, AFolderWithoutFontsIsRefusedWithItsName) {
    const tests::TempFolder empty;
    try {
        SdlPlotWriter writer(empty.Path());
        // Reached only if the constructor did not throw. An exception that is not a runtime_error
        // passes the handler and fails the test through gtest.
        ADD_FAILURE() << "a writer without fonts";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find(empty.Path().string()), std::string::npos) << error.what();
    }
}

TEST(PlotRender, TheProgramDrawsTheFixtureEndToEnd) {
    const tests::TempFolder folder;
    const auto file = folder.Path() / "balance.png";
    const tests::ProgramRun run =
        tests::RunProgram("balance --waves 12 --plot " + tests::Quoted(file) + " --samples " +
                              tests::Quoted(tests::BalanceSamplesFile()),
                          "", folder.Path());
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    // Asserted because back() on an empty vector is undefined.
    ASSERT_FALSE(run.lines.empty());
    EXPECT_EQ(run.lines.back(), "plot written to " + file.string());
    const Picture picture(file);
    ASSERT_TRUE(picture.IsLoaded());
    EXPECT_EQ(picture.Width(), PlotPainter::Width);

    // Two refusals: a count of zero waves needs only some non-zero exit code, while a samples file
    // that does not exist must give exactly 1 and name the path.
    const tests::ProgramRun refused = tests::RunProgram("balance --waves 0", "", folder.Path());
    EXPECT_NE(refused.exitCode, 0);
    const tests::ProgramRun missing =
        tests::RunProgram("balance --waves 2 --plot " + tests::Quoted(folder.Path() / "x.png") +
                              " --samples " + tests::Quoted(folder.Path() / "none.csv"),
                          "", folder.Path());
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_NE(missing.errors.find((folder.Path() / "none.csv").string() + ": no such file"),
              std::string::npos)
        << missing.errors;
}

}  // namespace
}  // namespace gravetap::app

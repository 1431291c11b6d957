// The offscreen renderer makes its canvas on first use, so a run without screenshots draws nothing.
#include "app/render/SdlScreenshotWriter.h"

namespace gravetap::app {

SdlScreenshotWriter::SdlScreenshotWriter(const std::filesystem::path& fontsDir) : _fonts(fontsDir) {}

bool SdlScreenshotWriter::SaveScreenshot(const GameSession& session, const std::filesystem::path& file,
                                         std::string& error) {
    return _offscreen.SaveScreenshot(session, file, error);
}

}  // namespace gravetap::app

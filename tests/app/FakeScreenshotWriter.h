// A screenshot writer for the headless tests: remembers what it was asked to draw and where, and
// fails with a given reason when a test wants to see a write go wrong.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "app/drive/IScreenshotWriter.h"

namespace gravetap::tests {

class FakeScreenshotWriter final : public app::IScreenshotWriter {
public:
    bool SaveScreenshot(const app::GameSession& session, const std::filesystem::path& file,
                        std::string& error) override {
        drawn = &session;
        files.push_back(file);
        error = failure;
        return failure.empty();
    }

    const app::GameSession* drawn = nullptr;
    std::vector<std::filesystem::path> files;
    /// When set, every write fails with it.
    std::string failure;
};

}  // namespace gravetap::tests

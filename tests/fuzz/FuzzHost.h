#pragma once

// What every fuzz target shares: a host without GL, sound or display, over fresh asset and home folders, and
// the writing of an input to a file for the readers that take a path.

#include "engine/platform/Host.h"
#include "tests/support/TempFolder.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace fuzz {

class FuzzHost final : private test::TempFolder, public engine::Host {
public:
    /// The host of the process, installed on first use.
    static FuzzHost& get();

    std::filesystem::path assets() const { return path() / "assets"; }
    std::filesystem::path home() const { return path() / "home"; }

    /// Writes the input under the home folder and returns its full path.
    std::string writeHome(const std::string& name, std::span<const uint8_t> bytes) const;
    /// Empties the home folder.
    void clearHome() const;

    engine::PixelSize frameSize() const override { return {800, 480}; }
    void setFrameInterval(double) override {}
    void requestExit() override {}
    void openKeyboard() override {}
    void closeKeyboard() override {}
    void showMessageBox(const std::string&, const std::string&) override {}
    engine::TextBitmap renderText(const engine::TextRequest& request) override;
    std::unique_ptr<engine::GlyphFont> createGlyphFont() override { return nullptr; }
    engine::AudioEngine& audio() override;
    engine::JavaBridge& java() override;
    std::optional<std::string> loadSecret(const std::string&) override { return std::nullopt; }
    bool storeSecret(const std::string&, const std::string&) override { return false; }

private:
    FuzzHost();
};

} // namespace fuzz

#include <fmt/format.h>
#include <malloc.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>
#include <stdexcept>

#include "app/driver/screen_report.h"
#include "app/game.h"
#include "app/launch.h"
#include "engine/audio/audio.h"
#include "engine/audio/synthesiser.h"
#include "engine/data/assets.h"
#include "engine/text/number_culture.h"
#include "engine/window/window.h"

namespace {

std::filesystem::path DataFolder() {
  const std::filesystem::path dataHome = std::getenv("XDG_DATA_HOME") ? std::getenv("XDG_DATA_HOME") : "";
  if (dataHome.is_absolute()) return dataHome / "brontel";
  const char* home = std::getenv("HOME");
  if (!home) throw std::runtime_error("set HOME or XDG_DATA_HOME, so that there is a place for the saves");
  return std::filesystem::path(home) / ".local/share/brontel";
}

void TellLimiter() {
  const auto limiter = engine::Audio::Limiter();
  if (!limiter || limiter->samples == 0) return;
  fmt::print(stderr,
             "brontel: the limiter held the sound more than 1 dB down in {:.2f}% of {:.0f} s, {:.1f} dB at most\n",
             100.0 * static_cast<double>(limiter->pulledDown) / static_cast<double>(limiter->samples),
             static_cast<double>(limiter->samples) / engine::kSampleRate, 20 * std::log10(limiter->deepest));
}

}  // namespace

int main() {
  // Drawings are rasterised on short-lived threads, and the C library would give each its own heap, which keeps what
  // it once held: two heaps in all hold the peak to about two thirds.
  mallopt(M_ARENA_MAX, 2);
  return korvel::Launch([] {
    engine::Window window("Brontel");
    const auto world = korvel::StartGame(
        {.world = {
             .seed = std::random_device()(), .locale = engine::LocaleOfEnvironment(), .dataFolder = DataFolder()}});
    // For scripts that play the window: BRONTEL_SCREEN_REPORT names the file that SIGUSR1 has the report written to.
    std::optional<korvel::ScreenReportOnSignal> reports;
    if (const char* file = std::getenv("BRONTEL_SCREEN_REPORT"); file && *file) reports.emplace(*world, file);
    engine::Audio::OpenDevice();
    // While the boot waits, so that the lobby and the screens opened from it find their files parsed.
    engine::Assets::ParseAhead({"GameAssets", "text", "scenes", "templates"}, std::chrono::milliseconds(6));
    window.Run(*world);
    TellLimiter();
  });
}

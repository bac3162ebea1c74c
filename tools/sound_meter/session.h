#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace brontel {

// The loudness of a recording of the game's own output over a whole session.
struct SessionFigures {
  double seconds = 0;
  double integrated = 0;       // LUFS, gated as EBU R128 says.
  double quietestStretch = 0;  // The lowest LUFS of any 30 s stretch, sliding by a second.
  double quietestAt = 0;       // Seconds into the recording at which that stretch starts.
  double truePeak = 0;         // dBTP, of the samples oversampled four times.
};

// A named stretch of a session, such as its lobby or its match.
struct SessionPart {
  std::string name;
  SessionFigures figures;
};

struct SessionRules {
  double integrated = -18;
  double integratedSpread = 2;
  double quietestStretch = -26;
  double truePeak = -1;
  // LU from the loudest named part to the quietest, which a player hears at the one volume they chose.
  double partsSpread = 3;
};

SessionFigures MeasureSession(std::span<const float> samples);
std::vector<std::string> BreachesOfSession(const SessionFigures& session, const SessionRules& rules = {});
std::vector<std::string> BreachesOfParts(const std::vector<SessionPart>& parts, const SessionRules& rules = {});

// The raw mono 32-bit float samples that SDL's disk audio driver writes for the game's device.
std::vector<float> ReadRawRecording(const std::filesystem::path& path);

}  // namespace brontel

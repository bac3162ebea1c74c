#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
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

// Measures a session as its samples come, one piece after another, in the same little memory whatever its length: the
// quietest stretch is summed from the energies of its 10 ms blocks, not measured over a window of the recording.
class SessionMeter {
 public:
  SessionMeter();
  SessionMeter(SessionMeter&&) noexcept;
  ~SessionMeter();

  void Add(std::span<const float> samples);
  SessionFigures Figures() const;

 private:
  struct State;
  double LastStretch() const;

  std::unique_ptr<State> state;
  size_t added = 0;
  size_t blockFilled = 0;
  std::deque<double> blocks;  // The mean squares of the last 30 s of blocks, K-weighted.
  double quietestStretch = std::numeric_limits<double>::infinity();
  double quietestAt = 0;
};

SessionFigures MeasureSession(std::span<const float> samples);
std::vector<std::string> BreachesOfSession(const SessionFigures& session, const SessionRules& rules = {});
std::vector<std::string> BreachesOfParts(const std::vector<SessionPart>& parts, const SessionRules& rules = {});

// Gives the raw mono 32-bit float samples that SDL's disk audio driver writes for the game's device, a piece at a time,
// in order, so that a recording of any length is read in the memory of one piece.
void ReadRawRecording(const std::filesystem::path& path, const std::function<void(std::span<const float>)>& piece);

}  // namespace brontel

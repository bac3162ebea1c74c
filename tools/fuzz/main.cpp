// brontel-fuzz TARGET FOLDER [libFuzzer's options]. The folder keeps the corpus, and the target's own files.

#include <fmt/ranges.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "engine/base/files.h"
#include "fuzz/mutation.h"
#include "fuzz/target.h"

namespace {

// Never destroyed: libFuzzer ends the process by exit, when the game's own statics may be gone already.
fuzz::Target* target = nullptr;

std::string_view AsText(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

}  // namespace

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  const auto* named = std::ranges::find(fuzz::kTargets, *argc > 2 ? (*argv)[1] : "", &fuzz::NamedTarget::name);
  if (named == std::end(fuzz::kTargets)) {
    fmt::print(stderr, "usage: brontel-fuzz router|document|match|record|savefile FOLDER [libFuzzer's options]\n");
    std::exit(EXIT_FAILURE);
  }
  const std::filesystem::path folder = std::filesystem::path((*argv)[2]) / named->name;
  std::filesystem::remove_all(folder / "files");
  target = named->make(folder / "files").release();

  static std::string corpus = folder / "corpus";
  std::filesystem::create_directories(corpus);
  for (int number = 0; const std::string& example : target->examples)
    engine::ReplaceFile(fmt::format("{}/example-{}", corpus, ++number), example, engine::Durability::Process);
  static std::string findings = fmt::format("-artifact_prefix={}/", folder.string());
  (*argv)[1] = findings.data();
  // With a file among the arguments libFuzzer runs only that, and takes no corpus.
  const bool replays = std::filesystem::is_regular_file((*argv)[*argc - 1]);
  (*argv)[2] = replays ? findings.data() : corpus.data();
  return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
  if (seed % 2 == 0) return LLVMFuzzerMutate(data, size, maxSize);
  engine::RandomSource random(seed);
  return fuzz::Mutate(std::string(AsText(data, size)), random).copy(reinterpret_cast<char*>(data), maxSize);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  target->Run(AsText(data, size));
  return 0;
}

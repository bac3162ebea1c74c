// Draws every clip of a rig as a film strip, for whoever animates it.

#include <CLI/CLI.hpp>

#include "engine/classes.h"
#include "engine/draw/camera.h"
#include "engine/draw/snapshot.h"
#include "engine/engine.h"
#include "engine/skeleton/skeleton.h"

namespace {

using namespace engine;

constexpr int kColumns = 7;
constexpr float kCell = 3.6f;
constexpr float kWidth = kColumns * kCell;
// The sheet is 7 * 3.6 = 25.2 wide, and its height follows from the shape of the screen, not from
// the number of clips.
constexpr float kHeight = kWidth * kScreenHeight / kScreenWidth;

struct Options {
  std::string rig;
  std::string picture;
  std::string skin = "lv1";
  bool red = false;
};

// After one second, the pose in column i is at i / 6 of its clip.
void AddPose(const Options& options, int row, int column) {
  Node& node = Node::Create("Pose");
  // The middles of the columns run from -10.8 to 10.8, and rows go downwards from the top edge.
  // The 0.9 sets the node near the bottom of its cell.
  node.SetPosition({(column + 0.5f) * kCell - kWidth / 2, kHeight / 2 - (row + 0.9f) * kCell});
  auto& skeleton = node.AddComponent<Skeleton>();
  skeleton.rig = Rig::Load(options.rig);
  skeleton.skin = options.skin;
  skeleton.colours = options.red ? Skeleton::Colours::Red : Skeleton::Colours::Blue;
  for (const Rig::Part& part : skeleton.rig->parts) {
    if (!part.switchName.empty()) Node::Create(part.switchName, &node);
  }
  const Clip& clip = skeleton.rig->clips[row];
  // Dividing by one less than the number of columns takes in both ends: for a clip of 1.2 seconds
  // the values go from 0 in steps of 0.2 to 1.2.
  skeleton.Play(clip.name, false, clip.length * column / (kColumns - 1));
}

void DrawSheet(const Options& options) {
  // Comes before the first node and component are made.
  RegisterEngineClasses();
  World world;
  auto& camera = Node::Create("Camera").AddComponent<Camera>();
  // The size is half the height of the view, so the camera shows exactly the kHeight that AddPose
  // lays its rows out in.
  camera.orthographicSize = kHeight / 2;
  camera.background = *Color::Parse("#7fd35b");
  // The row doubles as the index by which AddPose finds the clip, so it must advance once for each
  // clip.
  for (int row = 0; const Clip& clip : Rig::Load(options.rig)->clips) {
    fmt::print("row {}: {}\n", row + 1, clip.name);
    for (int column = 0; column < kColumns; ++column) AddPose(options, row, column);
    ++row;
  }
  while (ScaledTime() < 1) world.Step();
  TakeSnapshot(static_cast<int>(kScreenWidth)).SavePng(options.picture);
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  CLI::App app("Draws every clip of a rig as a row of poses.");
  app.add_option("rig", options.rig, "A name from assets/rigs/")->required();
  app.add_option("picture", options.picture, "The PNG file to write")->required();
  app.add_option("--skin", options.skin);
  app.add_flag("--red", options.red, "In the opponent's colours");
  CLI11_PARSE(app, argc, argv);
  return Guarded("brontel-rig-sheet", [&options] { DrawSheet(options); }) ? EXIT_SUCCESS : EXIT_FAILURE;
}

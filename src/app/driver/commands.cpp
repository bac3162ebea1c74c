/*
 * Turns each input line into one Driver call and writes one line of JSON back. Execute picks the
 * call by its verb and returns what the answer should hold; Answer adds the ok flag, or turns a
 * std::exception into an error message, so a bad command does not end the loop. The driver is told
 * to quit however the loop ended.
 */
#include "app/driver/commands.h"

#include <istream>
#include <ostream>
#include <stdexcept>

#include "app/driver/driver.h"
#include "core/prelude.h"

namespace korvel {
namespace {

constexpr double kUsualDragSeconds = 0.3;

Vec2 PointOf(const DataTree& command, std::string_view x, std::string_view y) {
  return {command.At(x).AsFloat(), command.At(y).AsFloat()};
}

// Gives the members of the answer, if it has any.
DataTree Execute(Driver& driver, const DataTree& command) {
  const std::string& verb = command.At("do").AsText();
  if (verb == "screen") return ToTree(driver.Screen());
  if (verb == "state") return driver.State();

  if (verb == "wait") {
    driver.Wait(command.At("seconds").AsDouble());
  } else if (verb == "tap") {
    // A name wins over a point when the command has both.
    command.Has("name") ? driver.Tap(command["name"].AsText()) : driver.Tap(PointOf(command, "x", "y"));
  } else if (verb == "drag") {
    driver.Drag(PointOf(command, "x", "y"), PointOf(command, "toX", "toY"),
                command.Has("seconds") ? command["seconds"].AsDouble() : kUsualDragSeconds);
  } else if (verb == "type") {
    driver.Type(command.At("text").AsText());
  } else if (verb == "key") {
    driver.Key(command.At("name").AsText());
  } else if (verb == "shot") {
    const std::string& path = command.At("path").AsText();
    command.Has("width") ? driver.Shot(path, command["width"].AsInt()) : driver.Shot(path);
  } else if (verb == "network") {
    driver.SetNetwork(command.At("up").AsBool());
  } else if (verb == "away") {
    driver.Away(command.At("seconds").AsDouble());
  } else if (verb == "quit") {
    driver.Quit();
  } else {
    throw std::invalid_argument(fmt::format("unknown command '{}'", verb));
  }
  // The verbs that act have no members to give, so their answer is ok alone.
  return DataTree::MakeMap();
}

DataTree Answer(Driver& driver, const std::string& line) {
  try {
    DataTree answer = DataTree::MakeMap({{"ok", true}});
    // If this throws, the half-made answer is dropped, and the caller gets one with just ok and
    // error.
    answer.Merge(Execute(driver, ParseJson(line)));
    return answer;
  } catch (const std::exception& error) {
    return DataTree::MakeMap({{"ok", false}, {"error", error.what()}});
  }
}

}  // namespace

void ServeCommands(Driver& driver, std::istream& in, std::ostream& out) {
  // HasQuit is tested first, so no further line is read once the game has quit. std::endl flushes
  // each answer, so a script at the other end of a pipe can wait for it before it sends the next
  // command.
  for (std::string line; !driver.HasQuit() && std::getline(in, line);) out << ToJson(Answer(driver, line)) << std::endl;
  driver.Quit();
}

}  // namespace korvel

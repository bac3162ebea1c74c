#pragma once

#include <iosfwd>

namespace korvel {

class Driver;

// Answers one JSON command a line, as docs/driver.md describes, until the game quits or the input ends.
void ServeCommands(Driver& driver, std::istream& in, std::ostream& out);

}  // namespace korvel

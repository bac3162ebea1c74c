/*
 * Runs the given function and turns a normal return or a std::exception into an exit status; a
 * thrown object of another type passes through.
 */
#include "app/launch.h"

#include <fmt/format.h>

#include <cstdlib>
#include <exception>

#include "engine/window/message_box.h"

namespace korvel {

int Launch(const std::function<void()>& play) {
  try {
    play();
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    fmt::print(stderr, "brontel: {}\n", error.what());
    engine::ShowErrorBox("Brontel", error.what());
    return EXIT_FAILURE;
  }
}

}  // namespace korvel

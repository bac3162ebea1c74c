/*
 * Queues pointer, wheel and key input and turns it into at most one touch per frame. The feeding
 * functions only append; BeginFrame drains the queue in the input phase, updates the state that
 * the query functions read, and hands the result to the PointerDispatcher. Order in the queue is
 * kept, so a wheel turn acts at the position the pointer had reached by then.
 */
#include "engine/input/input.h"

#include <deque>

#include "engine/input/pointer_dispatcher.h"
#include "engine/world.h"

namespace engine::Input {
namespace {

enum class Action { Move, Press, Release, Cancel, Wheel, Stroke };

struct Fed {
  Action action = Action::Move;
  Vec2 position = {};
  float notches = 0;
  Keystroke stroke = {};
};

class Devices {
 public:
  Devices() {
    World::Current().On(Phase::Input).Add([this] { BeginFrame(); });
  }

  // Whatever follows a press or release stays here for later frames.
  std::deque<Fed> fed;
  Vec2 position;
  bool held = false;
  std::optional<Touch> touch;
  std::vector<std::string> keys;

 private:
  void BeginFrame() {
    keys.clear();
    const Vec2 before = position;
    std::optional<TouchPhase> phase;
    // Stops after the first change of the finger: a press and release fed together give Began in
    // this frame and Ended in the next. Moves before it are merged, so going from x 100 to 110 and
    // then 130 gives one touch with a delta of 30.
    while (!fed.empty() && !phase) {
      const Fed next = std::move(fed.front());
      fed.pop_front();
      phase = Take(next);
    }
    if (!phase && held) phase = position == before ? TouchPhase::Stationary : TouchPhase::Moved;
    touch.reset();
    if (!phase) return;
    // Stored before the dispatch, so that handlers asking for the current touch see this one.
    // Began has no delta, since the way to the press point was not made with the finger down.
    touch = Touch{*phase, position, phase == TouchPhase::Began ? Vec2() : position - before};
    Local<PointerDispatcher>().Dispatch(*touch);
  }

  // Gives a phase if the finger went down or up, which is all that one frame takes.
  std::optional<TouchPhase> Take(const Fed& input) {
    switch (input.action) {
      case Action::Move:
        position = input.position;
        break;
      case Action::Press:
        position = input.position;
        // A press while already held, or a release while not held, only moves the pointer.
        if (!std::exchange(held, true)) return TouchPhase::Began;
        break;
      case Action::Release:
        position = input.position;
        if (std::exchange(held, false)) return TouchPhase::Ended;
        break;
      case Action::Cancel:
        if (std::exchange(held, false)) return TouchPhase::Canceled;
        break;
      case Action::Wheel:
        Local<PointerDispatcher>().DispatchWheel(position, input.notches);
        break;
      case Action::Stroke:
        if (!input.stroke.key.empty()) keys.push_back(input.stroke.key);
        Local<PointerDispatcher>().Dispatch(input.stroke);
        break;
    }
    return std::nullopt;
  }
};

void Feed(Fed input) { Local<Devices>().fed.push_back(std::move(input)); }

}  // namespace

void MovePointer(Vec2 position) { Feed({Action::Move, position}); }
void PressPointer(Vec2 position) { Feed({Action::Press, position}); }
void ReleasePointer(Vec2 position) { Feed({Action::Release, position}); }
void CancelPointer() { Feed({Action::Cancel}); }
void TurnWheel(float notches) { Feed({.action = Action::Wheel, .notches = notches}); }
void PressKey(std::string name) { Feed({.action = Action::Stroke, .stroke = {std::move(name), ""}}); }
void TypeText(std::string text) { Feed({.action = Action::Stroke, .stroke = {"", std::move(text)}}); }

Vec2 PointerPosition() { return Local<Devices>().position; }
bool PointerHeld() { return Local<Devices>().held; }
std::optional<Touch> CurrentTouch() { return Local<Devices>().touch; }
bool KeyPressed(std::string_view name) { return std::ranges::count(Local<Devices>().keys, name) > 0; }

}  // namespace engine::Input

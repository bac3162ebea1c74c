#pragma once

#include <chrono>
#include <cstddef>

// How long, how fast and how many: what the server gives each connection, in one place for the reception, the
// answers and the limits by address.
namespace backend::connection {

using namespace std::chrono_literals;

// For the first byte of a request, from the connection's acceptance or the end of its last answer; a connection that
// sends nothing is closed then.
inline constexpr std::chrono::seconds kTimeToBeginRequest = 2s;
// For the whole request, its head and its body, from when the connection was accepted or its last answer ended.
inline constexpr std::chrono::seconds kTimeForRequest = 10s;
// For the whole answer to be taken. A game waits no longer either.
inline constexpr std::chrono::seconds kTimeForAnswer = 10s;
// After its first seconds, a request that moves less than this in a second is closed, and so is an answer that moves
// less than this a second over the last kSecondsOfAnswerRate, or since it began if that is sooner; checked each second.
// One that is to be taken at once (see kWaitWithoutSeat) is held to each second.
inline constexpr std::chrono::seconds kTimeBeforeLeastRate = 2s;
inline constexpr size_t kLeastBytesPerSecond = 1024;
inline constexpr size_t kSecondsOfAnswerRate = 4;

// Connections of one address group (see AddressGroup) that may wait on their client for the times above, at once.
inline constexpr int kSeatsPerAddress = 16;
// What each connection beyond those is given to finish what it waits for: ample for a request on its way, or an
// answer taken at once.
inline constexpr std::chrono::milliseconds kWaitWithoutSeat = 150ms;

// A request's line and headers together, and so each header line.
inline constexpr size_t kMaxHeadBytes = 32 << 10;

// The threads that accept connections, read their requests and write their answers: one accepts them all, and each
// of the others runs the event loop of those that it is given in turn.
inline constexpr size_t kReceptionThreads = 8;
// The threads that run handlers, and the requests that may wait for one; past those a request is refused at once.
inline constexpr size_t kHandlerThreads = 128;
inline constexpr size_t kQueuedRequests = 384;
// Of those, how many may serve the requests of one client's address group at once, behind a proxy the address that
// it forwards. The group's other requests wait their turn, for at most kTimeForTurn from their arrival, and are then
// refused with 429: they wait on the server, not on their client, which may be a crowd behind one address.
inline constexpr size_t kHandlersPerAddress = 2;
inline constexpr std::chrono::seconds kTimeForTurn = 30s;
// Descriptors kept for the handlers and the requests queued for them, the database and the rest; the other
// descriptors are for connections that wait on their clients.
inline constexpr size_t kDescriptorsKept = 1024;
static_assert(kHandlerThreads + kQueuedRequests <= kDescriptorsKept / 2);
// The least limit of open files that the server starts with: its own take some 35 (its loops, the database, the log),
// and half of the limit goes to waiting connections.
inline constexpr size_t kLeastOpenFiles = 64;
// When the process has no descriptor left to accept with, it tries again after this.
inline constexpr auto kPauseWhenFull = 100ms;

// Answers built and not yet taken by their clients, of one address group and of all. An answer past either, or one
// without a seat, must be taken at the least rate from kWaitWithoutSeat on, rather than after kTimeBeforeLeastRate.
// No request of a group whose answers are past their bound is handed to a handler until they are taken, nor one of a
// group with answers waiting while all answers are past theirs.
inline constexpr size_t kAnswerBytesPerAddress = 8 << 20;
inline constexpr size_t kAnswerBytesInAll = 256 << 20;

// Request bodies read and not yet handled, of one address group and of all. A request past either is refused: with
// 429 past its group's, with 503 past all.
inline constexpr size_t kRequestBytesPerAddress = 8 << 20;
inline constexpr size_t kRequestBytesInAll = 256 << 20;

// For the rest of a request that is refused before all of it has come, and the most of it that is read.
inline constexpr std::chrono::seconds kTimeToDiscard = 1s;
inline constexpr size_t kMostDiscarded = 4 << 20;

}  // namespace backend::connection

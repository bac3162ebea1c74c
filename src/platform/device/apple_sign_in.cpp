/*
 * Settles sign-in requests later than they are made: each call copies its answer as it stands and
 * queues a closure in `pending`, and Update runs these in the order of the calls. An answer set
 * after a call therefore counts only for the next one.
 */
#include "platform/device/apple_sign_in.h"

#include <utility>

#include "engine/world_local.h"

namespace platform {

AppleSignIn& AppleSignIn::Ins() { return engine::Local<AppleSignIn>(); }

template <class T>
engine::Task<T> AppleSignIn::AnswerLater(std::optional<T> answer) {
  const engine::TaskSource<T> source;
  pending.push_back([source, answer = std::move(answer)] {
    answer ? source.SetResult(*answer)
           : source.SetError(AppleError("NotHandled", "Sign in with Apple is not available on this device"));
  });
  return source.GetTask();
}

engine::Task<AppleIdCredential> AppleSignIn::QuickLogin(std::string hashedNonce) {
  nonces.Note(std::move(hashedNonce));
  return AnswerLater(quickLoginAnswer);
}

engine::Task<AppleIdCredential> AppleSignIn::LoginWithAppleId(std::string hashedNonce) {
  nonces.Note(std::move(hashedNonce));
  return AnswerLater(loginAnswer);
}

engine::Task<AppleCredentialState> AppleSignIn::GetCredentialState(const std::string& userId) {
  checkedUserIds.Note(userId);
  return AnswerLater(credentialStateAnswer);
}

void AppleSignIn::Update() {
  // The queue is emptied before its closures run, so a request made from within one waits for the
  // next Update.
  for (const auto& answer : std::exchange(pending, {})) answer();
}

}  // namespace platform

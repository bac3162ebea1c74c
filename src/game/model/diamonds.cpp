/*
 * Finds the diamonds by name on each call and throws if there are none.
 */
#include "game/model/diamonds.h"

#include "economy/wallet/user_currency.h"

namespace brontel {

Currency& Diamonds() {
  const auto diamonds = UserCurrency::Get("Diamond");
  if (!diamonds) throw NullReferenceError("There is no currency named Diamond");
  return *diamonds;
}

}  // namespace brontel

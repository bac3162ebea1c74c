#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "backend/accounts/account_table.h"
#include "backend/settings.h"

namespace backend {

// Stored by number.
enum class MailPurpose { VerifyEmail = 0, ResetPassword = 1 };

// Mails with a one-time code, written as numbered files for the host to deliver. Call it inside a transaction.
class Outbox {
 public:
  Outbox(Database& database, const Settings& settings);

  // The code replaces the account's earlier one of that purpose.
  void Send(MailPurpose purpose, const Account& account, Timestamp now);

  // Both throw a Refusal for a code that is unknown, spent or too old.
  Account AccountOfCode(MailPurpose purpose, std::string_view code, Timestamp now);
  Account SpendCode(MailPurpose purpose, std::string_view code, Timestamp now);

 private:
  Database& database;
  const Settings& settings;
};

// The "mode" of a mail's link.
std::string_view LinkMode(MailPurpose purpose);

}  // namespace backend

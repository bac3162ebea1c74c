/*
 * Issues one-time codes and checks them later. Sending stores a hash of a fresh code with its
 * purpose, account and expiry, then writes the mail into a file numbered by the new row. The
 * database does not hold the plain code, so a lookup hashes what it is given and compares hashes.
 * Spending is the same lookup followed by a delete, which is what makes a code work once.
 */
#include "backend/accounts/outbox.h"

#include <fmt/format.h>

#include "backend/base/database.h"
#include "backend/base/refusal.h"
#include "backend/cipher.h"
#include "engine/base/files.h"

namespace backend {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr size_t kCodeLength = 32;

struct MailKind {
  std::string_view mode;
  std::string_view subject;
  std::string_view invitation;
  std::chrono::hours lifetime;
};

MailKind KindOf(MailPurpose purpose) {
  if (purpose == MailPurpose::VerifyEmail) {
    return {"verifyEmail", "Verify your e-mail address for Brontel", "Follow this link to verify your address:", 72h};
  }
  return {"resetPassword", "Reset your Brontel password", "Follow this link to choose a new password:", 1h};
}

// The folder is closed to other users before the file is written, since the mail holds a live
// code. Number 42 becomes 000042.txt.
void WriteMail(const fs::path& folder, std::int64_t number, std::string_view text) {
  fs::create_directories(folder);
  fs::permissions(folder, fs::perms::owner_all);
  engine::ReplaceFile(folder / fmt::format("{:06}.txt", number), text, engine::Durability::Disk);
}

}  // namespace

std::string_view LinkMode(MailPurpose purpose) { return KindOf(purpose).mode; }

Outbox::Outbox(Database& database, const Settings& settings) : database(database), settings(settings) {}

// The account must have an e-mail address, as value() throws for an anonymous one.
void Outbox::Send(MailPurpose purpose, const Account& account, Timestamp now) {
  const MailKind kind = KindOf(purpose);
  const std::string code = SecureRandomId(kCodeLength);
  const auto number = database.Integer("REPLACE INTO mail_codes VALUES (NULL, ?, ?, ?, ?) RETURNING number",
                                       Sha256Hex(code), static_cast<int>(purpose), account.id, now + kind.lifetime);
  WriteMail(settings.dataFolder / "outbox", number.value(),
            fmt::format("To: {0}\nSubject: {1}\n\n{2}\n\n{3}/action?mode={4}&oobCode={5}\n\nCode: {5}\n\n"
                        "If you did not ask for this mail, you can ignore it.\n",
                        account.email.value(), kind.subject, kind.invitation, settings.publicUrl, kind.mode, code));
}

Account Outbox::AccountOfCode(MailPurpose purpose, std::string_view code, Timestamp now) {
  Rows rows = database.Query("SELECT account, expires FROM mail_codes WHERE code_hash = ? AND purpose = ?",
                             Sha256Hex(code), static_cast<int>(purpose));
  if (!rows.Next()) throw Refusal("INVALID_OOB_CODE");
  // The end is exclusive: a reset code sent at 12:00 lasts one hour and is refused at 13:00 sharp.
  if (rows.Time(1) <= now) throw Refusal("EXPIRED_OOB_CODE");
  return FindAccount(database, rows.Text(0)).value();
}

Account Outbox::SpendCode(MailPurpose purpose, std::string_view code, Timestamp now) {
  Account account = AccountOfCode(purpose, code, now);
  database.Run("DELETE FROM mail_codes WHERE code_hash = ?", Sha256Hex(code));
  return account;
}

}  // namespace backend

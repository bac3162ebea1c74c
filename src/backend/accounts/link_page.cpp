/*
 * Serves the browser side of mailed links, choosing by the query's mode between verifying an
 * address and resetting a password. A reset takes two requests: a GET checks the code and shows
 * the form, and a POST to the same address sends the new password. A Refusal thrown on the way is
 * turned into a page as well.
 */
#include "backend/accounts/link_page.h"

#include <fmt/format.h>

#include "backend/accounts/account_service.h"
#include "backend/base/call.h"

namespace backend {
namespace {

// It posts to its own address, code included, so no text from the request is ever written into a page.
constexpr std::string_view kPasswordForm =
    R"(<form method="post"><label>New password (six characters or more) )"
    R"(<input type="password" name="password" minlength="6" autocomplete="new-password" required></label> )"
    R"(<button>Save</button></form>)";

// The content goes into the markup unescaped, so pass fixed text.
HttpResponse Page(std::string_view content) {
  return {
      .contentType = "text/html; charset=utf-8",
      .body = fmt::format(R"(<!doctype html><html lang="en"><meta name="viewport" content="width=device-width">)"
                          R"(<title>Brontel</title><body style="font-family:sans-serif;margin:3em"><h1>Brontel</h1>{})",
                          content)};
}

HttpResponse Follow(AccountService& accounts, const Call& call) {
  const std::string mode = call.query.Text("mode");
  const std::string code = call.query.Text("oobCode");
  if (mode == LinkMode(MailPurpose::VerifyEmail)) {
    call.RequireMethod("GET");
    accounts.VerifyEmail(code, call.now);
    return Page("<p>Your address is verified. You can sign in now.");
  }
  // The lines below take the mode for a reset, so they rely on this call not returning.
  if (mode != LinkMode(MailPurpose::ResetPassword)) call.RefusePath();
  if (call.request.method == "GET") {
    // The result is dropped: the call is made for the refusal of a bad code, before showing a form
    // that could not work.
    accounts.AccountOfResetCode(code, call.now);
    return Page(kPasswordForm);
  }
  call.RequireMethod("POST");
  accounts.ResetPassword(code, call.Form().Text("password"), call);
  return Page("<p>Your password is changed. You can sign in now.");
}

}  // namespace

HttpResponse ServeLinkPage(AccountService& accounts, const Call& call) {
  try {
    return Follow(accounts, call);
  } catch (const Refusal& refusal) {
    const HttpResponse refused = refusal.Response();
    const bool tooMany = refused.status == static_cast<int>(Status::Exhausted);
    HttpResponse page = Page(tooMany ? "<p>There have been too many tries from here. Try again in a minute."
                                     : "<p>That did not work. A link works once, and not for long: ask the game for a "
                                       "new one.");
    // Exhausted keeps its own status, and other refusals become 400 whatever they were. The
    // headers are carried over in both cases.
    page.status = tooMany ? refused.status : static_cast<int>(Status::BadRequest);
    page.headers = refused.headers;
    return page;
  }
}

}  // namespace backend

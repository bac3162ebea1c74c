#pragma once

#include "backend/http.h"

namespace backend {

class AccountService;
struct Call;

// The web page that the link in a verification or reset mail opens.
HttpResponse ServeLinkPage(AccountService& accounts, const Call& call);

}  // namespace backend

#pragma once

#include "backend/base/json.h"
#include "backend/documents/document_table.h"

namespace backend {

// The filters, orderings and limit of a "structuredQuery", whose "from" the caller reads. Throws a Refusal for what is
// malformed or not done here.
DocumentQuery ReadStructuredQuery(const Json& query);

}  // namespace backend

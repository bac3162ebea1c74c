#include "backend/front/request_parser.h"

#include <boost/beast/http/error.hpp>

#include "backend/base/refusal.h"
#include "backend/front/connection_policy.h"
#include "backend/front/request_framing.h"
#include "backend/router.h"

namespace backend {
namespace {

namespace http = boost::beast::http;

const char* ReasonOf(const boost::beast::error_code& error) {
  if (error == http::error::bad_method || error == http::error::bad_target || error == http::error::bad_version)
    return "The request line is malformed";
  if (error == http::error::bad_field || error == http::error::bad_value)
    return "A header line is not a name, a colon and a value";
  if (error == http::error::bad_line_ending) return "A line of the head does not end with CR LF";
  if (error == http::error::bad_chunk || error == http::error::bad_chunk_extension)
    return "The chunked body is malformed";
  if (error == http::error::partial_message) return "The request ended before it was whole";
  return "The request could not be read";
}

}  // namespace

RequestParser::RequestParser() {
  header_limit(connection::kMaxHeadBytes);
  body_limit(kMaxBodyBytes);
  // The head alone at first, so that it is checked before any of the body is asked for.
  eager(false);
}

HttpResponse RequestParser::RefusalOf(const error_code& error, std::string_view head) {
  try {
    if (error == http::error::header_limit)
      throw Refusal(Status{431}, "The request's line and headers are larger than 32 KiB");
    if (error == http::error::body_limit) throw Refusal(Status::TooLarge, "The body is larger than 1 MiB");
    if (error == http::error::bad_content_length || error == http::error::multiple_content_length ||
        error == http::error::bad_transfer_encoding) {
      // The same reasons as a head that the parser takes.
      CheckFraming(FieldsOfHead(head));
      throw Refusal("The request's length cannot be read");
    }
    throw Refusal(ReasonOf(error));
  } catch (const Refusal& refusal) {
    return refusal.Response();
  }
}

void RequestParser::on_request_impl(http::verb, boost::beast::string_view method, boost::beast::string_view target,
                                    int version, error_code&) {
  this->version = version;
  request.method = method;
  request.target = target;
}

void RequestParser::on_field_impl(http::field, boost::beast::string_view name, boost::beast::string_view value,
                                  error_code&) {
  // A trailer after a chunked body may be dropped, and is: it could otherwise name a client or a length afresh.
  if (is_header_done()) return;
  request.headers.emplace_back(name, value);
}

// The body grows as it comes, rather than take the room that it announces at once, so that what it holds is what came.
void RequestParser::on_body_init_impl(const boost::optional<std::uint64_t>&, error_code&) {}

size_t RequestParser::on_body_impl(boost::beast::string_view bytes, error_code&) {
  request.body.append(bytes.data(), bytes.size());
  return bytes.size();
}

size_t RequestParser::on_chunk_body_impl(std::uint64_t, boost::beast::string_view bytes, error_code& error) {
  if (request.body.size() + bytes.size() > kMaxBodyBytes) {
    error = http::error::body_limit;
    return 0;
  }
  request.body.append(bytes.data(), bytes.size());
  return bytes.size();
}

}  // namespace backend

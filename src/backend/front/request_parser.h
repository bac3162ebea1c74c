#pragma once

#include <boost/beast/http/basic_parser.hpp>
#include <string>
#include <string_view>

#include "backend/http.h"

namespace backend {

// Reads a request as it comes, into an HttpRequest: its line and headers first, then, once told to go on, its body.
// The parser decides where the head ends; a malformed head or body is refused with a reason.
class RequestParser : public boost::beast::http::basic_parser<true> {
 public:
  using error_code = boost::beast::error_code;

  RequestParser();

  // What has been read; the client's address is not its business.
  HttpRequest& Request() { return request; }
  const HttpRequest& Request() const { return request; }
  // Of the request line: 11 for HTTP/1.1, 10 for HTTP/1.0.
  int Version() const { return version; }

  // The answer to a request that put() failed on. The head as far as it has come gives the reason where the parser
  // does not.
  static HttpResponse RefusalOf(const error_code& error, std::string_view head);

 private:
  void on_request_impl(boost::beast::http::verb, boost::beast::string_view method, boost::beast::string_view target,
                       int version, error_code& error) override;
  void on_response_impl(int, boost::beast::string_view, int, error_code&) override {}
  void on_field_impl(boost::beast::http::field, boost::beast::string_view name, boost::beast::string_view value,
                     error_code& error) override;
  void on_header_impl(error_code&) override {}
  void on_body_init_impl(const boost::optional<std::uint64_t>& length, error_code& error) override;
  size_t on_body_impl(boost::beast::string_view bytes, error_code& error) override;
  void on_chunk_header_impl(std::uint64_t, boost::beast::string_view, error_code&) override {}
  size_t on_chunk_body_impl(std::uint64_t, boost::beast::string_view bytes, error_code& error) override;
  void on_finish_impl(error_code&) override {}

  HttpRequest request;
  int version = 11;
};

}  // namespace backend

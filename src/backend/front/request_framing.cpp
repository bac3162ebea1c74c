/*
 * Checks an HTTP request's head before its body is trusted to a length, and unpacks the body
 * afterwards. HeaderLines cuts the raw head into lines for CheckHeadLines and FieldsOfHead, while
 * CheckFraming and DecodedBody work on parsed fields and get their lists through HeaderItems. The
 * functions share no state. A request that breaks a rule ends in a thrown Refusal, whereas a
 * target of an unsupported form gives an empty optional.
 */
#include "backend/front/request_framing.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <ranges>

#include "backend/base/parse_integer.h"
#include "backend/base/refusal.h"
#include "backend/router.h"

namespace backend {
namespace {

// The parameters are unsigned char because std::tolower is undefined for negative values, which a
// plain char above 0x7f may have. Texts of different lengths are unequal.
bool SameLetters(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

std::string_view Trimmed(std::string_view text) {
  const auto isSpace = [](char c) { return c == ' ' || c == '\t'; };
  while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
  return text;
}

// Gives nothing when no length is announced. Repeats that agree count as one: "5, 5" gives 5,
// while "5, 6" is refused.
std::optional<std::uint64_t> AnnouncedLength(const HttpFields& headers) {
  std::optional<std::uint64_t> length;
  for (const std::string_view item : HeaderItems(headers, "Content-Length")) {
    // Letting only digits through keeps out signs and blanks, so "+5" and "-1" are refused here
    // whatever ParseInteger would accept.
    if (item.empty() || !std::ranges::all_of(item, [](unsigned char c) { return std::isdigit(c); }))
      throw Refusal("The Content-Length is no length");
    const auto value = ParseInteger<std::uint64_t>(item);
    // The item is all digits by now, so a failure is taken to mean a number too large for 64 bits.
    if (!value) throw Refusal(Status::TooLarge, "The body is larger than 1 MiB");
    if (length && *length != *value) throw Refusal("The request has two different lengths");
    length = value;
  }
  return length;
}

// The lines of a head after its request line, without their line ends.
std::vector<std::string_view> HeaderLines(std::string_view head) {
  std::vector<std::string_view> lines;
  const size_t first = head.find('\n');
  if (first == std::string_view::npos) return lines;
  head.remove_prefix(first + 1);
  // Text after the last line feed is left out, since a line still arriving could be misread.
  for (size_t next = 0; (next = head.find('\n')) != std::string_view::npos; head.remove_prefix(next + 1)) {
    std::string_view line = head.substr(0, next);
    if (line.ends_with('\r')) line.remove_suffix(1);
    // The empty line ends the head. Stopping here also means that no returned line is empty, which
    // CheckHeadLines needs to call front().
    if (line.empty()) break;
    lines.push_back(line);
  }
  return lines;
}

bool SameLettersPrefix(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && SameLetters(text.substr(0, prefix.size()), prefix);
}

// Unpacks gzip or deflate, stopping past what a body may hold.
std::optional<std::string> Inflated(std::string_view packed) {
  z_stream stream{};
  // 32 more than the window's bits: either wrapping, told by its header.
  if (inflateInit2(&stream, 15 + 32) != Z_OK) return std::nullopt;
  std::string unpacked;
  std::array<char, 16 << 10> piece{};
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
  stream.avail_in = static_cast<uInt>(packed.size());
  int result = Z_OK;
  // The size is tested before each piece, so a small body that unpacks hugely costs at most one 16
  // KiB piece beyond the limit.
  while (result == Z_OK && unpacked.size() <= kMaxBodyBytes) {
    stream.next_out = reinterpret_cast<Bytef*>(piece.data());
    stream.avail_out = static_cast<uInt>(piece.size());
    result = inflate(&stream, Z_NO_FLUSH);
    unpacked.append(piece.data(), piece.size() - stream.avail_out);
    if (result == Z_BUF_ERROR && stream.avail_in > 0) result = Z_OK;
  }
  inflateEnd(&stream);
  if (unpacked.size() > kMaxBodyBytes) throw Refusal(Status::TooLarge, "The body is larger than 1 MiB");
  // A body cut short uses up its input without reaching the stream's end; inflate then reports
  // Z_BUF_ERROR, which leaves the loop and lands here.
  if (result != Z_STREAM_END) return std::nullopt;
  return unpacked;
}

}  // namespace

void CheckHeadLines(std::string_view head) {
  for (const std::string_view line : HeaderLines(head)) {
    if (line.front() == ' ' || line.front() == '\t') throw Refusal("A header line is folded onto the line before");
  }
}

HttpFields FieldsOfHead(std::string_view head) {
  HttpFields fields;
  for (const std::string_view line : HeaderLines(head)) {
    const size_t colon = line.find(':');
    if (colon == std::string_view::npos) continue;
    fields.emplace_back(line.substr(0, colon), Trimmed(line.substr(colon + 1)));
  }
  return fields;
}

std::optional<std::string> OriginFormOf(std::string_view target) {
  if (target.starts_with('/')) return std::string(target);
  for (const std::string_view scheme : {"http://", "https://"}) {
    if (!SameLettersPrefix(target, scheme)) continue;
    const std::string_view rest = target.substr(scheme.size());
    const size_t path = rest.find_first_of("/?#");
    if (path == 0) return std::nullopt;  // No host.
    if (path == std::string_view::npos) return "/";
    if (rest[path] == '/') return std::string(rest.substr(path));
    return "/" + std::string(rest.substr(path));
  }
  return std::nullopt;
}

// For "deflate, gzip" the gzip layer comes off first, then the deflate one. The size limit holds
// for each layer's output, not just the last.
std::string DecodedBody(const HttpFields& headers, std::string body) {
  // The coding applied last is named last.
  for (const std::string_view coding : std::views::reverse(HeaderItems(headers, "Content-Encoding"))) {
    if (coding.empty() || SameLetters(coding, "identity")) continue;
    if (!SameLetters(coding, "gzip") && !SameLetters(coding, "x-gzip") && !SameLetters(coding, "deflate"))
      throw Refusal(Status{415}, "The only content codings accepted are gzip and deflate");
    std::optional<std::string> unpacked = Inflated(body);
    if (!unpacked) throw Refusal("The body does not unpack");
    body = std::move(*unpacked);
  }
  return body;
}

// The items are views into the header values, so the headers must outlive them and stay unchanged.
// Commas split regardless of quotes.
std::vector<std::string_view> HeaderItems(const HttpFields& headers, std::string_view name) {
  std::vector<std::string_view> items;
  for (const auto& [key, value] : headers) {
    if (!SameLetters(key, name)) continue;
    for (const auto item : std::views::split(std::string_view(value), ','))
      items.push_back(Trimmed(std::string_view(item.begin(), item.end())));
  }
  return items;
}

void CheckFraming(const HttpFields& headers) {
  const std::optional<std::uint64_t> length = AnnouncedLength(headers);
  const std::vector<std::string_view> codings = HeaderItems(headers, "Transfer-Encoding");
  if (!codings.empty()) {
    if (length) throw Refusal("The request has both a length and a transfer coding");
    // Counting the items refuses "gzip, chunked" and also "chunked, chunked".
    if (codings.size() != 1 || !SameLetters(codings.front(), "chunked"))
      throw Refusal(Status::Unimplemented, "The only transfer coding accepted is chunked");
  }
  // An empty optional compares less than any number, so a request without a length passes. A
  // length of exactly kMaxBodyBytes passes too.
  if (length > kMaxBodyBytes) throw Refusal(Status::TooLarge, "The body is larger than 1 MiB");
}

void CheckHost(const HttpFields& headers, int version) {
  // Counts header fields rather than comma-separated items, so two Host lines are refused even if
  // they agree.
  const auto hosts = std::ranges::count_if(headers, [](const auto& field) { return SameLetters(field.first, "Host"); });
  if (hosts == 0 && version >= 11) throw Refusal("The request names no Host");
  if (hosts > 1) throw Refusal("The request names more than one Host");
}

}  // namespace backend

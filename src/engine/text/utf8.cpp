/*
 * Converts between UTF-8 and code points and measures text in UTF-16 units; malformed input is
 * replaced, not refused.
 */
#include "engine/text/utf8.h"

#include <bit>

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD, kLastLetter = 0x10FFFF;
constexpr int kBitsPerTail = 6;
constexpr unsigned kTailMark = 0x80, kTailBits = 0x3F;

}  // namespace

// `offset` must be below the text's size. It moves by at least one byte, so loops over a text end.
char32_t DecodeUtf8(std::string_view text, std::size_t& offset) {
  const unsigned char lead = text[offset++];
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return kReplacement;
  // The bytes E2 82 AC have length 3: the lead leaves 2, and the tails make it 0x82 and then
  // 0x20AC.
  char32_t letter = lead & (0xFF >> length);
  for (int i = 1; i < length; ++i) {
    // The offending byte is not consumed, so the next call reads it as a lead.
    if (offset == text.size() || std::countl_one(static_cast<unsigned char>(text[offset])) != 1) return kReplacement;
    letter = letter << kBitsPerTail | (text[offset++] & kTailBits);
  }
  return letter <= kLastLetter ? letter : kReplacement;
}

std::string EncodeUtf8(std::u32string_view letters) {
  std::string text;
  for (const char32_t letter : letters) {
    const int tails = (letter >= 0x80) + (letter >= 0x800) + (letter >= 0x10000);
    // The cast below keeps the low byte: C0, E0 or F0 for one, two or three tails.
    const unsigned leadMark = tails == 0 ? 0 : 0xFF80 >> tails;
    text += static_cast<char>(leadMark | letter >> (tails * kBitsPerTail));
    for (int i = tails - 1; i >= 0; --i)
      text += static_cast<char>(kTailMark | (letter >> (i * kBitsPerTail) & kTailBits));
  }
  return text;
}

int Utf16Length(std::string_view text) {
  int length = 0;
  for (std::size_t offset = 0; offset < text.size();) length += Utf16Units(DecodeUtf8(text, offset));
  return length;
}

}  // namespace engine

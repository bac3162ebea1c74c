/*
 * Runs the text through expat and writes the elements out again as markup, sorted into the whole
 * drawing, the named parts and the shared definitions. Start and End share a depth counter and a
 * pointer to the string being written, which is chosen anew at each child of the root. Fail notes
 * a mistake while parsing goes on, and Read throws it once the parser has returned. Document later
 * wraps one drawing's markup, with the definitions and root styles, into an SVG of its own.
 */
#include "engine/draw/raster/svg_file.h"

#include <expat.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>

namespace engine {
namespace {

using Attributes = std::map<std::string, std::string, std::less<>>;

constexpr std::array<std::string_view, 15> kKnownElements = {
    "svg",     "g",    "path",           "rect",           "circle", "ellipse", "line", "polyline",
    "polygon", "defs", "linearGradient", "radialGradient", "stop",   "title",   "desc"};

class SvgReader {
 public:
  SvgFile Read(std::string_view text, std::string_view fileName) {
    XML_SetUserData(parser.get(), this);
    XML_SetElementHandler(parser.get(), OnStart, OnEnd);
    if (XML_Parse(parser.get(), text.data(), static_cast<int>(text.size()), true) != XML_STATUS_OK) {
      Fail(XML_ErrorString(XML_GetErrorCode(parser.get())));
    }
    if (!error.empty()) throw std::runtime_error(fmt::format("{}:{}", fileName, error));
    return std::move(file);
  }

 private:
  static void OnStart(void* self, const char* name, const char** pairs) {
    Attributes attributes;
    // Expat gives names and values in turn up to a null pointer. The strings are its own, so they
    // are copied.
    for (; *pairs; pairs += 2) attributes[pairs[0]] = pairs[1];
    static_cast<SvgReader*>(self)->Start(name, attributes);
  }

  static void OnEnd(void* self, const char* name) { static_cast<SvgReader*>(self)->End(name); }

  void Start(std::string_view name, const Attributes& attributes) {
    if (std::ranges::count(kKnownElements, name) == 0) Fail(fmt::format("<{}> cannot be drawn", name));
    if (depth++ == 0) return StartRoot(attributes);
    // After the increment the root counts 1 and its children 2. Deeper elements stay in the
    // section of the child that holds them.
    if (depth == 2) section = SectionFor(name, attributes);
    *section += fmt::format("<{}", name);
    for (const auto& [key, value] : attributes) *section += fmt::format(" {}=\"{}\"", key, value);
    *section += '>';
  }

  void End(std::string_view name) {
    if (--depth == 0) return;
    *section += fmt::format("</{}>", name);
    // A part was written to its own string, so the whole drawing gets it here, once it is closed.
    // That keeps the root's children in file order, and with it which one covers which.
    if (depth == 1 && section != &file.definitions && section != &file.whole.markup) file.whole.markup += *section;
  }

  void StartRoot(const Attributes& attributes) {
    if (!attributes.contains("viewBox")) Fail("<svg> needs a viewBox");
    ReadLayout(file.whole, attributes, "viewBox");
    for (const auto& [key, value] : attributes) {
      if (key.starts_with("fill") || key.starts_with("stroke") || key == "style") {
        file.rootAttributes += fmt::format(" {}=\"{}\"", key, value);
      }
    }
  }

  // Where the markup of a child of the root goes.
  std::string* SectionFor(std::string_view name, const Attributes& attributes) {
    if (name == "defs" || name.ends_with("Gradient")) return &file.definitions;
    if (name != "g" || !attributes.contains("id")) return &file.whole.markup;
    // A part without a data-box keeps the box and origin of the whole file, but not its border.
    // Map entries do not move, so `section` stays valid as more parts arrive.
    const auto [part, isNew] =
        file.parts.emplace(attributes.at("id"), SvgDrawing{{}, file.whole.box, file.whole.origin});
    if (!isNew) Fail(fmt::format("there are two parts named '{}'", part->first));
    ReadLayout(part->second, attributes, "data-box");
    return &part->second.markup;
  }

  void ReadLayout(SvgDrawing& drawing, const Attributes& attributes, std::string_view boxName) {
    if (const auto box = Numbers<4>(attributes, boxName)) {
      const auto [x, y, width, height] = *box;
      if (width <= 0 || height <= 0) Fail(fmt::format("{} is empty", boxName));
      drawing.box = {{x, y}, {x + width, y + height}};
      // A viewBox of "-50 -50 100 100" has its origin at (0, 0). One of "0 0 100 100" has it at
      // the centre, (50, 50), because zero on the left or top edge does not count as surrounded.
      const bool surroundsZero = x < 0 && y < 0 && x + width >= 0 && y + height >= 0;
      drawing.origin = surroundsZero ? Vec2(0, 0) : drawing.box.Center();
    }
    if (const auto origin = Numbers<2>(attributes, "data-origin")) drawing.origin = {(*origin)[0], (*origin)[1]};
    if (const auto border = Numbers<4>(attributes, "data-border")) {
      const auto [left, top, right, bottom] = *border;
      if (left + right > drawing.box.Width() || top + bottom > drawing.box.Height()) Fail("data-border is too wide");
      drawing.border = {left, top, right, bottom};
    }
  }

  template <std::size_t Count>
  std::optional<std::array<float, Count>> Numbers(const Attributes& attributes, std::string_view name) {
    const auto found = attributes.find(name);
    if (found == attributes.end()) return std::nullopt;
    std::string text = found->second;
    std::ranges::replace(text, ',', ' ');
    std::istringstream in(text);
    std::array<float, Count> numbers{};
    for (float& number : numbers) in >> number;
    // Too few numbers set the stream's fail bit, while any beyond Count go unread. After a failure
    // the caller still gets an array, with zeros in the unread places.
    if (!in) Fail(fmt::format("{} needs {} numbers", name, Count));
    return numbers;
  }

  // Keeps the first mistake. An exception must not pass through the C parser.
  void Fail(std::string_view what) {
    if (error.empty()) error = fmt::format("{}: {}", XML_GetCurrentLineNumber(parser.get()), what);
  }

  std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> parser{XML_ParserCreate(nullptr), XML_ParserFree};
  SvgFile file;
  std::string* section = nullptr;
  std::string error;
  int depth = 0;
};

}  // namespace

SvgFile SvgFile::Parse(std::string_view text, std::string_view fileName) { return SvgReader().Read(text, fileName); }

// The transform applies from right to left. For a box from (-50, -50) to (50, 50) on 200 x 200
// pixels, the point (50, 50) first moves to (100, 100), then doubles to (200, 200).
std::string SvgFile::Document(const SvgDrawing& drawing, int width, int height) const {
  const Rect& box = drawing.box;
  return fmt::format(
      R"svg(<svg width="{0}" height="{1}" viewBox="0 0 {0} {1}">{2}<g transform="scale({3:f} {4:f}) translate({5:f} {6:f})"{7}>{8}</g></svg>)svg",
      width, height, definitions, width / box.Width(), height / box.Height(), -box.min.x, -box.min.y, rootAttributes,
      drawing.markup);
}

}  // namespace engine

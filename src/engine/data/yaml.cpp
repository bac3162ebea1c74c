/*
 * Turns YAML text into a DataTree whose values remember the file and line they came from. yaml-cpp
 * parses the text into nodes, and Converter walks them recursively, deciding the kind of each
 * scalar, merging "<<" maps and replacing includes with the loaded asset. yaml-cpp counts lines
 * from 0, hence the added 1 wherever a mark is read.
 */
#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <charconv>

#include "engine/base/errors.h"
#include "engine/data/assets.h"
#include "engine/data/data_tree.h"

namespace engine {
namespace {

template <class Number>
bool ParseWhole(const std::string& text, Number& number) {
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, number);
  return result.ec == std::errc() && result.ptr == end;
}

DataTree FromPlainScalar(const std::string& text) {
  if (text == "true" || text == "false") return text == "true";
  // Keeps out words that from_chars would take for a real, such as "inf" and "nan". What passes is
  // tried as an integer first: "12" is whole, "1e3" and integers too big for int64 become real,
  // and "1.2.3" fails both and stays text.
  if (text.find_first_not_of("-.0123456789e") != std::string::npos) return text;
  if (std::int64_t whole = 0; ParseWhole(text, whole)) return whole;
  if (double real = 0; ParseWhole(text, real)) return real;
  return text;
}

class Converter {
 public:
  explicit Converter(std::string file) : file(std::make_shared<const std::string>(std::move(file))) {}

  DataTree Convert(const YAML::Node& node, int line, int depth) const {
    constexpr int kMaxDepth = 100;
    if (depth > kMaxDepth) throw DataError(fmt::format("{}:{}: nested too deeply", *file, line));

    DataTree tree;
    if (node.IsScalar()) {
      // yaml-cpp gives the tag "?" to plain scalars only, so a quoted "12" stays text, as does the
      // path of an `!include`.
      tree = node.Tag() == "?" ? FromPlainScalar(node.Scalar()) : DataTree(node.Scalar());
    } else if (node.IsSequence()) {
      tree = DataTree::MakeList();
      for (const auto& item : node) tree.Push(Convert(item, item.Mark().line + 1, depth + 1));
    } else if (node.IsMap()) {
      tree = ConvertMap(node, depth);
    }
    const bool spelled = tree.IsNumber() || tree.IsBool();
    // Set before the include is resolved, because Fail names the place from it.
    tree.SetSource(std::make_shared<DataTree::Source>(DataTree::Source{file, line, spelled ? node.Scalar() : ""}));
    if (!node.IsScalar() || node.Tag() != "!include") return tree;
    if (!Assets::Exists(tree.AsText() + ".yaml")) tree.Fail(fmt::format("there is no asset '{}'", tree.AsText()));
    return Assets::Load(tree.AsText());
  }

 private:
  DataTree ConvertMap(const YAML::Node& node, int depth) const {
    DataTree own = DataTree::MakeMap();
    DataTree inherited;
    for (const auto& entry : node) {
      const std::string& key = entry.first.Scalar();
      DataTree value = Convert(entry.second, entry.first.Mark().line + 1, depth + 1);
      if (own.Has(key)) value.Fail(fmt::format("'{}' is given twice", key));
      if (key == "<<") {
        inherited = DataTree::MakeMap(value.Members());
      } else {
        own.Set(key, std::move(value));
      }
    }
    if (inherited.IsNull()) return own;
    // Own keys win wherever "<<" stands in the map, and inherited keys keep their places in front.
    // Inheriting {hp: 5, speed: 2} and giving {name: Fox, hp: 9} yields hp 9, speed 2, name Fox.
    for (auto& [key, value] : own.Members()) inherited.Set(key, std::move(value));
    return inherited;
  }

  std::shared_ptr<const std::string> file;
};

}  // namespace

// The base is built first, so the message is formatted before `problem` is moved into the member.
YamlSyntaxError::YamlSyntaxError(const std::string& file, int line, std::string problem)
    : DataError(fmt::format("{}:{}: {}", file, line, problem)), line(line), problem(std::move(problem)) {}

DataTree ParseYaml(std::string_view text, std::string file) {
  try {
    // `file` is copied, not moved, since the handler below still needs it.
    DataTree tree = Converter(file).Convert(YAML::Load(std::string(text)), 1, 0);
    if (tree.Has("anchors")) tree.Erase("anchors");  // A place to define them, and no part of the data.
    return tree;
  } catch (const YAML::Exception& error) {
    throw YamlSyntaxError(file, error.mark.line + 1, error.msg);
  }
}

}  // namespace engine

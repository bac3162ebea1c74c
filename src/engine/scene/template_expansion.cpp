/*
 * Flattens a node's description by laying each layer over the one it extends. Overlay first puts
 * the template's own description in place, which may extend another in turn, and then adds the
 * fields beside `extends`. Applied fills in a template's parameters before it is laid down, so
 * parameter names do not leak between layers. Overlay and OverlayChild call each other to reach
 * descriptions at any depth of children.
 */
#include "engine/scene/template_expansion.h"

#include <fmt/format.h>

#include <cctype>

#include "engine/data/assets.h"
#include "engine/scene/template.h"

namespace engine {
namespace {

// Counts the `extends` entered on the way to a description, including those of enclosing nodes, so
// a template that contains itself is stopped as well.
constexpr int kMaxNesting = 32;

const DataTree& Parameter(const DataTree& parameters, std::string_view name, const DataTree& user) {
  const DataTree* value = parameters.Find(name);
  if (!value) user.Fail(fmt::format("there is no parameter '{}'", name));
  return *value;
}

// "$name" stands for the parameter's whole value, and "${name}" for its text inside a longer one.
void SubstituteInText(DataTree& tree, const DataTree& parameters) {
  std::string text = tree.AsText();
  // All the text after the dollar sign is the name. The parameter replaces the tree itself, so a
  // number, list or map keeps its type.
  if (text.size() > 1 && text[0] == '$' && std::isalpha(static_cast<unsigned char>(text[1]))) {
    tree = Parameter(parameters, std::string_view(text).substr(1), tree);
    return;
  }
  for (std::size_t open = text.find("${"); open != std::string::npos; open = text.find("${", open)) {
    const std::size_t close = text.find('}', open);
    if (close == std::string::npos) tree.Fail("'${' is not closed");
    const DataTree& value = Parameter(parameters, text.substr(open + 2, close - open - 2), tree);
    const std::string insertion = value.IsText() || value.IsAuthored() ? value.AsText() : ToJson(value);
    text.replace(open, close - open + 1, insertion);
    // Continuing after the insertion keeps inserted text from being expanded again, which could
    // otherwise go on for ever. With n = "xy", "a${n}b" becomes "axyb" and the search resumes at
    // 3.
    open += insertion.size();
  }
  // Assigning the text replaces the whole tree, so the source is kept aside and put back for later
  // error messages.
  const auto source = tree.GetSource();
  tree = text;
  tree.SetSource(source);
}

// Only values are substituted, not the keys of maps. A value put in for "$name" is not itself
// searched for parameters.
void Substitute(DataTree& tree, const DataTree& parameters) {
  if (tree.IsList()) {
    for (DataTree& item : tree.Items()) Substitute(item, parameters);
  } else if (tree.IsMap()) {
    for (auto& member : tree.Members()) Substitute(member.value, parameters);
  } else if (tree.IsText() && tree.AsText().find('$') != std::string::npos) {
    SubstituteInText(tree, parameters);
  }
}

// The template's description with its parameters filled in. Arguments that it does not declare go on to its base.
DataTree Applied(const DataTree& path, const DataTree& arguments) {
  if (!Template::Exists(path.AsText())) path.Fail(fmt::format("there is no template '{}'", path.AsText()));
  DataTree description = Assets::Load("templates/" + path.AsText());
  // The declared values serve as defaults, which arguments of the same name overwrite below.
  DataTree parameters = description["params"];
  description.Erase("params");
  DataTree passedOn = DataTree::MakeMap();
  for (const auto& [name, value] : arguments.Members()) {
    // An undeclared argument is accepted only if there is a base to take it. The base goes through
    // the same check, so an unknown name fails at the end of the chain.
    if (!parameters.Has(name) && !description.Has("extends"))
      value.Fail(fmt::format("there is no parameter '{}'", name));
    (parameters.Has(name) ? parameters : passedOn).Set(name, value);
  }
  // This comes before the arguments are passed on: the template's own `with` may use its
  // parameters, but the caller's values must arrive as written.
  if (!parameters.IsNull()) Substitute(description, parameters);
  if (!passedOn.Members().empty()) {
    DataTree baseArguments = description["with"];
    // The caller's argument wins over the template's own: if `with` has size 1 and the caller
    // passes size 2, the base receives 2.
    for (const auto& [name, value] : passedOn.Members()) baseArguments.Set(name, value);
    description.Set("with", std::move(baseArguments));
  }
  return description;
}

DataTree& MapAt(DataTree& tree, std::string_view key) {
  DataTree* existing = tree.Find(key);
  return existing ? *existing : tree.Set(key, DataTree::MakeMap());
}

void Overlay(DataTree& node, const DataTree& over, int nesting);

void OverlayChild(DataTree& node, std::string_view path, const DataTree& over, int nesting) {
  DataTree& children = MapAt(node, "children");
  const std::size_t slash = path.find('/');
  const std::string_view name = path.substr(0, slash);
  // A child that is to be removed, or passed through on the way to a deeper one, must exist
  // already. Only the last name of a path may create a child.
  if ((slash != std::string_view::npos || over.IsNull()) && !children.Has(name)) {
    over.Fail(fmt::format("there is no child '{}' to change (an empty node is written {{}})", name));
  }
  if (slash != std::string_view::npos) {
    // For "arm/hand" this goes into "arm" with the path "hand".
    OverlayChild(*children.Find(name), path.substr(slash + 1), over, nesting);
  } else if (over.IsNull()) {
    children.Erase(name);
  } else {
    Overlay(MapAt(children, name), over, nesting);
  }
}

void Overlay(DataTree& node, const DataTree& over, int nesting) {
  if (const DataTree* base = over.Find("extends")) {
    if (nesting > kMaxNesting) base->Fail("this template extends or contains itself");
    // Whatever the node held is dropped, so an override with `extends` replaces an inherited child
    // instead of mixing with it.
    node = DataTree::MakeMap();
    Overlay(node, Applied(*base, over["with"]), nesting + 1);
  } else if (const DataTree* arguments = over.Find("with")) {
    arguments->Fail("'with' needs 'extends' beside it");
  }
  for (const auto& [key, value] : over.Members()) {
    if (key == "extends" || key == "with") continue;
    if (key == "children") {
      for (const auto& [path, child] : value.Members()) OverlayChild(node, path, child, nesting);
    } else if (value.IsNull() && node.Has(key)) {
      node.Erase(key);
    } else if (DataTree* existing = node.Find(key)) {
      existing->Merge(value);
    } else {
      node.Set(key, value);
    }
  }
}

}  // namespace

DataTree ExpandTemplates(const DataTree& description) {
  DataTree expanded = DataTree::MakeMap();
  Overlay(expanded, description, 0);
  return expanded;
}

}  // namespace engine

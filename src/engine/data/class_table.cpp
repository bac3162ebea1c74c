/*
 * Keeps one table for the whole program, with classes by name and by type and operations by their
 * full name. AddClass and AddOperation fill it, and the lookups return pointers into its maps,
 * whose elements stay where they are. An operation that a class does not have itself is sought
 * among its bases.
 */
#include "engine/data/class_table.h"

#include <fmt/format.h>

#include <stdexcept>
#include <typeindex>

namespace engine {
namespace {

struct Table {
  std::map<std::string, ClassInfo, std::less<>> byName;
  std::unordered_map<std::type_index, const ClassInfo*> byType;
  std::map<std::string, Operation, std::less<>> operations;
};

Table& GetTable() {
  // Built on first use, so registration during static initialisation finds it ready whatever the
  // order of the source files.
  static Table table;
  return table;
}

// Tries the class itself and then its bases, depth first and in their listed order. A base that is
// not in the table is still searched through to its own bases.
const Operation* FindInherited(const FieldList& fields, std::string_view dotAndName) {
  if (const ClassInfo* info = FindClass(*fields.type)) {
    const auto found = GetTable().operations.find(fmt::format("{}{}", info->name, dotAndName));
    if (found != GetTable().operations.end()) return &found->second;
  }
  for (const auto& base : fields.bases) {
    if (const Operation* operation = FindInherited(*base.fields, dotAndName)) return operation;
  }
  return nullptr;
}

}  // namespace

void ClassInfo::Read(const DataTree& tree, Object& object, const ReadContext& context) const {
  // The cast to void* gives the address of the complete object, which can differ from that of its
  // Object part.
  fields->Read(tree, dynamic_cast<void*>(&object), context);
}

DataTree ClassInfo::Write(const Object& object) const { return fields->Write(dynamic_cast<const void*>(&object)); }

void ClassInfo::Copy(const Object& from, Object& to, const CopyContext& context) const {
  fields->Copy(dynamic_cast<const void*>(&from), dynamic_cast<void*>(&to), context);
}

const ClassInfo* FindClass(std::string_view name) {
  const auto found = GetTable().byName.find(name);
  return found == GetTable().byName.end() ? nullptr : &found->second;
}

const ClassInfo* FindClass(const std::type_info& type) {
  const auto found = GetTable().byType.find(type);
  return found == GetTable().byType.end() ? nullptr : found->second;
}

const ClassInfo& ClassOf(const Object& object) {
  // For a polymorphic object typeid gives the actual type, not Object.
  const ClassInfo* info = FindClass(typeid(object));
  if (!info) throw std::logic_error(fmt::format("{} is not in its folder's class table", TypeName(typeid(object))));
  return *info;
}

const Operation* FindOperation(std::string_view name) {
  if (const auto found = GetTable().operations.find(name); found != GetTable().operations.end()) return &found->second;
  // The last dot separates the operation, so "a.B.Run" is looked up as class "a.B" and ".Run", dot
  // included.
  const std::size_t dot = name.rfind('.');
  const ClassInfo* info = dot == std::string_view::npos ? nullptr : FindClass(name.substr(0, dot));
  return info ? FindInherited(*info->fields, name.substr(dot)) : nullptr;
}

void detail::AddClass(ClassInfo info) {
  const std::type_info& type = *info.fields->type;
  // Copied before `info` is moved from, as the error message still needs it.
  const std::string name = info.name;
  // An existing entry is kept: adding the same class twice changes nothing, while another type
  // under that name throws.
  const ClassInfo& stored = GetTable().byName.try_emplace(name, std::move(info)).first->second;
  if (*stored.fields->type != type) throw std::logic_error(fmt::format("Two classes are called {}", name));
  GetTable().byType.try_emplace(type, &stored);
}

void detail::AddOperation(std::string name, Operation operation) {
  GetTable().operations.try_emplace(std::move(name), std::move(operation));
}

}  // namespace engine

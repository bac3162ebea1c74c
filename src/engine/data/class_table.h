#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/data/codec.h"

namespace engine {

// What an authored binding can call. Its one argument, if it takes one, is the binding's literal or else what the
// event was raised with.
struct Operation {
  std::function<void(Object* target, const DataTree& literal, const std::any& raised)> call;
  // Throws DataError for a literal that the operation cannot take.
  void (*checkLiteral)(const DataTree& literal) = nullptr;
  // Null for a function that needs no target.
  bool (*accepts)(const Object& target) = nullptr;
};

// A class that data can name: a component, or a record behind a shared_ptr to its base.
struct ClassInfo {
  // The object must be of exactly this class.
  void Read(const DataTree& tree, Object& object, const ReadContext& context = {}) const;
  DataTree Write(const Object& object) const;
  void Copy(const Object& from, Object& to, const CopyContext& context = {}) const;

  std::string name;
  const FieldList* fields = nullptr;
  std::unique_ptr<Object> (*create)() = nullptr;  // Null for an abstract class.
};

const ClassInfo* FindClass(std::string_view name);
const ClassInfo* FindClass(const std::type_info& type);
// Throws for an object whose class is not in the table.
const ClassInfo& ClassOf(const Object& object);
// By "Class.Operation"; a class has the operations of its bases too.
const Operation* FindOperation(std::string_view name);

namespace detail {

void AddClass(ClassInfo info);
void AddOperation(std::string name, Operation operation);

// Whether a literal can be given for this type; only the plain kinds are tried.
template <class T>
concept LiteralArgument = std::is_arithmetic_v<T> || std::is_enum_v<T> || PlainValue<T>;

template <class T>
T OperationArgument(const DataTree& literal, const std::any& raised) {
  if constexpr (LiteralArgument<T>) {
    if (!literal.IsNull()) return FromTree<T>(literal);
  }
  if (const T* value = std::any_cast<T>(&raised)) return *value;
  throw std::invalid_argument("The operation needs a " + TypeName(typeid(T)));
}

template <class... Args, class Call>
Operation MakeOperation(Call call) {
  static_assert(sizeof...(Args) <= 1, "An operation takes at most one argument");
  return {[call](Object* target, [[maybe_unused]] const DataTree& literal, [[maybe_unused]] const std::any& raised) {
            call(target, OperationArgument<std::remove_cvref_t<Args>>(literal, raised)...);
          },
          [](const DataTree& literal) {
            if constexpr (sizeof...(Args) == 1 && (LiteralArgument<std::remove_cvref_t<Args>> && ...)) {
              (FromTree<std::remove_cvref_t<Args>>(literal), ...);
            } else {
              literal.Fail("this operation takes no literal");
            }
          }};
}

}  // namespace detail

template <class T>
class ClassEntry {
 public:
  explicit ClassEntry(std::string name) : name(std::move(name)) {}

  // Lets bindings call the member as "Class.operation".
  template <class Result, class Class, class... Args>
  const ClassEntry& Operation(const std::string& operation, Result (Class::*member)(Args...)) const {
    return Add<Args...>(operation, member);
  }
  template <class Result, class Class, class... Args>
  const ClassEntry& Operation(const std::string& operation, Result (Class::*member)(Args...) const) const {
    return Add<Args...>(operation, member);
  }

 private:
  template <class... Args, class Member>
  const ClassEntry& Add(const std::string& operation, Member member) const {
    auto made = detail::MakeOperation<Args...>(
        [member](Object* target, auto... args) { (dynamic_cast<T&>(*target).*member)(std::move(args)...); });
    made.accepts = [](const Object& target) { return dynamic_cast<const T*>(&target) != nullptr; };
    detail::AddOperation(name + "." + operation, std::move(made));
    return *this;
  }

  std::string name;
};

// Enters a class in the table, which is shared by all worlds; entering it again changes nothing. Every type that its
// fields refer to must be complete here.
template <std::derived_from<Object> T>
ClassEntry<T> RegisterClass(const std::string& name) {
  ClassInfo info{name, &detail::FieldsOf<T>()};
  if constexpr (std::is_default_constructible_v<T>) {
    info.create = []() -> std::unique_ptr<Object> { return std::unique_ptr<Object>(new T()); };
  }
  detail::AddClass(std::move(info));
  return ClassEntry<T>(name);
}

// Lets bindings call a plain function by a name of the form "Group.Operation".
template <class Result, class... Args>
void RegisterFunction(std::string name, Result (*function)(Args...)) {
  detail::AddOperation(std::move(name), detail::MakeOperation<Args...>(
                                            [function](Object*, auto... args) { function(std::move(args)...); }));
}

}  // namespace engine

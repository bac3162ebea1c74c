#pragma once

#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "platform/device/journal.h"

namespace platform {

using JavaValue = std::variant<std::monostate, bool, int, std::string, std::vector<std::string>>;
using JavaArguments = std::vector<JavaValue>;

struct JavaCall {
  std::string className;
  std::string method;
  JavaArguments arguments;
};

// Static methods of the app's Java classes, by name. There is no Java here: each method is a function defined in its
// place. Those for the version code, the consent request and AdMob are defined from the start.
class JavaBridge {
 public:
  using Method = std::function<JavaValue(const JavaArguments&)>;

  static JavaBridge& Ins();

  JavaBridge();

  // Replaces an earlier definition.
  void Define(std::string className, std::string method, Method body);
  // Throws std::invalid_argument for a method that does not exist.
  JavaValue CallStatic(const std::string& className, const std::string& method, const JavaArguments& arguments = {});

  // The way back: at the end of the next frame, when new components have had their first, calls the registered
  // operation `method` with the text on the components of the node of that name.
  void SendMessage(std::string nodeName, std::string method, std::string text);

  // Purpose consents, "|", additional consent. Nothing leaves this device, so there is nothing to ask the user.
  std::string consentAnswer = "|";
  Journal<JavaCall> calls;

 private:
  std::map<std::pair<std::string, std::string>, Method> methods;
};

}  // namespace platform

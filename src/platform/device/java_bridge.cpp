/*
 * Keeps a table from class and method name to a C++ function, which CallStatic looks up, journals
 * and runs. Replies travel the other way: SendMessage starts Deliver, which finds the receiver by
 * name once its waits are over.
 */
#include "platform/device/java_bridge.h"

#include "engine/async/waits.h"
#include "engine/data/class_table.h"
#include "engine/scene/scene.h"
#include "engine/world_local.h"
#include "platform/adverts/admob_helper.h"
#include "platform/device/app_info.h"

namespace platform {
namespace {

engine::Task<> Deliver(std::string nodeName, std::string method, std::string text) {
  co_await engine::NextFrame();
  co_await engine::EndOfFrame();
  // The node is looked up after the waits, so one created since the message was sent can still
  // take it.
  if (const engine::Ref<engine::Node> node = engine::FindNode(nodeName)) {
    for (const auto& component : node->GetAll<engine::Component>()) {
      // For a component of class "Shop" and the method "OnPaid" this looks up "Shop.OnPaid". The
      // first component with such an operation takes the message, and the others do not get it.
      const engine::Operation* operation = engine::FindOperation(component->ClassName() + "." + method);
      if (operation) co_return operation->call(component, {}, text);
    }
  }
  engine::LogError("No node \"{}\" takes the message \"{}\"", nodeName, method);
}

}  // namespace

JavaBridge& JavaBridge::Ins() { return engine::Local<JavaBridge>(); }

JavaBridge::JavaBridge() {
  AdmobHelper::DefineMethods(*this);
  Define("com.dedavez.AndroidNative", "GetVersionCode", [](const JavaArguments&) { return AppInfo::kVersionCode; });
  Define("com.dedavez.ConsentInfoUpdator", "UpdateConsentInfo", [this](const JavaArguments&) {
    // `consentAnswer` is read at the time of the call, so it can be changed after construction.
    SendMessage("ConsentInfoUpdator", "OnCompleted", consentAnswer);
    return JavaValue();
  });
}

void JavaBridge::Define(std::string className, std::string method, Method body) {
  methods[{std::move(className), std::move(method)}] = std::move(body);
}

JavaValue JavaBridge::CallStatic(const std::string& className, const std::string& method,
                                 const JavaArguments& arguments) {
  const auto found = methods.find({className, method});
  // An unknown method throws before the call is noted, so `calls` holds only calls that had a
  // definition.
  if (found == methods.end())
    throw std::invalid_argument(fmt::format("There is no Java method {}.{}", className, method));
  calls.Note({className, method, arguments});
  return found->second(arguments);
}

void JavaBridge::SendMessage(std::string nodeName, std::string method, std::string text) {
  Deliver(std::move(nodeName), std::move(method), std::move(text));
}

}  // namespace platform

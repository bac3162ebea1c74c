/*
 * Wraps the payload under "data", posts it to the percent-encoded function name in the current
 * caller's name, and hands back just the answer's "result".
 */
#include "platform/cloud/functions.h"

#include "platform/cloud/sessions.h"
#include "platform/settings.h"

namespace platform::Functions {

using engine::DataTree;

engine::Task<DataTree> Call(std::string name, DataTree data) {
  const std::string url = Settings::Ins().functionsUrl + "/" + backend::PercentEncode(name);
  const DataTree answer =
      co_await Sessions::Ins().Post(url, engine::ToJson(DataTree::MakeMap({{"data", std::move(data)}})));
  co_return answer["result"];
}

}  // namespace platform::Functions

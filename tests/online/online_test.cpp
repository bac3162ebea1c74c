/*
 * Puts each test on a device with the authored profile and a known user, and can swap the embedded
 * back end for a server process on the same folder, so mails are found in one outbox either way.
 */
#include "online/online_test.h"

#include "content/config/global_config.h"
#include "engine/base/files.h"
#include "online/classes.h"
#include "playerdata/profile/user_data.h"

namespace korvel {

OnlineTest::OnlineTest() {
  RegisterOnlineClasses();
  Prepare();
}

void OnlineTest::Prepare() {
  GlobalConfig::SelectAuthoredProfile();
  UserData::SetUserId("ann");
  UserData::SetUserName("Ann");
}

void OnlineTest::UseServer() {
  server.emplace(BackendFolder());
  Configure([url = server->Url()](platform::Settings& settings) { settings.backendUrl = url; });
}

void OnlineTest::Answer(std::string urlPart, std::string body, int status) {
  AnswerWith(std::move(urlPart), platform::HttpResult::Answered(status, std::move(body)));
}

std::string OnlineTest::FromLastMail(std::string_view label) const {
  std::filesystem::path newest;
  // Newest means greatest by path, which holds for names that count up with leading zeros, as
  // 000001.txt before 000002.txt.
  for (const auto& entry : std::filesystem::directory_iterator(BackendFolder() / "outbox"))
    newest = std::max(newest, entry.path());
  const std::string mail = ReadFile(newest).value();
  const size_t start = mail.find(label) + label.size();
  return mail.substr(start, mail.find('\n', start) - start);
}

}  // namespace korvel

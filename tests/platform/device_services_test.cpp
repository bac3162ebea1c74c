/*
 * Checks that what the platform side answers reaches a component through the name of its node, and
 * which addresses Desktop agrees to open.
 */
#include "platform/device/desktop.h"
#include "platform/device/java_bridge.h"
#include "support/world_test.h"

namespace platform {
namespace {

using testing::ElementsAre;

// Takes its name on its first frame, as the receivers of the game do.
class Receiver : public engine::Component {
 public:
  void OnFirstFrame() override { GetNode().name = "ConsentInfoUpdator"; }
  void OnCompleted(const std::string& text) { heard.push_back(text); }

  std::vector<std::string> heard;

  FIELDS(Receiver, (Component))
};

using DeviceServicesTest = support::WorldTest;

TEST_F(DeviceServicesTest, ConsentIsAnsweredOnceWhenTheReceiverHasItsName) {
  engine::RegisterClass<Receiver>("Receiver").Operation("OnCompleted", &Receiver::OnCompleted);
  const Receiver& receiver = engine::Node::Create("Unnamed").AddComponent<Receiver>();
  JavaBridge::Ins().consentAnswer = "101|2~1";
  JavaBridge::Ins().CallStatic("com.dedavez.ConsentInfoUpdator", "UpdateConsentInfo");
  EXPECT_TRUE(receiver.heard.empty());
  // The node takes its name on the first of these frames; the others are there so that an answer
  // delivered twice would show as a second element.
  Step(5);
  EXPECT_THAT(receiver.heard, ElementsAre("101|2~1"));

  EXPECT_THROW(JavaBridge::Ins().CallStatic("com.dedavez.AndroidNative", "Missing"), std::invalid_argument);
  // An unknown method throws at the call, but a message to a name that no node bears is logged as
  // one error.
  JavaBridge::Ins().SendMessage("Nobody", "OnCompleted", "");
  Step();
  EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(DeviceServicesTest, OnlyWebAndMailAddressesOpen) {
  for (const char* url : {"https://example.org/a?b=$(c)", "http://example.org", "mailto:help@example.org"})
    EXPECT_TRUE(Desktop::Ins().OpenUrl(url)) << url;
  for (const char* url : {"file:///etc/passwd", "/bin/sh", "--help", "market://details?id=a", "https://a\nb", ""})
    EXPECT_FALSE(Desktop::Ins().OpenUrl(url)) << url;
}

}  // namespace
}  // namespace platform

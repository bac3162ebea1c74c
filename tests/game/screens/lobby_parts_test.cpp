/*
 * Tries small parts of the lobby screens one at a time, from the sign-in step to a button that
 * stores a name. Widgets are built from short YAML texts, then tapped or typed into as a player
 * would, and Run or Step lets time pass before the result is read. The name and the language live
 * in stored properties, so the tests set them before they use a part.
 */
#include "content/config/global_config.h"
#include "engine/draw/image.h"
#include "engine/draw/label.h"
#include "game/model/user_property.h"
#include "game/screens/boot/social_login.h"
#include "game/screens/classes.h"
#include "game/screens/settings/language_popup.h"
#include "game/screens/widgets/ui_flash_button.h"
#include "platform/cloud/auth.h"
#include "support/canvas.h"
#include "support/player_test.h"

namespace brontel {
namespace {

using support::PutOnCanvas;
using testing::ElementsAre;

class LobbyPartsTest : public support::PlayerTest {
 protected:
  void SetUp() override {
    RegisterScreensClasses();
    Start(Mode::Device);
  }

  // Whether the step completed.
  bool RunSocialLogin() {
    bool completed = false;
    Build("SocialLogin: {}").Get<SocialLogin>()->StepIn([&] { completed = true; }, {});
    return RunUntil([&] { return completed; }, 1);
  }
};

TEST_F(LobbyPartsTest, SocialLoginCompletesWithoutAUser) {
  EXPECT_TRUE(RunSocialLogin());
  EXPECT_THAT(TakeErrors(), ElementsAre()) << "this profile has no sign-in";
  // Once the profile asks for a user, the missing one is logged as an error, yet the step must
  // still complete and not hold up the start.
  GlobalConfig::SelectedProfile()->authenticateUser = true;
  EXPECT_TRUE(RunSocialLogin());
  EXPECT_THAT(TakeErrors(), ElementsAre("Firebase current user is null."));
}

TEST_F(LobbyPartsTest, SocialLoginNamesAGuestWhoHasNoNameAndOnlyOnce) {
  const auto user = Await(platform::Auth::SignInAnonymously());
  for (const std::string name : {"", "Uninitialized", "Pebble"}) {
    // The flag is cleared in each round so that the step may name the guest again. After the loop
    // it is left alone, and there even the placeholder name stays.
    UserProperty::SetIsFirstChangeName(0);
    UserProperty::SetName(name);
    EXPECT_TRUE(RunSocialLogin());
    EXPECT_EQ(UserProperty::Name() == name, name == "Pebble");
  }
  EXPECT_EQ(UserProperty::UserId(), user.userId);
  UserProperty::SetName("Uninitialized");
  RunSocialLogin();
  EXPECT_EQ(UserProperty::Name(), "Uninitialized");
}

TEST_F(LobbyPartsTest, SocialLoginTakesTheNameOfARealAccount) {
  SignInToAccount();
  Await(platform::Auth::UpdateProfile("Mossy Otter", ""));
  RunSocialLogin();
  EXPECT_EQ(UserProperty::Name(), "Mossy Otter");
}

TEST_F(LobbyPartsTest, TheLanguageListIsUpOnceAndMarksTheStoredCodeInAnyCase) {
  UserData::SetLanguage("ES");
  const Ref<LanguagePopup> popup = LanguagePopup::Show();
  EXPECT_EQ(LanguagePopup::Show(), popup);
  std::vector<bool> selected;
  for (const auto& row : FindAllInScene<UILanguageExtButton>()) selected.push_back(row->Selected());
  EXPECT_THAT(selected, ElementsAre(false, true, false));
  Run(0.5);
  support::Tap("Language_de");
  Run(0.5);
  // The reference turns false when the popup is destroyed, which shows that choosing a language
  // also closed the list.
  EXPECT_FALSE(popup);
  EXPECT_EQ(UserData::Language(), "de");
}

TEST_F(LobbyPartsTest, AFlashFadesAndSparesADisabledButton) {
  Node& node = PutOnCanvas("{size: 200, Image: {}, Button: {}, UIFlashButton: {}}");
  // A reference to the image's own field, so each check below reads the current value.
  const float& amount = node.Get<Image>()->flashAmount;
  support::Tap(node);
  EXPECT_GT(amount, 0.1f);
  Run(0.3);
  EXPECT_EQ(amount, 0);
  node.Get<Button>()->SetInteractable(false);
  // The amount is 0 after the finished fade, so a flash from this tap would show at once.
  support::Tap(node);
  EXPECT_EQ(amount, 0);
}

TEST_F(LobbyPartsTest, TheFitterAddsUpOnlyItsAxis) {
  Node& node = PutOnCanvas(R"(
size: 10
ChildSizeFitter: {childRects: [A, B, C], fitHorizontal: true}
children: {A: {size: 100}, B: {size: 50}, C: {size: 30}})");
  Step();
  // The widths add up to 100 + 50 + 30 = 180, while the height keeps its 10 because only the
  // horizontal axis is fitted.
  EXPECT_EQ(node.Size(), Vec2(180, 10));
}

TEST_F(LobbyPartsTest, TheLoadingTextCountsItsDotsRound) {
  const Label& label = *PutOnCanvas("{Label: {}, LoadingTextAnimation: {loadingText: .}}").Get<Label>();
  // This offset places each check between two changes of the text, which come half a second apart,
  // and not right on one.
  Run(0.2);
  for (const char* text : {"Loading", "Loading.", "Loading..", "Loading...", "Loading"}) {
    EXPECT_EQ(label.Text(), text);
    Run(0.5);
  }
}

TEST_F(LobbyPartsTest, TheNameButtonIgnoresAnEmptyField) {
  UserProperty::SetName("Pebble");
  PutOnCanvas(R"(
children:
  Field: {extends: ui/input_field}
  Save: {extends: ui/button, position: [0, -300], UIChangeNameButton: {inputName: Field}})");
  support::Tap("Save");
  EXPECT_EQ(UserProperty::Name(), "Pebble");
  // The tap gives the field the focus, so that the typed letter goes there.
  support::Tap("Field");
  support::Type("X");
  support::Tap("Save");
  EXPECT_EQ(UserProperty::Name(), "X");
}

}  // namespace
}  // namespace brontel

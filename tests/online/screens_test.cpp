/*
 * Drives the sign-in screens and the promotion panel as a player would, by typing into fields and
 * tapping named buttons, and judges them by the labels, the requests sent and the counted
 * successes and failures. The sign-in helpers need a screen on the canvas first, and they run time
 * after a tap so that popups and requests can proceed. The promotion tests write a list and
 * pictures into the back end's folder before anything fetches them. After a restart or crash
 * Prepare has to run again, ahead of the next screen or fetch.
 */
#include "engine/base/files.h"
#include "engine/draw/picture.h"
#include "engine/text/localization.h"
#include "facades/firebase_manager.h"
#include "online/online_test.h"
#include "online/promotion/igp.h"
#include "online/promotion/ui_game_selection.h"
#include "online/screens/authenticate_node.h"
#include "online/screens/change_password_popup.h"
#include "platform/device/desktop.h"
#include "platform/device/google_sign_in.h"
#include "platform/http/transport.h"
#include "platform/save/save_store.h"
#include "support/canvas.h"
#include "support/pictures.h"

namespace korvel {
namespace {

namespace Auth = platform::Auth;
using support::CanTap;
using support::Part;
using support::Tap;
using testing::ElementsAre;
using testing::IsEmpty;

const std::string kEmail = "ann@example.org";

// The counters belong to the fixture and run on over a restart, so a test that shows the screen
// twice sees the sum of both launches.
class SignInScreen : public OnlineTest {
 protected:
  // The fields are spliced into the node's description: "{autoLoginAnonymous: false}" gives
  // "{extends: online/sign_in, AuthenticateNode: {autoLoginAnonymous: false}}". The listeners are
  // added before Show, because an automatic sign-in can end during it or in the half second after.
  void ShowScreen(std::string_view fields = "{}") {
    screen = support::PutOnCanvas(fmt::format("{{extends: online/sign_in, AuthenticateNode: {}}}", fields))
                 .Get<AuthenticateNode>();
    screen->authSuccess.Add([this] { ++successes; });
    screen->authFailed.Add([this] { ++failures; });
    screen->Show();
    Run(0.5);
  }

  void Press(std::string_view button) {
    Tap(button);
    Run(0.5);
  }

  // Empties the field first, so that text from an earlier attempt cannot mix with what is typed
  // now.
  static void Fill(std::string_view field, std::string text) {
    Part<InputField>(Popups::MasterCanvas(), field).SetText("");
    Tap(field);
    support::Type(std::move(text));
  }

  // Compares whole texts with the translated term and does not ask whether the label is active.
  static bool Says(std::string_view term) {
    return std::ranges::any_of(FindAllInScene<Label>(), [text = Localization::Translate(term)](
                                                            const Ref<Label>& label) { return label->Text() == text; });
  }

  void ExpectNews(std::string_view term) {
    EXPECT_TRUE(Says(term)) << term;
    Press("OkButton");
    Run(0.5);
  }

  void SignInWith(std::string password) {
    Fill("EmailField", kEmail);
    Fill("PasswordField", std::move(password));
    Press("SignInButton");
  }

  void Register(std::string password, std::string repeated) {
    Fill("NewEmailField", kEmail);
    Fill("NewPasswordField", std::move(password));
    Fill("RepeatField", std::move(repeated));
    Press("CreateButton");
  }

  std::string MailedLink() const { return "http://" + FromLastMail("http://"); }

  Ref<AuthenticateNode> screen;
  int successes = 0;
  int failures = 0;
};

TEST_F(SignInScreen, OnlyTheFirstLaunchSignsInUnaskedEvenIfThatFails) {
  SetNetworkUp(false);
  ShowScreen();
  EXPECT_EQ(failures, 1);
  EXPECT_TRUE(Says("TXT_SIGN_IN_UNAVAILABLE"));

  SetNetworkUp(true);
  Crash();
  Prepare();
  ShowScreen();
  // The network is back, yet nobody is signed in: the automatic attempt counts as used even though
  // it failed and the game crashed since.
  EXPECT_FALSE(Auth::CurrentUser());
  Press("GuestButton");
  EXPECT_EQ(successes, 1);
  EXPECT_THAT(support::ControlNames(), IsEmpty());
}

TEST_F(SignInScreen, SaysWhyWhenTheBackEndHasLostTheAccount) {
  SignIn();
  Restart();
  Prepare();
  ShowScreen("{autoLoginAnonymous: false}");
  EXPECT_FALSE(Says("TXT_SIGN_IN_RENEWED"));

  // Junk in place of the database costs the back end its accounts, while the device still holds a
  // session for one of them. Reload is awaited before the screen shows, so that this session has
  // been checked by then.
  engine::ReplaceFile(BackendFolder() / "backend.sqlite", "This is no longer a database.", engine::Durability::Process);
  Restart();
  Prepare();
  Await(platform::Auth::Reload());
  ShowScreen("{autoLoginAnonymous: false}");
  EXPECT_TRUE(Says("TXT_SIGN_IN_RENEWED"));
  Press("GuestButton");
  EXPECT_EQ(successes, 1);
}

TEST_F(SignInScreen, AProviderThatThisBuildLacksSaysSoRatherThanBlameTheConnection) {
  ShowScreen("{autoLoginAnonymous: false}");
  // Unlike Says, this takes only labels whose node is active, so a hidden one with the right text
  // does not pass.
  const auto shows = [](const std::string& text) {
    return std::ranges::any_of(FindAllInScene<Label>(), [&](const Ref<Label>& label) {
      return label->GetNode().IsActiveInScene() && label->Text() == text;
    });
  };
  const std::string connection = "That did not work. Check your connection, or try another way.";
  Press("GoogleButton");
  EXPECT_TRUE(shows("Google sign-in is not available in this version of the game."));
  Press("PlayGamesButton");
  EXPECT_TRUE(shows("Play Games sign-in is not available in this version of the game."));
  // A device that has Google's sign-in fails with the same code, for a credential that this back end cannot check.
  platform::GoogleSignIn::Ins().account = {kEmail, "token"};
  Press("GoogleButton");
  EXPECT_TRUE(shows(connection));
  SetNetworkUp(false);
  Press("GuestButton");
  EXPECT_TRUE(shows(connection));
  // The four are Google without support, Play Games, Google with a credential that is refused, and
  // the guest without a network.
  EXPECT_EQ(failures, 4);
}

TEST_F(SignInScreen, PlayGamesFallsBackToAGuest) {
  ShowScreen("{autoLoginAnonymous: false, autoLoginPlayGames: true}");
  // The anonymous login is off, so the guest comes from the Play Games path, and the step that
  // failed on the way is not reported.
  EXPECT_EQ(std::pair(successes, failures), std::pair(1, 0));
  EXPECT_TRUE(Auth::CurrentUser().value().IsAnonymous());
}

TEST_F(SignInScreen, AGuestRefusedForTheAccountsOfItsAddressIsToldWhenToTryAgain) {
  UseServer();
  // Five accounts use up what the server grants one address, so the sixth, asked for by the
  // button, is refused. Signing out in between lets each round make a new account.
  for (int guest = 0; guest < 5; ++guest) {
    Await(Auth::SignInAnonymously());
    Auth::SignOut();
  }
  ShowScreen("{autoLoginAnonymous: false}");
  const auto failure = [] { return Part<Label>(Popups::MasterCanvas(), "Failure").Text(); };
  Press("GuestButton");
  EXPECT_EQ(failures, 1);
  // The wait depends on the time that has passed, so 2 to 12 are accepted; 1 is left out because
  // its text says "second".
  EXPECT_THAT(failure(),
              testing::MatchesRegex(
                  R"(Too many accounts were made from this address\. Try again in (1[0-2]|[2-9]) seconds\.)"));

  const std::string tooMany = R"({"error":{"code":429,"message":"TOO_MANY_ATTEMPTS_TRY_LATER"}})";
  for (const auto& [seconds, said] :
       {std::pair(1, "Too many accounts were made from this address. Try again in 1 second."),
        std::pair(0, "Too many accounts were made from this address. Try again later.")}) {
    platform::HttpResult answer = platform::HttpResult::Answered(429, tooMany);
    answer.retryAfter = std::chrono::seconds(seconds);
    AnswerWith(":signUp", answer);
    Press("GuestButton");
    EXPECT_EQ(failure(), said);
  }
  EXPECT_EQ(failures, 3);
}

TEST_F(SignInScreen, AnAccountIsCreatedVerifiedResetAndChangedOnARealServer) {
  UseServer();
  ShowScreen("{autoLoginAnonymous: false}");
  Press("EmailButton");
  Press("RegisterButton");
  Register("first1", "first1");
  ExpectNews("TXT_ACCOUNT_CREATED");
  SignInWith("first1");
  ExpectNews("TXT_EMAIL_UNVERIFIED");
  EXPECT_TRUE(Await(platform::Transport::Ins().Send({.url = MailedLink()})).Succeeded());
  SignInWith("first1");
  EXPECT_EQ(successes, 1);
  EXPECT_THAT(support::ControlNames(), IsEmpty());
  const std::string id = Auth::CurrentUser().value().userId;

  Authenticate::Logout();
  // The controls went away with the first success, but the node is still held, and its click
  // handler opens the email form again.
  screen->SignInByEmailClick();
  Run(0.5);
  Press("ForgotButton");
  Fill("ResetEmailField", kEmail);
  Press("ResetButton");
  ExpectNews("TXT_PASSWORD_RESET_SENT");
  EXPECT_TRUE(
      Await(platform::Transport::Ins().Send(platform::HttpRequest::Form(MailedLink(), {{"password", "second"}})))
          .Succeeded());
  SignInWith("first1");
  ExpectNews("TXT_SIGN_IN_FAILED");
  SignInWith("second");
  EXPECT_EQ(Auth::CurrentUser().value().userId, id);

  ChangePasswordPopup::Show();
  Run(0.5);
  Fill("NewPasswordField", "third3");
  Fill("RepeatField", "third3");
  // The popup stays open with both new password fields filled after the refusal, so only the old
  // password is typed again. "first1" is wrong by now because the reset replaced it with "second".
  for (const auto& [old, news] : {std::pair("first1", "TXT_PASSWORD_WRONG"), {"second", "TXT_PASSWORD_CHANGED"}}) {
    Fill("OldPasswordField", old);
    Press("ChangeButton");
    ExpectNews(news);
  }
  EXPECT_NO_THROW(Await(Authenticate::ReauthenticateWithPassword("third3")));
}

TEST_F(SignInScreen, MistakesAndAFailingServerLeaveAWayOut) {
  ShowScreen("{autoLoginAnonymous: false}");
  Press("EmailButton");
  Press("SignInButton");
  EXPECT_TRUE(Says("TXT_EMAIL_INVALID"));
  Run(2);
  SignInWith("");
  // With the half second in Press the notice has stood for about 2.5 seconds and must still be
  // there; after one more it must be gone.
  Run(2);
  EXPECT_TRUE(Says("TXT_PASSWORD_EMPTY"));
  Run(1);
  EXPECT_FALSE(Says("TXT_PASSWORD_EMPTY"));

  Press("RegisterButton");
  Register("five5", "five5");
  EXPECT_TRUE(Says("TXT_PASSWORD_TOO_SHORT"));
  // The field has to mask its text, so no label may hold the password itself.
  EXPECT_FALSE(
      std::ranges::any_of(FindAllInScene<Label>(), [](const Ref<Label>& label) { return label->Text() == "five5"; }));
  Register("secret", "Secret");
  EXPECT_TRUE(Says("TXT_PASSWORD_MISMATCH"));
  // All four mistakes so far, from the invalid address to the mismatch, were caught on the device
  // without asking the server.
  EXPECT_THAT(RequestsTo("accounts:"), IsEmpty());

  // Both bodies come with status 200 but bring no account. The attempt must still end in a message
  // that can be closed, or the player would be stuck.
  for (const char* junk : {"<html>", "{}"}) {
    Answer("accounts:", junk);
    Register("secret", "secret");
    ExpectNews("TXT_EMAIL_EXISTS");
  }
  // Two windows cover the first screen and both have a CloseButton, so the path picks the upper
  // one. Only the second close uncovers GuestButton.
  Press("CreateAccount/Frame/CloseButton");
  EXPECT_FALSE(CanTap("GuestButton"));
  Press("CloseButton");
  EXPECT_TRUE(CanTap("GuestButton"));
}

class Promotions : public OnlineTest {
 protected:
  Promotions() {
    const std::filesystem::path folder = BackendFolder() / "promotions";
    std::filesystem::create_directories(folder);
    Picture(64, 40, {63, 140, 255, 255}).SavePng(folder / "big.png");
    Picture(8, 8, {255, 200, 61, 255}).SavePng(folder / "icon.png");
    ReplaceFile(folder / "games.json", R"([
      {"Id": "../a", "Name": "Goose Golf", "Identifier": "org.a&x", "AndroidRankPoint": 3.5, "PolicyLink": "https://a.example/",
       "ImageUrl": "http://127.0.0.1:8890/igp/pictures/big.png", "IconUrl": "http://127.0.0.1:8890/igp/pictures/icon.png"},
      {"Id": "b", "Name": "Snail Rally", "PolicyLink": "mailto:x@b.example", "ImageUrl": "file:///etc/passwd"}])",
                Durability::Process);
  }

  // Both calls are needed: IGP alone sends no request until FirebaseManager has started.
  void Fetch() {
    IGP::Init();
    FirebaseManager::Init();
    Run(1);
  }
};

TEST_F(Promotions, ThePanelWaitsForTheListAndThenShowsBothGames) {
  IGP::Init();
  const Node& panel = support::PutOnCanvas("extends: online/promotions");
  Run(1);
  EXPECT_THAT(RequestsTo("/igp/"), IsEmpty());
  EXPECT_THAT(support::ControlNames(), IsEmpty());

  FirebaseManager::Init();
  Run(1);
  // The order of the cards is not fixed, so the first name decides which card is which.
  const bool golfIsFirst = Part<Label>(panel, "Game1/Name").Text() == "Goose Golf";
  const Node& golf = panel.Child(golfIsFirst ? 0 : 1);
  const Node& rally = panel.Child(golfIsFirst ? 1 : 0);
  EXPECT_EQ(Part<Label>(rally, "Name").Text(), "Snail Rally");
  EXPECT_EQ(Part<Image>(golf, "Picture").sprite.Size(), Vec2(64, 40));
  EXPECT_FALSE(Part<Image>(rally, "Picture").IsEnabled());
  EXPECT_EQ(RequestsTo("big.png").size(), 1);
  EXPECT_THAT(RequestsTo("file:"), IsEmpty());
  std::vector<float> fills;
  for (const Ref<Image>& star : Part<UIGameRankPoint>(golf, "Stars").stars) fills.push_back(star->FillAmount());
  // A rank of 3.5 over five stars fills three, half of the fourth and none of the last.
  EXPECT_THAT(fills, ElementsAre(1, 1, 1, 0.5f, 0));

  // Four buttons are tapped but two addresses open: Snail Rally has no Identifier for the store,
  // and its policy link is a mailto. The & in the other identifier becomes %26, or it would end
  // the id parameter.
  for (const Node* card : {&golf, &rally}) {
    for (const char* button : {"StoreButton", "PolicyButton"}) Tap(*card->FindChild(button));
  }
  EXPECT_THAT(platform::Desktop::Ins().requestedUrls,
              ElementsAre("market://details?id=org.a%26x", "https://a.example/"));
}

TEST_F(Promotions, PicturesAreKeptForAWeek) {
  constexpr double kDay = 24 * 3600;
  Fetch();
  Restart(6 * kDay);
  Prepare();
  Fetch();
  EXPECT_EQ(Await(IGP::GetGameImageAsync(IGP::GameSelectionInfos().at(0))).Size(), Vec2(64, 40));
  EXPECT_THAT(RequestsTo(".png"), IsEmpty());

  // Two more days make eight since the download. The use on the sixth day did not renew the
  // picture's age, so it is fetched again.
  Restart(2 * kDay);
  Prepare();
  Fetch();
  EXPECT_EQ(RequestsTo("big.png").size(), 1);
  EXPECT_THAT(RequestsTo("icon.png"), IsEmpty());

  // Four base64 characters hold three bytes, far too few for 9000 by 9000 pixels, so the kept
  // entry must be refused.
  platform::SaveStore::Ins().Save("igp_ic_../a", R"({"base64":"AAAA","width":9000,"height":9000})");
  EXPECT_THROW(Await(IGP::GetGameIconAsync(IGP::GameSelectionInfos().at(0))), DataError);
}

TEST_F(Promotions, AFailedFetchStillEnds) {
  Answer("/igp/", "<html>");
  Fetch();
  // A junk answer has to end the fetch too, or whoever waits for the list would wait on.
  EXPECT_FALSE(IGP::Fetching());
  EXPECT_FALSE(IGP::HaveGameSelection());
  EXPECT_EQ(TakeErrors().size(), 1);
}

}  // namespace
}  // namespace korvel

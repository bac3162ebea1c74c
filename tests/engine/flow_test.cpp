/*
 * Drives views, popups, screen rules and labels as a player would, with taps, keys and passing
 * time, and checks what shows and which signals were raised. Screens are built from YAML, either
 * put on a canvas or taken from the popup templates that the fixture overrides. Listen() turns the
 * four signals of a showable into words in `heard`, so their order can be compared as a list.
 * Run() lets the show and hide animations play between the steps, and most results hold only once
 * they have ended.
 */
#include "engine/data/assets.h"
#include "engine/draw/label.h"
#include "engine/flow/messages.h"
#include "engine/flow/screen_flow.h"
#include "engine/text/localization.h"
#include "support/canvas.h"

namespace {

using namespace engine;
using namespace support;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Flow : public WorldTest {
 protected:
  // The three popups differ in how they end. Kept outlives its hide, Once is destroyed by it, and
  // in Forced the `~` takes the close button away, which leaves the player no way out.
  Flow() {
    Assets::Override("templates/popups/Kept.yaml", "extends: ui/popup");
    Assets::Override("templates/popups/Once.yaml", "{extends: ui/popup, with: {destroyAfterHide: true}}");
    Assets::Override("templates/popups/Forced.yaml", "{extends: ui/popup, children: {Frame/CloseButton: ~}}");
  }

  void Listen(Showable& showable) {
    showable.onShowStarted.Add([this] { heard.push_back("show"); });
    showable.onShowFinished.Add([this] { heard.push_back("shown"); });
    showable.onHideStarted.Add([this] { heard.push_back("hide"); });
    showable.onHideFinished.Add([this] { heard.push_back("hidden"); });
  }

  std::vector<std::string> heard;
};

TEST_F(Flow, RepeatsRaiseNothingAndAShowCancelsAHide) {
  // Showing moves the node and hiding scales it, so a cancelled animation that left a remainder
  // would be seen in the position or the scale at the end.
  Node& node =
      PutOnCanvas("{extends: ui/view, position: [5, 5], View: {showing: {offset: [0, 300]}, hiding: {scale: 0}}}");
  View& view = *View::Find("Test");
  Listen(view);
  // The view starts hidden, so this raises nothing.
  view.Hide();
  view.Show();
  view.Show();
  Run(0.05);
  view.Hide();
  view.Hide();
  Run(0.05);
  view.Show();
  Run(1);
  // The first show was cut off by the hide and the hide by the second show, so neither raised its
  // finish; only the last show ran to its end.
  EXPECT_THAT(heard, ElementsAre("show", "hide", "show", "shown"));
  EXPECT_EQ(node.AnchoredPosition(), Vec2(5, 5));
  EXPECT_EQ(node.Scale(), Vec2(1));
  view.Hide();
  Run(1);
  EXPECT_FALSE(node.IsActive());
}

TEST_F(Flow, QueuedPopupsTakeTurnsEvenWhileTimeStandsStill) {
  GetClock().timeScale = 0;
  std::vector<int> counts;
  Popups::OnQueueUpdated().Add([&] { counts.push_back(Popups::QueueCount()); });
  const Ref<Popup> first = Popups::Show("Once", true);
  const Ref<Popup> dropped = Popups::Show("Once", true);
  const Ref<Popup> last = Popups::Show("Kept", true);
  // `last` is queued already, so this second request neither adds a place nor raises a count.
  Popups::Show(*last, true);
  Listen(*dropped);
  // Hidden while it still waits, `dropped` leaves the queue without a signal, yet it is destroyed
  // as its template asks.
  dropped->Hide();
  Run(0.5);
  EXPECT_THAT(Showable::ShowingNames(), ElementsAre("Once"));

  Tap("CloseButton");
  // A popup that is closing takes no second tap.
  EXPECT_FALSE(CanTap("CloseButton"));
  Run(0.6);
  EXPECT_THAT(Showable::ShowingNames(), ElementsAre("Kept"));
  TapAt({20, 20});
  Run(0.5);
  // Three requests count up to 3. Then `dropped` leaves, `first` closes and `last` closes. The
  // count includes the popup on screen, so it is still 1 while Kept shows.
  EXPECT_THAT(counts, ElementsAre(1, 2, 3, 2, 1, 0));
  EXPECT_THAT(heard, IsEmpty());
  EXPECT_FALSE(first || dropped);
  EXPECT_TRUE(last && last->IsHidden());
  EXPECT_FALSE(Popups::Create("Unknown"));
}

TEST_F(Flow, TheQueueGoesOnPastADestroyedPopupAndHideAllEmptiesIt) {
  const Ref<Popup> first = Popups::Show("Kept", true);
  const Ref<Popup> second = Popups::Show("Kept", true);
  Listen(*Popups::Show("Kept", true));
  // Destroying the node goes past Hide(), and the queue must still notice that the turn is over.
  first->GetNode().Destroy();
  Run(0.1);
  EXPECT_TRUE(second->IsShown());
  // This one is shown outside the queue, and HideAll() has to reach it too.
  Popups::Show("Once", false);
  Popups::HideAll();
  Run(1);
  EXPECT_THAT(Showable::ShowingNames(), IsEmpty());
  EXPECT_THAT(heard, IsEmpty());
  EXPECT_EQ(Popups::QueueCount(), 0);
}

TEST_F(Flow, EscapeClosesOnlyTheFrontPopupAndOnlyIfItHasAWayOut) {
  Popups::Show("Kept", false);
  Popups::Show("Once", false);
  Run(0.5);
  PressKey("Escape");
  Run(0.5);
  EXPECT_THAT(Showable::ShowingNames(), ElementsAre("Kept"));
  Popups::Show("Forced", false);
  Run(0.5);
  PressKey("Escape");
  // Neither Escape nor the tap may close Forced, and they must not pass through it to Kept behind.
  TapAt({20, 20});
  Run(0.5);
  EXPECT_THAT(Showable::ShowingNames(), ElementsAre("Kept", "Forced"));
}

TEST_F(Flow, RulesFollowMessagesByState) {
  PutOnCanvas(R"(
    anchor: fill
    ScreenFlow:
      state: Lobby
      rules:
        - {on: Play, in: [Lobby], to: Match, hide: [Main], show: [InMatch]}
        - {on: OpenShop, in: [Lobby], show: [Shop]}
        - {on: Started, in: [Match], show: [Timer], call: Messages.Send(Counting)}
    children:
      Main: {extends: ui/view, active: true, children: {Go: {extends: ui/button, Button: {gameEvents: [Play]}}}}
      Shop: {extends: ui/view}
      InMatch: {extends: ui/view, View: {onShowStarted: Messages.Send(Started)}}
      Timer: {extends: ui/view})");
  GameEvents::OnAny().Add([this](const std::string& name) { heard.push_back(name); });
  Messages::On("Counting").Add([this] { heard.push_back("Counting"); });
  Tap("Go");
  // The rule for OpenShop holds in Lobby only, and Play has already moved the state to Match, so
  // Shop stays hidden.
  Messages::Send("OpenShop");
  Run(0.5);
  EXPECT_THAT(Showable::ShowingNames(), ElementsAre("InMatch", "Timer"));
  // The rules for Play run before the general listener hears it. They enter Match and show
  // InMatch, whose start sends Started, and that rule shows Timer and sends Counting. The state
  // must change before InMatch shows, or Started would find no rule.
  EXPECT_THAT(heard, ElementsAre("Counting", "Play"));
}

TEST_F(Flow, LabelsFollowTheLanguageWithTheirParameters) {
  Assets::Override("text/test.yaml",
                   R"(TXT_TEST_HI: {en: "Hi {[name]}", es: "Hola {[name]}", de: "{[name]}, {[name]}!"})");
  Label& label = *PutOnCanvas("{extends: ui/label, with: {term: TXT_TEST_HI}}").Get<Label>();
  // The value looks like a placeholder itself; it must go in as it is and not be filled in again.
  label.SetParameter("name", "{[name]}?");
  Localization::SetCurrentLanguage("de");
  // An unknown language leaves the current one, German, in place.
  Localization::SetCurrentLanguage("xx");
  EXPECT_EQ(label.Text(), "{[name]}?, {[name]}?!");
  EXPECT_EQ(Localization::Translate("TXT_TEST_HI", "es"), "Hola {[name]}");
  EXPECT_EQ(Localization::Translate("TXT_TEST_NONE"), "");
}

TEST_F(Flow, ATextTakesTheFormOfItsCount) {
  Assets::Override("text/test.yaml", R"(TXT_TEST_LEFT:
  en: {one: "{[count]} life left", other: "{[count]} lives left"}
  es: "Vidas: {[count]}"
  de: {other: "Leben: {[count]}"})");
  Label& label = *PutOnCanvas("{extends: ui/label, with: {term: TXT_TEST_LEFT}}").Get<Label>();
  std::vector<std::string> shown;
  for (const char* language : {"en", "es", "de"}) {
    Localization::SetCurrentLanguage(language);
    // Of these counts only 1 takes the `one` form in English; 11 shows that the last digit does
    // not decide. A plain text serves every count, and so does a lone `other`, even for 1.
    for (const char* count : {"1", "0", "2", "11"}) {
      label.SetParameter("count", count);
      shown.push_back(label.Text());
    }
  }
  EXPECT_THAT(shown, ElementsAre("1 life left", "0 lives left", "2 lives left", "11 lives left", "Vidas: 1", "Vidas: 0",
                                 "Vidas: 2", "Vidas: 11", "Leben: 1", "Leben: 0", "Leben: 2", "Leben: 11"));
  // Without a count the `other` form is given.
  EXPECT_EQ(Localization::Translate("TXT_TEST_LEFT", "en"), "{[count]} lives left");
}

TEST_F(Flow, FaultyTermsAreReportedWithTheirPlace) {
  Assets::Override("text/test.yaml", R"(TXT_TEST_HALF: {en: a, es: b}
TXT_FREE: {en: a, es: b, de: c}
TXT_TEST_FEW: {en: {one: a, few: b, other: c}, es: a, de: a}
TXT_TEST_ONE: {en: {one: a}, es: a, de: a})");
  // The term has a text from another place, and that one stays in force over the `a` given here.
  EXPECT_EQ(Localization::Translate("TXT_FREE"), "Free");
  // One fault does not end the reading: each of the four lines gets its own report.
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("test.yaml:1: TXT_TEST_HALF has no 'de' text"),
                                        HasSubstr("test.yaml:2: TXT_FREE is already at"),
                                        HasSubstr("test.yaml:3: 'few' is no count's form; they are one and other"),
                                        HasSubstr("test.yaml:4: a text by count needs its 'other' form")));
}

}  // namespace

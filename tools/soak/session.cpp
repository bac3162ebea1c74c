/*
 * Plays the game as a player would, by finding controls on the screen and tapping them, to bring
 * it to a wanted place. Most journeys rest on PlayUntil(), which tests a goal, makes one move and
 * waits, until the goal is reached or its patience in game time runs out and it throws. The trips
 * to the wheel, the boxes and the shop start from the lobby and return false when a control they
 * need is not there. Logged errors are gathered on the side for the caller to take.
 */
#include "soak/session.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <stdexcept>

#include "content/definitions/feature_config.h"
#include "economy/gatcha/user_gatcha.h"
#include "economy/wallet/user_currency.h"
#include "engine/flow/showable.h"
#include "engine/input/gestures.h"
#include "engine/input/pointer.h"
#include "playerdata/profile/user_data.h"
#include "ui/shop/ui_shop_item.h"

namespace soak {
namespace {

using namespace engine;

constexpr double kMoveSeconds = 0.25;
// These limits are in game time, counted in frames, so a slow machine does not use them up sooner.
constexpr double kLongestBootSeconds = 30;
constexpr double kPatienceSeconds = 900;
constexpr double kRewardSeconds = 8;
constexpr double kPageSeconds = 0.4;
constexpr int kLongestScroll = 2;
// From the top of the shop to its last good.
constexpr int kLongestShopScroll = 6;
constexpr int kDaysBetweenEvents = 4;
constexpr double kScrollSeconds = 0.3;
// One move in so many tries any control, as a tutorial may insist on one.
constexpr int kMovesPerGuess = 8;
// The draws open after two matches; a third covers one that a network gone down has cut short.
constexpr int kMostMatchesBeforeTheDraws = 3;

// The parts are matched anywhere in the name and with case, so "Claim" also finds a control named
// "ClaimAllButton". PlayButton is not among them, so StartMatch() has to tap it itself.
bool LeadsOn(std::string_view name) {
  constexpr std::array kParts = {"Close", "Claim", "Skip", "ContinueButton", "TabBattle", "GuestButton", "Card0"};
  return std::ranges::any_of(kParts, [name](const char* part) { return name.find(part) != std::string_view::npos; });
}

bool Shows(const std::string& view) { return std::ranges::count(Showable::ShowingNames(), view) > 0; }

bool TheDrawsAreOpen() {
  const korvel::Feature* feature = korvel::UserData::Ins().FindFeature(korvel::FeatureConfig::Gatcha()->id);
  return feature && feature->Unlocked();
}

// The price of a box, while the boxes' event runs.
std::optional<korvel::PriceConfig> BoxPrice() {
  const auto boxes = korvel::UserGatcha::Ins().LuckyBoxes();
  // No price means that the event is off or its details are missing; OpenABox() then skips the
  // purchase.
  if (!boxes || !boxes->Detail()) return std::nullopt;
  return boxes->Detail()->cost;
}

bool CanPay(const korvel::PriceConfig& price) {
  const auto currency = korvel::UserCurrency::Get(price.currencyId);
  return currency && currency->Value() >= static_cast<double>(price.value);
}

// A good of the shop that gives this currency and that the wallet can pay for now.
bool SellsNow(const Pointer::Control& control, int currencyId) {
  if (control.node->name != "BuyButton") return false;
  const Ref<korvel::UIShopItem> good = control.node->GetInParent<korvel::UIShopItem>();
  // The order matters: the good and its item are tested for null before their details are read.
  return good && good->GetShopItem() && good->GetShopItem()->Detail()->type == korvel::ShopItemType::Currency &&
         good->GetShopItem()->ContentId() == currencyId && good->UserCanPay() && !good->OutStock();
}

std::string Describe(const korvel::ScreenReport& screen) {
  std::string text = fmt::format("views {}, controls", screen.views);
  for (const auto& control : screen.controls) text += " " + control.name;
  for (const auto& label : screen.texts) text += fmt::format(" \"{}\"", label.text);
  return text;
}

}  // namespace

Session::Session(const std::filesystem::path& folder, std::uint64_t seed, DateTime start, const std::string& profile)
    : Driver({.dataFolder = folder, .seed = seed, .start = start, .profile = profile}), random(seed) {
  Log& log = GetWorld().log;
  log.SetConsoleEnabled(false);
  // The listener holds `this` and keeps only errors; messages of other levels are dropped here.
  log.SetListener([this](LogLevel level, std::string_view text) {
    if (level == LogLevel::Error) errors.emplace_back(text);
  });
}

// The Driver base is torn down after this body, and anything it logs then must not reach a Session
// that is already partly destroyed.
Session::~Session() { GetWorld().log.SetListener({}); }

bool Session::CanTap(const std::string& controlName) const { return Gestures::FindControl(controlName).has_value(); }

void Session::AwaitLobby() {
  // Unlike ReachLobby(), this taps nothing but the guest button, so the boot has to end by itself
  // within 30 s.
  for (const double deadline = SecondsPlayed() + kLongestBootSeconds; !Shows("Main"); Wait(kMoveSeconds)) {
    if (SecondsPlayed() > deadline) throw std::runtime_error("The boot does not end: " + Describe(Screen()));
    if (CanTap("GuestButton")) Tap("GuestButton");
  }
}

void Session::ReachLobby() {
  // The view alone is not enough: the lobby counts as reached once its play control can be tapped
  // too.
  PlayUntil("the lobby", [this] { return Shows("Main") && CanTap("PlayButton"); });
}

void Session::StartMatch() {
  // This goal test also acts. PlayUntil() calls it before each move, so the play control is tapped
  // as soon as it can be.
  PlayUntil("a match", [this] {
    if (CanTap("PlayButton")) Tap("PlayButton");
    // The search ends by itself, in a match or back in the lobby; its cancel control would only lead back.
    while (Shows("Matchmaking") && !Shows("InMatch")) Wait(kMoveSeconds);
    return Shows("InMatch") && CanTap("Card0");
  });
}

void Session::FinishMatch() {
  // The moves made on the way to the lobby carry the match to its end. What the wait then brings
  // up may cover the lobby, so the way back is taken a second time.
  ReachLobby();
  Wait(kRewardSeconds);
  ReachLobby();
}

// The wheel and the boxes take turns, each for a few days.
void Session::StayAwayUntil(const std::function<bool()>& isOn) {
  constexpr double kDay = 24 * 60 * 60;
  // There is no absence if the event is on already, and at most two, or 8 days. It may still be
  // off afterwards; callers notice when a control is missing.
  for (int absence = 0; absence < 2 && !isOn(); ++absence) {
    Away(kDaysBetweenEvents * kDay);
    ReachLobby();
  }
}

bool Session::OpenTheDraws(const std::function<bool()>& isOn) {
  ReachLobby();
  // The loop stops as soon as the draws are open. If three matches were not enough, the search for
  // the controls below decides the result.
  for (int match = 0; match < kMostMatchesBeforeTheDraws && !TheDrawsAreOpen(); ++match) {
    StartMatch();
    FinishMatch();
  }
  StayAwayUntil(isOn);
  // The second control is looked for only after the first has been tapped and its page has had
  // time to open.
  for (const char* control : {"TabShield", "DrawButton"}) {
    if (!CanTap(control)) return false;
    Tap(control);
    Wait(kPageSeconds);
  }
  return true;
}

bool Session::TapOneOf(const std::function<bool(const std::string&)>& isWanted) {
  std::vector<Pointer::Control> controls = Pointer::Controls();
  std::erase_if(controls, [&](const Pointer::Control& control) { return !isWanted(control.node->name); });
  if (controls.empty()) return false;
  // True tells only that a tap was made, not that it had an effect.
  Gestures::Tap(controls[random.Int(0, static_cast<int>(controls.size()))].rect.Center());
  return true;
}

bool Session::SpinTheWheel() {
  if (!OpenTheDraws([] { return korvel::UserGatcha::Ins().Spin() != nullptr; })) return false;
  // The single spin is taken only when the multiple one cannot be tapped.
  for (const char* control : {"MultiSpinButton", "SpinButton"}) {
    if (!CanTap(control)) continue;
    Tap(control);
    return true;
  }
  return false;
}

bool Session::BuyInShop() {
  ReachLobby();
  if (!CanTap("TabShop")) return false;
  Tap("TabShop");
  Wait(kPageSeconds);
  // The goods for diamonds lie further down than the packs.
  const int scrolls = random.Int(0, kLongestScroll + 1);
  for (int scroll = 0; scroll < scrolls; ++scroll) {
    Drag({kScreenWidth / 2, kScreenHeight * 0.7f}, {kScreenWidth / 2, kScreenHeight * 0.3f}, kScrollSeconds);
    Wait(kPageSeconds);
  }
  if (!TapOneOf([](const std::string& name) { return name == "BuyButton" || name == "GiftButton"; })) return false;
  Wait(kPageSeconds);
  // Some goods may ask for no checkout, so a missing button is no failure.
  if (CanTap("CheckoutBuyButton")) Tap("CheckoutBuyButton");
  return true;
}

bool Session::OpenABox() {
  const auto isOn = [] { return korvel::UserGatcha::Ins().LuckyBoxes() != nullptr; };
  ReachLobby();
  // The event must be on before the price is asked for, as BoxPrice() has none to give otherwise.
  StayAwayUntil(isOn);
  // Short of the price, a player buys it in the shop first: else the box opens nothing, and the life never comes to the
  // batch of saves that it aims at.
  if (const auto price = BoxPrice(); price && !CanPay(*price) && !BuyInShop(price->currencyId)) return false;
  if (!OpenTheDraws(isOn)) return false;
  return TapOneOf([](const std::string& name) { return name == "BoxButton"; });
}

bool Session::BuyInShop(int currencyId) {
  ReachLobby();
  if (!CanTap("TabShop")) return false;
  Tap("TabShop");
  Wait(kPageSeconds);
  const auto isWanted = [currencyId](const Pointer::Control& control) { return SellsNow(control, currencyId); };
  // The page is looked at before each drag, so goods at the top are found without scrolling. Seven
  // looks are made, each 0.4 of the screen height further on.
  for (int scroll = 0; scroll <= kLongestShopScroll; ++scroll) {
    // The controls are read anew after each drag, as their places have changed, and kept in a
    // variable because `good` points into it.
    const std::vector<Pointer::Control> controls = Pointer::Controls();
    if (const auto good = std::ranges::find_if(controls, isWanted); good != controls.end()) {
      Gestures::Tap(good->rect.Center());
      Wait(kPageSeconds);
      return true;
    }
    Drag({kScreenWidth / 2, kScreenHeight * 0.7f}, {kScreenWidth / 2, kScreenHeight * 0.3f}, kScrollSeconds);
    Wait(kPageSeconds);
  }
  return false;
}

void Session::PlayUntil(const std::string& goal, const std::function<bool()>& isReached) {
  // The goal is tested first, so a goal already reached costs no move. With a wait of 0.25 s after
  // each move, 900 s allow at most about 3600 of them.
  for (const double deadline = SecondsPlayed() + kPatienceSeconds; !isReached(); Wait(kMoveSeconds)) {
    if (SecondsPlayed() > deadline) throw std::runtime_error(fmt::format("No way to {}: {}", goal, Describe(Screen())));
    MoveTowardsLobby();
  }
}

void Session::MoveTowardsLobby() {
  std::vector<Pointer::Control> controls = Pointer::Controls();
  // Moves 1 to 7 keep only the controls that lead on, and move 8 may tap any. If none is left,
  // nothing is tapped and the caller waits. The count runs on from one goal to the next.
  if (++moves % kMovesPerGuess != 0)
    std::erase_if(controls, [](const Pointer::Control& control) { return !LeadsOn(control.node->name); });
  if (!controls.empty()) Gestures::Tap(controls[random.Int(0, static_cast<int>(controls.size()))].rect.Center());
}

// Counts the frames of the game now running, so a run that spans restarts must add up the earlier
// games itself, as RandomRun does.
double SecondsPlayed() { return static_cast<double>(FrameCount()) * kFrameSeconds; }

void CopyFolder(const std::filesystem::path& from, const std::filesystem::path& to) {
  // Without this, files of an earlier copy would stay or make copy() throw, as it is not told to
  // overwrite. `to` must not be `from` or a folder that holds it, and its parent must exist.
  std::filesystem::remove_all(to);
  std::filesystem::copy(from, to, std::filesystem::copy_options::recursive);
}

}  // namespace soak

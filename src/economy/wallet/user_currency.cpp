/*
 * Holds the balances in two maps, by id and by name, that share the same Currency objects. Only
 * the first is a listed field, so OnLoad has to rebuild the second and subscribe the upload before
 * either can be relied on. From then on a spend or a gain queues the new balance for the cloud,
 * while a remote document overwrites local balances.
 */
#include "economy/wallet/user_currency.h"

#include "content/definitions/game_definition_asset.h"
#include "core/collections/list_ext.h"
#include "economy/common/map_helpers.h"

namespace korvel {
namespace {

constexpr char kField[] = "Currencies";

}  // namespace

std::shared_ptr<Currency> UserCurrency::Get(int id) { return ValueOrNull(Ins().idMaps, id); }
std::shared_ptr<Currency> UserCurrency::Get(std::string_view name) { return ValueOrNull(Ins().stringMaps, name); }

SharedList<Currency> UserCurrency::Currencies() const { return ValuesOf(idMaps); }

SharedList<Currency> UserCurrency::GrowableCurrencies() const {
  return ListExt::FindAll(Currencies(), &Currency::GrowOverTime);
}

void UserCurrency::UpdateLogin() const {
  for (const auto& currency : GrowableCurrencies()) currency->UpdateLogin();
}

void UserCurrency::OnLoad() {
  // Has to come first: Name() below dereferences the definition.
  KeepOnly(idMaps, [](const Currency& currency) { return currency.Definition() != nullptr; });
  for (const auto& definition : GameDefinitionAsset::Ins()->currencies) {
    // A balance that was loaded is kept; only currencies new to the catalogue start from their
    // definition.
    if (idMaps.contains(definition->id)) continue;
    idMaps[definition->id] = std::make_shared<Currency>(*definition);
    dirty = true;
  }
  for (const auto& currency : Currencies()) stringMaps[currency->Name()] = currency;
  OnCurrencyUsed.Add(this, &UserCurrency::OnCurrencyUpdated);
  OnCurrencyAdded.Add(this, &UserCurrency::OnCurrencyUpdated);
}

void UserCurrency::OnCurrencyUpdated(const Currency& currency) const {
  UserDocument* document = LoadedRemoteData();
  if (document && currency.Definition()->sync) document->AddRequest(kField, currency.Id(), currency.Value());
}

void UserCurrency::OnRemoteDataSync(UserDocument& document) {
  if (!document.Currencies) return OnRemoteDataCreated(document);
  for (const auto& currency : Currencies()) {
    // The document's keys are text: currency 7 is found under "7".
    const double* stored = document.Currencies->Find(std::to_string(currency->Id()));
    // SetValue raises no event, so a balance that came from the cloud is not queued straight back
    // to it.
    if (stored && currency->Definition()->sync) currency->SetValue(*stored);
  }
}

void UserCurrency::OnRemoteDataCreated(UserDocument& document) {
  auto& balances = document.Currencies.emplace();
  for (const auto& currency : Currencies()) balances[std::to_string(currency->Id())] = currency->Value();
  document.AddRequests(kField, balances);
}

}  // namespace korvel

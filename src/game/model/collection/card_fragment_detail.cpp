/*
 * Wraps catalogue items as card fragment records. Find and the filtered FindAll search a list
 * built on first use, whereas the constructor by id asks the catalogue directly.
 */
#include "game/model/collection/card_fragment_detail.h"

#include "content/items/item_asset.h"

namespace brontel {

CardFragmentDetail::CardFragmentDetail(int detailId) : Id(detailId), Detail(ItemAsset::Ins()->Find(detailId)) {}

// Needs a non-null detail. Id is declared before Detail, so it is read before the pointer is moved
// away.
CardFragmentDetail::CardFragmentDetail(std::shared_ptr<ItemDetail> detail)
    : Id(detail->id), Detail(std::move(detail)) {}

const ItemDetail& CardFragmentDetail::Entry() const {
  if (!Detail) throw NullReferenceError(fmt::format("There is no card fragment {}", Id));
  return *Detail;
}

const std::vector<CardFragmentDetail>& CardFragmentDetail::FindAll() {
  static const WorldLocal<std::vector<CardFragmentDetail>> database;
  // Once filled, the list is not rebuilt here; while it is empty, each call asks the catalogue
  // again.
  if (database->empty()) {
    for (const auto& detail : ItemAsset::Ins()->FindByDefinition("CardFragment")) database->emplace_back(detail);
  }
  return *database;
}

std::vector<CardFragmentDetail> CardFragmentDetail::FindAll(
    const std::function<bool(const CardFragmentDetail&)>& predicate) {
  std::vector<CardFragmentDetail> matching;
  std::ranges::copy_if(FindAll(), std::back_inserter(matching), predicate);
  return matching;
}

CardFragmentDetail CardFragmentDetail::Find(int detailId) {
  const auto found = std::ranges::find(FindAll(), detailId, &CardFragmentDetail::Id);
  return found == FindAll().end() ? CardFragmentDetail() : *found;
}

}  // namespace brontel

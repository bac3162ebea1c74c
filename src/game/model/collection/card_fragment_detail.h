#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/items/item_detail.h"
#include "game/model/config/troop_class.h"

namespace brontel {

// A catalogue entry of the item kind "CardFragment".
struct CardFragmentDetail {
  // The id of the enumeration property that names the troop class.
  static constexpr int kTroopClass = 1282376993;

  CardFragmentDetail() = default;
  explicit CardFragmentDetail(int detailId);
  explicit CardFragmentDetail(std::shared_ptr<ItemDetail> detail);

  static const std::vector<CardFragmentDetail>& FindAll();
  static std::vector<CardFragmentDetail> FindAll(const std::function<bool(const CardFragmentDetail&)>& predicate);
  // The empty record, with Id 0, if there is none.
  static CardFragmentDetail Find(int detailId);

  // These throw for the empty record.
  const std::string& Name() const { return Entry().name; }
  const Sprite& Icon() const { return Entry().icon; }
  int InitAmount() const { return Entry().initAmount; }
  int Capacity() const { return Entry().capacity; }
  bool Active() const { return Entry().active; }
  Ref<Node> UITemplate() const { return Entry().UITemplate(); }
  TroopClass GetTroopClass() const { return Entry().Type<TroopClass>(kTroopClass); }

  int Id = 0;
  std::shared_ptr<ItemDetail> Detail;

 private:
  const ItemDetail& Entry() const;
};

}  // namespace brontel

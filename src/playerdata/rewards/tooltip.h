#pragma once

#include <memory>

#include "core/prelude.h"

namespace korvel {

struct ChestDetail;
struct CurrencyDefinition;
class ItemDetail;
struct RandomDetail;
struct RewardObject;
struct StatDetail;

// Passes a reward cell's wish for a tooltip to the screens, if they have installed a handler for that kind of reward.
// The target is the node that the tooltip points at.
namespace Tooltip {

template <class Detail>
using Request = WorldLocal<Handler<Node&, const Detail&>>;

inline const Request<ChestDetail> requestChestTooltip;
inline const Request<ItemDetail> requestItemTooltip;
inline const Request<RandomDetail> requestRandomItemTooltip;
inline const Request<CurrencyDefinition> requestCurrencyTooltip;
inline const Request<StatDetail> requestStatTooltip;

void ShowReward(const RewardObject& reward, Node& target);

// These throw NullReferenceError without a definition.
void ShowChestTooltip(Node& target, const ChestDetail* chest);
void ShowItemTooltip(Node& target, const ItemDetail* item);
void ShowRandomItemTooltip(Node& target, const RandomDetail* table);
void ShowCurrencyTooltip(Node& target, const CurrencyDefinition* currency);

}  // namespace Tooltip
}  // namespace korvel

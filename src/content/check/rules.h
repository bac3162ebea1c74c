/*
 * Declares the entry points that each check a group of assets, and the smaller rules on single
 * records that several callers share.
 */
#pragma once

#include "content/check/content_check.h"

// The rules for this folder's own assets.
namespace korvel {

// Declared, not included: both are used by reference alone here.
class StatGroup;
struct ShopItemDetail;

void CheckSettings(ContentCheck& check);
void CheckDefinitions(ContentCheck& check);
void CheckItems(ContentCheck& check);
void CheckQuests(ContentCheck& check);
void CheckShops(ContentCheck& check);
void CheckProgress(ContentCheck& check);
void CheckLayers(ContentCheck& check);

// For what layers override too.
void CheckStatGroup(const Place& place, const StatGroup& group);
void CheckGood(const Place& place, const ShopItemDetail& good);
void CheckBundles(const Place& place, const SharedList<RewardDetail>& bundles);
// CheckBundles with unique bundle ids on top.
void CheckLadderBundles(ContentCheck& check, const Place& place, const SharedList<RewardDetail>& bundles);

}  // namespace korvel

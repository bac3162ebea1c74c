/*
 * Keeps the scene's match view once found, and searches again only when that reference is empty.
 */
#include "game/battle/match/match_view.h"

namespace brontel {
namespace {

const WorldLocal<Ref<MatchView>> found;

}  // namespace

MatchView& MatchView::Current() {
  if (!*found) *found = FindInScene<MatchView>();
  return **found;
}

}  // namespace brontel

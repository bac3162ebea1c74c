/*
 * Lays out items along one axis and keeps active rows only for those that overlap the viewport.
 * `sizes` is the source: Measure derives `starts` and the content's size from it, and UpdateRows
 * compares `starts` with the scroll offset to decide which rows leave and which appear. Filling a
 * row can reveal another size, which measures everything again and makes UpdateRows start over.
 */
#include "engine/controls/recycling_list.h"

#include "engine/tween/tweens.h"

namespace engine {

void RecyclingList::ResetItems(int count) {
  smoothScroll.Kill();
  StopMovement();
  // Rows must go before `sizes` is cleared, because Measure places every remaining row by its
  // index.
  Recycle([](const Row&) { return true; });
  sizes.clear();
  SetScrollOffset({});
  AppendItems(count);
  AnnounceScroll();
}

void RecyclingList::AppendItems(int count) {
  // ItemCount() grows with each push, so appending two items to five asks for templates 5 and 6.
  for (int i = 0; i < count; ++i) sizes.push_back(TemplateFor(ItemCount()).Original().Size()[Direction()]);
  Measure();
  UpdateRows();
}

void RecyclingList::RefreshRows() {
  // Filling runs subclass code that may change `rows`, hence the copy.
  for (const Row& row : std::vector(rows)) {
    if (row.index < ItemCount()) Fill(row);
  }
  UpdateRows();
}

float RecyclingList::DefaultItemSize() const { return itemTemplate.Original().Size()[Direction()]; }

void RecyclingList::Measure() {
  // Lets Fill notice that FillRow has changed the items.
  ++revision;
  const Axis axis = Direction();
  starts.clear();
  float next = padding.Start(axis);
  // With start padding 10, end padding 20, spacing 5 and sizes 50 and 30, the starts are 10 and
  // 65, `next` ends at 100 and the content is 100 - 10 - 5 + 30 = 115 long.
  for (const float size : sizes) starts.push_back(std::exchange(next, next + size + spacing));

  // Read before the resize and restored after it, so that the view stays put if the content's
  // corner shifts.
  const Vec2 offset = ScrollOffset();
  Vec2 size = content->Size();
  size[axis] = next - padding.Start(axis) - (sizes.empty() ? 0 : spacing) + padding.Total(axis);
  content->SetSize(size);
  SetScrollOffset(offset);
  for (const Row& row : rows) Place(row);
}

float RecyclingList::OffsetOf(int index, Aim aim) const {
  if (sizes.empty()) return 0;
  index = std::clamp(index, 0, ItemCount() - 1);
  const Axis axis = Direction();
  // Centring (both points 0.5) an item of 100 that starts at 400 in a viewport of 300 gives 400 +
  // 50 - 150 = 300.
  const float offset = starts[index] + sizes[index] * aim.itemPoint - Viewport().Size()[axis] * aim.viewportPoint;
  return std::clamp(offset, 0.0f, MaxScrollOffset()[axis]);
}

void RecyclingList::MoveTo(float offset) {
  SetScrollOffset(Vec2(offset));
  UpdateRows();
}

void RecyclingList::JumpTo(int index, Aim aim) {
  smoothScroll.Kill();
  StopMovement();
  MoveTo(OffsetOf(index, aim));
  // The rows that came into view may have turned out to be of other sizes.
  MoveTo(OffsetOf(index, aim));
  AnnounceScroll();
}

void RecyclingList::SmoothScrollTo(int index, float seconds, Aim aim, std::function<bool(float)> onProgress) {
  if (seconds <= 0) {
    JumpTo(index, aim);
    if (onProgress) onProgress(1);
    return;
  }
  smoothScroll.Kill();
  StopMovement();
  const auto step = [this, index, aim, onProgress, from = ScrollOffset()[Direction()]](float progress) {
    // The target is worked out anew in each step, since rows filled on the way may change the
    // sizes before it.
    MoveTo(Lerp(from, OffsetOf(index, aim), progress));
    if (onProgress && !onProgress(progress)) smoothScroll.Kill();
  };
  smoothScroll = tween::Between(this, 0.0f, 1.0f, seconds, step).SetEase(Ease::OutSine).InRealTime();
}

void RecyclingList::OnLateFrame() {
  UpdateRows();
  ScrollView::OnLateFrame();
}

void RecyclingList::UpdateRows() {
  // Callbacks from filling may lead back here; the nested call returns at once.
  if (std::exchange(updating, true)) return;
  const Axis axis = Direction();
  for (bool settled = false; !settled;) {
    const float from = ScrollOffset()[axis];
    const float to = from + Viewport().Size()[axis];
    // Finds the last item that starts at or before `from`. With starts 0, 105, 210, sizes of 100
    // and a view from 102 to 202, that is item 0; it ends at 100, so `first` moves on to 1, and
    // `end` is 2.
    int first = std::max(static_cast<int>(std::ranges::upper_bound(starts, from) - starts.begin()) - 1, 0);
    if (first < ItemCount() && starts[first] + sizes[first] <= from) ++first;
    const int end = static_cast<int>(std::ranges::lower_bound(starts, to) - starts.begin());
    // Recycling comes first so that TakeRow can reuse these nodes in the same pass.
    Recycle([&](const Row& row) { return row.index < first || row.index >= end; });
    settled = true;
    for (int index = first; index < end && settled; ++index) Guarded("A list row", [&] { settled = ShowRow(index); });
  }
  updating = false;
}

bool RecyclingList::ShowRow(int index) {
  const auto place = std::ranges::lower_bound(rows, index, {}, &Row::index) - rows.begin();
  if (place < std::ssize(rows) && rows[place].index == index) return true;
  const Template rowTemplate = TemplateFor(index);
  const Row row{index, TakeRow(rowTemplate), rowTemplate.Key()};
  // Inserted at its sorted place before it is filled, because a Measure during Fill places only
  // what is in `rows`.
  rows.insert(rows.begin() + place, row);
  Place(row);
  const bool unchanged = Fill(row);
  onRowVisibilityChanged(row, true);
  return unchanged;
}

bool RecyclingList::Fill(const Row& row) {
  const int before = revision;
  FillRow(*row.node, row.index);
  // The index may no longer exist in the changed list, so `sizes` is not touched.
  if (revision != before) return false;
  const float size = row.node->Size()[Direction()];
  if (std::exchange(sizes[row.index], size) == size) return true;
  Measure();
  return false;
}

void RecyclingList::Recycle(const std::function<bool(const Row&)>& leaves) {
  std::vector<Row> leaving;
  std::ranges::copy_if(rows, std::back_inserter(leaving), leaves);
  std::erase_if(rows, leaves);
  for (const Row& row : leaving) {
    row.node->SetActive(false);
    spareRows[row.templateKey].push_back(row.node);
    onRowVisibilityChanged(row, false);
  }
}

Node& RecyclingList::TakeRow(const Template& rowTemplate) {
  auto& spare = spareRows[rowTemplate.Key()];
  const bool isNew = spare.empty();
  Node& row = isNew ? rowTemplate.Instantiate(content) : *spare.back();
  if (!isNew) spare.pop_back();
  row.SetActive(true);
  if (isNew) OnRowCreated(row);
  return row;
}

// Rows stretch across the list.
void RecyclingList::Place(const Row& row) const {
  const float start = starts[row.index];
  const float end = start + sizes[row.index];
  if (horizontal) {
    row.node->SetAnchors({0, 0}, {0, 1});
    row.node->SetOffsets({start, padding.bottom}, {end, -padding.top});
  } else {
    row.node->SetAnchors({0, 1}, {1, 1});
    // The y axis points up: an item from 100 to 150 gets -150 as its bottom and -100 as its top.
    row.node->SetOffsets({padding.left, -end}, {-padding.right, -start});
  }
  // Far down a long list the difference of two offsets is not exact.
  Vec2 size = row.node->SizeDelta();
  // Fill compares sizes exactly, so a rounding error here would pass for a new size and cause
  // another Measure.
  size[Direction()] = sizes[row.index];
  row.node->SetSizeDelta(size);
}

}  // namespace engine

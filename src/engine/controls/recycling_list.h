#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/controls/scroll_view.h"
#include "engine/layout/layout_group.h"
#include "engine/scene/template.h"
#include "engine/tween/tween.h"

namespace engine {

// A scroll view of any number of items in one line, from the top or from the left. Only the rows in view exist, and
// a row that leaves the view is filled again for another item. Derive from it and override FillRow.
class RecyclingList : public ScrollView {
 public:
  struct Row {
    int index = 0;
    Ref<Node> node;
    std::string templateKey;
  };

  // Which point of an item is brought to which point of the viewport; 0 is the start of each and 1 the end.
  struct Aim {
    float viewportPoint = 0;
    float itemPoint = 0;
  };

  int ItemCount() const { return static_cast<int>(sizes.size()); }
  // Starts again from the top with this many items, and calls OnScrollPositionChanged.
  void ResetItems(int count);
  // Keeps the position and the velocity.
  void AppendItems(int count);
  // Fills the rows in view again.
  void RefreshRows();

  // In the order of their items.
  const std::vector<Row>& VisibleRows() const { return rows; }
  // That of `itemTemplate`, along the list.
  float DefaultItemSize() const;
  // Whether its first frame has begun. A subclass that overrides OnFirstFrame calls the base.
  bool IsStarted() const { return started; }

  // Both keep the index and the position within the list. `onProgress` gets 0 to 1 in each frame, ending with 1, and
  // stops the scroll by answering false. A scroll replaces the one before it, and ends when the player takes hold.
  void JumpTo(int index, Aim aim);
  void SmoothScrollTo(int index, float seconds, Aim aim, std::function<bool(float)> onProgress = {});
  bool IsSmoothScrolling() const { return smoothScroll.IsActive(); }

  void OnFirstFrame() override { started = true; }
  void OnLateFrame() override;

  Template itemTemplate;
  float spacing = 0;
  Padding padding;
  // With true after a row was filled, and with false when it has left the view.
  Event<const Row&, bool> onRowVisibilityChanged;

 protected:
  virtual Template TemplateFor(int /*index*/) const { return itemTemplate; }
  // Once for each new row, which is active by then.
  virtual void OnRowCreated(Node& /*row*/) {}
  // An item is as long as its template, unless this gives the row another size.
  virtual void FillRow(Node& row, int index) = 0;

  void PrepareContent() final { UpdateRows(); }
  void OnGrabbed() override { smoothScroll.Kill(); }
  Axis Direction() const { return horizontal ? kAxisX : kAxisY; }

 private:
  void Measure();
  float OffsetOf(int index, Aim aim) const;
  void MoveTo(float offset);
  void UpdateRows();
  // Both give false when the items have changed meanwhile, so that the work starts over.
  bool ShowRow(int index);
  bool Fill(const Row& row);
  void Recycle(const std::function<bool(const Row&)>& leaves);
  Node& TakeRow(const Template& rowTemplate);
  void Place(const Row& row) const;

  std::vector<float> sizes;
  std::vector<float> starts;
  std::vector<Row> rows;
  std::map<std::string, std::vector<Ref<Node>>> spareRows;
  Tween smoothScroll;
  int revision = 0;
  bool updating = false;
  bool started = false;

  FIELDS(RecyclingList, (ScrollView), itemTemplate, spacing, padding)
};

}  // namespace engine

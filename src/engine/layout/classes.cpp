/*
 * Registers the layout components in the class table, each under a string equal to its class name,
 * so that renaming a class means changing its string as well.
 */
#include "engine/layout/classes.h"

#include "engine/data/class_table.h"
#include "engine/layout/grid_layout.h"
#include "engine/layout/line_layout.h"
#include "engine/layout/safe_area.h"
#include "engine/layout/size_fitter.h"

namespace engine {

void RegisterLayoutClasses() {
  RegisterClass<LayoutElement>("LayoutElement");
  RegisterClass<SizeFitter>("SizeFitter");
  RegisterClass<RowLayout>("RowLayout");
  RegisterClass<ColumnLayout>("ColumnLayout");
  RegisterClass<GridLayout>("GridLayout");
  RegisterClass<SafeArea>("SafeArea");
}

}  // namespace engine

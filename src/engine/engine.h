#pragma once

// The kernel of the engine, which nearly all code needs. Drawing, the canvas, physics and sound are included apart.

#include "engine/async/routine.h"
#include "engine/async/task.h"
#include "engine/async/waits.h"
#include "engine/base/color.h"
#include "engine/base/errors.h"
#include "engine/base/event.h"
#include "engine/base/log.h"
#include "engine/base/ordered_map.h"
#include "engine/data/class_table.h"
#include "engine/scene/references.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_event.h"
#include "engine/scene/template.h"
#include "engine/world.h"

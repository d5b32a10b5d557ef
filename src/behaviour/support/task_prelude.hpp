#pragma once

// The first include of a header of tasks. They live in `kelbot::tasks`, since some have names as plain as `Clamp`.

#include "behaviour/support/task_category_names.hpp"
#include "engine/graph/task.hpp"
#include "util/prelude.hpp"

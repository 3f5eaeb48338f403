#pragma once

#include "stage/fields.h"

namespace torvane {

/// Everything that a mission starts afresh.
struct MissionState {
    double slowmotion = 1;

    void expose(Fields& fields) { fields.add("slowmotion", slowmotion); }
};

}  // namespace torvane

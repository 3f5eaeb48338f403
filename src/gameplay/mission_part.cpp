/*
 * Forwards to the owning Mission, whose full type these bodies need; the header only declares its
 * name.
 */
#include "gameplay/mission_part.h"

#include "gameplay/mission.h"

namespace torvane {

GameRoot& MissionPart::root() const {
    return mission_.root();
}

Level& MissionPart::level() const {
    return mission_.level();
}

Random& MissionPart::random() const {
    return mission_.random();
}

bool MissionPart::paused() const {
    return root().pausedd;
}

}  // namespace torvane

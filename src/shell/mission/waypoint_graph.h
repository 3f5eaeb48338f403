#pragma once

#include <bitset>
#include <map>

namespace torvane {

class Fields;

/// What persons do at one of a level's markers p_N.
struct Waypoint {
    /// A wait that outlasts any mission.
    static constexpr double forever = 1e13;
    static constexpr int lastHidingSpot = 30;

    int next = 0;                                 ///< Where they go when the wait is over; 0 to stay.
    double wait = 0;                              ///< In frames.
    bool jump = false;                            ///< Leaving it is a vault over a wall.
    std::bitset<lastHidingSpot + 1> hidingSpots;  ///< The waypoints an alerted person may run to.
};

/// The routes of a level. A waypoint that nothing has been written for holds a person for good.
class WaypointGraph {
public:
    Waypoint& operator[](int number) { return waypoints_[number]; }

    /// After `wait` frames at `from`, go to `to`.
    void link(int from, int to, double wait) {
        waypoints_[from].next = to;
        waypoints_[from].wait = wait;
    }

    void expose(Fields& fields);

private:
    std::map<int, Waypoint> waypoints_;
};

}  // namespace torvane

#pragma once

#include <initializer_list>

#include "gameplay/level.h"
#include "shell/mission/waypoint_graph.h"
#include "stage/random.h"

namespace torvane {

/// The waypoints from `first` to `last`, or a single one.
struct WaypointSpan {
    int first;
    int last = first;
};

struct RouteStop {
    int waypoint;
    double wait = 0;
};

/// The words in which `level_layouts.cpp` writes each level's first persons and their routes.
struct Layout {
    Level& level;
    WaypointGraph& graph;
    Random& random;

    void person(int slot, const PersonPresets& presets) { level.person(slot).enter(presets); }

    void absent(int slot, const PersonPresets& presets) {
        static_cast<PersonPresets&>(level.person(slot)) = presets;
    }

    void info(int number, int title, int text) {
        auto& marker = level.child<InfoMarker>(numbered("info", number));
        marker.titlee = title;
        marker.desc = text;
    }

    /// Each stop leads to the next, and the last to `end`.
    void route(std::initializer_list<RouteStop> stops, int end) {
        for (const RouteStop* stop = stops.begin(); stop != stops.end(); ++stop)
            graph.link(stop->waypoint, stop + 1 == stops.end() ? end : stop[1].waypoint, stop->wait);
    }

    /// A route that comes back to its start.
    void round(std::initializer_list<RouteStop> stops) { route(stops, stops.begin()->waypoint); }

    /// Back and forth between a waypoint and the next.
    void beat(int first, double wait) { round({{first, wait}, {first + 1, wait}}); }

    /// Through the waypoints in the order of their numbers without a stop.
    void path(WaypointSpan span) {
        for (int at = span.first; at < span.last; ++at) graph.link(at, at + 1, 0);
    }

    /// Waypoints that lead back to themselves: only hiding or a script takes a person off them.
    void post(WaypointSpan span, double wait = Waypoint::forever) {
        for (int at = span.first; at <= span.last; ++at) graph.link(at, at, wait);
    }

    /// Each of `from` leads to one of `to`, drawn for this attempt.
    void lead(WaypointSpan from, WaypointSpan to, double wait = 0) {
        for (int at = from.first; at <= from.last; ++at) graph.link(at, random.pick(to.first, to.last), wait);
    }

    void hide(WaypointSpan from, WaypointSpan spots) {
        for (int at = from.first; at <= from.last; ++at) {
            for (int spot = spots.first; spot <= spots.last; ++spot) graph[at].hidingSpots.set(spot);
        }
    }

    void jump(WaypointSpan from) {
        for (int at = from.first; at <= from.last; ++at) graph[at].jump = true;
    }
};

}  // namespace torvane

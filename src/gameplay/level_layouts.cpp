/*
 * Writes the starting persons, info texts and waypoint links of the missions that have a function
 * here, and picks the function by mission number. Each function speaks through a Layout, which
 * passes persons and markers to the level and links, hiding spots and jumps to the graph. Braced
 * pairs mean two things: in route and round {6, 150} is waypoint 6 with a wait of 150, while in
 * post, lead, hide and jump {1, 3} is the span of waypoints 1 to 3. A waypoint's wait belongs to
 * the link that leaves it.
 */
#include <utility>

#include "gameplay/layout.h"
#include "gameplay/level_settings.h"

namespace torvane {
namespace {

constexpr double forever = Waypoint::forever;

// clang-format off
void mission3(Layout& l) {
    l.person(1, {.posi = 2});
    l.person(2, {.posi = 3});
    l.person(3, {.posi = 6, .posiTimer = 170});
    l.beat(1, 60);                          l.hide({1, 2}, {1, 2});
    // Gives 3 to 4 after 60, 4 to 5 after 1,000,000 and 5 back to 3 without a wait. Each of the
    // three offers all three as hiding spots, its own number included.
    l.round({{3, 60}, {4, 1'000'000}, {5}}); l.hide({3, 5}, {3, 5});
    l.beat(6, 60);                          l.hide({6, 7}, {6, 7});
}

// The draws are separate, so 1, 2 and 3 may be sent to the same waypoint of 4 to 12. Hiding leads
// on in tiers: 1 to 3 offer 4 to 15, of which 4 to 12 offer 16 to 18, and 13 to 18 offer 19 to 21.
// From there a draw picks 22 or 23, and both branches, 22-24 and 23-25, meet at 26.
void mission4(Layout& l) {
    l.lead({1, 3}, {4, 12}, 5);  l.hide({1, 3}, {4, 15});
    l.post({4, 12}, 5);          l.hide({4, 12}, {16, 18});
    l.post({13, 18}, 180);       l.hide({13, 18}, {19, 21});
    l.lead({19, 21}, {22, 23}, 210);
    l.jump({4, 21});
    l.route({{22}, {24}}, 26);
    l.route({{23}, {25}}, 26);
    l.post({26}, 100'000);
}

void mission6(Layout& l) {
    l.round({{1, 90}, {2, 90}, {3, 90}});
    l.round({{4, 15}, {5}, {6}, {7, 80}, {8, 200}, {9, 20}});
}

void mission7(Layout& l) {
    l.absent(1, {.weapon = Arms::None});
    l.absent(2, {.weapon = Arms::None});
    l.person(3, {.posi = 8, .weapon = Arms::SingleShots, .ally = true});
    l.post({1}, 10'000);
    l.post({8});
    l.lead({9, 14}, {21});
}

void mission8(Layout& l) {
    l.post({1, 17}, 5);
    l.hide({1, 2}, {3, 7});
    l.hide({3, 7}, {8, 14});
    l.hide({8, 14}, {15, 17});  l.jump({8, 14});
}

void mission9(Layout& l) {
    // A path links nothing out of its last waypoint, so 2 needs the post for a link of its own.
    l.path({1, 2});  l.post({2}, 100'000);
    l.lead({3, 5}, {12});
    l.lead({6, 7}, {14});
    l.lead({8}, {15});
    l.lead({9, 10}, {16});
    l.lead({11, 16}, {17});
    l.lead({17}, {18}, 90);
}

void mission10(Layout& l) {
    l.person(1, {.posi = 1, .weapon = Arms::Prop});         l.post({1});
    // A beat names its lower waypoint: 2 and 3 are linked both ways, and this person starts at the
    // upper one.
    l.person(2, {.posi = 3, .weapon = Arms::Prop});         l.beat(2, 90);
    l.person(3, {.posi = 6, .weapon = Arms::SingleShots});  l.post({6});
    l.person(4, {.posi = 4, .weapon = Arms::SingleShots});  l.beat(4, 150);
    l.person(5, {.posi = 7, .weapon = Arms::None});         l.beat(7, 120);
    // Ending on 10 makes 9 a way in only: 9, 10, 11, then 10 and 11 in turn, with the wait of 150
    // at 11.
    l.route({{9, 150}, {10}, {11, 150}}, 10);
}

void mission11(Layout& l) {
    l.info(1, 98, 96);
    l.info(2, 99, 96);
    l.info(3, 100, 96);
}

void mission12(Layout& l) {
    l.person(1, {.posi = 3});   l.round({{1, 90}, {2, 90}, {3, 210}});
    l.person(2, {.posi = 5});   l.round({{4, 150}, {5}, {6, 150}, {7}});
    l.person(3, {.posi = 12});  l.round({{8, 150}, {9}, {10}, {11}, {12}, {13}, {14}, {15}});
}

void mission13(Layout& l) {
    l.post({1, 15}, 5);
    l.hide({1, 4}, {5, 8});
    l.hide({5, 8}, {9, 12});
    l.hide({9, 12}, {13, 15});
    l.jump({5, 12});
}

// The same spans serve twice for 5 to 8, once as the drawn link and once as the hiding spots. From
// 9 on the links only lead back to themselves, and the hiding spots carry the way: 7 offers 11 to
// 14, 13 offers 17 and 18, 17 offers 15 and 16, and those offer 19 to 21.
void mission14(Layout& l) {
    l.route({{1}, {2, 30}, {3, 90}, {4, forever}}, 22);  l.post({22});
    l.lead({5}, {9, 10}, 5);   l.hide({5}, {9, 10});
    l.lead({6}, {9, 12}, 5);   l.hide({6}, {9, 12});
    l.lead({7}, {11, 14}, 5);  l.hide({7}, {11, 14});
    l.lead({8}, {13, 14}, 5);  l.hide({8}, {13, 14});
    l.post({9, 18}, 5);        l.jump({9, 18});
    l.hide({9, 10}, {19, 21});
    l.hide({11, 12}, {15, 16});
    l.hide({13, 14}, {17, 18});
    l.hide({15, 16}, {19, 21});
    l.hide({17, 18}, {15, 16});
}

void mission15(Layout& l) {
    l.post({1, 5});
}

void mission16(Layout& l) {
    l.info(1, 109, 111);
    l.info(2, 110, 111);
    l.info(3, 112, 113);
    l.route({{1, forever}, {2}, {3}, {4}, {5}, {6, 70}}, 7);
    l.post({7, 9});  l.post({11});  l.post({13});
    l.round({{10, 90}, {12, 90}});
    l.beat(14, 120);
}

void mission17(Layout& l) {
    int slot = 0;
    // Slots follow the order of this list: slot 1 starts at 21, slot 2 at 27, slot 3 at 1.
    for (const int start : {21, 27, 1, 5, 9, 15, 19, 13}) l.person(++slot, {.posi = start, .weapon = Arms::None});
    l.info(1, 114, 115);
    l.info(2, 114, 115);
    // Each stroll is a one-way walk that ends in a post: 1 to 2, 2 to 3, then 3 to itself for
    // good.
    for (const WaypointSpan stroll : {WaypointSpan{1, 3}, {4, 7}, {8, 10}, {11, 16}, {17, 20}}) {
        l.path(stroll);
        l.post({stroll.last});
    }
    l.route({{21, forever}, {22}, {23}, {24, 90}, {25, forever}}, 26);  l.post({26});
    l.route({{27, forever}, {28}, {29, 90}}, 30);                       l.post({30});
}

void mission18(Layout& l) {
    l.post({1, 12}, 5);
    // Each row of three offers the next three: 1 to 3 offer 4 to 6, and the last row, 10 to 12,
    // offers 13 to 15, which lead to 16.
    for (const int row : {1, 4, 7, 10}) l.hide({row, row + 2}, {row + 3, row + 5});
    l.jump({4, 12});
    l.lead({13, 15}, {16}, 10'000);
    l.path({16, 17});  l.post({17});
    l.post({21, 22}, 0);
}

void mission19(Layout& l) {
    // The lanes run side by side, three numbers to a step: lane 1 is 1, 4, 7, 10, and lane 3 is 3,
    // 6, 9, 12.
    for (const int lane : {1, 2, 3}) l.route({{lane, 60}, {lane + 3, 60}, {lane + 6}}, lane + 9);
    l.post({10, 12}, 60);
}

void stage104(Layout& l) {
    l.absent(1, {.posi = 13});
    l.person(2, {.posi = 16});
    l.person(3, {.posi = 19});
    int entrance = 0;
    // The place in the list is the entrance and the value its target: 1 leads to 11, 2 to 13, 3 to
    // 21. Inserting a number shifts all the entrances after it.
    for (const int next : {11, 13, 21, 15, 20, 19, 17, 22, 18}) l.lead({++entrance}, {next});
    l.round({{12}, {13}, {14}, {15}, {16}, {17}, {18}, {19}});
    l.hide({12, 19}, {12, 20});
}

void stage105(Layout& l) {
    l.absent(1, {.posi = 3});
    l.person(2, {.posi = 7});
    l.person(3, {.posi = 10});
    l.post({1, 21}, 5);
    l.hide({1, 2}, {3, 6});
    l.hide({3, 6}, {3, 16});
    l.hide({7, 16}, {7, 19});
    l.hide({17, 19}, {17, 19});
    l.hide({20, 21}, {7, 16});
}

void stage106(Layout& l) {
    l.absent(1, {.posi = 6});
    l.person(2, {.posi = 11});
    l.person(3, {.posi = 15});
    l.person(4, {.posi = 18});
    l.post({1, 20}, 5);
    l.hide({1, 2}, {5, 8});
    l.hide({3, 4}, {9, 12});
    l.hide({5, 8}, {5, 8});
    // Spots add up: 5 and 6 keep 5 to 8 from the line above and gain 13 to 15.
    l.hide({5, 6}, {13, 15});
    l.hide({9, 12}, {16, 20});
}

void stage110(Layout& l) {
    l.route({{1, 5}}, 2);  l.post({2});
}

void stage111(Layout& l) {
    l.person(1, {.posi = 1, .weapon = Arms::None, .hat = 3});
    l.route({{1, 150}, {2}, {3}, {4}, {5}, {6}, {7}}, 8);    l.post({8}, 300);
    l.person(2, {.posi = 10, .weapon = Arms::SingleShots});  l.beat(9, 120);
    l.person(3, {.posi = 11, .weapon = Arms::SingleShots});  l.post({11});
    l.person(4, {.posi = 13, .weapon = Arms::SingleShots});  l.beat(12, 90);
    l.person(5, {.posi = 14, .weapon = Arms::SingleShots});  l.beat(14, 190);
    l.person(6, {.posi = 16, .weapon = Arms::SingleShots});  l.post({16});
}

void stage112(Layout& l) {
    l.person(1, {.posi = 2, .gageHandicapY = 10});   l.beat(1, 90);
    l.person(2, {.posi = 4, .gageHandicapY = 10});   l.beat(3, 150);
    l.person(3, {.posi = 5, .gageHandicapY = 10});   l.post({5});
    l.person(4, {.posi = 6, .gageHandicapY = 35});   l.beat(6, 115);
    l.person(5, {.posi = 8, .gageHandicapY = 35});   l.post({8});
    l.person(6, {.posi = 9, .gageHandicapY = 45});   l.beat(9, 35);
    l.person(7, {.posi = 12, .gageHandicapY = 45});  l.beat(11, 65);
}

void stage113(Layout& l) {
    l.post({1, 18}, 5);
    l.hide({1}, {12, 15});
    l.hide({2}, {5, 8});
    l.hide({3}, {7, 11});
    l.hide({4}, {10, 11});
    l.hide({5, 11}, {16, 18});  l.jump({5, 11});
    l.hide({12, 13}, {14, 15});
}

void stage114(Layout& l) {
    l.post({1, 17}, 5);
    l.hide({1}, {4, 5});  l.hide({4, 5}, {15, 17});
    // One line is one chain of spots: 2, then 6 to 8, then 10, then 11 or 12, then 15 to 17.
    l.hide({2}, {6, 8});  l.hide({6, 8}, {10});  l.hide({10}, {11, 12});  l.hide({11, 12}, {15, 17});
    l.hide({3}, {9});     l.hide({9}, {13});     l.hide({13}, {14});      l.hide({14}, {15, 16});
    l.jump({6, 8});
}

void stage115(Layout& l) {
    l.post({1, 18}, 5);
    l.hide({1}, {4, 6});
    l.hide({2, 3}, {7, 9});
    l.hide({4, 9}, {10, 15});
    l.hide({10, 15}, {16, 18});
}
// clang-format on

constexpr std::pair<int, void (*)(Layout&)> layouts[] = {
    {3, mission3},   {4, mission4},   {6, mission6},   {7, mission7},   {8, mission8},
    {9, mission9},   {10, mission10}, {11, mission11}, {12, mission12}, {13, mission13},
    {14, mission14}, {15, mission15}, {16, mission16}, {17, mission17}, {18, mission18},
    {19, mission19}, {104, stage104}, {105, stage105}, {106, stage106}, {110, stage110},
    {111, stage111}, {112, stage112}, {113, stage113}, {114, stage114}, {115, stage115},
};

}  // namespace

// A mission without a row in the list, such as 5, passes through with its level and graph
// untouched. The scan doesn't stop at a match, so a number entered twice would run both functions.
void layOut(int mission, Level& level, WaypointGraph& graph, Random& random) {
    Layout layout{level, graph, random};
    for (const auto& [number, write] : layouts) {
        if (number == mission) write(layout);
    }
}

}  // namespace torvane

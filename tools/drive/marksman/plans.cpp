/*
 * Chooses the plan for a mission by its number. The functions that build the plans are declared
 * here and not in a header, so a name that does not match its definition shows up only when
 * linking. A new plan needs both a declaration and a case.
 */
#include <stdexcept>

#include "drive/marksman/plan.h"

namespace torvane {

// Each is in its own file under plans/.
Plan mission1Plan();
Plan bottlesPlan();
Plan timedBottlesPlan();
Plan mission3Plan();
Plan mission5Plan();
Plan mission6Plan();
Plan mission7Plan();
Plan mission9Plan();
Plan mission10Plan();
Plan mission11Plan();
Plan mission12Plan();
Plan mission15Plan();
Plan mission16Plan();
Plan mission17Plan();
Plan mission19Plan();
Plan assaultPlan();
Plan survivalPlan();
Plan runnerPlan();
Plan bankerPlan();
Plan nightPlan();
Plan quickDrawPlan();
Plan barricadePlan();
Plan mission14Plan();

// Builds a new Plan on each call. The cases cover 1 to 19 and 101 to 115 without a gap, and
// several missions share a plan.
Plan planOf(int mission) {
    switch (mission) {
        case 1: return mission1Plan();
        case 2: return bottlesPlan();
        // These play like mission 2, but their plan also has a way to lose.
        case 101:
        case 102:
        case 103: return timedBottlesPlan();
        case 3: return mission3Plan();
        case 5: return mission5Plan();
        case 6: return mission6Plan();
        case 7: return mission7Plan();
        case 4:
        case 18: return barricadePlan();
        case 110: return runnerPlan();
        case 111: return bankerPlan();
        case 112: return nightPlan();
        case 14: return mission14Plan();
        case 9: return mission9Plan();
        case 10: return mission10Plan();
        case 11: return mission11Plan();
        case 12: return mission12Plan();
        case 104:
        case 105:
        case 106: return survivalPlan();
        case 107:
        case 108:
        case 109: return quickDrawPlan();
        case 8:
        case 13:
        case 113:
        case 114:
        case 115: return assaultPlan();
        case 15: return mission15Plan();
        case 16: return mission16Plan();
        case 17: return mission17Plan();
        case 19: return mission19Plan();
    }
    // Every case returns, so only a number without one gets here, such as 0, 20 or 116.
    throw std::runtime_error("the marksman has no plan for mission " + std::to_string(mission));
}

}  // namespace torvane

/*
 * Enters in one table which class belongs to which symbol name: three scene pieces, nineteen
 * campaign missions and fifteen special stages. The names are plain strings that the compiler
 * cannot check against the scenes, so a misspelt one still builds. A class that is written but not
 * bound here is not tied to its symbol by this table.
 */
#include "missions/levels.h"

#include "missions/bottle_stage.h"
#include "missions/contracts.h"
#include "missions/defence_stage.h"
#include "missions/mission_01.h"
#include "missions/mission_02.h"
#include "missions/mission_03.h"
#include "missions/mission_04.h"
#include "missions/mission_05.h"
#include "missions/mission_06.h"
#include "missions/mission_07.h"
#include "missions/mission_08.h"
#include "missions/mission_09.h"
#include "missions/mission_10.h"
#include "missions/mission_11.h"
#include "missions/mission_12.h"
#include "missions/mission_13.h"
#include "missions/mission_14.h"
#include "missions/mission_15.h"
#include "missions/mission_16.h"
#include "missions/mission_17.h"
#include "missions/mission_18.h"
#include "missions/mission_19.h"
#include "missions/quick_draw_stage.h"
#include "missions/scene_pieces.h"
#include "missions/survival_stage.h"

namespace torvane {

void bindLevels(SymbolClasses& classes) {
    // These three names do not follow the pattern of the levels, and have to be kept letter for
    // letter.
    classes.bind<ImpactEmitter>("Symbol469_972");
    classes.bind<BowSpray>("waterSplashLvl16_1_967");
    classes.bind<CloudySky>("Symbol552_809");

    // Campaign
    classes.bind<Mission1>("lvl_1");
    classes.bind<Mission2>("lvl_2");
    classes.bind<Mission3>("lvl_3");
    classes.bind<Mission5>("lvl_5");
    classes.bind<Mission6>("lvl_6");
    classes.bind<Mission7>("lvl_7");
    classes.bind<Mission8>("lvl_8");
    classes.bind<Mission9>("lvl_9");
    classes.bind<Mission10>("lvl_10");
    classes.bind<Mission11>("lvl_11");
    classes.bind<Mission12>("lvl_12");
    classes.bind<Mission13>("lvl_13");
    // The numbers are out of order here, with 19 and 4 between 13 and 14. Look through the whole
    // block before adding one, as each name stands here once.
    classes.bind<Mission19>("lvl_19");
    classes.bind<Mission4>("lvl_4");
    classes.bind<Mission14>("lvl_14");
    classes.bind<Mission15>("lvl_15");
    classes.bind<Mission16>("lvl_16");
    classes.bind<Mission17>("lvl_17");
    classes.bind<Mission18>("lvl_18");

    // Special stages
    for (const char* stage : {"lvl_101", "lvl_102", "lvl_103"}) classes.bind<BottleStage>(stage);
    // The stages of a row share one class, so a change to it reaches all three.
    for (const char* stage : {"lvl_104", "lvl_105", "lvl_106"}) classes.bind<SurvivalStage>(stage);
    for (const char* stage : {"lvl_107", "lvl_108", "lvl_109"}) classes.bind<QuickDrawStage>(stage);
    classes.bind<RunnerContract>("lvl_110");
    classes.bind<BankerContract>("lvl_111");
    classes.bind<NightContract>("lvl_112");
    // These three differ only in the front line they hand to DefenceStage: waypoint 16, 15 and 16.
    classes.bind<LockDefence>("lvl_113");
    classes.bind<ColdStoreDefence>("lvl_114");
    classes.bind<HangarDefence>("lvl_115");
}

}  // namespace torvane

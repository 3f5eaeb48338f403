/*
 * Feeds the cue list one broken line at a time and expects an ArtError that opens with the file's
 * name and the line's number.
 */
#include "story/cue_list.h"

#include <gmock/gmock.h>

#include "stage/art_error.h"
#include "stage/art_library.h"
#include "support/driven_game.h"

namespace torvane {
namespace {

TEST(CueList, AFaultNamesItsFileAndLine) {
    const auto root = sharedArt().definition("root");
    for (const char* fault :
         {"52 dance", "52 line", "52 line eleven", "52 line 11 loudly", "soon clear", "52", "52-60 clear",
          "52 letterbox off", "52 show dialBoxx nobody", "52 lips dialBoxx", "51 show dialBoxx"}) {
        const auto load = [&] {
            const CueList cues(std::string("plate = dialBoxx.boxx  # sound\n52 hide plate\n") + fault,
                               "a.cues");
            cues.checkAgainst(*root, CueList::Clock::Scene);
        };
        EXPECT_THAT(load, testing::ThrowsMessage<ArtError>(testing::StartsWith("a.cues:3: "))) << fault;
    }
}

}  // namespace
}  // namespace torvane

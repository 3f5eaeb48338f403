/*
 * Writes a bar's caption and count, then eases its fill from empty towards the tally's share.
 */
#include "hub/rewards/progress_bar.h"

#include "stage/numbers.h"

namespace torvane {

void ProgressBar::show(Text caption, Tally tally) {
    write("txxBoxx.txx_*_1", tx(caption, LetterCase::Upper));
    write("txxBoxx.txx_*_2", tally.text());

    Clip& fill = child("boxx");
    fill.setScaleX(0);
    // The cast avoids integer division: 3 of 20 gives 0.15, not 0.
    const double share = static_cast<double>(tally.value) / tally.max;
    attach("fill", [&fill, share] { fill.setScaleX(approach(fill.scaleX(), share, 0.05)); });
}

}  // namespace torvane

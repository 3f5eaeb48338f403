#pragma once

#include <optional>
#include <utility>

#include "shell/game_clip.h"

namespace torvane {

enum class Letterbox { In = 1, Out = 2 };

/// `dialBoxx`: the spoken line on its plate, and the two letterbox bars. It starts empty, with the bars
/// pushed out. Its owner calls showLine() and slideBars() on every frame.
class SubtitleBar final : public GameClip {
public:
    /// Where on the stage the inner edges of the bars stand once they are in, top and bottom.
    std::pair<double, double> clearOfBars() const;
    /// Empties the line and pushes the bars outwards from where they stand.
    void reset();
    /// Shows a line of the dialogue, usually the root's `dialOn`; 0 shows none.
    void showLine(int line);
    /// Eases the bars towards their places. `lineIn`, where the owner knows it, is how many frames are left
    /// before the next line shows (0 while one shows): the bars then come in fast enough that the line sits
    /// on the lower one from its first frame.
    void slideBars(Letterbox letterbox, std::optional<int> lineIn = std::nullopt);
    /// Moves the line and its plate down from where the design puts them. On a screen taller than the design
    /// the bottom bar is taller too, and half its extra height keeps the line in its middle.
    void lowerLine(double by);
    /// Stands the bars on the screen's edges, `by` beyond the design's at the top and the bottom, with the
    /// line in the lower one, so that what a tall screen has more than the design goes to the picture.
    void keepToEdges(double by);

private:
    void onCreated() override { reset(); }
    /// How far out of its place the lower bar may stand and still hold a plate of two lines.
    double holdsLineFrom() const;
};

}  // namespace torvane

#pragma once

#include <optional>

#include "shell/tables.h"
#include "stage/clip.h"

namespace torvane {

struct SaveRecord;

struct Outfit {
    int hat = 1;
    int clothes = 1;
};

/// Dresses every figure and look picker in and below `clip`, at once.
void putOn(Clip& clip, Outfit outfit);
/// The same, in what the player has chosen for that member.
void dressAsChosen(Clip& clip, const SaveRecord& save, Member member);

/// Remembers an outfit for the look pickers inside it, also for those that later frames bring in. One that
/// nobody has dressed wears what the figure around it does.
class Figure : public Clip {
public:
    std::optional<Outfit> outfit;

    void expose(Fields& fields) override;
};

/// A part of a figure whose frame N shows hat N, or clothes N.
class LookPicker final : public Clip {
public:
    explicit LookPicker(Garment garment) : garment_(garment) {}

    void show(Outfit outfit);

private:
    void onFrame(int frame) override;

    Garment garment_;
    bool picked_ = false;
};

/// The talking mouth of a head. It is hidden while the figure is silent.
class Mouth final : public Clip {
public:
    enum class Voice { Normal = 1, Loud = 2 };

    void talk(Voice voice = Voice::Normal);
    void hush();
    /// Shows the mouth held still on one shape of its talking loop.
    void hold(int shape, Voice voice = Voice::Normal);
    /// The talking loop that the mouth shows.
    Clip& loop() const { return child(numbered("mouth", currentFrame())); }

private:
    void onCreated() override { hush(); }
};

}  // namespace torvane

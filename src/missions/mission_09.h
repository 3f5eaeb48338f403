#pragma once

#include "missions/level_script.h"

namespace torvane {

/// Pass the Parcel: a thief runs off with the drive, and four carriers come to take it from his body.
class Mission9 final : public LevelScript {
public:
    void expose(Fields& fields) override;

private:
    void lvlStart() override;
    void runStages() override;
    void applyRules() override;
    bool won() const override;
    bool failed() const override;
    bool isDecisive(const Shot& shot) override;
    PersonLook lookOf(const Person& person) const override;
    void giveHint() override;

    void runBreakIn();
    void breakWindow();
    void callCarriers();
    void runCarrier(int slot);

    int dataPossessBy = 0;  ///< The slot of whoever has the drive; 0 while it lies on the roof.
};

}  // namespace torvane

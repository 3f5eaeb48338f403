#pragma once

#include "hub/hub_screen.h"
#include "shell/star_rules.h"

namespace torvane {

/// Counts up a won mission, lights its stars and pays for them: once, whichever way the player leaves.
class ResultsScreen final : public HubScreen {
public:
    ResultsScreen() : HubScreen(MenuScreen::Results) {}

    void onBack() override;
    void onAbandon() override { bankWin(); }
    void onBackground() override { bankWin(); }

    void expose(Fields& fields) override;

private:
    enum class Phase {
        Objectives = 1,
        Accuracy,
        Time,
        Cash,
        Summary,
        Leave,
        StageCash = 11,  ///< These two are for the special stages that award their own stars.
        StageButtons,
    };

    struct Line {
        double value = 0;
        double step = 0;
        bool earned = false;
        double shown = 0;
    };

    struct Record {
        Phase stade = Phase::Objectives;
        int timer = 30;
        NumberedArray<Line, starsPerMission> line;  ///< By Phase.
        StarTargets targets{};
        int lvl = 0;
        int stars = 0;
        int cash = 0;  ///< As shown.
        int cashReward = 0;
    };

    void setUp() override;
    void score();
    void setUpLines();
    void setUpSummary();

    void prog() override;
    void countLine(Phase phase);
    std::string lineValue(Phase phase) const;
    void finishLine(Phase phase);
    void slideCashIn();
    void countCash(double tickWithin, Phase next);
    void celebrate();
    void showSummary();
    void flyStars();
    void showStageSummary();
    void showStageButtons();

    void bankWin();
    void replay();

    Record aa;
    bool paid_ = false;
};

}  // namespace torvane

#pragma once

#include "missions/level_script.h"

namespace torvane {

/// Stage 110: a man runs down the railway line, and has to be shot before the train catches him.
class RunnerContract final : public LevelScript {
public:
    void expose(Fields& fields) override;

private:
    enum class Train { Waiting = 1, Running, Crashed };

    void lvlStart() override;
    void runStages() override;
    void applyRules() override;
    bool won() const override;
    bool failed() const override { return trainOn_ == Train::Crashed; }
    bool isDecisive(const Shot& shot) override { return atLastEnemy(shot); }
    void giveHint() override;

    void crash();
    Person& runner() const { return person(1); }
    Clip& train() const { return child("train"); }

    Train trainOn_ = Train::Waiting;
    double trainSpeed_ = 9;
};

/// A contract with two objectives, which fails as soon as anybody living is alerted.
class QuietContract : public LevelScript {
protected:
    bool failed() const override { return anybodyAlerted(); }

private:
    void lvlStart() override { enterStage(1); }
    void runStages() override;
};

/// Stage 111: the banker walks to his bathroom and back. Anywhere else, his guards would find the body.
class BankerContract final : public QuietContract {
public:
    void expose(Fields& fields) override;

private:
    void applyRules() override;
    bool won() const override;
    bool failed() const override;
    bool isDecisive(const Shot& shot) override { return shot.head == banker().nb; }
    void giveHint() override;

    void turnRound();
    void noticeBodies();
    void workDoor();
    Person& banker() const { return person(1); }
    bool doorOpen() const;

    bool fromBathroom_ = false;  ///< The door has shut on him, and will be heard when it opens.
};

/// Stage 112: seven guards in the dark, in three groups whose members look in on each other.
class NightContract final : public QuietContract {
    void applyRules() override;
    bool won() const override;
    bool isDecisive(const Shot& shot) override { return atLastEnemy(shot); }
    void giveHint() override;

    bool standsOn(const Person& guard, int number) const;
    void showWhatTheGogglesSee();
};

}  // namespace torvane

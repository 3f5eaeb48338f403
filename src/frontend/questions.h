#pragma once

#include "shell/screen.h"

namespace torvane {

/// A question with Yes and No. Leaving it is a No.
class Question : public Screen {
protected:
    Question(Text title, Text question, MenuScreen afterNo)
        : title_(title), question_(question), afterNo_(afterNo) {}

    virtual void onYes() = 0;

private:
    void setUp() override;
    void prog() override;

    Text title_;
    Text question_;
    MenuScreen afterNo_;
};

/// Asks before the app closes.
class QuitPrompt final : public Question {
public:
    QuitPrompt() : Question(Text::QuitTitle, Text::QuitQuestion, MenuScreen::Title) {}

private:
    void onYes() override;
};

/// Asks before the saved game is erased, which leads to the title from any place.
class ErasePrompt final : public Question {
public:
    ErasePrompt() : Question(Text::EraseTitle, Text::EraseWarning, MenuScreen::Options) {}

private:
    void onYes() override;
};

}  // namespace torvane

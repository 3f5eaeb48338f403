/*
 * Declares the state behind the wardrobe: aa holds what the player is doing, which member and
 * outfit are on trial, and what is still owed. The inline helpers tried and ownership work on
 * aa.perso and aa.tried, so their answers change with each press of a member or an arrow.
 */
#pragma once

#include "hub/hub_screen.h"
#include "shell/pieces/figure.h"

namespace torvane {

/// Where the squad tries on, buys and wears hats and clothes.
class Wardrobe final : public HubScreen {
public:
    // Numbered from 1; moveRoom subtracts 1 to pick a scale.
    enum class State { Members = 1, Items, Reveal };

    Wardrobe() : HubScreen(MenuScreen::Wardrobe) {}

    // The outfit is handed over before the reveal starts, so a reveal broken off here must still
    // be paid for.
    void onAbandon() override { payUp(); }
    void expose(Fields& fields) override;

private:
    struct Record {
        State stade = State::Members;
        Member perso = Member::Vorlan;
        Outfit tried;
        int willCost = 0;  ///< Owed for the purchase being revealed.
        bool newHat = false;
        bool newClothes = false;
        int timer = 0;
    };

    void setUp() override;
    void prog() override;
    void onRemoved() override { payUp(); }

    Clip& figure(Member member) const { return child(numbered("perso", static_cast<int>(member))); }
    // Returns a reference, so that pollArrows can change the number through it.
    int& tried(Garment garment) { return garment == Garment::Hat ? aa.tried.hat : aa.tried.clothes; }
    Ownership ownership(Garment garment) {
        return userVars().outfit(aa.perso, garment).items[tried(garment)];
    }
    int cost() const;
    bool triesLockedItem();

    void pollMembers();
    void pollArrows(Garment garment, std::string_view back, std::string_view forward);
    void pollBuy();
    void pollBack();
    void dressSquad() const;
    void payUp();

    void reveal();
    void endReveal();
    void moveFigures() const;
    void moveRoom() const;
    double overflow() const;
    void showPanels();
    void showItem(Garment garment);
    std::string nameOf(Member member) const;
    void setNamesAlike();
    double roomScale() const;

    Record aa;
    bool namesAlike_ = false;
};

}  // namespace torvane

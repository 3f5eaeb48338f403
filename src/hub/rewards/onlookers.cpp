/*
 * Keeps the squad's figures dressed and plays their pleased or let-down animation when a reward is
 * judged.
 */
#include "hub/rewards/onlookers.h"

namespace torvane {
namespace {

constexpr int pleasedFrame = 101;
constexpr int letDownFrame = 301;

}  // namespace

std::string_view figureName(Member member) {
    return member == Member::Vorlan ? "vorlan" : member == Member::Bram ? "bram" : "mirel";
}

void Onlookers::onCreated() {
    for (const Member member : allMembers) {
        // A screen may place only some of the squad, so absent figures are skipped here and in
        // `react`.
        if (find(figureName(member))) dress(figureName(member), member);
    }
}

void Onlookers::react(Member member, bool pleased) const {
    if (Clip* figure = find(figureName(member))) figure->gotoAndPlay(pleased ? pleasedFrame : letDownFrame);
}

void Onlookers::reactTogether(bool pleased) const {
    for (const Member member : allMembers) react(member, pleased);
}

}  // namespace torvane

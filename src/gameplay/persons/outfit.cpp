/*
 * Turns a fresh animation clip into a particular person by adding body, head and hat pieces, then
 * setting the switch clips throughout the tree.
 */
#include "gameplay/persons/outfit.h"

#include "stage/clip.h"

namespace torvane {
namespace {

/// Works from the outside in, since a switch makes the switches inside it anew.
void setSwitches(Clip& clip, const PersonOutfit& outfit) {
    const std::string& kind = clip.symbol();
    if (kind == "PersonLook") clip.gotoAndStop(static_cast<int>(outfit.look));
    if (kind == "PersonView") clip.gotoAndStop(outfit.front ? 1 : 2);
    // Frames count from 1 and Arms from 0, so an unarmed person gets frame 1.
    if (kind == "PersonWeapon") clip.gotoAndStop(static_cast<int>(outfit.weapon) + 1);
    if (kind == "PersonHeadgear") clip.gotoAndStop(outfit.hat == 0 ? 1 : 2);
    for (const auto& child : clip.children()) setSwitches(*child, outfit);
}

}  // namespace

void dressPerson(Clip& animation, const PersonOutfit& outfit) {
    // Not every animation need have a body, but a head is taken for granted below.
    Clip* body = animation.find("body");
    if (body && outfit.body != 0)
        body->add(numbered(outfit.front ? "body" : "bodyBack", outfit.body), "boxx");

    Clip& head = animation.child("head");
    if (outfit.headState != 1) {
        // The intact head gives up its name before the damaged one is added under it.
        head.child("boxx").remove();
        head.add(numbered("headState", outfit.headState), "boxx");
    }
    if (outfit.hat != 0) head.add(numbered(outfit.front ? "hat" : "hatBack", outfit.hat), "hat");
    // Runs last so that switches inside the pieces just added are set as well.
    setSwitches(animation, outfit);
}

}  // namespace torvane

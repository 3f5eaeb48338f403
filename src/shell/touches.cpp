/*
 * Keeps the finger slots current from touch events and publishes each slot as numbered fields.
 */
#include "shell/touches.h"

#include "stage/clip.h"
#include "stage/fields.h"

namespace torvane {

void Touches::take(const TouchEvent& event) {
    // Slots count from 1, so only ids 0 to last - 1 have one; any further finger is ignored.
    if (event.id < 0 || event.id >= last) return;
    Touch& touch = (*this)[event.id + 1];
    switch (event.phase) {
        case TouchEvent::Phase::Begin: touch = {true, event.position, event.position, true}; break;
        case TouchEvent::Phase::Move: touch.posi = event.position; break;
        // The unseen flag stays set, so a tap that began and ended between two looks of a mission
        // still counts as down.
        case TouchEvent::Phase::End: touch.active = false; break;
    }
}

void Touches::expose(Fields& fields) {
    for (int slot = first; slot <= last; ++slot) {
        Touch& touch = (*this)[slot];
        fields.add(numbered("mTouch.active", slot), touch.active);
        fields.add(
            {numbered("mTouch.point", slot), [&touch, slot] { return touch.active ? slot - 1.0 : 0.0; }});
        fields.add(numbered("mTouch.posiX", slot), touch.posi.x);
        fields.add(numbered("mTouch.posiY", slot), touch.posi.y);
        fields.add(numbered("mTouch.posiLastX", slot), touch.posiLast.x);
        fields.add(numbered("mTouch.posiLastY", slot), touch.posiLast.y);
    }
}

}  // namespace torvane

#pragma once

#include <string>

#include "shell/save/save_record.h"
#include "stage/clip.h"

// The pictures weapon_1 to weapon_17. What the art promises is at the top of data/art/weapons/paints.svg.

namespace torvane {

/// Puts a new picture in `holder` with its grip on the origin: the standard finish and the first parts.
Clip& addWeaponPicture(Clip& holder, int weapon, std::string name = "boxx");

/// Shows the record's paint and upgrade parts. Cheap enough for every frame; to preview an upgrade or a
/// paint, pass a changed copy of the record.
void dressWeapon(Clip& picture, const WeaponRecord& record);

/// The same for the HUD and the partner's hands, where the picture keeps its first scope.
void dressMissionWeapon(Clip& picture, const WeaponRecord& record);

/// Shows a paint on anything that has a `style`: a weapon or the paint shop's swatch.
void showPaint(Clip& painted, int paint);

/// The part that shows a statistic's level, or null when this weapon has none.
Clip* weaponPart(const Clip& picture, Stat stat);

/// Moves the picture, as it is now scaled and turned, so that its middle lies on a point of its holder.
/// The middle is the same whatever parts are fitted.
void centreWeapon(Clip& picture, Point at = {});

}  // namespace torvane

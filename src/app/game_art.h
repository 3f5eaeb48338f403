#pragma once

#include "platform/common/files.h"
#include "render/pango_typesetter.h"
#include "stage/art_library.h"

namespace torvane {

/// The game's art and its lettering. It takes a while to read, so games in one process share it.
struct GameArt {
    PangoTypesetter typesetter;
    ArtLibrary library{assetFolder() / "data/art", typesetter};
};

}  // namespace torvane

#pragma once

#include <optional>

#include "shell/game_clip.h"
#include "stage/fields.h"

namespace torvane {

/// Reads and writes any value of the running game, by the same paths as the driver. It stays hidden and
/// deaf until it is turned on, which the setting `developerAids` does.
class PropertyInspector final : public GameClip {
public:
    /// Typed in order, these open it; from then on the space bar shows and hides it.
    static constexpr std::string_view openingKeys = "SELMKV";

    void turnOn();
    void onKey(char key);

    void expose(Fields& fields) override;

private:
    void onCreated() override;
    void prog();
    void watchCorner();
    void toggle();
    void clear();
    std::optional<Field> chosenField() const;
    void writeValue(const FieldValue& value);

    bool turnedOn_ = false;
    bool debugActivated_ = false;
    std::size_t debugStade_ = 1;  ///< The next of the opening keys, counted from 1.
    int pressedTimer_ = pressedTimerSt;

    static constexpr int pressedTimerSt = 90;  ///< Frames of a long press, less the one that opens it.
};

}  // namespace torvane

#pragma once

#include <memory>

#include "stage/typesetter.h"

namespace torvane {

/// Sets text in the system's fonts, unhinted, so that it measures the same at every size. What a font lacks
/// comes from Roboto Condensed, then from Noto Sans CJK in its Chinese forms. No font is opened until the
/// first text is set.
class PangoTypesetter final : public Typesetter {
public:
    PangoTypesetter();
    ~PangoTypesetter() override;

    TextBlock set(const TextRequest& request) override;

private:
    class Fonts;
    std::unique_ptr<Fonts> fonts_;
};

}  // namespace torvane

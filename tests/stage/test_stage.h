#pragma once

#include <gmock/gmock.h>

#include <fstream>

#include "platform/common/files.h"
#include "stage/art_library.h"
#include "stage/stage.h"
#include "stage/symbol_classes.h"
#include "stage/typesetter.h"

namespace torvane {

/// Sets every letter as a square of one em, and wraps anywhere.
class BlockTypesetter final : public Typesetter {
public:
    TextBlock set(const TextRequest& request) override {
        const double em = request.font.size;
        const double length = em * static_cast<double>(request.text.size());
        const double width =
            std::min(length, std::max(em, std::floor(request.wrapWidth.value_or(length) / em) * em));
        return {Path::rectangle({0, -em, width, 0}), static_cast<int>(std::ceil(length / width - 1e-9)),
                width, em};
    }
};

/// A stage over art that the test writes.
class StageTest : public testing::Test {
protected:
    void writeArt(const std::string& file, const std::string& elements) {
        std::ofstream(folder.path() / file) << "<svg xmlns:t='urn:torvane'>\n" << elements << "</svg>";
    }

    /// Makes a stage whose root has these contents, beside any other elements.
    Clip& build(const std::string& contents, const std::string& others = "") {
        writeArt("test.svg", "<g id='root' class='symbol'>" + contents + "</g><defs>" + others + "</defs>");
        stage.reset();
        library.emplace(folder.path(), typesetter);
        return stage.emplace(*library, classes, std::make_shared<Clip>(), "root", 1).root();
    }

    void tick(int count = 1) {
        while (count-- > 0) stage->tick();
    }

    TemporaryFolder folder;
    BlockTypesetter typesetter;
    SymbolClasses classes;
    std::optional<ArtLibrary> library;
    std::optional<Stage> stage;
};

}  // namespace torvane

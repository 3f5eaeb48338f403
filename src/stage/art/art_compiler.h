#pragma once

#include <map>
#include <memory>
#include <vector>

#include "stage/art/script.h"
#include "stage/art/still_art.h"
#include "stage/definition.h"

namespace torvane {

/// Turns SVG elements into definitions of clips, as docs/art.md describes.
class ArtCompiler {
public:
    ArtCompiler(const std::filesystem::path& folder, Typesetter& typesetter)
        : files_(folder), stillArt_(typesetter) {}

    const ArtFiles& files() const { return files_; }
    std::shared_ptr<const Definition> compile(std::string_view name);
    void trim();

private:
    /// A definition, with what is needed to derive another from it.
    struct Blueprint {
        Definition clip;
        std::vector<Style> partStyles;  ///< One for each placement: what a swapped drawing inherits.
        std::shared_ptr<const Script> script = std::make_shared<const Script>();
        StillArt::Items loose;  ///< Still art since the last placement.
        bool timelineIsStale = false;

        void add(Placement placement, const Style& style);
        void gatherLoose();
        void transform(const Matrix& matrix);
    };

    /// What the plain groups around an element pass down to it.
    struct Context {
        Style style;
        Matrix matrix;
        double opacity = 1;
    };

    std::shared_ptr<const Blueprint> blueprintOf(const Element& element, const Style& inherited);
    static std::shared_ptr<const Definition> definitionIn(const std::shared_ptr<const Blueprint>& blueprint);
    Blueprint build(const Element& element, const Style& style);
    Blueprint derive(const Element& use, const Style& style);
    void addContents(Blueprint& blueprint, const Element& element, const Context& context);
    void addElement(Blueprint& blueprint, const Element& element, const Context& context);
    void place(Blueprint& blueprint, const Element& element, const Context& context);
    void swap(Blueprint& blueprint, const Element& swap);
    void addBehind(Blueprint& blueprint, const Element& element, const Style& style);
    void finish(Blueprint& blueprint, const Element& element);

    bool isClip(const Element& element);
    bool holdsClips(const Element& element);

    ArtFiles files_;
    StillArt stillArt_;
    std::map<std::string, std::shared_ptr<const Definition>, std::less<>> byName_;
    std::map<pugi::xml_node, std::vector<std::pair<Style, std::shared_ptr<const Blueprint>>>> blueprints_;
    std::map<pugi::xml_node, bool> holdsClips_;
    int depth_ = 0;
};

}  // namespace torvane

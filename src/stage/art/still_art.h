#pragma once

#include <map>
#include <memory>
#include <vector>

#include "stage/art/style.h"

namespace torvane {

/// An element's `transform`, with the `x` and `y` of a `use`.
Matrix placeOf(const Element& element);
double opacityOf(const Element& element);
/// The words inside a text element.
std::string wordsOf(const Element& element);
/// The children of a group that draw something.
std::vector<Element> drawnChildren(const Element& group);

/// Counts how deep the compiler is, so that art which contains itself is an error and not a crash.
class Nesting {
public:
    Nesting(int& depth, const Element& element);
    ~Nesting() { --depth_; }

private:
    int& depth_;
};

/// Flattens elements that hold no clips into the items of a drawing.
class StillArt {
public:
    using Items = std::vector<Drawing::Item>;

    explicit StillArt(Typesetter& typesetter) : typesetter_(typesetter) {}

    /// The element with its own style, transform, opacity and clip path.
    void add(Items& items, const Element& element, const Style& inherited, const Matrix& outer,
             double opacity);
    /// The fill and stroke of a shape or a text whose own attributes `style` and `matrix` already hold.
    void addShape(Items& items, const Element& element, const Style& style, const Matrix& matrix);
    /// The area that the element's `clip-path` leaves, seen through `matrix`.
    Outline cutOf(const Element& element, const Matrix& matrix);

    void trim() {
        paths_.clear();
        fills_.clear();
    }

private:
    std::shared_ptr<const Path> pathOf(const Element& element, const Style& style);
    std::shared_ptr<const Path> fillOf(const Element& element, const std::shared_ptr<const Path>& path);

    Typesetter& typesetter_;
    std::map<pugi::xml_node, std::shared_ptr<const Path>> paths_;
    std::map<pugi::xml_node, std::shared_ptr<const Path>> fills_;
    int depth_ = 0;
};

}  // namespace torvane

#pragma once

#include <span>
#include <string>
#include <string_view>

namespace torvane {

class Clip;
class Fields;
class TextField;

/// Writes into the field at `path`, where a `*` stands for the text style; the twin field is emptied.
TextField& writeStyled(const Clip& owner, std::string_view path, int style, std::string_view text);

/// Sets each caption of a row at the size that the smallest of them shows, so that the row reads alike.
/// Captions still empty count for nothing.
void setAlike(std::span<TextField* const> captions);

/// The words on a button or a label, as its owner writes them.
struct Caption {
    std::string txx;
    int txxSize = 1;  ///< The text style.
    bool uppercase = true;

    void expose(Fields& fields);

    bool operator==(const Caption&) const = default;
};

/// Keeps a widget's text fields showing its caption.
class CaptionView {
public:
    /// A caption longer than each of `limits` is set one size smaller. With none, the art's size holds.
    explicit CaptionView(std::span<const int> limits) : limits_(limits) {}

    void show(const Clip& widget, const Caption& caption);

private:
    std::span<const int> limits_;
    Caption shown_;
};

}  // namespace torvane

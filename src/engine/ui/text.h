#pragma once

#include "engine/ui/graphic.h"

/// UTF-8 text, centred vertically in its rectangle and rasterised at its size on screen.
class Text : public Graphic {
public:
    enum class Align { left, center, right };

    float font_size = 32;  ///< Canvas units.
    Align align = Align::center;
    bool wraps = false;  ///< Breaks lines at spaces and between CJK characters, besides at "\n".
    bool shrinks_to_fit = true;

    const std::string& text() const { return text_; }
    void set_text(std::string_view text);

    /// The font size in use after shrinking, which stops at 40 %.
    float fitted_font_size() const { return layout().font_size; }
    /// The space that the lines take at that size.
    Vec2 extent() const { return layout().extent; }

private:
    struct Line {
        std::u32string characters;
        // In font sizes.
        std::vector<float> offsets;  ///< Of each character from the start of the line.
        float width = 0;
    };

    struct Layout {
        std::vector<Line> lines;
        float font_size = 0;
        Vec2 extent;
    };

    /// What a layout depends on, besides the text.
    struct Constraints {
        Vec2 size;
        float font_size = 0;
        bool wraps = false, shrinks_to_fit = false;
        friend bool operator==(const Constraints&, const Constraints&) = default;
    };

    void draw(Painter& painter, const Transform& to_screen, Vec2 size) const override;
    const Layout& layout() const;
    static std::vector<Line> break_lines(const std::u32string& characters, float max_width);

    std::string text_;
    mutable Layout layout_;
    mutable std::optional<Constraints> laid_out_for_;
};

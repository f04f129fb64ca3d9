#pragma once

#include "engine/render/drawable.h"

/// Fills everything below a line with a tiled picture, and lays a crust along the line to give it a smooth
/// edge. Its object stays at the origin. Only the part in view costs anything.
class TerrainRenderer : public Drawable {
public:
    /// World units by which the crust's line may stray from `points`: under half a pixel. It runs straight
    /// for at most `longest_segment` at a time.
    static constexpr float unseen_error = 0.01f, longest_segment = 4;

    struct Span {
        float from_x = 0, to_x = 0;
    };

    std::vector<Vec2> points;  ///< In increasing x.
    Sprite fill;               ///< Tiles in both directions.
    Sprite crust;              ///< Tiles sideways.
    float pixels_per_unit = 50;
    float crust_surface = 30;      ///< The row of `crust`, from its top, that lies on the line.
    std::vector<Span> bare_spans;  ///< Cliffs and gorges, which get a plain outline in place of the crust.
    Color outline = Color::rgb(0x242522);

    /// The height up to which the fill covers everything between these two x.
    float lowest_between(float from_x, float to_x) const;

private:
    /// Where a point of `points` joins two pieces of crust.
    struct CrustJoint {
        Vec2 normal;
        float distance = 0;  ///< Along the line.
    };

    void on_create() override;
    void lay_crust();
    void lay_fill();
    std::vector<Vec2> simplified(float tolerance) const;
    bool is_bare(float x) const;
    bool is_segment_bare(std::size_t segment) const;

    void draw(Painter& painter, const View& view) const override;
    void draw_fill(Painter& painter, const View& view, std::size_t segment) const;
    void draw_crust(Painter& painter, const View& view, std::size_t segment) const;
    void draw_outline(Painter& painter, const View& view, std::size_t segment) const;

    std::vector<CrustJoint> joints_;
    std::vector<Vec2> fill_line_;  ///< Coarser than `points`, since the crust hides it.
    std::vector<float> skyline_;   ///< For each of its points, the height that the fill darkens from.
};

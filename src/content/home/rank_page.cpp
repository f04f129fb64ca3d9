/*
 * Lays out the rank page, which is fixed text and pictures with no component of its own.
 */
#include "content/home/pages.h"

Object& build_rank_page(Object& pages) {
    Object& page = add_page(pages, "rank_panel");
    // Half the top bar's 108 plus 16 puts the centre 70 below the middle.
    Object& panel = frame(page, "panel", at({0, -top_bar_height / 2 - 16}, {820, 480}), theme::panel);
    ribbon(panel, "ribbon", at(anchor::top, {0, -8}, {480, 96}), "RANK");
    sunburst(panel, at({0, 40}, {280, 280}));
    picture(panel, "trophy", at({0, 40}, {190, 190}), "ui/icons/trophy");
    label(panel, "message", at(anchor::bottom, {0, 90}, {740, 110}),
          "Your toughest rival is your own ghost.\nEach map's card shows the distance to beat.");
    return page;
}

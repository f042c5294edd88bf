// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pictures of the toolbar buttons, drawn by the program itself so that every button has a
// clear, full-contrast normal image and its own greyed image for the disabled state (the
// style's stock icons are pale, and its greying of them barely shows).

#include <QIcon>
#include <QImage>

namespace lumora {

class ToolBarPictures {
public:
    enum class Picture {
        New,           // a blank page with a folded corner
        Open,          // an open folder
        Save,          // a diskette
        Print,         // a printer with a sheet
        Table,         // a grid with a heading row
        BarChart,      // three bars on an axis
        LuminaireInfo, // a bulb with an "i"
        LifeCycle,     // a coin with a circular arrow
        Exit,          // a door with an arrow going out
    };

    // The size the toolbar shows them at, in pixels.
    static constexpr int kSize = 24;

    // The normal image, size x size pixels, transparent around the drawing.
    static QImage normalImage(Picture picture, int size = kSize);

    // A disabled image made from a normal one: grey, lightened toward the background and with
    // the contrast cut, transparency kept.
    static QImage disabledImage(const QImage& normal);

    // The button's icon: its normal image for the Normal (and Active) mode, its greyed image
    // for the Disabled mode, at 1x and 2x.
    static QIcon icon(Picture picture);
};

} // namespace lumora

/*
 * Builds the default text style table on the first call and hands every caller a reference to that
 * one constant table, so a caller that adjusts styles has to work on a copy.
 */
#include "figures/figure_text_styles.h"

const TRRmoziretu2& LibraryFigureTextStyles()
{
    static const TRRmoziretu2 styles = [] {
        struct Row {
            // Blue sits in the high byte and red in the low one: 0xFF0000 is blue, 0xFFFF00 cyan.
            TColor col;
            uint16_t size; // width and height, tenths of a millimetre
            int16_t pitch;
        };
        static constexpr Row graded[12] = {
            {0x808080, 20, 1}, {0xFFFF00, 20, 1}, {0xFFFF00, 25, 2}, {0xFFFFFF, 30, 2},
            {0xFFFFFF, 30, 5}, {0x00FF00, 35, 5}, {0x00FF00, 40, 5}, {0x00FFFF, 40, 5},
            {0x00FFFF, 50, 5}, {0xFF00FF, 50, 5}, {0xFF00FF, 60, 5}, {0xFF0000, 60, 5},
        };
        const QString font = QStringLiteral("ＭＳ ゴシック");
        TRRmoziretu2 t{};
        for (size_t i = 0; i < t.size(); ++i) {
            const Row r = i < 12 ? graded[i] : Row{0xFFFF00, 30, 2};
            Rmoziretu2& m = t[i];
            m.col = r.col;
            m.Haba = r.size;
            m.takasa = r.size;
            m.Pitch = r.pitch;
            m.Pcol = 0;
            m.PBcol = 0xFFFFFF;
            m.fontname = font;
            m.Pfontname = font;
        }
        return t;
    }();
    return styles;
}

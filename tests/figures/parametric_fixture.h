#pragma once
// What the tests of the parametric figure scripts share: text styles of
// known sizes, a preview run of a few lines, a placement run on a canvas,
// and short readers of the records made.

#include "canvas/canvas_services.h"
#include "canvas/command_registry.h"
#include "canvas/tcadbox.h"
#include "commands/register_all_families.h"
#include "figures/parametric/figure_command_executor.h"
#include "model/tdrawinp.h"
#include "support/fake_canvas_host.h"
#include "support/gui_app.h"
#include "support/sized_text_styles.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace parametric_test {

inline TRRmoziretu2 Styles() { return test_support::SizedTextStyles(); }

// A line record from (x1, y1) to (x2, y2), exactly.
inline void ExpectLine(const Rdata& r, double x1, double y1, double x2, double y2)
{
    EXPECT_EQ(r.ztyp, DrSen);
    EXPECT_DOUBLE_EQ(r.x1, x1);
    EXPECT_DOUBLE_EQ(r.y1, y1);
    EXPECT_DOUBLE_EQ(r.x2, x2);
    EXPECT_DOUBLE_EQ(r.y2, y2);
}

// A preview of the lines (scale 100, group 0, layer 0, pen 1, line type 1,
// text style 1).
struct Preview {
    TParaGaibuobj run;
    parametric::RunResult result;

    explicit Preview(const QStringList& lines, const TRRmoziretu2& styles = Styles())
    {
        result = run.para_View(lines, styles);
    }
    const std::vector<Rdata>& figures() const { return run.Copydata; }
    size_t size() const { return run.Copydata.size(); }
    const Rdata& at(size_t i) const { return run.Copydata.at(i); }
    QString textOf(size_t i) const { return run.MyStrList.at(run.Copydata.at(i).s); }
};

// The lines run by the executor alone, as a script's result would reach it
// (no tidying of blanks), at `scale`, with the preview's settings.
struct Direct {
    TParaGaibuobj run;
    parametric::RunResult result;

    explicit Direct(const QStringList& lines, double scale = 100,
                    const TRRmoziretu2& styles = Styles())
    {
        run._Scale = scale;
        run.Fpencol = 1;
        run.Fpentyp = 1;
        run.FMoziNo = 1;
        run.FFMoziRetu = styles;
        run.Gaibustr = lines;
        result = run.Gaibu_keisan(0, 0);
    }
    size_t size() const { return run.Copydata.size(); }
    const Rdata& at(size_t i) const { return run.Copydata.at(i); }
    QString textOf(size_t i) const { return run.MyStrList.at(run.Copydata.at(i).s); }
};

// A canvas whose write group has `scale`, with pen 3, line type 2, write
// layer 4, text style 2 in group 1.
struct PlacementCanvas {
    CommandRegistry registry;
    CanvasServices services;
    FakeCanvasHost host;
    std::unique_ptr<TcadBox> box;

    explicit PlacementCanvas(double scale = 100)
    {
        EnsureGuiApp();
        register_all_families(registry, services);
        box = std::make_unique<TcadBox>(registry, services, &host);
        box->FWriteGrupe_No = 1;
        box->FWriteReiya_No = 4;
        box->FPencol = 3;
        box->FPentyp = 2;
        box->FMozi_No = 2;
        box->FGrupe_Scale[1] = scale;
        box->FMyMoziRetu = Styles();
    }
    const FigureList& copyData() const { return box->MyDraw1->FCopydata; }
    const QStringList& copyStrings() const { return box->MyDraw1->FDDStrList; }
};

// What para_keisan hands back besides its figures.
struct PlacementResults {
    uint8_t kitencount = 77;
    double kakudo = -1, kakudogoto = -1, x_bai = -1, y_bai = -1;
    uint8_t motolayerHan = 77, urasenHan = 77, urasentyp = 77;
};

inline parametric::RunResult Place(PlacementCanvas& c, const QStringList& lines,
                                   PlacementResults& out, TParaGaibuobj* run = nullptr)
{
    TParaGaibuobj own;
    TParaGaibuobj& r = run ? *run : own;
    return r.para_keisan(*c.box, lines, out.kitencount, out.kakudo, out.kakudogoto, out.x_bai,
                         out.y_bai, out.motolayerHan, out.urasenHan, out.urasentyp);
}

inline parametric::RunResult Place(PlacementCanvas& c, const QStringList& lines)
{
    PlacementResults ignored;
    return Place(c, lines, ignored);
}

} // namespace parametric_test

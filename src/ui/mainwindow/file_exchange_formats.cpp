#include "ui/mainwindow/file_exchange_formats.h"

#include "canvas/slots/text_slots.h"
#include "canvas/tcadbox.h"
#include "exchange/dxf/dxf_layer_names.h"
#include "exchange/dxf/dxf_reader.h"
#include "exchange/dxf/dxf_writer.h"
#include "exchange/jwc/jwc_data.h"
#include "model/main_settings_records.h"
#include "model/program_records.h"
#include "platform/message_box.h"
#include "platform/text_file.h"
#include "ui/controls/layer_bar.h"
#include "ui/mainwindow/file_common.h"
#include "ui/mainwindow/main_window.h"
#include "platform/printer_unit.h"
#include "ui/panels/print_panel.h"

#include <QFileInfo>
#include <QPageLayout>
#include <QPrinter>

#include <algorithm>
#include <limits>

namespace ui {

namespace {

TjwData& JwcObject(TFRycad1& w)
{
    if (!w.jwData1)
        w.jwData1 = std::make_shared<TjwData>();
    return *w.jwData1;
}

// The layers a DXF file hid or only shows, on the bar that was made all
// editable before the read: in those states there, where the user can
// change them. No group's current layer, and not the write layer, is one of
// them: each group's is its first editable layer, and the write position
// the first group's that has one.
void ShowReadLayerStates(TcadBox& cad, TLeiya& bar)
{
    const RRead_Check read = cad.MyDraw1->FRead_Check;
    int writeGroup = -1;
    for (size_t g = 0; g < 16; ++g) {
        int first = -1;
        for (size_t l = 0; l < 16; ++l) {
            if (read[g][l] != LayerEditable)
                bar.LCheck[g][l] = read[g][l];
            else if (first < 0)
                first = int(l);
        }
        bar.FR_ban[g] = uint8_t(std::max(first, 0));
        if (writeGroup < 0 && first >= 0)
            writeGroup = int(g);
    }
    bar.read_hen();
    if (writeGroup >= 0 && read[cad.FWriteGrupe_No & 15][cad.FWriteReiya_No & 15] != LayerEditable) {
        bar.SetWritePosition(writeGroup, bar.FR_ban[size_t(writeGroup)]);
        cad.FWriteGrupe_No = bar.FWriteGrupe_No = uint8_t(writeGroup);
        cad.FWriteReiya_No = bar.FWriteReiya_No = bar.FR_ban[size_t(writeGroup)];
    }
    cad.MyDraw1->FRead_Check = bar.Read_Check;
}

// The margins of the program's printer on a sheet of this paper, which the
// print panel turns as the paper lies: the printer's own turned with it.
dxf::PaperMargins PrinterMarginsOn(const Rpapa& paper)
{
    const QPageLayout layout = ProgramPrinter().printer().pageLayout();
    const QMarginsF m = layout.margins(QPageLayout::Millimeter);
    const bool landscape = paper.w > paper.h;
    if (landscape == (layout.orientation() == QPageLayout::Landscape))
        return {m.left(), m.bottom(), m.right(), m.top()};
    // A quarter turn counter-clockwise: the left edge goes to the bottom.
    return {m.top(), m.left(), m.bottom(), m.right()};
}

} // namespace

ExchangeDrawing::ExchangeDrawing() = default;
ExchangeDrawing::~ExchangeDrawing() = default;

bool ExchangeDrawing::read(TFRycad1& w, const QString& fileName)
{
    TcadBox& cad = *w.cadBox1;
    if (LowerFileExtension(fileName) == QLatin1String(".jwc")) {
        jwc_ = true;
        return JwcObject(w).jwcopen(fileName);
    }
    dxf_ = std::make_unique<dxf::TDXFin1>(cad.FMyMoziRetu);
    dxf_->margins = PrinterMarginsOn(cad.Fpapa[cad.FPapa_No % PaperCount]);
    dxf_->PensOf(cad.Pen_color);
    return dxf_->Load(fileName, cad.FPapa_No);
}

void ExchangeDrawing::apply(TFRycad1& w, OpenPurpose purpose)
{
    TcadBox& cad = *w.cadBox1;
    // A conversion keeps the canvas colour of the program settings.
    const bool showing = purpose == OpenPurpose::Show;
    if (showing)
        cad.Color = w.sd.syo_gcolor;
    if (jwc_) {
        TjwData& jw = JwcObject(w);
        jw.Sen_SenAdd(*cad.MyDraw1, cad.Fjpgtobmp);
        jw.Str_setei(cad, *w.Leiya1);
        w.Leiya1->LG_checkd = true;
        if (showing) {
            jw.Clear();
            cad.Color = 0;
        } else {
            // The texts come without their extents, which the written
            // file carries; a shown drawing gets them with its view.
            cad.services.text().Moziokosahen(cad);
        }
        cad.FGridType = true;
        cad.SunPo.Grd_x = jw.RyGrid_x;
        cad.SunPo.Grd_y = jw.RyGrid_y;
        cad.SunPo.Grd_kx = jw.RyGrid_kx;
        cad.SunPo.Grd_ky = jw.RyGrid_ky;
        cad.SunPo.Grd_Kakudo = 0;
        cad.FGridview = 0;
        return;
    }
    ResetLayerStates(cad, *w.Leiya1);
    // The canvas takes the styles the texts claimed.
    dxf_->Apply(cad);
    w.openedNote = dxf_->openNote();
    ShowReadLayerStates(cad, *w.Leiya1);
    // The layers take the partner's names; the groups have none.
    BlankLayerNames();
    model::LayerGroupNames& names = model::ProgramWideRecords().Names;
    const dxf::LayerNameTable read = dxf::LayerNamesOf(dxf_->layers);
    for (int i = 0; i < 256; ++i)
        if (!read[size_t(i)].isEmpty())
            names.keepLayerName(i / 16, i % 16, read[size_t(i)]);
    // A converted DXF drawing is fitted to the paper it found.
    if (!showing)
        cad.MResize();
    w.Speed_GL_hyozi();
}

bool ExchangeFileReads(TFRycad1& w, const QString& fileName)
{
    const platform::MessageHandlerToken quiet = platform::InstallMessageHandler(
        [](const platform::MessageRequest& r) { return platform::DefaultAnswer(r); });
    ExchangeDrawing probe;
    return probe.read(w, fileName);
}

bool WriteJwcDrawing(TFRycad1& w, const QString& fileName, QString& failure, model::FileInventory& lacking)
{
    TcadBox& cad = *w.cadBox1;
    TjwData& jw = JwcObject(w);
    const bool dotted = cad.FGridType;
    jw.RyGrid_x = dotted ? cad.SunPo.Grd_x : cad.SunPo.Grd_x / 100;
    jw.RyGrid_y = dotted ? cad.SunPo.Grd_y : cad.SunPo.Grd_y / 100;
    jw.RyGrid_kx = cad.SunPo.Grd_kx;
    jw.RyGrid_ky = cad.SunPo.Grd_ky;
    if (!jw.jwcsave(fileName, *cad.MyDraw1, cad, *w.Leiya1, KomandoSettei.Mozi_PenNo)) {
        failure = jw.errorString();
        return false;
    }
    lacking = jw.leftOut();
    return true;
}

bool WriteDxfDrawing(TFRycad1& w, const QString& fileName, QString& failure, model::FileInventory& lacking)
{
    TcadBox& cad = *w.cadBox1;
    const Tdrawinp& store = *cad.MyDraw1;
    // An empty drawing is written as well, with its paper and layers and no
    // entities: a save that wrote nothing would leave the previous file
    // standing for the drawing.
    dxf::TDXF1 writer(cad.FPapa_No, cad.FWriteGrupe_No, cad.FGrupe_Scale, store,
                      cad.FMyMoziRetu);
    writer.TakeCanvas(cad);
    const model::LayerGroupNames& names = model::ProgramWideRecords().Names;
    for (int i = 0; i < 256; ++i)
        writer.LayerNames[size_t(i)] = names.layerName(i / 16, i % 16);
    if (!writer.DataOut(fileName, store.Fdata)) {
        failure = writer.errorString();
        return false;
    }
    lacking = writer.leftOut();
    return true;
}

} // namespace ui

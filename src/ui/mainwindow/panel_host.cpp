// The panel host of the main window: the place of the one panel, closing
// the open panel with its box histories, and the default write group and
// layer of a command.

#include "ui/mainwindow/panel_host.h"

#include "canvas/tcadbox.h"
#include "kernel/expr/value_box_expr.h"
#include "model/main_settings_records.h"
#include "model/program_records.h"
#include "model/tdrawinp.h"
#include "exchange/transform/transform_directives.h"
#include "ui/controls/combo_calc.h"
#include "ui/canvas_widget.h"
#include "ui/controls/layer_bar.h"
#include "ui/dialogs/basic_settings/basic_settings_dialog.h"
#include "ui/dialogs/batch_file_chooser.h"
#include "ui/dialogs/clipboard_table_dialog.h"
#include "ui/dialogs/file_list_dialog.h"
#include "ui/dialogs/leader_text_window.h"
#include "ui/mainwindow/main_settings_file.h"
#include "ui/mainwindow/main_window.h"
#include "ui/panels/area_panel.h"
#include "ui/panels/calculation_panel.h"
#include "ui/panels/attribute_change_panel.h"
#include "ui/panels/centre_division_panel.h"
#include "ui/panels/chamfer_panel.h"
#include "ui/panels/circle_panel.h"
#include "ui/panels/curve_panel.h"
#include "ui/panels/dimension_panel.h"
#include "ui/panels/command_panel.h"
#include "ui/panels/copy_move_panel.h"
#include "ui/panels/erase_cut_panel.h"
#include "ui/panels/extend_corner_panel.h"
#include "ui/panels/file_panel.h"
#include "ui/panels/fittings_panel.h"
#include "ui/panels/hatch_panel.h"
#include "ui/panels/image_panel.h"
#include "ui/panels/jw_figure_panel.h"
#include "ui/panels/leader_panel.h"
#include "ui/panels/line_panel.h"
#include "ui/panels/line_symbol_panel.h"
#include "ui/panels/measure_panel.h"
#include "ui/panels/own_figure_panel.h"
#include "ui/panels/member_panel.h"
#include "ui/panels/parallel_line_panel.h"
#include "ui/panels/point_panel.h"
#include "ui/panels/polygon_panel.h"
#include "ui/panels/print_panel.h"
#include "ui/panels/range_erase_panel.h"
#include "ui/panels/rectangle_panel.h"
#include "ui/panels/tangent_panel.h"
#include "ui/panels/text_panel.h"
#include "ui/panels/text_tools_panel.h"
#include "ui/panels/tidy_panel.h"
#include "ui/panels/transformation_panel.h"

#include <QAction>
#include <QComboBox>
#include <QGuiApplication>
#include <QInputMethod>
#include <QLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolBar>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

namespace ui {

// Makes, shows and frees the main window's command panels, which live in numbered slots. The table
// built here holds one maker per slot; a maker hands its panel the shared context plus links,
// which are addresses of window fields or lambdas holding the window by reference, so the window
// must outlive its panels. HostPanel puts a finished panel into the scroll area, so
// CreatePanelArea has to run before it. On closing, frame_close saves what the window keeps from a
// panel, empties the slot and deletes the panel. Apart from that, write_layer_set switches the
// canvas to the write group and layer set for a command.
PanelFactoryTable& PanelFactories()
{
    // The lambda runs on the first call only; later calls return the same table by reference, so a
    // change made through it is seen by all callers.
    static PanelFactoryTable table = [] {
        // The braces leave each entry an empty function, which tests false; a slot that gets no
        // maker can be recognised by that.
        PanelFactoryTable t{};
        RegisterPanelFactories(t);
        return t;
    }();
    return table;
}

namespace {

// The window's file list, its continuous-print opening, its pen-width page
// and what its print jobs take, for the print panel.
PrintPanelLinks PrintPanelLinksOf(TFRycad1& w)
{
    // The lambdas read the window when they are called, not when the links are built, so a setting
    // changed while the panel is open counts for the next call.
    PrintPanelLinks links;
    links.chooseFiles = [&w] {
        TFpri1 d(w.FRenf, w.MyFhenmozi, w.MyMemostr, w.SaveFilePath, &w);
        // The mode has to be set before exec, which returns only once the dialog is closed. The
        // result is then read from the dialog while it still exists.
        d.SetPrintMode();
        d.exec();
        return d.wren_pri_han;
    };
    links.files = [&w] {
        // The panel gets a copy of the list as it is at this call; later changes to FRenf do not
        // reach a vector already returned.
        std::vector<print::ContinuousPrintFile> files;
        for (const Frenf_data& e : w.FRenf)
            files.push_back({e.ren_fneme, e.ren_flfname});
        return files;
    };
    links.renzokuPrint = [&w](const QString& path) { return w.renzoku_print(path); };
    links.penWidths = [&w] {
        TPagesDlg d(&w, w, *w.cadBox1, model::ProgramWideRecords(), BasicSettingsPlace(&w));
        d.OpenAs(BasicSettingsMode::PenWidths);
        d.exec();
    };
    links.jobSettings = [&w] {
        print::PrintJobSettings s;
        s.widths.Pw_NO = w.ppen_wno;
        s.widths.ppen_w = w.ppen_w;
        s.kage_on = w.sd.kage_on;
        s.t_time = w.t_time;
        return s;
    };
    // Unlike the lambdas above, this member is read once, while the links are being built.
    links.clipboard = w.ExchangeClipboard;
    return links;
}

// The window's directive parser and its batch file chooser, which opens in
// the folder used last and keeps the list's sort state in the window.
TransformationPanelLinks TransformationPanelLinksOf(TFRycad1& w)
{
    TransformationPanelLinks links;
    // A borrowed pointer: the window keeps the parser in Gaibuhen1 and frees it in frame_close,
    // after the panel.
    links.directives = w.Gaibuhen1.get();
    links.chooseBatchFile = [&w](QWidget* owner, QRect place) {
        TFgview d(owner, w.BatFilePath);
        // The stored column is forced into 0 to 3 before the dialog uses it: -1 becomes 0 and 7
        // becomes 3.
        d.ColumnToSort = std::clamp<int32_t>(w.SColumnToSort, 0, 3);
        d.Column_sortHan = w.SColumn_sortHan ? 1 : 0;
        if (place.isValid())
            d.setGeometry(place);
        d.exec();
        // The sort state is stored before the result is looked at, so it is kept even when no file
        // is chosen. The caller then gets an empty string.
        w.SColumnToSort = static_cast<int8_t>(d.ColumnToSort);
        w.SColumn_sortHan = d.Column_sortHan != 0;
        return d.KakuteiHan == 1 ? d.FullPathname : QString();
    };
    return links;
}

} // namespace

// Slot n makes the class numbered n + 1: slot 4 makes TFrame5, slot 30 makes TFrame31. Entry 0 is
// left empty. The slot numbers are also used in frame_close, both in its two ranges and in the
// constants for panels with closing work of their own, so moving a panel to another slot means
// changing those as well.
void RegisterPanelFactories(PanelFactoryTable& table)
{
    // The panel families add their makers here, one line each.
    table[1] = [](TFRycad1& w) { return new TFrame2(PanelContextOf(w)); };
    table[2] = [](TFRycad1& w) { return new TFrame3(PanelContextOf(w)); };
    table[3] = [](TFRycad1& w) { return new TFrame4(PanelContextOf(w)); };
    table[4] = [](TFRycad1& w) {
        return new TFrame5(PanelContextOf(w), {&w.Yazirusistr, &w.MyMemostr, &w.Moziinp_width, [&w](int n) {
                               // The zero timer lets the panel's current event finish before the
                               // action runs, as the action may close that very panel. With the
                               // window as context object, the call is dropped if the window is
                               // destroyed first.
                               QTimer::singleShot(0, &w, [&w, n] {
                                   if (w.Action[n] && w.Action[n]->isEnabled())
                                       w.Action[n]->trigger();
                                   // Outside the if: the keys are restored even when the action is
                                   // missing or disabled.
                                   w.key_plain_restore();
                               });
                           }, &w.mozihiki_text});
    };
    table[5] = [](TFRycad1& w) { return new TFrame6(PanelContextOf(w), w.zogen_iko); };
    table[6] = [](TFRycad1& w) { return new TFrame7(PanelContextOf(w)); };
    table[7] = [](TFRycad1& w) { return new TFrame8(PanelContextOf(w), PrintPanelLinksOf(w)); };
    table[8] = [](TFRycad1& w) { return new TFrame9(PanelContextOf(w)); };
    // The comparison is made when the panel is built; a later change of the window's value does
    // not alter what this panel was given.
    table[9] = [](TFRycad1& w) { return new TFrame10(PanelContextOf(w), w.zokukara_copy != 0); };
    table[10] = [](TFRycad1& w) { return new TFrame11(PanelContextOf(w), w.zokukara_syokyo != 0); };
    table[11] = [](TFRycad1& w) { return new TFrame12(PanelContextOf(w)); };
    table[12] = [](TFRycad1& w) {
        return new TFrame13(PanelContextOf(w), {&w.Myzahyostr, &w.sokutei_all});
    };
    table[13] = [](TFRycad1& w) { return new TFrame14(PanelContextOf(w)); };
    table[14] = [](TFRycad1& w) { return new TFrame15(PanelContextOf(w)); };
    table[15] = [](TFRycad1& w) {
        // Open and save-as run after the button's own event: they may
        // switch panels.
        auto later = [&w](QAction* a) -> std::function<void()> {
            // A missing action gives an empty function instead of one that would call trigger on
            // null.
            if (!a)
                return {};
            return [&w, a] { QTimer::singleShot(0, &w, [a] { a->trigger(); }); };
        };
        // Open1 and N15 are looked up now, so both actions must exist before this panel is made.
        // The named members have to stay in the order in which their struct declares them.
        return new TFrame16(PanelContextOf(w), {.open = later(w.Open1),
                                                .saveAs = later(w.N15),
                                                .stockTextFactor = &w.Stock_Mozi_bai,
                                                .stockOption = &w.Stock_set,
                                                .batch = {&w.FRenf, &w.MyFhenmozi, &w.MyMemostr,
                                                          &w.SaveFilePath},
                                                .convertFiles = [&w] { w.Renzoku_f_hen(); },
                                                .replaceTexts = [&w] { w.Renzoku_f_mohen(); },
                                                .readClipboardTable = [&w] {
                                                    ReadClipboardTable(&w, *w.cadBox1, w.PictureClipboard(),
                                                                       w.DriveKakikomi);
                                                },
                                                .clipboardTableSettings = [&w] {
                                                    ShowClipboardTableSettings(
                                                        &w, *w.cadBox1, w.PictureClipboard(), w.DriveKakikomi);
                                                }});
    };
    table[16] = [](TFRycad1& w) { return new TFrame17(PanelContextOf(w), w.dot_iko); };
    table[17] = [](TFRycad1& w) { return new TFrame18(PanelContextOf(w)); };
    table[18] = [](TFRycad1& w) {
        return new TFrame19(PanelContextOf(w), {&w.ZukeiFilePath, &w.JwTateguFilePath});
    };
    table[19] = [](TFRycad1& w) { return new TFrame20(PanelContextOf(w)); };
    table[20] = [](TFRycad1& w) { return new TFrame21(PanelContextOf(w)); };
    table[21] = [](TFRycad1& w) { return new TFrame22(PanelContextOf(w), {&w.MyHyoustr}); };
    table[22] = [](TFRycad1& w) {
        OwnFigureLinks links{.RyZukeiFilePath = &w.RyZukeiFilePath,
                             .ParaZukeiFilePath = &w.ParaZukeiFilePath,
                             .henkeiText = &w.henkeiText,
                             .ryzukei_set = &w.ryzukei_set,
                             .Stock_set = &w.Stock_set,
                             .Stock_Mozi_bai = &w.Stock_Mozi_bai,
                             .Henkeiset = &w.Henkeiset,
                             .Henkei_height = &w.Henkei_height,
                             .groupShown = [&w] {
                                 w.Speed_GL_hyozi();
                                 if (w.ScaleBox1) {
                                     // The mask keeps the index within 0 to 15: group 5 stays 5,
                                     // while 16 would give 0. Anser is set first because the text
                                     // shown is formed from it.
                                     w.ScaleBox1->Anser =
                                         w.cadBox1->FGrupe_Scale[w.cadBox1->FWriteGrupe_No & 15];
                                     w.ScaleBox1->setEditText(kernel::BoxValueText(w.ScaleBox1->Anser));
                                 }
                             }};
        return new TFrame23(PanelContextOf(w), std::move(links));
    };
    table[23] = [](TFRycad1& w) { return new TFrame24(PanelContextOf(w)); };
    table[24] = [](TFRycad1& w) {
        return new TFrame25(PanelContextOf(w), w.takaku_iko, &w.Myzahyostr);
    };
    table[25] = [](TFRycad1& w) { return new TFrame26(PanelContextOf(w), w.zokusei_seiriiko); };
    table[26] = [](TFRycad1& w) { return new TFrame27(PanelContextOf(w)); };
    table[27] = [](TFRycad1& w) { return new TFrame28(PanelContextOf(w), w.moku_iko); };
    table[28] = [](TFRycad1& w) {
        return new TFrame29(PanelContextOf(w),
                            {&w.MyMemostr, w.ExchangeClipboard, &w.Memo_Fname, &w.SaveFilePath,
                             &w.Myhenmozi},
                            w.buntoku_iko);
    };
    table[29] = [](TFRycad1& w) { return new TFrame30(PanelContextOf(w), w.Mozikara_hiki, w.Fhikid1); };
    table[30] = [](TFRycad1& w) {
        // The parser must exist before TransformationPanelLinksOf takes its address. In the other
        // order the panel would get null, or the address of an earlier parser that this assignment
        // frees.
        w.Gaibuhen1 = std::make_unique<transform::TGaibuhen>();
        return new TFrame31(PanelContextOf(w), TransformationPanelLinksOf(w));
    };
    table[31] = [](TFRycad1& w) { return new TFrame32(PanelContextOf(w), w.fugo_iko, w.torifugo_iko); };
    table[32] = [](TFRycad1& w) { return new TFrame33(PanelContextOf(w)); };
    table[33] = [](TFRycad1& w) { return new TFrame34(PanelContextOf(w)); };
}

// ToolBar1 must exist by now, as it becomes the parent and owner of the area.
void TFRycad1::CreatePanelArea()
{
    // The panels lay their controls out in one strip at fixed places, and
    // park the ones not in use below it: the area scrolls the strip sideways
    // and never reflows it.
    PanelArea = new QScrollArea(ToolBar1);
    PanelArea->setObjectName(QStringLiteral("PanelArea"));
    PanelArea->setFrameShape(QFrame::NoFrame);
    PanelArea->setFocusPolicy(Qt::NoFocus);
    // The area keeps the size a panel brings along; HostPanel relies on this when it works out a
    // width itself.
    PanelArea->setWidgetResizable(false);
    PanelArea->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    PanelArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Without this, the controls parked below the strip could bring up a vertical bar.
    PanelArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    PanelArea->viewport()->setAutoFillBackground(false);
}

// The area becomes the owner of the panel, which must not be null.
void TFRycad1::HostPanel(CommandPanel* panel)
{
    // The panel before was freed by the switch; one still alive stays the
    // window's (setWidget would delete it behind its slot's back).
    if (QWidget* before = PanelArea->takeWidget()) {
        before->hide();
        // takeWidget leaves the panel without a parent; the tool bar becomes its owner, so it does
        // not end up as a window of its own.
        before->setParent(ToolBar1);
    }
    // A panel that places its controls itself and never sized itself is as
    // wide as they reach (the area would otherwise give it no width at all).
    if (!panel->layout() && !panel->testAttribute(Qt::WA_Resized))
        panel->resize(std::max(0, panel->childrenRect().right() + 1), panel->height());
    // The width has to be settled by now. right() is the last column covered, hence the + 1: a
    // control at 300 that is 50 wide ends at 349 and gives 350. With no visible controls right()
    // is -1 and the width 0.
    PanelArea->setWidget(panel);
    // A widget put into a scroll area that is already visible stays hidden until it is shown
    // explicitly.
    panel->show();
    // The bar may still stand where the panel before was scrolled to; the new one starts at its
    // left end.
    PanelArea->horizontalScrollBar()->setValue(0);
}

PanelContext PanelContextOf(TFRycad1& owner)
{
    // Pointers are taken from the window as they are now, so canvas, layer bar and actions must be
    // created before a panel is made. The lambdas look at the window at each call.
    PanelContext c;
    c.canvas = owner.cadBox1.get();
    c.host.back = owner.Action[1];
    c.host.layerBar = owner.Leiya1;
    // The same store that frame_close hands to StoreHistories, so entries saved by a closing panel
    // are there for the next one.
    c.host.histories = &owner.FCombo_alldata;
    c.host.toolBarArea = owner.ControlBar1;
    c.host.canvasWidget = owner.canvasWidget;
    c.host.refreshLayerBar = [&owner] { owner.LeiyabaSakugasyori(); };
    c.host.runAction = [&owner](int n) {
        // The range and the enabled state are tested when the timer fires, not when the panel
        // asks. An action disabled in between does not run, and a number such as 0 is ignored.
        QTimer::singleShot(0, &owner, [&owner, n] {
            if (n >= 1 && n <= ActionCount && owner.Action[n] && owner.Action[n]->isEnabled())
                owner.Action[n]->trigger();
        });
    };
    c.host.actionEnabled = [&owner](int n) {
        return n >= 1 && n <= ActionCount && owner.Action[n] && owner.Action[n]->isEnabled();
    };
    c.host.settingsWritable = [&owner] { return owner.DriveKakikomi; };
    c.host.panelAreaWidth = [&owner] { return owner.Panel3 ? owner.Panel3->width() : 0; };
    // The window has no reaction of its own to the canvas's notices.
    return c;
}

namespace {

// The text panel, the own-figures panel and the leader panel.
constexpr int kTextSlot = 4;
// These are indexes into the maker table and must match the slots given in RegisterPanelFactories.
constexpr int kOwnFiguresSlot = 22;
constexpr int kLeaderSlot = 29;
constexpr int kTransformationSlot = 30;

void CloseIme()
{
    // Input goes back to direct key entry.
    QGuiApplication::inputMethod()->reset();
}

} // namespace

// Frees at most two panels, one from each range of slots, and resets the canvas state whether or
// not a panel is open. A false flag leaves update_data as it is and does not clear it.
void TFRycad1::frame_close(bool flag)
{
    TcadBox& b = *cadBox1;
    // 1.
    if (zikuSpeedButton1 && b.SunPo.Zikukaku == 0)
        zikuSpeedButton1->setChecked(false);
    // 2.
    b.FEnsyukiten = false;
    b.FHorakuHanDel = DHorakuHanDel;
    // 3. Undo is offered again, where it exists.
    if (Action[1] && actionHandlers_[1])
        Action[1]->setEnabled(true);
    // 4.
    ToolBar1->resize(width(), ToolBar1->height());
    // 5-6.
    b.Fbubunhan = false;
    if (flag)
        update_data = true;
    // 7-8. The first panel found in each of the two groups of slots.
    auto closeFirstOf = [&](int from, int to) {
        for (int k = from; k <= to; ++k) {
            CommandPanel* panel = MyFrame[k];
            if (!panel)
                continue;
            if (k == kTextSlot) {
                // The texts are copied out here because the input box goes with its panel. A panel
                // without such a box leaves the list empty.
                Yazirusistr.clear();
                if (const QComboBox* input = panel->TextInputBox())
                    for (int i = 0; i < input->count(); ++i)
                        Yazirusistr.push_back(input->itemText(i));
                // Entries are dropped from the end: of 25 texts the last 4 go and the first 21
                // stay.
                while (Yazirusistr.size() > TextHistoryMax)
                    Yazirusistr.removeLast();
            }
            // Must come before the delete, as the panel itself writes its histories into the
            // store.
            panel->StoreHistories(FCombo_alldata);
            // The slot is emptied first, so code reached while the panel is being destroyed does
            // not find a half-destroyed panel in it.
            MyFrame[k] = nullptr;
            delete panel;
            if (k == kTextSlot || k == kLeaderSlot)
                CloseIme();
            if (k == kOwnFiguresSlot)
                henkeiText.clear();
            // Only now, with the panel gone, may the parser be freed: the panel was built with a
            // plain pointer to it.
            if (k == kTransformationSlot)
                Gaibuhen1.reset();
            // Ends the search at the first panel found: with slots 3 and 7 both filled, only 3 is
            // closed.
            return;
        }
    };
    closeFirstOf(1, 10);
    closeFirstOf(11, PanelSlotCount);
    // 9.
    LeaderTextHide();
}

void TFRycad1::write_layer_set(QObject* Sender)
{
    if (!Sender)
        return;
    // The flag holds for one call: it is cleared here, this command leaves group and layer alone,
    // and the next one applies its settings again.
    if (LGButtonHan) {
        LGButtonHan = false;
        return;
    }
    const int t = ActionTag(qobject_cast<QAction*>(Sender));
    const RCommandWritePos* pos = Layya_settei.forCommand(t);
    if (!pos)
        return;
    TcadBox& b = *cadBox1;
    bool set = false;
    // Stored numbers count from 1, with 0 meaning no change: group 3 selects canvas group 2, and
    // layer 0 keeps the current layer.
    if (pos->group != 0) {
        b.FWriteGrupe_No = static_cast<uint8_t>(pos->group - 1);
        set = true;
    }
    if (pos->layer != 0) {
        b.FWriteReiya_No = static_cast<uint8_t>(pos->layer - 1);
        set = true;
    }
    // With both at 0 nothing has changed, so the displays below are not refreshed.
    if (!set)
        return;
    // The bar gets the new pair before its Read_Check is copied to the drawing side, so the copy
    // is taken after the bar has handled the change.
    Leiya1->zokuseihenko(b.FWriteGrupe_No, b.FWriteReiya_No);
    b.MyDraw1->FRead_Check = Leiya1->Read_Check;
    ShowScaleOfWriteGroup();
    Speed_GL_hyozi();
    Sencoltyp_Hen(b.FWriteGrupe_No, b.FWriteReiya_No, true);
}

} // namespace ui

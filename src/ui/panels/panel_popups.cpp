/*
 * Shows the panels' dialogs: a call builds the dialog on the stack, fills in its starting values,
 * places it, blocks in exec(), then reads the outcome before the object goes out of scope. Results
 * come back as a return value, through reference parameters, or in the canvas or shared records.
 * The order inside a call matters, since presets have to be in place before exec() blocks and
 * fields can be read only while the dialog still lives. The PanelPopups methods here are virtual
 * defaults that a derived class may replace one by one; ProgramPopups adds the two pure virtual
 * ones, and DefaultPanelPopups() hands out the single shared instance.
 */
#include "ui/panels/panel_popups.h"

#include "canvas/canvas_host.h"
#include "canvas/tcadbox.h"
#include "model/main_settings_records.h"
#include "model/program_records.h"
#include "platform/printer_unit.h"
#include "ui/dialogs/bulk_text_editor.h"
#include "ui/dialogs/cmq_table_dialog.h"
#include "ui/dialogs/daylight_width_dialog.h"
#include "ui/dialogs/floor_area_ratio_dialog.h"
#include "ui/dialogs/secondary_beam_dialog.h"
#include "ui/dialogs/rc_beam_dialog.h"
#include "ui/dialogs/retaining_wall_dialog.h"
#include "ui/dialogs/stud_dialog.h"
#include "ui/dialogs/basic_settings/basic_settings_dialog.h"
#include "ui/dialogs/area_settings_dialog.h"
#include "ui/dialogs/base_point_picker.h"
#include "ui/dialogs/command_list_popup.h"
#include "ui/dialogs/continuous_copy_dialog.h"
#include "ui/dialogs/coordinate_input_dialog.h"
#include "ui/dialogs/dimension_settings_dialog.h"
#include "ui/dialogs/direct_input_dialog.h"
#include "ui/dialogs/draw_values_dialog.h"
#include "ui/dialogs/edit_options_dialog.h"
#include "ui/dialogs/file_list_dialog.h"
#include "ui/dialogs/elevation_fitting_dialog.h"
#include "ui/dialogs/figure_browser.h"
#include "ui/dialogs/finish_schedule_dialog.h"
#include "ui/dialogs/fitting_browser.h"
#include "ui/dialogs/line_symbol_browser.h"
#include "ui/dialogs/fitting_dialog.h"
#include "ui/dialogs/formula_result_dialog.h"
#include "ui/dialogs/keypad_dialog.h"
#include "ui/dialogs/leader_settings_dialog.h"
#include "ui/dialogs/measure_settings_dialog.h"
#include "ui/dialogs/mirror_rotation_popup.h"
#include "ui/dialogs/offset_popups.h"
#include "ui/dialogs/parameter_reentry_dialog.h"
#include "ui/dialogs/parametric_figure_browser.h"
#include "ui/dialogs/parametric_settings_dialog.h"
#include "ui/dialogs/popup_dialog.h"
#include "ui/dialogs/pen_type_filter_dialog.h"
#include "ui/dialogs/print_dialogs.h"
#include "ui/dialogs/random_settings_dialog.h"
#include "ui/dialogs/plan_fitting_dialog.h"
#include "ui/dialogs/rigid_frame_dialog.h"
#include "ui/dialogs/screen_placement.h"
#include "ui/dialogs/section_property_dialog.h"
#include "ui/dialogs/sign_hook_dialog.h"
#include "ui/dialogs/splice_dialog.h"
#include "ui/dialogs/steel_connection_dialog.h"
#include "ui/dialogs/stair_plan_dialog.h"
#include "ui/dialogs/rc_member_dialog.h"
#include "ui/dialogs/steel_member_dialog.h"
#include "ui/dialogs/stock_reading_dialog.h"
#include "ui/dialogs/conversion_rules_dialog.h"
#include "ui/dialogs/table_sheet_dialog.h"
#include "ui/dialogs/text_conversion_dialog.h"
#include "ui/dialogs/text_correction_dialog.h"
#include "ui/dialogs/text_outline_dialog.h"
#include "ui/mainwindow/klist_file.h"
#include "platform/program_folder.h"
#include "ui/dialogs/text_position_dialog.h"
#include "ui/dialogs/text_style_filter_dialog.h"
#include "ui/dialogs/timber_section_dialog.h"
#include "ui/dialogs/value_formula_dialog.h"
#include "ui/dialogs/wall_quantity_dialog.h"
#include "ui/mainwindow/main_window_fields.h"

#include <QApplication>
#include <QCheckBox>
#include <QCursor>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPrintDialog>
#include <QSpinBox>

#include <optional>

namespace ui {

namespace {

// The main window a panel or dialog stands in.
const QWidget* MainWindowOf(const QWidget* owner) { return owner ? owner->window() : nullptr; }

// Supplies the two pop-ups that PanelPopups leaves pure virtual; the rest is inherited. Neither
// call is given an owner, so the window active at that moment becomes the parent. The class holds
// no data, and one instance can therefore serve all callers.
class ProgramPopups : public PanelPopups {
public:
    bool Keypad(QPoint cursor, QString& text) override
    {
        TFcalc1 k(QApplication::activeWindow());
        k.PlaceAt(cursor);
        k.exec();
        // The answer is the dialog's own flag, not the code exec() returns. Leaving here keeps the
        // caller's text as it was.
        if (!k.ok_cancel)
            return false;
        text = k.Edit1->text();
        return true;
    }

    int CommandList(QPoint cursor, int mno) override
    {
        TForm_migi1 m(QApplication::activeWindow());
        m.Fcomando_mno = mno;
        m.PlaceAt(cursor);
        m.exec();
        // The row is read whatever way the list closed, with no separate test for a confirmation.
        // Qt gives -1 when the list has no current row, which is the "none" that callers expect.
        return m.ListBox1->currentRow();
    }
};

} // namespace

// Builds the menu in one pass, so the order of the items counts: a submenu entry has to come
// before the items that go into it. For example, tag 5, SubmenuTag, tag 6 marked inSubmenu and tag
// 7 unmarked give a top level of 5, the submenu and 7, with 6 inside the submenu.
int PanelPopups::Menu(QPoint at, std::span<const PopupItem> items, int checkedTag)
{
    QMenu menu;
    // The submenu added last, or null before the first one. It belongs to the menu, so it is not
    // deleted here. A second SubmenuTag item redirects the marked items after it to the new
    // submenu.
    QMenu* sub = nullptr;
    for (const PopupItem& it : items) {
        if (it.tag == SubmenuTag) {
            sub = menu.addMenu(it.caption.toString());
            continue;
        }
        // Separators go to the top level; inSubmenu is not looked at for them.
        if (it.tag == SeparatorTag) {
            menu.addSeparator();
            continue;
        }
        // A marked item that comes before the first submenu falls back to the top level instead of
        // going through a null pointer.
        QMenu* into = it.inSubmenu && sub ? sub : &menu;
        QAction* a = into->addAction(it.caption.toString());
        a->setData(it.tag);
        // With a negative checkedTag the items are plain commands. Otherwise each of them becomes
        // checkable and the matching one carries the mark: with checkedTag 2 and tags 1, 2 and 3,
        // only 2 is ticked. A tag that matches nothing leaves them all unticked.
        if (checkedTag >= 0) {
            a->setCheckable(true);
            a->setChecked(it.tag == checkedTag);
        }
    }
    const QAction* chosen = menu.exec(at);
    // A dismissed menu gives a null action. The -1 returned then cannot be mistaken for a choice,
    // because an item with that tag opens a submenu above and never becomes an action with data.
    return chosen ? chosen->data().toInt() : -1;
}

void PanelPopups::DrawValues(QWidget* owner, TcadBox& canvas, QPoint cursor)
{
    TFwsen1 d(owner, canvas);
    d.PlaceBy(cursor, owner ? owner->window() : nullptr);
    d.exec();
}

// The answer is the dialog's OK field, unlike TextStyleFilter, which goes by the code exec()
// returns. Keep to the one each dialog sets when changing either method.
bool PanelPopups::PenTypeFilter(QWidget* owner, TcadBox& canvas, QPoint cursor)
{
    TSen_Set2 d(owner, canvas);
    d.PlaceAt(cursor);
    d.exec();
    return d.OK;
}

bool PanelPopups::TextStyleFilter(QWidget* owner, TcadBox& canvas, QPoint cursor)
{
    TFmo_set2 d(owner, canvas);
    d.PlaceAt(cursor);
    return d.exec() == QDialog::Accepted;
}

void PanelPopups::TextPosition(QWidget* owner, RMoziSeiriSet& settings)
{
    TFmozise1 d(owner, settings);
    d.PlaceBy(MainWindowOf(owner));
    d.exec();
}

bool PanelPopups::ValueFormulaChoice(QWidget* owner, ValueFormula& values, bool writable)
{
    TFtani2 d(owner, writable);
    d.PlaceBy(MainWindowOf(owner));
    d.Preset(values);
    d.exec();
    // Copied back only after a confirmation, so a cancelled dialog leaves the caller's preset
    // values untouched.
    if (d.ok_Han)
        values = d.Values();
    return d.ok_Han;
}

void PanelPopups::DimensionSettings(QWidget* owner, TcadBox& canvas, bool writable,
                                    bool forLeaders)
{
    TsunpoSet d(owner, canvas, writable);
    // Has to run before exec(), which does not return until the dialog is closed.
    if (forLeaders)
        d.HikidasiHide();
    PlaceByMainWindow(d, MainWindowOf(owner), 80);
    d.exec();
}

void PanelPopups::LeaderSettings(QWidget* owner)
{
    TFsetei1 d(owner);
    PlaceByMainWindow(d, MainWindowOf(owner), 80);
    d.exec();
}

bool PanelPopups::CoordinateInput(QWidget* owner, TcadBox& canvas, QStringList& memory,
                                  CoordinateInputChoice& choice)
{
    TZahyoinp d(owner, canvas, memory);
    // A fixed step from the corner of the main window's frame: with the frame at (200, 50) the
    // dialog goes to (350, 130). Without a main window no position is set here and the toolkit
    // chooses one.
    if (const QWidget* w = MainWindowOf(owner))
        d.move(w->frameGeometry().left() + 150, w->frameGeometry().top() + 80);
    d.Preset(choice);
    d.exec();
    // Only `choice` waits for this flag. The coordinate memory was handed to the dialog at
    // construction and is not copied back here.
    if (d.handan)
        d.ReadBack(choice);
    return d.handan;
}

bool PanelPopups::BulkTextEditor(QWidget* owner, const BulkTextLinks& links, QString& fileName)
{
    TFmemo1 d(owner, links);
    d.Open_Fname = fileName;
    d.exec();
    fileName = d.Open_Fname;
    return d.Yes_NO;
}

bool PanelPopups::OffsetValue(QWidget* owner, TcadBox& canvas, QPoint cursor,
                              const QWidget* besidePanel)
{
    TFofset2 d(owner, canvas);
    if (besidePanel)
        d.PlaceBesidePanel(*besidePanel);
    else
        d.PlaceAtCursor(cursor);
    d.keka_x = canvas.SunPo.zuzure_x;
    d.keka_y = canvas.SunPo.zuzure_y;
    const bool confirmed = d.exec() == QDialog::Accepted;
    // The pair is written back without looking at `confirmed`, so the canvas takes whatever the
    // dialog's fields hold when it closes. The return value only tells the caller how it ended.
    canvas.SunPo.zuzure_x = d.keka_x;
    canvas.SunPo.zuzure_y = d.keka_y;
    return confirmed;
}

double PanelPopups::BasePoint(QWidget* owner, QPoint cursor, int& kitenNo, bool withAngle)
{
    TFkyubu1 p(owner);
    p.KitenNo = kitenNo;
    p.kaku_hyouzi = withAngle;
    // Called by hand once both fields above are set, so that what it prepares can depend on them.
    // Keep it after the assignments and before the pop-up is shown.
    p.FormActivate();
    p.PlaceAt(cursor);
    p.exec();
    // The base point comes back even when no angle was chosen; the two results do not depend on
    // each other.
    kitenNo = p.KitenNo;
    return p.keka_kakudo;
}

bool PanelPopups::DirectInput(QWidget* panel, QPoint cursor, QString& text)
{
    TFinput1 d(panel);
    d.Finpmozi = text;
    // The second argument is the panel's top edge in screen coordinates, the same system as the
    // cursor position. Without a panel it is 0, the origin of the screen coordinates.
    d.PlaceAt(cursor, panel ? panel->mapToGlobal(QPoint(0, 0)).y() : 0);
    // Cancelled, or an emptied text: the letter stays as it was.
    if (d.exec() != QDialog::Accepted || d.Finpmozi.isEmpty())
        return false;
    text = d.Finpmozi;
    return true;
}

void PanelPopups::Fitting(QWidget* owner, const TcadBox& canvas, int panelAreaWidth)
{
    TFmtate6 d(owner, canvas);
    d.PlaceBy(MainWindowOf(owner), panelAreaWidth);
    d.exec();
}

void PanelPopups::ElevationFitting(QWidget* owner, TcadBox& canvas, int panelAreaWidth)
{
    TFmtategu4 d(owner, canvas);
    d.PlaceBy(MainWindowOf(owner), panelAreaWidth, 10);
    d.exec();
}

void PanelPopups::PlanFitting(QWidget* owner, TcadBox& canvas, int panelAreaWidth)
{
    TFmtategu5 d(owner, canvas);
    d.PlaceBy(MainWindowOf(owner), panelAreaWidth, 10);
    d.exec();
}

PanelPopups::SignChoice PanelPopups::SignHook(QWidget* owner, TcadBox& canvas, SignPage page,
                                              bool writable, int panelAreaWidth)
{
    TFmtategu3 d(owner, canvas, writable);
    // Tab 1 is the hook page. It is made current before tabs 0 and 2 are hidden, because Qt moves
    // to another tab when the current one is hidden.
    if (page == SignPage::Hook) {
        d.setWindowTitle(QStringLiteral("フック作成"));
        d.PageControl1->setCurrentIndex(1);
        d.PageControl1->setTabVisible(0, false);
        d.PageControl1->setTabVisible(2, false);
    } else {
        // Both kinds of sign use the same pages: the hook tab goes away, tab 0 is shown first and
        // tab 2 stays reachable.
        d.PageControl1->setTabVisible(1, false);
        d.PageControl1->setCurrentIndex(0);
        // This flag is what separates the two sign pages: true for GridSigns, false for Sign.
        d.renfu_Han = page == SignPage::GridSigns;
    }
    d.PlaceBy(MainWindowOf(owner), panelAreaWidth, 130);
    d.exec();
    return {d.OK_Han, d.Toroku_Han};
}

void PanelPopups::FinishSchedule(QWidget* owner, TcadBox& canvas, bool writable,
                                 int panelAreaWidth)
{
    TFsiage1 d(owner, canvas, writable);
    const QWidget* main = MainWindowOf(owner);
    const QPoint at = main ? main->frameGeometry().topLeft() : QPoint();
    // With the frame at (0, 0) and a panel area 120 wide the target is (130, 80). Without a main
    // window `at` is (0, 0), so the same offsets count from the screen origin.
    PlaceOnScreen(d, QPoint(at.x() + panelAreaWidth + 10, at.y() + 80), main);
    d.exec();
}

bool PanelPopups::StairPlan(QWidget* owner, TcadBox& canvas)
{
    TFwsen2 d(owner, canvas);
    d.PlaceBy(MainWindowOf(owner));
    d.exec();
    // The selection flag decides, not the code from exec(). SteelMember, RcMember and
    // TimberSection answer in the same way, and their callers start a placement on true.
    return d.Sentaku_Han;
}

bool PanelPopups::SteelMember(QWidget* owner, TcadBox& canvas, bool writable)
{
    TFbuzai1 d(owner, canvas, writable);
    d.PlaceBy(MainWindowOf(owner));
    d.exec();
    return d.Sentaku_Han;
}

void PanelPopups::SectionProperties(QWidget* owner)
{
    // Opened from the bulk text editor too, a window of its own: placed by
    // the window the opener stands in at the outermost.
    const QWidget* mainWindow = owner;
    // Climbs to the root of the parent chain, where window() would stop at the nearest window. For
    // an owner inside an editor window that is itself a child of the main window, window() yields
    // the editor and this loop the main window. A null owner stays null.
    while (mainWindow && mainWindow->parentWidget())
        mainWindow = mainWindow->parentWidget();
    // The direct owner remains the parent, so the dialog belongs to the window it was opened from
    // even though it is placed by the outermost one.
    TDansei1 d(owner);
    d.PlaceBy(mainWindow);
    d.exec();
}

bool PanelPopups::RcMember(QWidget* owner, TcadBox& canvas, bool writable)
{
    TFRcbuzai1 d(owner, canvas, writable);
    d.PlaceBy(MainWindowOf(owner));
    d.exec();
    return d.Sentaku_Han;
}

void PanelPopups::RandomSettings(QWidget* owner, const TcadBox& canvas, bool writable,
                                 int panelAreaWidth)
{
    TFrandam1 d(owner, canvas, writable);
    d.PlaceBy(MainWindowOf(owner), panelAreaWidth);
    d.exec();
}

void PanelPopups::ContinuousCopy(QWidget* owner, TcadBox& canvas, QPoint cursor,
                                 const QWidget* besidePanel)
{
    TFset1 d(owner, canvas);
    if (besidePanel)
        d.PlaceBesidePanel(*besidePanel);
    else
        d.PlaceAtCursor(cursor);
    d.exec();
}

void PanelPopups::EditOptions(QWidget* owner, TcadBox& canvas, QPoint cursor)
{
    TFHensyu1 d(owner, canvas);
    d.PlaceAtCursor(cursor);
    d.exec();
}

PanelPopups::MirrorChoice PanelPopups::MirrorRotation(QWidget* owner, TcadBox& canvas,
                                                      QPoint cursor)
{
    TFhanten1 p(owner);
    p.PlaceAt(cursor);
    p.exec();
    // Tells a chosen factor from the -100 that stands for none: -1 and 1 pass, -100 does not. Only
    // keka_x is tested, and keka_y is stored along with it, so the two have to be set as a pair.
    if (p.keka_x >= -90) {
        canvas.SunPo.b_x = p.keka_x;
        canvas.SunPo.b_y = p.keka_y;
    }
    // Tested apart from the factors and compared with the pop-up's own "none" value, so an angle
    // can change without touching b_x and b_y. The raw values are returned below, with "none"
    // still in them.
    if (p.keka_kakudo != TFhanten1::None)
        canvas.SunPo.H_kakudo = p.keka_kakudo;
    return {p.keka_x, p.keka_y, p.keka_kakudo};
}

PanelPopups::BatchChoice PanelPopups::BatchConversion(QWidget* owner, const BatchLists& lists)
{
    // The dialog takes references, so the four pointers have to be set before they are
    // dereferenced. With one missing, as in a default BatchLists, no dialog appears and both flags
    // come back false.
    if (!lists.FRenf || !lists.MyFhenmozi || !lists.MyMemostr || !lists.SaveFilePath)
        return {};
    TFpri1 d(*lists.FRenf, *lists.MyFhenmozi, *lists.MyMemostr, *lists.SaveFilePath, owner);
    // The mode has to be switched before exec(), as the same class is set up here for converting
    // files.
    d.SetConversionMode();
    d.exec();
    return {d.f_han, d.f_mohan};
}

void PanelPopups::MeasureSettings(QWidget* owner, TcadBox& canvas)
{
    TFtani1 d(owner, canvas);
    d.PlaceBy(MainWindowOf(owner));
    d.exec();
}

bool PanelPopups::TimberSection(QWidget* owner, TcadBox& canvas, bool writable)
{
    TFbuzai3 d(owner, canvas, writable);
    d.PlaceBy(MainWindowOf(owner));
    d.exec();
    return d.Sentaku_Han;
}

void PanelPopups::RigidFrame(QWidget* owner, TcadBox& canvas, bool writable,
                             const SpanDepth* prefill)
{
    TFKozoz1 d(owner, canvas, writable);
    d.PlaceBy(MainWindowOf(owner));
    // The width goes in as the span and the height as the depth, in that order. A null prefill
    // leaves the boxes as the dialog set them up itself.
    if (prefill)
        d.SpanDepthSet(prefill->width, prefill->height);
    d.exec();
}

void PanelPopups::BeamColumnConnection(QWidget* owner, TcadBox& canvas, bool writable,
                                       int panelAreaWidth)
{
    TFsigu1 d(owner, canvas, writable);
    d.PlaceBy(MainWindowOf(owner), panelAreaWidth);
    d.exec();
}

void PanelPopups::Splice(QWidget* owner, TcadBox& canvas, bool writable)
{
    // Passing these pop-ups on lets the dialog reach the virtual ChooseFile, so a derived class
    // that answers file choosers from a script also answers the ones opened in there.
    TFtugite1 d(owner, canvas, *this, writable);
    d.PlaceBy(MainWindowOf(owner));
    d.exec();
}

// The shared sequence of the calculation panel's dialogs. A class fits when it can be built from
// an owner and the writable flag and has a PlaceBy taking the main window and the panel area
// width. Nothing is read back, so a dialog that needs the canvas or returns an answer gets its own
// method, as BeamColumnConnection does.
template <class Calculator>
void RunCalculator(QWidget* owner, bool writable, int panelAreaWidth)
{
    Calculator d(owner, writable);
    d.PlaceBy(MainWindowOf(owner), panelAreaWidth);
    d.exec();
}

void PanelPopups::SecondaryBeam(QWidget* owner, bool writable, int panelAreaWidth)
{
    RunCalculator<TFtetu1>(owner, writable, panelAreaWidth);
}

void PanelPopups::Stud(QWidget* owner, bool writable, int panelAreaWidth)
{
    RunCalculator<TFShasira1>(owner, writable, panelAreaWidth);
}

void PanelPopups::CmqTable(QWidget* owner, bool writable, int panelAreaWidth)
{
    RunCalculator<TFcmqk1>(owner, writable, panelAreaWidth);
}

void PanelPopups::DaylightWidth(QWidget* owner, bool writable, int panelAreaWidth)
{
    RunCalculator<TFsaiko1>(owner, writable, panelAreaWidth);
}

void PanelPopups::FloorAreaRatio(QWidget* owner, bool writable, int panelAreaWidth)
{
    RunCalculator<TFmenseki>(owner, writable, panelAreaWidth);
}

void PanelPopups::RetainingWall(QWidget* owner, bool writable, int panelAreaWidth)
{
    RunCalculator<TFyoheki1>(owner, writable, panelAreaWidth);
}

void PanelPopups::RcBeam(QWidget* owner, bool writable, int panelAreaWidth)
{
    RunCalculator<TFrchari1>(owner, writable, panelAreaWidth);
}

bool PanelPopups::StockReading(QWidget* owner, const TcadBox& canvas,
                               const StockReadingFields& fields, bool ownFigures, bool writable)
{
    TFstock1 d(owner, canvas, fields, writable);
    // Chooses which of the two sets of settings the dialog works on, so it is set before exec().
    // OwnFigureFile passes true here.
    d.Ryzu_han = ownFigures;
    d.PlaceBy(MainWindowOf(owner));
    return d.exec() == QDialog::Accepted;
}

PanelPopups::ParametricFigureChoice PanelPopups::ParametricFigure(QWidget* owner, TcadBox& canvas,
                                                                  const QString& folder,
                                                                  uint16_t& Henkei_height,
                                                                  bool writable)
{
    // The tab height is passed by reference, which is why it is not among the values copied out
    // after exec().
    TParview1 d(owner, MainWindowOf(owner), canvas, Henkei_height, writable);
    d.SetFolder(folder);
    d.exec();
    ParametricFigureChoice choice;
    choice.folder = d.Folder();
    choice.SelectFileName = d.SelectFileName;
    // Without a chosen file the script stays empty and inputaru false, so callers should test
    // SelectFileName first. The folder is filled in either way.
    if (!choice.SelectFileName.isEmpty()) {
        choice.script = d.MemoLines();
        choice.inputaru = d.inputaru;
    }
    return choice;
}

bool PanelPopups::ParametricSettings(QWidget* owner, const TcadBox& canvas, QPoint cursor,
                                     henset_data& Henkeiset, bool writable)
{
    TFPraset1 d(owner, canvas, Henkeiset, writable);
    d.PlaceAt(cursor);
    return d.exec() == QDialog::Accepted;
}

bool PanelPopups::ParameterReentry(QWidget* owner, TcadBox& canvas, QStringList& henkeiText,
                                   bool writable)
{
    TFprview2 d(owner, MainWindowOf(owner), canvas, henkeiText, writable);
    return d.exec() == QDialog::Accepted;
}

// Uses the re-entry dialog for its stepping routine alone: there is no exec(), so this method does
// not wait for the user. The flag for writing is passed as false.
QString PanelPopups::ParameterStep(QWidget* owner, TcadBox& canvas, QStringList& henkeiText,
                                   bool up, const QString& caption)
{
    TFprview2 d(owner, MainWindowOf(owner), canvas, henkeiText, false);
    QString shown = caption;
    // `shown` goes in as the present caption and may be rewritten by the call; if it is left
    // alone, the old caption is what returns.
    d.Memo_kakikae_GaibuNanbaling(up, shown);
    return shown;
}

// The area panel's dialogs stand a quarter of the window's width in and
// 100 pixels below its top.
constexpr int kAreaDialogTop = 100;

bool PanelPopups::TableSheet(QWidget* owner, QStringList& MyHyoustr)
{
    TFhyou1 d(owner, MyHyoustr);
    PlaceByMainWindow(d, MainWindowOf(owner), kAreaDialogTop);
    d.exec();
    return d.Han;
}

bool PanelPopups::FormulaResultSettings(QWidget* owner, QPoint cursor)
{
    TFsusiki1 d(owner);
    d.PlaceAt(cursor);
    d.exec();
    return d.Han;
}

bool PanelPopups::AreaSettings(QWidget* owner, const TcadBox& canvas, int page, bool writable)
{
    TSokuset d(owner, canvas, page, writable);
    PlaceByMainWindow(d, MainWindowOf(owner), kAreaDialogTop);
    return d.exec() == QDialog::Accepted;
}

bool PanelPopups::WallQuantitySettings(QWidget* owner, TcadBox& canvas)
{
    TFkaberyo d(owner, canvas);
    PlaceByMainWindow(d, MainWindowOf(owner), kAreaDialogTop);
    return d.exec() == QDialog::Accepted;
}

bool PanelPopups::InputQuery(QWidget* owner, const QString& caption, const QString& prompt,
                             QString& text)
{
    bool ok = false;
    const QString typed =
        QInputDialog::getText(owner, caption, prompt, QLineEdit::Normal, text, &ok);
    // The flag is needed because a cancelled box and a confirmed empty one both give an empty
    // string. An empty text that was confirmed is accepted here, unlike in DirectInput.
    if (!ok)
        return false;
    text = typed;
    return true;
}

FileChooserAnswer PanelPopups::ChooseFile(QWidget* owner, const FileChooserRequest& request)
{
    return ShowFileDialog(owner, request);
}

bool PanelPopups::HasPictureSettings() const { return HasBasicSettingsSheet(8); }

void PanelPopups::PictureSettings(QWidget* owner, TcadBox& canvas)
{
    QWidget* mainWindow = owner ? owner->window() : nullptr;
    // A null owner and a window that is not a MainWindowFields both end in a null pointer here,
    // and the method then returns without showing anything.
    auto* window = dynamic_cast<MainWindowFields*>(mainWindow);
    if (!window)
        return;
    TPagesDlg d(owner, *window, canvas, model::ProgramWideRecords(),
                BasicSettingsPlace(mainWindow));
    d.OpenAs(BasicSettingsMode::Pictures);
    d.exec();
}

bool PanelPopups::PrintFrameCount(QWidget* owner, QPoint cursor, PrintFrameKind& kind)
{
    TFprintbun1 d(owner);
    d.Fh_typ = kind.Fh_typ;
    d.aki_x = kind.aki_x;
    d.aki_y = kind.aki_y;
    d.Fmaisu_x = kind.Fmaisu_x;
    d.Fmaisu_y = kind.Fmaisu_y;
    d.move(FrameCountDialogPlace(cursor));
    d.exec();
    if (!d.FHan)
        return false;
    // Filled by position, so the order has to follow the members of PrintFrameKind. The gaps and
    // sheet counts share one type, and a swapped pair would compile unnoticed.
    kind = {d.Fh_typ, d.aki_x, d.aki_y, d.Fmaisu_x, d.Fmaisu_y};
    return true;
}

bool PanelPopups::BatchTextCorrection(QWidget* owner, TcadBox& canvas, LayerBarState& bar,
                                      QStringList& texts)
{
    QWidget* mainWindow = owner ? owner->window() : nullptr;
    // Unlike PictureSettings, this goes on when the window has no such fields; the dialog then
    // gets an empty folder path.
    const auto* fields = dynamic_cast<const MainWindowFields*>(mainWindow);
    Thenko1 d(mainWindow, canvas, bar, fields ? fields->SaveFilePath : QString());
    d.moziyomu(texts);
    d.exec();
    // Called whatever way the dialog closed, as the counterpart of moziyomu before exec(). Callers
    // should go by the returned Han to decide whether to use the rows.
    d.mozihaku(texts);
    return d.Han;
}

PanelPopups::TextConversion PanelPopups::TextConversionChoice(QWidget* owner)
{
    TFHenkan1 d(owner);
    PlaceByMainWindow(d, MainWindowOf(owner), 80);
    d.exec();
    // Filled by position in the order of TextConversion's members. The three flags at the end are
    // all bool, so the compiler would not notice an exchange. The strings and flags are handed
    // over even when Henkan_Suru is false.
    return {d.Henkan_Suru,       d.MaeStr,          d.AtoStr, d.OMozikubetu_Suru,
            d.ZenHankubetu_Suru, d.TocyuMozi_Sinai};
}

namespace {

// Left edge at the main window's left plus `1 / fraction` of its width, top
// `dy` below its top.
void PlaceByMainWindowPart(QWidget& dialog, const QWidget* mainWindow, int fraction, int dy)
{
    if (!mainWindow)
        return;
    const QRect g = mainWindow->frameGeometry();
    // With the frame's left at 100, its top at 20 and a width of 1200, a fraction of 6 and a dy of
    // 90 give (300, 110). The division is in whole pixels, and the fraction must not be 0.
    dialog.move(g.left() + g.width() / fraction, g.top() + dy);
}

} // namespace

bool PanelPopups::ConversionRules(QWidget* owner, QStringList& Myhenmozi, QStringList& MyMemostr)
{
    TFhyoukei2 d(owner, Myhenmozi, MyMemostr);
    PlaceByMainWindowPart(d, MainWindowOf(owner), 6, 90);
    d.exec();
    return d.ikou;
}

bool PanelPopups::TextOutline(QWidget* owner, TcadBox& canvas, bool writable)
{
    // The font record is the program-wide one, not a copy held by the canvas. The folder and file
    // name are joined with nothing in between, so the separator has to be part of one of them.
    TFMozito1 d(owner, canvas, model::ProgramWideRecords().TextOutlineFont, writable,
                platform::ProgramFolder() + QLatin1String(KListFileName));
    PlaceByMainWindowPart(d, MainWindowOf(owner), 10, 80);
    d.exec();
    return d.Yes_NO;
}

namespace {

// The toolkit's print dialog as the printer set-up: printer, paper and
// orientation, or a file. The pages and copies are the print job's, so the
// copies box and its label are not shown.
class PrinterSetupDialog : public QPrintDialog {
public:
    using QPrintDialog::QPrintDialog;
    // Hides the copies box whenever the dialog is shown. The base class runs first, so the hiding
    // here has the last word. The box is found by the object name used in Qt's own dialog; where
    // no such child exists, as with a native dialog, nothing is hidden.
    void setVisible(bool visible) override
    {
        QPrintDialog::setVisible(visible);
        if (!visible)
            return;
        if (auto* copies = findChild<QSpinBox*>(QStringLiteral("copies"))) {
            copies->hide();
            // The label is recognised by its buddy, the control it belongs to, and not by its
            // text, so this works in whatever language the dialog appears.
            for (QLabel* l : findChildren<QLabel*>())
                if (l->buddy() == copies)
                    l->hide();
        }
    }
};

} // namespace

bool PanelPopups::PrinterSetup(QWidget* owner, platform::TNkPrinter& printer)
{
    // The dialog works directly on the wrapped printer object, so an accepted set-up is already in
    // it and nothing has to be copied back.
    PrinterSetupDialog d(&printer.printer(), owner);
    // Printer, paper and orientation, or a file: the pages and copies are
    // the print job's.
    d.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    return d.exec() == QDialog::Accepted;
}

// The instance is created on the first call and lives until the program ends, so callers may keep
// the reference.
PanelPopups& DefaultPanelPopups()
{
    static ProgramPopups popups;
    return popups;
}

// Relies on a list of three rows. With firstTool 4 and lastTool 9, row 0 presses 4 and row 2
// presses 9, while row 1 and -1 press nothing. The pop-up has closed before `press` runs, so the
// tool may open a dialog of its own. `press` must hold a function, as calling an empty one throws.
void RunCommandList(PanelPopups& popups, int mno, int firstTool, int lastTool,
                    const std::function<void(int)>& press)
{
    // Row 1 is the cancel row.
    const int row = popups.CommandList(QCursor::pos(), mno);
    if (row == 0)
        press(firstTool);
    else if (row == 2)
        press(lastTool);
}

// ---- The figure browsers ----

namespace {

// A browser over the main window, as its position and size are.
void CoverMainWindow(QWidget& browser, const QWidget* mainWindow)
{
    // Both calls leave the window frame out, so the client areas coincide. frameGeometry(), which
    // the move() placements use, would make the browser larger by the title bar and borders.
    if (mainWindow)
        browser.setGeometry(mainWindow->geometry());
}

} // namespace

QString PanelPopups::JwFigureFile(QWidget* owner, const TcadBox& canvas, QString& folder)
{
    Tz_view d(owner, canvas);
    d.SetFolder(folder);
    CoverMainWindow(d, MainWindowOf(owner));
    d.exec();
    folder = d.Folder();
    return d.SelectFileName;
}

PanelPopups::FittingChoice PanelPopups::JwFittingEntry(QWidget* owner, const TcadBox& canvas,
                                                       QString& folder)
{
    TFtataiew1 d(owner, canvas);
    d.SetFolder(folder);
    CoverMainWindow(d, MainWindowOf(owner));
    d.exec();
    folder = d.Folder();
    // Leaves before RFirstData5 is touched, so the fitting chosen earlier stays in force when
    // nothing new is picked.
    if (d.SelectFileName.isEmpty())
        return {};
    RFirstData5.TaFileName = d.SelectFileName;
    RFirstData5.Taichi_ban = d.Sentaku_No;
    return {d.SelectFileName, d.Sentaku_No};
}

PanelPopups::OwnFigureChoice PanelPopups::OwnFigureFile(QWidget* owner, const TcadBox& canvas,
                                                        QString& folder,
                                                        const StockReadingFields& fields,
                                                        bool writable)
{
    TFMzuview1 d(owner, canvas);
    d.SetFolder(folder);
    CoverMainWindow(d, MainWindowOf(owner));
    // Set before exec(), since the browser can call it only while it is open. The captured
    // references to the browser and canvas stay valid for that time. Going through `this` reaches
    // an overridden StockReading, and with the browser as owner the settings dialog is placed by
    // the browser, which is a window of its own.
    d.OpenReadingSettings = [this, &d, &canvas, fields, writable] {
        StockReading(&d, canvas, fields, true, writable);
    };
    d.exec();
    folder = d.Folder();
    if (d.SelectFileName.isEmpty())
        return {};
    return {d.SelectFileName, d.zukei_scale, d.CheckBox1->isChecked()};
}

PanelPopups::LineSymbolChoice PanelPopups::LineSymbolEntry(QWidget* owner, const TcadBox& canvas,
                                                           const QRect& place)
{
    TFsenkigo d(owner, canvas);
    // An empty or null rectangle is not valid in Qt, and the dialog then keeps its own size and
    // position.
    if (place.isValid())
        d.setGeometry(place);
    d.exec();
    // The file name is blanked unless the choice was confirmed, so a file merely selected in the
    // browser does not reach the caller.
    return {d.KakuteiHan, d.KakuteiHan ? d.SelectFileName : QString()};
}

} // namespace ui

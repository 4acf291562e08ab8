/*
 * Runs the own-figure panel: a sub-mode button decides whether a figure file or script fills the
 * canvas's copy data for placing, or a selection is written out. A chosen script goes through
 * RunScript, whose RunOutcome then sets layer, back erase, write group and factors before
 * PlacementMode picks the canvas command. Canvas notifications come back through onNotify, and
 * those ending a point input run the same script again with the picked points. Panel and canvas
 * share their state in SunPo (factors, angle, script kind, step), so the order in which it is
 * written matters. Callers of RunScript look at `ok` before they use the rest of the outcome.
 */
#include "ui/panels/own_figure_panel.h"

#include "canvas/notifications.h"
#include "canvas/slots/prompt_slots.h"
#include "canvas/tcadbox.h"
#include "commands/copy/clip_stock.h"
#include "commands/copy/free_copy.h"
#include "commands/figure_library/figure_file_saving.h"
#include "commands/parametric/computed_figure_placing.h"
#include "commands/parametric/parametric_figure_saving.h"
#include "commands/select/range_modes.h"
#include "figures/parametric/figure_command_executor.h"
#include "kernel/format.h"
#include "model/command_settings.h"
#include "model/main_settings_records.h"
#include "model/tdrawinp.h"
#include "platform/clipboard.h"
#include "platform/message_box.h"
#include "ui/controls/combo_calc.h"
#include "ui/controls/pair_value_box.h"
#include "ui/dialogs/stock_reading_dialog.h"
#include "ui/mainwindow/main_window_fields.h"
#include "ui/panels/figure_placement_row.h"
#include "ui/panels/panel_box_helpers.h"
#include "ui/panels/panel_popups.h"
#include "ui/panels/value_box_reactions.h"

#include <QComboBox>
#include <QCursor>
#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMouseEvent>

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

constexpr int kOwnModeCell = 10;       // the remembered sub-mode
constexpr double kNoScriptAngle = 900; // a run's angle at or above this sets none
// The order in which the space key steps. Started and WheelOverBar take MakeScript as the highest
// mode number, so a further mode needs both of those bounds moved as well as an entry here.
constexpr int kOwnModeOrder[] = {TFrame23::OwnFigures, TFrame23::MakeOwn, TFrame23::Scripts,
                              TFrame23::MakeScript};

// The layout comes back through the reference so that the caller can fill it; the widget owns it.
QWidget* RowWidget(QWidget* parent, QHBoxLayout*& layout)
{
    auto* w = new QWidget(parent);
    layout = new QHBoxLayout(w);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    return w;
}


} // namespace

// links_ holds pointers into the main window's data, several of them null by default, so they are
// tested or given a fallback where they are used.
TFrame23::TFrame23(PanelContext context, OwnFigureLinks links, QWidget* parent)
    : CommandPanel(std::move(context), parent), links_(std::move(links)),
      modes_(Context().kioku, kOwnModeCell)
{
    QHBoxLayout* l = nullptr;
    LeftStrip = RowWidget(this, l);
    SpeedButton2 = MakeFormButton(LeftStrip, u"Ry図形", u"|Ry図形を開く");
    SpeedButton1 = MakeFormButton(LeftStrip, u"作成", u"|Ry図形を作成");
    SpeedButton12 = MakeFormButton(LeftStrip, u"変形図形", u"|変形図形を開く");
    SpeedButton13 = MakeFormButton(
        LeftStrip, u"作成",
        u"|変形図形ﾃﾞｰﾀｰを作成　(選択図形をﾊﾟﾗﾒﾄﾘｯｸﾃｷｽﾄﾃﾞｰﾀｰに変換して保存またはｸﾘｯﾌﾟﾎﾞｰﾄﾞにｺﾋﾟｰ）");
    const std::array<std::pair<Mode, QToolButton*>, 4> modes{{{OwnFigures, SpeedButton2},
                                                              {MakeOwn, SpeedButton1},
                                                              {Scripts, SpeedButton12},
                                                              {MakeScript, SpeedButton13}}};
    for (const auto& [m, b] : modes) {
        l->addWidget(b);
        // The mode is copied into the lambda because the click comes long after the loop variables
        // are gone.
        modes_.Add(m, b, [this, mode = m] { ModeClick(mode); });
        // The filter on the buttons is for the right click, which eventFilter turns into "choose a
        // figure now".
        b->installEventFilter(this);
    }
    modes_.SetDown(OwnFigures);
    modes_.SetSpaceOrder(kOwnModeOrder);

    QHBoxLayout* pl = nullptr;
    PlaceRow = RowWidget(this, pl);
    SpeedButton9 = MakeFormButton(PlaceRow, u"選択", u"|図形選択");
    SpeedButton22 = MakeFormButton(PlaceRow, u"設定", u"|変形図形出力設定");
    SpeedButton17 = MakeAnyMouseButton(PlaceRow, u"再入力");
    PanelHint(SpeedButton17, u"|左ｸﾘｯｸ-選択済み変形図形の数値・文字再入力　　右ｸﾘｯｸ-選択済み変形図形の再配置（数値・文字はそのまま）");
    // Stays off until ChooseScript has had one successful run, since before that there is no
    // script to run again.
    SpeedButton17->setEnabled(false);
    FigurePlacementRowOptions o;
    for (const char16_t* a : {u"0", u"90", u"180", u"270", u"15", u"30", u"45", u"60", u"-15",
                              u"-30", u"-45", u"-60", u"-90"})
        o.angleItems << QString::fromUtf16(a);
    o.angleKeepsNegative = true;
    o.ownFigures = true;
    o.writeLayerHint = QStringLiteral(u"|表示レイヤに図形書込み");
    o.sourceLayerHint = QStringLiteral(u"|図形の元のレイヤに図形書込み");
    o.stockHint = QStringLiteral(u"|選択図形一時保管　（ﾌｧｲﾙｺﾏﾝﾄﾞのｽﾄｯｸﾃﾞ-ﾀ-読込で読込）");
    RowA = new FigurePlacementRow(*this, o, PlaceRow);
    RowA->space = [this] { Space(); };
    for (QWidget* w : std::initializer_list<QWidget*>{SpeedButton9, SpeedButton22, SpeedButton17, RowA})
        pl->addWidget(w);

    QHBoxLayout* sl = nullptr;
    SaveRow = RowWidget(this, sl);
    SpeedButton10 = MakeFormButton(SaveRow, u"確定", u"|選択確定");
    SpeedButton3 = MakeFormButton(SaveRow, u"ﾌｧｲﾙ保存", u"|ﾌｧｲﾙ保存");
    SpeedButton14 = MakeFormButton(SaveRow, u"ｸﾘｯﾌﾟﾎﾞｰﾄﾞ", u"|ｸﾘｯﾌﾟﾎﾞｰﾄﾞにｺﾋﾟｰ");
    SpeedButton16 = MakeFormButton(SaveRow, u"基点変更", u"");
    SpeedButton15 = MakeFormButton(SaveRow, u"設定", u"|変形図形出力設定");
    for (QToolButton* b : {SpeedButton10, SpeedButton3, SpeedButton14, SpeedButton16, SpeedButton15}) {
        sl->addWidget(b);
        // Settings can be edited at any time; the other buttons wait for their moment: "確定" for
        // Took106, the two saving buttons for Took105, the base point change for "確定".
        b->setEnabled(b == SpeedButton15);
    }
    LeftStrip->move(0, RowTop0);

    auto on = [this](QToolButton* b, auto f) { QObject::connect(b, &QToolButton::clicked, this, f); };
    on(SpeedButton9, [this] { SpeedButton9Click(); });
    on(SpeedButton22, [this] {
        TcadBox* box = Context().canvas;
        if (!box)
            return;
        Popups().StockReading(this, *box, StockFields(), true, Writable());
    });
    // A left click asks for the values again, but only for a script that takes input (inputaru_).
    // Any other button, or a script without input, goes straight to the new run with the text as
    // it stands.
    SpeedButton17->onRelease = [this](Qt::MouseButton b, QPoint) {
        TcadBox* box = Context().canvas;
        if (box && b == Qt::LeftButton && inputaru_ && links_.henkeiText)
            Popups().ParameterReentry(this, *box, *links_.henkeiText, Writable());
        Henkei_Saikeisan();
    };
    // Confirming hands the canvas over to the figure-saving command. From here Space turns the
    // angle instead of stepping the sub-modes, because zusentakugo_han_ is set.
    on(SpeedButton10, [this] {
        if (TcadBox* box = Context().canvas)
            box->FButonType = dtZukeiHozon;
        SpeedButton10->setEnabled(false);
        SpeedButton16->setEnabled(true);
        zusentakugo_han_ = true;
    });
    on(SpeedButton3, [this] { SaveToFile(); });
    on(SpeedButton14, [this] { SaveToClipboard(); });
    on(SpeedButton16, [this] {
        if (TcadBox* box = Context().canvas) {
            CopyKitenHenko(*box);
            box->Msg(QStringLiteral(u"基点を指示"));
        }
    });
    on(SpeedButton15, [this] {
        TcadBox* box = Context().canvas;
        if (box && links_.Henkeiset)
            Popups().ParametricSettings(this, *box, QCursor::pos(), *links_.Henkeiset, Writable());
    });
    // Comes after all buttons are made, because the row positions are worked out from their size
    // hints.
    LayRows(OwnFigures);
    for (QWidget* w : {LeftStrip, PlaceRow, SaveRow})
        w->installEventFilter(this);
}

bool TFrame23::Writable() const
{
    return Context().host.SettingsWritable();
}

StockReadingFields TFrame23::StockFields() const
{
    return {links_.Stock_set, links_.ryzukei_set, links_.Stock_Mozi_bai};
}

QString TFrame23::HistoryKey() const { return QStringLiteral("ryzukei_com"); }

QList<QComboBox*> TFrame23::HistoryBoxes() const { return {RowA->Scale, RowA->Angle}; }

// Switches all erase kinds on and then takes two out again, so a kind added to the set later is on
// by default here.
void TFrame23::Prepare()
{
    Context().set2->MoziKaitenSeiri = false;
    if (TcadBox* box = Context().canvas) {
        TSyoukyoTyp& f = box->SunPo.SyoukyoTyp;
        f.set();
        f.reset(SakNanameSen);
        f.reset(SakMoziMei);
    }
}

void TFrame23::Started()
{
    RowA->FirstLayout(MemoSettei.Ryzu_Layer);
    if (TcadBox* box = Context().canvas) {
        box->SunPo.b_x = 1;
        box->SunPo.b_y = 1;
    }
    // Read before the press, as ModeClick writes this cell. A value above 3 is ignored and the
    // panel stays in the sub-mode the constructor set.
    const uint8_t remembered = (*Context().kioku)[kOwnModeCell];
    if (remembered <= MakeScript)
        modes_.Press(remembered);
    RowA->Scale->setFocus();
    // Reset after the press, so that Space begins by stepping the sub-modes each time the panel
    // starts.
    zusentakugo_han_ = false;
    InstallHook();
}

// The mode is remembered first, then its row is shown. The two placing modes leave the canvas
// command as it is; the two making modes cancel it and start a range selection, from which the
// saving buttons are enabled step by step.
void TFrame23::ModeClick(Mode mode)
{
    (*Context().kioku)[kOwnModeCell] = static_cast<uint8_t>(mode);
    LayRows(mode);
    TcadBox* box = Context().canvas;
    switch (mode) {
    case OwnFigures: RowA->Scale->setFocus(); break;
    case Scripts: break;
    case MakeOwn:
        for (QToolButton* b : {SpeedButton3, SpeedButton10, SpeedButton16})
            b->setEnabled(false);
        [[fallthrough]];
    case MakeScript:
        if (box) {
            box->All_Esc(false);
            box->FButonType = dtTateguHani;
        }
        break;
    }
}

// The row not in use is moved to ParkedTop instead of being hidden. Button visibility is set
// before adjustSize so that hidden buttons take no width, and the panel is then cut to the row in
// view.
void TFrame23::LayRows(Mode mode)
{
    const bool placing = mode == OwnFigures || mode == Scripts;
    // The size hint, not the width: the strip itself is only adjusted further down, so on the
    // first call its width is not yet the final one.
    const int x = LeftStrip->sizeHint().width() + 6;
    if (placing) {
        SpeedButton22->setVisible(mode == OwnFigures);
        SpeedButton17->setVisible(mode == Scripts);
        PlaceRow->adjustSize();
    } else {
        SpeedButton14->setVisible(mode == MakeScript);
        SpeedButton15->setVisible(mode == MakeScript);
        SaveRow->adjustSize();
    }
    PlaceRow->move(x, placing ? RowTop0 : ParkedTop);
    SaveRow->move(x, placing ? ParkedTop : RowTop0);
    LeftStrip->adjustSize();
    resize(x + (placing ? PlaceRow : SaveRow)->width() + 2, StripHeight);
}

// Acts on the sub-mode that is down, so RunStep and the right click press the mode first and call
// this afterwards.
void TFrame23::SpeedButton9Click()
{
    if (modes_.Current() == OwnFigures)
        ChooseOwnFigure();
    else
        ChooseScript();
}

// Cancels the running command, opens the browser, then reads the chosen file into the copy data
// and starts placing. Cancelling again after the choice gives the placement a fresh start whatever
// went on while the browser was open.
void TFrame23::ChooseOwnFigure()
{
    TcadBox* box = Context().canvas;
    if (!box)
        return;
    box->All_Esc(false);
    box->FButonType = dtTateguHani;
    const PanelPopups::OwnFigureChoice c = Popups().OwnFigureFile(
        this, *box, *FolderOrScratch(links_.RyZukeiFilePath), StockFields(), Writable());
    if (c.SelectFileName.isEmpty())
        return;
    box->All_Esc(false);
    RkoteiSun& sp = box->SunPo;
    const double s = box->FGrupe_Scale[box->FWriteGrupe_No & 15];
    // Brings the figure from its own scale to that of the write group: group 100 and figure 50
    // give 100 / 50 = 2. A difference of up to 0.1 counts as equal, and a figure scale of 0 or
    // less means none is known; both give 1.
    const double f = c.zukei_scale > 0 && std::abs(s - c.zukei_scale) > 0.1 ? s / c.zukei_scale : 1;
    sp.b_x = f;
    sp.b_y = f;
    sp.HeikoEncyoku = 0;
    // A file that cannot be read leaves nothing of an earlier figure to
    // place.
    box->MyDraw1->CopyData_cls();
    box->MyDraw1->FDDStrList.clear();
    Ryzukei_Get(*box, c.SelectFileName, KomandoSettei.FigurePenMode, KomandoSettei.FigurePen,
                links_.ryzukei_set ? *links_.ryzukei_set : 0);
    box->FButonType = dtCopyZukei;
    zusentakugo_han_ = true;
}

// First run of a newly chosen script, without picked points. The folder is kept even when no file
// was chosen, so the browser opens there next time.
void TFrame23::ChooseScript()
{
    TcadBox* box = Context().canvas;
    if (!box || !links_.henkeiText)
        return;
    box->SunPo.EnSets_r = 0;
    // Used when no tab height is linked. A static of the same type keeps the conditional below an
    // lvalue.
    static uint16_t noHeight = 0;
    QString* folder = FolderOrScratch(links_.ParaZukeiFilePath);
    const PanelPopups::ParametricFigureChoice c = Popups().ParametricFigure(
        this, *box, *folder, links_.Henkei_height ? *links_.Henkei_height : noHeight, Writable());
    if (!c.folder.isEmpty())
        *folder = c.folder;
    // Cleared before the name is looked at and set again only from a chosen script. After a
    // browser closed without a choice, "再入力" therefore runs the text again without asking for
    // values.
    inputaru_ = false;
    if (c.SelectFileName.isEmpty())
        return;
    box->All_Esc(false);
    box->SunPo.b_x = 1;
    box->SunPo.b_y = 1;
    box->SunPo.HeikoEncyoku = 0;
    *links_.henkeiText = c.script;
    inputaru_ = c.inputaru;
    const RunOutcome r = RunScript(false, true);
    zusentakugo_han_ = true;
    if (!r.ok)
        return;
    // A run that reports 1 takes layer choice 2; every other value takes choice 1.
    RowA->ChooseLayer(r.sourceLayers == 1 ? 2 : 1);
    BackEraseFrom(r);
    ApplyGroupAndFactors(r);
    SpeedButton17->setEnabled(true);
    box->Moziokosahen_copydata();
    // Last, because it may rewrite the kind in SunPo and sets the canvas command that acts on
    // everything prepared above.
    PlacementMode();
}

// Clears the copy data, runs the script and copies the results into the outcome, as the runner
// lives only for this call. The first run of a figure stores its kind and step in SunPo; the runs
// after a point input leave both alone, so the canvas keeps working with the kind it was started
// with.
TFrame23::RunOutcome TFrame23::RunScript(bool withPicks, bool setKind)
{
    RunOutcome out;
    TcadBox* box = Context().canvas;
    if (!box || !links_.henkeiText)
        return out;
    RkoteiSun& sp = box->SunPo;
    TParaGaibuobj run;
    // A run's figures are the whole next figure: what an earlier run left
    // in the copy data goes.
    box->MyDraw1->CopyData_cls();
    box->MyDraw1->FDDStrList.clear();
    // The points and lines the user picked are handed over before the run, because the script's
    // calculation uses them.
    if (withPicks)
        run.Gaibuzahyou_yomu(box->HenPo.Hpoint_x, box->HenPo.Hpoint_y, sp.hzuData1, sp.hzuData2,
                             sp.sr, sp.sr2);
    // Kind and step go in as start values and come out changed. Without `setKind` the changes stay
    // in these locals, though the kind still reaches the caller through the outcome.
    uint8_t kind = setKind ? sp.Henzu_kaisu : 0;
    double step = sp.EnSets_r;
    const parametric::RunResult result =
        run.para_keisan(*box, *links_.henkeiText, kind, out.angle, step, out.x, out.y,
                        out.sourceLayers, out.backErase, out.backEraseKind);
    if (!result.done()) {
        // Said once, and no placement starts on what the run left.
        platform::MessageDlg(result.Message(), platform::MsgKind::Error, platform::MbOK);
        box->All_Esc(false);
        box->FButonType = dtNo;
        return out;
    }
    out.ok = true;
    out.kind = kind;
    if (setKind) {
        sp.Henzu_kaisu = kind;
        sp.EnSets_r = step;
    }
    out.groupSwitched = run.group_han();
    out.paperSize = run.zu_sun();
    out.group = run.group_no();
    return out;
}

// Order matters when the group changes: GrupeScale_Hen first sets the factors from the two group
// scales, then Bairitu_Set multiplies the script's factors onto them. From a group of scale 100 to
// one of 50 the factor is 2, and a script factor of 1.5 makes it 3.
void TFrame23::ApplyGroupAndFactors(const RunOutcome& r)
{
    TcadBox* box = Context().canvas;
    if (!box)
        return;
    if (r.groupSwitched) {
        const int from = box->FWriteGrupe_No;
        // A group number outside 0 to 15 falls back to group 0.
        const int to = r.group >= 0 && r.group <= 15 ? r.group : 0;
        box->FWriteGrupe_No = static_cast<uint8_t>(to);
        GrupeScale_Hen(from, to, r.paperSize);
        if (links_.groupShown)
            links_.groupShown();
    }
    Bairitu_Set(r.groupSwitched, r.paperSize, r.x, r.y);
}

// Converts between the scales of two groups as old divided by new. With paper size nothing is
// converted; the same group resets the factors to 1; equal or zero scales leave them as they are,
// which also keeps the division from a zero divisor.
void TFrame23::GrupeScale_Hen(int from, int to, bool paper)
{
    TcadBox* box = Context().canvas;
    if (!box || paper)
        return;
    if (from == to) {
        Bairitu_Set(false, false, 1, 1);
        return;
    }
    const double a = box->FGrupe_Scale[from & 15], b = box->FGrupe_Scale[to & 15];
    if (std::abs(a - b) < 1e-6 || a == 0 || b == 0)
        return;
    Bairitu_Set2(std::abs(a / b), std::abs(a / b));
}

// Sets the factors without touching the scale box. A factor closer to 0 than 0.0001 is refused,
// and then neither of the two changes.
void TFrame23::Bairitu_Set2(double x, double y)
{
    TcadBox* box = Context().canvas;
    if (!box || std::abs(x) < 1e-4 || std::abs(y) < 1e-4)
        return;
    box->SunPo.b_x = x;
    box->SunPo.b_y = y;
}

void TFrame23::Bairitu_Set(bool switched, bool paper, double x, double y)
{
    TcadBox* box = Context().canvas;
    if (!box || std::abs(x) < 1e-4 || std::abs(y) < 1e-4)
        return;
    RkoteiSun& sp = box->SunPo;
    // Shows the script's own factors. After a group change SunPo gets the product with the group's
    // factor, so box and canvas can differ: "1.5,1.5" here, 3 there.
    RowA->Scale->setEditText(QStringLiteral("%1,%2").arg(Format("%g", x), Format("%g", y)));
    if (!switched || paper) {
        sp.b_x = x;
        sp.b_y = y;
    } else {
        // The group's factors times the script's.
        sp.b_x *= x;
        sp.b_y *= y;
    }
}

// `c` selects the pens as a bit mask with bit n for pen n: 3 gives 8, while 0 or anything above 10
// gives pens 1 to 9, that is 1022. The value 10 matches neither branch and keeps the mask already
// set.
void TFrame23::Urakesi_Set(uint8_t t, uint8_t c)
{
    TcadBox* box = Context().canvas;
    if (!box)
        return;
    box->SunPo.UraSenDelsenTyp = 9;
    box->FHorakuHanDel = t == 0 || c == 1;
    box->SunPo.BoxnaiHan = true;
    if (c >= 1 && c <= 9)
        box->FSenUrakesicol = static_cast<_ColBan>(1u << c);
    else if (c == 0 || c > 10) {
        _ColBan all = 0;
        for (int pen = 1; pen <= 9; ++pen)
            all |= static_cast<_ColBan>(1u << pen);
        box->FSenUrakesicol = all;
    }
}

void TFrame23::BackEraseFrom(const RunOutcome& r)
{
    TcadBox* box = Context().canvas;
    if (!box)
        return;
    const uint8_t b = r.backErase;
    box->SunPo.henzuura_Han = b != 0;
    // Values above 10 are folded to 11, which Urakesi_Set turns into all pens; 1 to 10 pass
    // unchanged.
    if (b != 0)
        Urakesi_Set(r.backEraseKind, b > 10 ? 11 : b);
    RowA->BackErase->setCurrentIndex(b == 0 ? 0 : 1);
    box->FSenUrakesi = static_cast<uint8_t>(RowA->BackErase->currentIndex());
}

// Translates the script's kind into a canvas command. Kinds of the 100 range put the remainder
// into Henzu_sendel (112 gives 12), except 103, which gives 0. Kinds not listed, such as 105, take
// the default.
void TFrame23::PlacementMode()
{
    TcadBox* box = Context().canvas;
    if (!box)
        return;
    RkoteiSun& sp = box->SunPo;
    const uint8_t k = sp.Henzu_kaisu;
    switch (k) {
    case 0:
    case 1: PlaceMadeFigure(); break;
    case 100: case 101: case 102: case 104: case 110: case 111: case 112: case 115:
        box->FButonType = dtCopyHenkeiZukei;
        sp.Henzu_sendel = static_cast<uint8_t>(k - 100);
        break;
    case 103:
        box->FButonType = dtCopyHenkeiZukei2;
        sp.Henzu_sendel = 0;
        break;
    case 113:
    case 114:
        box->FButonType = dtCopyHenkeiZukei2;
        sp.Henzu_sendel = static_cast<uint8_t>(k - 100);
        break;
    case 202:
    case 203:
    case 204:
        box->FButonType = dthenkeizukei;
        // Overwrites the stored kind, 203 becoming 3. Later code that has to recognise 202 to 204
        // must look at the outcome of a run, as Took100 does, and not at SunPo.
        sp.Henzu_kaisu = static_cast<uint8_t>(k - 200);
        break;
    default: box->FButonType = dthenkeizukei; break;
    }
}

void TFrame23::PlaceMadeFigure()
{
    TcadBox* box = Context().canvas;
    if (!box)
        return;
    if (box->MyDraw1->FCopydata.Count() > 0) {
        box->FButonType = dtCopyZukei;
        return;
    }
    box->All_Esc(false);
    box->FButonType = dtNo;
    // On the drawing too: with no command running the status text gives way
    // to the next input's prompt, and the user still has to be told.
    const QString said = QStringLiteral(u"変形図形データーに作図する図形がありません");
    box->Msg(said);
    box->services.prompt().Gamen_Msg(*box, said, false);
}

// Runs the current script from the start and prepares its placement. Unlike the first run from the
// browser, it also takes over an angle the script sets.
void TFrame23::Henkei_Saikeisan()
{
    TcadBox* box = Context().canvas;
    if (!box)
        return;
    // RunScript reads the step from here, so it is set to 0 before the run to begin at the first
    // step.
    box->SunPo.EnSets_r = 0;
    box->All_Esc(false);
    const RunOutcome r = RunScript(false, true);
    if (!r.ok)
        return;
    // The outcome starts with 999, so a script that sets no angle fails this test and the user's
    // angle stays. Canvas, box text and the box's value are set together to keep them in
    // agreement.
    if (r.angle < kNoScriptAngle) {
        box->SunPo.H_kakudo = r.angle;
        RowA->Angle->setEditText(FloatToStr(r.angle));
        RowA->Angle->Anser = r.angle;
    }
    RowA->ChooseLayer(r.sourceLayers == 1 ? 2 : 1);
    BackEraseFrom(r);
    ApplyGroupAndFactors(r);
    box->Moziokosahen_copydata();
    PlacementMode();
}

// Writes the selection as an own figure or as figure-command text, depending on the sub-mode.
// Closing the file dialog changes nothing, so the selection can still be saved; after writing, the
// selection is ended.
void TFrame23::SaveToFile()
{
    TcadBox* box = Context().canvas;
    if (!box)
        return;
    FileChooserRequest req;
    req.save = true;
    const bool own = modes_.Current() == MakeOwn;
    req.title = own ? QStringLiteral(u"Ry図形保存") : QStringLiteral(u"ﾊﾟﾗﾒﾄﾘｯｸ図形ﾃﾞｰﾀｰ保存");
    req.filters = {own ? QStringLiteral(u"図形ﾌｧｲﾙ(*.sk3)") : QStringLiteral(u"ﾊﾟﾗﾒﾄﾘｯｸ図形  (*.pz1)")};
    req.defaultSuffix = own ? QStringLiteral("sk3") : QStringLiteral("pz1");
    req.folder = *FolderOrScratch(own ? links_.RyZukeiFilePath : links_.ParaZukeiFilePath);
    const FileChooserAnswer a = Popups().ChooseFile(this, req);
    if (!a.chosen)
        return;
    // Both saving buttons go off together, since the selection is used up whichever was pressed.
    // Took105 switches them on for the next one.
    SpeedButton14->setEnabled(false);
    SpeedButton3->setEnabled(false);
    if (own) {
        ZukeiHozonziko(*box, a.fileName, false);
    } else {
        static const henset_data defaults;
        // A reference, so the settings count as they are at the moment of saving, including
        // changes made in the settings dialog.
        const henset_data& h = links_.Henkeiset ? *links_.Henkeiset : defaults;
        HenkeiZukeiHozon(*box, a.fileName, true, h.sencolSyori, h.sentypSyori, h.mozinoSyori,
                         h.marumeSyori, h.suchiSyori, h.leiyaSyori, h.siteicol_no, h.siteityp_no,
                         h.siteimozi_no, h.mozikiten_no);
    }
    Hani_Esc(*box, false);
}

void TFrame23::SaveToClipboard()
{
    TcadBox* box = Context().canvas;
    if (!box)
        return;
    static const henset_data defaults;
    const henset_data& h = links_.Henkeiset ? *links_.Henkeiset : defaults;
    // The same writer as for the .pz1 file; the empty name with `false` sends the text to the
    // clipboard passed last.
    HenkeiZukeiHozon(*box, QString(), false, h.sencolSyori, h.sentypSyori, h.mozinoSyori,
                     h.marumeSyori, h.suchiSyori, h.leiyaSyori, h.siteicol_no, h.siteityp_no,
                     h.siteimozi_no, h.mozikiten_no,
                     TextClipboard ? *TextClipboard : platform::Clipboard::System());
    Hani_Esc(*box, false);
    SpeedButton14->setEnabled(false);
    SpeedButton3->setEnabled(false);
}

void TFrame23::kiten_r_hen() { RowA->MirrorPick(); }

void TFrame23::AfterCanvasClick(int kind)
{
    if (kind == 1)
        kiten_r_hen();
}

// Lets a caller go straight to choosing a figure: the mode is pressed first because
// SpeedButton9Click reads it. Other steps do nothing here.
void TFrame23::RunStep(PanelStep step)
{
    if (step == PanelStep::OwnFigures)
        modes_.Press(OwnFigures);
    else if (step == PanelStep::DeformedFigures)
        modes_.Press(Scripts);
    else
        return;
    SpeedButton9Click();
}

// Before a figure is chosen Space walks through the sub-modes; afterwards it turns the placing
// angle by a quarter.
void TFrame23::Space()
{
    if (!zusentakugo_han_) {
        modes_.SpaceStep();
        return;
    }
    RowA->QuarterTurn();
}

// The point input is complete: the script runs again with the picks, and its figure is either put
// in at once or handed to the ordinary placement.
void TFrame23::Took100()
{
    TcadBox* box = Context().canvas;
    if (!box)
        return;
    const RunOutcome r = RunScript(true, false);
    if (!r.ok)
        return;
    if (r.angle < kNoScriptAngle) {
        box->SunPo.H_kakudo = r.angle;
        RowA->ShowAngle();
    }
    // Factors of exactly 1 count as "not set by the script" and leave the present ones alone;
    // others replace them rather than multiply.
    if (r.x != 1 || r.y != 1)
        Bairitu_Set(false, false, r.x, r.y);
    box->Moziokosahen_copydata();
    if (r.kind >= 202 && r.kind <= 204) {
        // The figure goes in at once, and the same script is made ready for
        // the next one.
        CopyHenkei_zikou(*box);
        // Must follow the placing above, because the new run clears the copy data that
        // CopyHenkei_zikou puts into the drawing.
        Henkei_Saikeisan();
        RecountWriteLayer();
    } else {
        PlaceMadeFigure();
    }
}

void TFrame23::Took101()
{
    RowA->ShowAngle();
    SelectAndFocus(RowA->Angle);
}

void TFrame23::Took105()
{
    SpeedButton3->setEnabled(true);
    SpeedButton14->setEnabled(true);
}

void TFrame23::Took106() { SpeedButton10->setEnabled(true); }

// Of this run only the angle is used; layer, factors and command stay as they are. The copy data
// is nevertheless filled anew by it.
void TFrame23::Took111()
{
    TcadBox* box = Context().canvas;
    if (!box)
        return;
    const RunOutcome r = RunScript(true, false);
    if (r.ok && r.angle < kNoScriptAngle) {
        box->SunPo.H_kakudo = r.angle;
        RowA->Angle->setEditText(FloatToStr(r.angle));
        RowA->Angle->Anser = r.angle;
    }
}

// Runs with the picks again and takes over just the write group and the factors.
void TFrame23::Took116()
{
    const RunOutcome r = RunScript(true, false);
    if (r.ok)
        ApplyGroupAndFactors(r);
}

bool TFrame23::onNotify(int n)
{
    // The array size is written out, so it has to follow the rows: with a row too few the last
    // entry would be zero-filled.
    static constexpr std::array<HookRow<TFrame23>, 6> hooks{{
        {canvas_notice::StepDone, &TFrame23::Took100},
        {canvas_notice::ValueTaken, &TFrame23::Took101},
        {canvas_notice::SourceTaken, &TFrame23::Took105},
        {canvas_notice::RangeChosen, &TFrame23::Took106},
        {canvas_notice::AreaConfirmed, &TFrame23::Took111},
        {canvas_notice::PlacementFinished, &TFrame23::Took116},
    }};
    return RunHookTable(*this, hooks, n);
}

// Steps by mode number and stops at both ends. Turns smaller than 3 are taken without a step, and
// with no mode down the wheel is left to others.
bool TFrame23::WheelOverBar(int delta)
{
    const int m = modes_.Current();
    if (m < 0)
        return false;
    if (delta <= -3)
        modes_.Press(std::min(m + 1, static_cast<int>(MakeScript)));
    else if (delta >= 3)
        modes_.Press(std::max(m - 1, static_cast<int>(OwnFigures)));
    return true;
}

// The base class sees each event first, but its answer is not used: events go on to their widget
// except for the right click handled below.
bool TFrame23::eventFilter(QObject* watched, QEvent* e)
{
    CommandPanel::eventFilter(watched, e);
    // The mouse coming onto a strip gives the scale box the keys, unless the
    // user is typing an angle or factors.
    if (e->type() == QEvent::Enter && (watched == LeftStrip || watched == PlaceRow || watched == SaveRow) &&
        !AnyBoxHasFocus({RowA->Scale, RowA->Angle}))
        RowA->Scale->setFocus();
    if (e->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(e)->button() == Qt::RightButton) {
        // A right press on one of the two placing buttons selects the mode and opens its browser
        // in one go. Returning true keeps the press from the button itself.
        if (watched == SpeedButton2 || (watched == SpeedButton12 && SpeedButton12->isEnabled())) {
            modes_.Press(watched == SpeedButton2 ? OwnFigures : Scripts);
            SpeedButton9Click();
            return true;
        }
    }
    return false;
}

} // namespace ui

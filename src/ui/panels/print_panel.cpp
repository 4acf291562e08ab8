/*
 * Puts a print frame on the canvas and sends what it covers to the printer, the clipboard or a
 * file. The frame's scale, angle, type and base point live in the canvas box; the panel's controls
 * mirror them, so a change is written to the box and the frame is then redrawn or chosen anew. The
 * output buttons start disabled and go off again whenever paper, scale, turn or range changes.
 * Printing and picture making run as jobs that report back by a Finished signal, and a new one is
 * refused while either is held. Opening files for a continuous print ends the frame command, so
 * whether a frame was placed is noted first and restored afterwards.
 */
#include "ui/panels/print_panel.h"

#include "canvas/canvas_host.h"
#include "canvas/notifications.h"
#include "canvas/tcadbox.h"
#include "commands/print_frame/print_frame_command.h"
#include "commands/print_frame/print_frame_geometry.h"
#include "kernel/format.h"
#include "kernel/geometry/points.h"
#include "kernel/numbers.h"
#include "model/native_file/ry_open_save.h"
#include "platform/clipboard.h"
#include "platform/gdi_canvas.h"
#include "platform/message_box.h"
#include "platform/printer_unit.h"
#include "platform/svg_picture.h"
#include "platform/text_file.h"
#include "print/sheet_printers.h"
#include "ui/controls/combo_calc.h"
#include "ui/controls/layer_bar.h"
#include "ui/controls/picker_boxes.h"
#include "ui/dialogs/line_pitch_dialog.h"
#include "ui/dialogs/print_dialogs.h"
#include "ui/panels/panel_box_helpers.h"
#include "ui/panels/panel_popups.h"
#include "ui/panels/panel_tools.h"
#include "ui/panels/picked_angle.h"
#include "ui/panels/value_box_reactions.h"

#include <QAbstractItemView>
#include <QCursor>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QSpinBox>
#include <QTimer>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace ui {

namespace {

// Print scale limits in percent, shared by the hidden spin box and ApplyScale: a typed 10 becomes
// 25 and a typed 900 becomes 500.
constexpr int kLeastScale = 25;
constexpr int kMostScale = 500;
// Upper limits for the sheet grid, applied in FrameKind after the pop-up has answered; the lower
// limit there is 1 each way.
constexpr int kMostSheetsAcross = 50;
constexpr int kMostSheetsDown = 30;
// Index of the middle one of the nine base points, which are numbered 0 to 8.
constexpr int kCentreAnchor = 4;
// The anchor that is corner 1 of the frame.
constexpr uint8_t kLowerLeftAnchor = 2;
// The frame type whose sheets lie across and down: its frame is never turned.
constexpr uint8_t kSheetGrid = 3;
// The image put on the clipboard beside the SVG: the paper at the screen's
// resolution, so that a program that takes only images pastes it at the
// paper's size at 100 %, as it would the SVG; the drawing's detail is in the
// SVG. It costs the paper, never the drawing: 14 MB for A2, 57 MB for A0.
constexpr double kClipboardImageDpi = 96;

// Each tag is the percentage itself, so ScaleMenuPick can commit it without a lookup. The figures
// are ratios of side lengths, not areas: A2 to A3 halves the area but takes 70%.
constexpr std::array<PopupItem, 12> kScaleMenu{{
    {u"100%", 100},
    {u"A2→B3  A3→B4  86%", 86},
    {u"B4→A4  B5→A5  81%", 81},
    {u"A2→A3  A3→A4  70%", 70},
    {u"A2→B4  A3→B5  61%", 61},
    {u"A2→A4  A3→A5  50%", 50},
    {u"A2→B5  43%", 43},
    {u"", SeparatorTag},
    {u"A4→A2  B5→A3  200%", 200},
    {u"A3→A2  A4→A3  141%", 141},
    {u"A4→B4  A5→B5  122%", 122},
    {u"B3→A2  B4→A3  115%", 115},
}};

// The button takes no keyboard focus, so a click on it leaves the caret in the value box the user
// was typing in.
QToolButton* PrintTool(QWidget* parent, QStringView caption, QStringView hint)
{
    QToolButton* b = MakeToolButton(parent, caption, hint);
    PanelHint(b, hint);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

} // namespace

// Made on the first call and kept until the program ends, so panels opened one after another share
// one printer and its page layout.
platform::TNkPrinter& ProgramPrinter()
{
    static platform::TNkPrinter printer;
    return printer;
}

// The controls must exist before they are bound, because the connections use their pointers
// directly.
TFrame8::TFrame8(PanelContext context, PrintPanelLinks links, QWidget* parent)
    : CommandPanel(std::move(context), parent), links_(std::move(links))
{
    BuildControls();
    BindControls();
}

TFrame8::~TFrame8()
{
    // A box that closes its list while the panel goes would call back into
    // a panel that is no longer one.
    for (QWidget* w : findChildren<QWidget*>())
        w->blockSignals(true);
}

// Creates the controls as children of the panel, which therefore deletes them. The order of the
// strip is that of the list passed to addWidget, not the order of creation.
void TFrame8::BuildControls()
{
    auto* strip = new QHBoxLayout(this);
    strip->setContentsMargins(0, 0, 0, 0);
    strip->setSpacing(1);

    SpeedButton15 = PrintTool(this, u"F選択", u"|連続印刷するファイルを選択");
    SpeedButton14 = PrintTool(this, u"枠", u"|印刷範囲枠タイプの選択");
    SpeedButton12 = PrintTool(this, u"ﾋﾟｯﾁ", u"|線種ﾋﾟｯﾁの設定");
    SpeedButton9 = PrintTool(this, u"線幅", u"|線幅の設定");
    SpeedButton2 = PrintTool(this, u"用紙ｻｲｽﾞ設定", u"|用サイズ及びプリンタ－設定");
    SpeedButton1 = PrintTool(this, u"印刷実行", u"|印刷実行");
    SpeedButton5 = PrintTool(this, u"範囲変更", u"|印刷位置変更");
    SpeedButton3 = PrintTool(
        this, u"90°回転",
        u"|90度回転印刷　[画像、ｸﾞﾗﾃﾞ-ｼｮﾝを90度回転させたい場合はﾌﾟﾘﾝﾀ-ﾄﾞﾗｲﾊﾞ-側で回転させてください]");
    // The button holds the on/off state of the turn; a click has already flipped it when
    // QuarterTurn reads it.
    SpeedButton3->setCheckable(true);
    SpeedButton13 = PrintTool(this, u"倍率", u"倍率選択");

    ComboCalc1 = new TComboCalc(this);
    ComboCalc1->setFixedWidth(64);
    PanelHint(ComboCalc1, u"|印刷部分倍率（単位パ－セント）");
    Label1 = new QLabel(QStringLiteral("%"), this);
    Label3 = new QLabel(QStringLiteral("基点"), this);
    ComboBox1 = new TCombopiBox(this);
    // The entries carry no text: the index, 0 to 8, is the base point.
    for (int i = 0; i < 9; ++i)
        ComboBox1->addItem(QStringLiteral(" "));
    ComboBox1->setFixedWidth(44);
    PanelHint(ComboBox1, u"|印刷範囲枠基準点位置");

    SpeedButton8 = PrintTool(this, u"枠書込", u"|枠線出力");
    SpeedButton10 = PrintTool(this, u"角度取得", u"|線角度取得または２点間角度");
    ComboCalc2 = new TComboCalc(this);
    ComboCalc2->FMainasu = true;
    ComboCalc2->setFixedWidth(64);
    ComboCalc2->setEditText(QStringLiteral("0"));
    PanelHint(ComboCalc2, u"|印刷範囲枠角度　　|印刷範囲枠角度　|画像、ｸﾞﾗﾃﾞ-ｼｮﾝは不可]");
    SpeedButton11 = PrintTool(this, u"度", u"|０度９０度切り替え");
    SpeedButton4 = new AnyMouseButton(this);
    SpeedButton4->setText(QStringLiteral("ｸﾘｯﾌﾟ出力"));
    SpeedButton4->setAutoRaise(true);
    SpeedButton4->setFocusPolicy(Qt::NoFocus);
    PanelHint(SpeedButton4,
              u"|左クリック-印刷範囲をメタファイル形式でクリップボ－ドへコピー；右クリック-ファイル保存");

    for (QWidget* w : std::initializer_list<QWidget*>{
             SpeedButton15, SpeedButton14, SpeedButton12, SpeedButton9, SpeedButton2, SpeedButton1,
             SpeedButton5, SpeedButton3, SpeedButton13, ComboCalc1, Label1, Label3, ComboBox1,
             SpeedButton8, SpeedButton10, ComboCalc2, SpeedButton11, SpeedButton4})
        strip->addWidget(w);
    strip->addStretch();

    // Made and wired, but kept out of the strip: it shows none of the three.
    SpeedButton16 = PrintTool(this, u"分割保存", u"|左クリック-印刷範囲をRyCADファイル形式で保存");
    SpeedButton16->setEnabled(false);
    SpeedButton7 = PrintTool(this, u"ﾌｧｲﾙ印刷", u"");
    SpeedButton6 = PrintTool(this, u"ﾌｧｲﾙ化", u"");
    SpeedButton6->setEnabled(false);
    for (QWidget* w : std::initializer_list<QWidget*>{SpeedButton16, SpeedButton7, SpeedButton6})
        w->hide();
    // This box is not in the strip's layout, so it stays where it is put. It holds the scale as a
    // whole percent, and PrinterPageOntoCanvas reads the scale from here, so it has to be kept in
    // step with the canvas.
    SpinEdit1 = new QSpinBox(this);
    SpinEdit1->setRange(kLeastScale, kMostScale);
    SpinEdit1->setValue(100);
    SpinEdit1->move(ComboCalc1->x(), ParkedTop);

    // There is no placed frame to print, write or copy yet, and the range button waits until a
    // paper set-up has been confirmed.
    for (QWidget* w : std::initializer_list<QWidget*>{SpeedButton1, SpeedButton5, SpeedButton8,
                                                       SpeedButton4})
        w->setEnabled(false);
}

// Connects the controls to the methods. The entries of links_ are optional, so each one is tested
// before it is called.
void TFrame8::BindControls()
{
    connect(SpeedButton15, &QToolButton::clicked, this, [this] { ChooseFiles(); });
    connect(SpeedButton14, &QToolButton::clicked, this, [this] { FrameKind(); });
    connect(SpeedButton12, &QToolButton::clicked, this, [this] {
        TcadBox* box = Context().canvas;
        if (!box)
            return;
        const PanelHost& host = Context().host;
        Tsendot d(this, *box, host.SettingsWritable());
        d.move(mapToGlobal(QPoint(width() / 4, 80)));
        d.exec();
    });
    connect(SpeedButton9, &QToolButton::clicked, this, [this] {
        if (links_.penWidths)
            links_.penWidths();
    });
    connect(SpeedButton2, &QToolButton::clicked, this, [this] { PaperSetup(); });
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { PrintRun(); });
    connect(SpeedButton5, &QToolButton::clicked, this, [this] { RangeChange(); });
    connect(SpeedButton3, &QToolButton::clicked, this, [this] { QuarterTurn(); });
    connect(SpeedButton13, &QToolButton::clicked, this, [this] {
        const QWidget* w = window();
        // The menu opens 26 pixels left of the pointer but at a fixed 71 pixels below the window's
        // top, so its height does not depend on where the button was hit.
        const QPoint at(QCursor::pos().x() - 26, (w ? w->geometry().top() : 0) + 71);
        const int tag = Popups().Menu(at, kScaleMenu, -1);
        // Only a positive tag is a percentage; any other answer leaves the scale as it is.
        if (tag > 0)
            ScaleMenuPick(tag);
    });
    connect(SpeedButton8, &QToolButton::clicked, this, [this] { WriteFrame(); });
    connect(SpeedButton10, &QToolButton::clicked, this, [this] { AnglePick(); });
    connect(SpeedButton11, &QToolButton::clicked, this, [this] { ZeroAngle(); });
    // QToolButton's clicked signal comes for the left button alone, while this button also needs
    // the right one, so it reports through its own release callback.
    SpeedButton4->onRelease = [this](Qt::MouseButton b, QPoint) { PictureOut(b); };
    connect(SpeedButton16, &QToolButton::clicked, this, [this] { Bunkatu_Hozon(); });
    connect(SpeedButton7, &QToolButton::clicked, this, [this] {
        TFprint1 d(this);
        // The dialog must have its final size before it is centred, since its width enters the
        // position.
        d.adjustSize();
        if (const QWidget* w = window())
            d.move(w->geometry().center().x() - d.width() / 2, w->geometry().top() + 76);
        d.exec();
    });

    // The scale is taken on a click, on Enter and from the menu.
    connect(ComboCalc1, &TComboCalc::clicked, this, [this] {
        if (LaidOut())
            ApplyScale();
    });
    connect(ComboCalc1, &TComboCalc::keyUp, this, [this](int& key, Qt::KeyboardModifiers) {
        if (IsEnterKey(key))
            ApplyScale();
    });
    connect(ComboCalc1, &TComboCalc::keyDown, this, [this](int& key, Qt::KeyboardModifiers) {
        if (MovesToCanvas(key))
            FocusCanvas();
    });
    // Moving the pointer onto the scale box gives it the keyboard, so a scale can be typed without
    // clicking first.
    connect(ComboCalc1, &TComboCalc::mouseEntered, this, [this] {
        if (ComboCalc1->isEnabled() && !ComboCalc1->hasFocus())
            ComboCalc1->setFocus();
    });
    connect(SpinEdit1, &QSpinBox::editingFinished, this, [this] {
        if (TcadBox* box = Context().canvas)
            box->FPrintbairitu = SpinEdit1->value() / 100.0;
    });
    SpinEdit1->installEventFilter(this);

    SingleBoxReactions angle;
    // The value passed in is ignored because ApplyAngle reads the box's Anser itself.
    angle.store = [this](double) { ApplyAngle(); };
    angle.keypadKeepsWenter = true;
    BindSingleBox(*this, *ComboCalc2, std::move(angle), nullptr);

    ComboBox1->OnChange = [this](QObject*) {
        // A combo box without a selection reports -1; without the clamp the cast to uint8_t would
        // turn that into 255.
        if (TcadBox* box = Context().canvas)
            box->SunPo.P_kiten = static_cast<uint8_t>(std::clamp(ComboBox1->currentIndex(), 0, 8));
    };
    ComboBox1->FQubuClick = [this](QObject*) { kiten_r_hen(); };
    ComboBox1->view()->window()->installEventFilter(this); // the list's pop-up
    Label3->installEventFilter(this);
}

QString TFrame8::HistoryKey() const { return QStringLiteral("insatu_com"); }

QList<QComboBox*> TFrame8::HistoryBoxes() const { return {ComboCalc1, ComboCalc2}; }

// Each opening starts with an unturned frame, whatever angle the canvas held before.
void TFrame8::Prepare()
{
    if (TcadBox* box = Context().canvas)
        box->SunPo.pri_kakudo = 0;
}

// Copies the canvas's print settings into the controls, makes the print frame the canvas's command
// and, if needed, gives the canvas a page to work with. The spin box is filled before
// PrinterPageOntoCanvas, which reads the scale from it.
void TFrame8::Started()
{
    TcadBox* box = Context().canvas;
    if (box) {
        const double percent = box->FPrintbairitu * 100;
        ComboCalc1->setEditText(FloatToStr(percent));
        ComboCalc1->Atai_Set();
        int64_t whole = 0;
        // A stored factor of 0.7 shows as 70. A value that cannot be rounded falls back to 100,
        // and one outside the limits goes to the nearer limit.
        SpinEdit1->setValue(TryRound(percent, whole)
                                ? int(std::clamp<int64_t>(whole, kLeastScale, kMostScale))
                                : 100);
        // FramePlaced and AfterCanvasClick both test for this command, so they do nothing useful
        // until it is set.
        box->FButonType = dtprintsen;
        ComboBox1->setCurrentIndex(std::min<int>(box->SunPo.P_kiten, 8));
        CommitValue(ComboCalc2, box->SunPo.pri_kakudo);
        SpeedButton3->setChecked(box->FPrintKaiten);
        // Until a set-up is confirmed in the session, the page is the one the
        // set-up opens with, so that the frame follows the pointer at once
        // and a print can start.
        if (!box->FPrintSetUp) {
            OpeningSetUp();
            // Has to follow OpeningSetUp, because it reads the page that was just set on the
            // printer.
            PrinterPageOntoCanvas();
        }
        FitViewToFrame();
    }
    InstallHook();
    // A file list chosen earlier no longer counts: until ChooseFiles succeeds again, PrintRun
    // prints the drawing on the canvas.
    ren_pri_han = false;
    firstOnCanvas_ = false;
}

void TFrame8::FitViewToFrame()
{
    // A frame larger than the view would follow the pointer unseen.
    TcadBox* box = Context().canvas;
    if (!box || !Print_ViewFit(*box))
        return;
    box->Paint_original(true);
    if (box->host)
        box->host->invalidateAll();
}

// Gives the printer the drawing's paper size and orientation. It changes the printer only; the
// caller passes the page on to the canvas where that is wanted.
void TFrame8::OpeningSetUp()
{
    TcadBox* box = Context().canvas;
    if (!box)
        return;
    // Without a printer the set-up prints into a file, which must have a
    // name to print at all.
    platform::TNkPrinter& p = Printer();
    if (p.PrinterName().isEmpty() && p.PdfFile().isEmpty())
        p.SetPdfFile(QDir::home().filePath(QStringLiteral("print.pdf")));
    // The modulo keeps the index inside the paper table. A paper without a positive width and
    // height leaves the printer's page as it is.
    const Rpapa& paper = box->Fpapa[box->FPapa_No % PaperCount];
    if (!(paper.w > 0) || !(paper.h > 0))
        return;
    QPrinter& printer = p.printer();
    // A paper the printer's sizes do not know keeps the printer's size.
    const QPageSize size(QSizeF(std::min(paper.w, paper.h), std::max(paper.w, paper.h)),
                         QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch);
    // The size is looked up with the short side first and the orientation set separately: a paper
    // of 420 x 297 mm is matched as 297 x 420, found as A3, and then turned to landscape. A square
    // paper counts as portrait.
    if (size.id() != QPageSize::Custom)
        printer.setPageSize(size);
    printer.setPageOrientation(paper.w > paper.h ? QPageLayout::Landscape : QPageLayout::Portrait);
}

// The linked printer if there is one, otherwise the one shared by the whole program.
platform::TNkPrinter& TFrame8::Printer() const
{
    return links_.printer ? *links_.printer : ProgramPrinter();
}

// Switches together the buttons that work on a placed frame. Code that changes what the frame
// covers calls this with false, so that nothing is output from an outdated frame.
void TFrame8::Outputs(bool on)
{
    for (QWidget* w : std::initializer_list<QWidget*>{SpeedButton1, SpeedButton8, SpeedButton4,
                                                       SpeedButton16})
        w->setEnabled(on);
}

// Both tests are needed: the switch state says a frame is down only while the frame command holds
// the canvas. False without a canvas.
bool TFrame8::FramePlaced() const
{
    const TcadBox* box = Context().canvas;
    return box && box->FButonType == dtprintsen && box->FB_Switch == _Bswitch::on1;
}

// Puts the angle back to 0 in both the canvas and the box, so that they cannot disagree; for the
// other frame types it does nothing.
void TFrame8::KeepAngleOfSheetGrid()
{
    TcadBox* box = Context().canvas;
    if (!box || box->Fprint_htyp != kSheetGrid)
        return;
    box->SunPo.pri_kakudo = 0;
    ShowValue(ComboCalc2, 0);
}

// A snapshot of the values that decide how the frame looks. Callers take it before they change
// anything and hand it to FrameChanged, which compares it with the state afterwards.
TFrame8::FrameLook TFrame8::LookOf(const TcadBox& box)
{
    return {box.SunPo.pri_kakudo, box.Fprint_htyp, box.Fpaki_x, box.Fpaki_y, box.Fpr_mai_x,
            box.Fpr_mai_y};
}

// The value is committed first, because ApplyScale takes the scale from the box.
void TFrame8::ScaleMenuPick(int tag)
{
    CommitValue(ComboCalc1, tag);
    ApplyScale();
}

void TFrame8::ApplyScale()
{
    TcadBox* box = Context().canvas;
    int64_t whole = 100;
    // Reached when the value does not round to an integer, for instance because it is too large;
    // its sign then picks the limit to use.
    if (!TryRound(ComboCalc1->Anser, whole))
        whole = ComboCalc1->Anser > 0 ? kMostScale : kLeastScale;
    const int percent = int(std::clamp<int64_t>(whole, kLeastScale, kMostScale));
    SpinEdit1->setValue(percent);
    // The box shows the scale that prints, not one the printer cannot take.
    if (ComboCalc1->Anser != percent)
        CommitValue(ComboCalc1, percent);
    // An unchanged scale ends here, so pressing Enter again keeps the placed frame and leaves the
    // output buttons on.
    if (!box || box->FPrintbairitu == percent / 100.0)
        return;
    box->FPrintbairitu = percent / 100.0;
    Print_HaniHen(*box);
    // The outputs were enabled for a frame of the old scale, so they go off with it.
    Outputs(false);
}

// The snapshot must be taken before the new angle is stored, or FrameChanged would see no
// difference. For a sheet grid a typed 30 is put back to 0 before the comparison, so an unturned
// grid is not redrawn.
void TFrame8::ApplyAngle()
{
    TcadBox* box = Context().canvas;
    if (!box)
        return;
    const FrameLook before = LookOf(*box);
    box->SunPo.pri_kakudo = ComboCalc2->Anser;
    KeepAngleOfSheetGrid();
    FrameChanged(before);
}

// Zeroes the angle in the box even without a canvas, selects the text so that the next typed
// number replaces it, and then hands the keyboard to the canvas.
void TFrame8::ZeroAngle()
{
    TcadBox* box = Context().canvas;
    ShowValue(ComboCalc2, 0);
    if (QLineEdit* edit = ComboCalc2->lineEdit())
        edit->selectAll();
    FocusCanvas();
    if (!box)
        return;
    const FrameLook before = LookOf(*box);
    box->SunPo.pri_kakudo = 0;
    FrameChanged(before);
}

// Brings a placed frame up to date after its type, gaps, sheet counts or angle may have changed.
// Without a placed frame there is nothing to redraw.
void TFrame8::FrameChanged(const FrameLook& before)
{
    if (!FramePlaced())
        return;
    TcadBox& box = *Context().canvas;
    // Equal looks are not enough to stop here: the outline on the screen has its own angle, and if
    // that differs from the frame's, the frame is still redrawn.
    if (LookOf(box) == before && box.HHkakudo == box.SunPo.pri_kakudo)
        return;
    // The sheet turns about its page origin, corner 1, as it prints.
    if (box.SunPo.pri_kakudo != before.angle) {
        PrintFrameInputs in = PrintFrameInputsOf(box);
        // Only the inputs for this calculation get corner 1 as base point; the base point the user
        // chose stays in the canvas.
        in.P_kiten = kLowerLeftAnchor;
        PrintWaku_Keisan(in, box.Pleft_x, box.Pleft_y, box.PRight_x, box.PRight_y);
    }
    // The placed frame is drawn again as it prints now, and the outline on
    // the screen has the frame's angle: the XOR outline that later takes it
    // away meets the one shown.
    box.HHkakudo = box.SunPo.pri_kakudo;
    box.Paint_original(false);
    if (box.host)
        box.host->invalidateAll();
}

// Takes over the angle measured in the drawing after AnglePick. A sheet grid discards it;
// otherwise it is normalized, shown in the box and made the frame's angle.
void TFrame8::TookAngle()
{
    TcadBox* box = Context().canvas;
    if (!box)
        return;
    const FrameLook before = LookOf(*box);
    if (box->Fprint_htyp == kSheetGrid) {
        KeepAngleOfSheetGrid();
    } else {
        box->SunPo.H_kakudo = AngleNormalize(box->SunPo.H_kakudo);
        TakePickedAngle(*box, *ComboCalc2, true);
        box->SunPo.pri_kakudo = box->SunPo.H_kakudo;
    }
    // The measured angle has been used and is cleared whether it was taken or discarded.
    box->SunPo.H_kakudo = 0;
    FrameChanged(before);
}

// Each row pairs a canvas notice with the method that answers it; a new notice needs only a new
// row.
bool TFrame8::onNotify(int n)
{
    static constexpr std::array<HookRow<TFrame8>, 3> hooks{{
        {canvas_notice::AreaConfirmed, &TFrame8::FramePlacedNotice},
        {canvas_notice::PlacementFinished, &TFrame8::FrameReleasedNotice},
        {canvas_notice::ValueTaken, &TFrame8::TookAngle},
    }};
    return RunHookTable(*this, hooks, n);
}

void TFrame8::AfterCanvasClick(int kind)
{
    const TcadBox* box = Context().canvas;
    if (kind == 1 && box && box->FButonType == dtprintsen)
        kiten_r_hen();
}

// Lets the user pick the base point from a pop-up at the pointer. The pop-up starts from the
// current point and writes its answer into kiten; an answer outside 0 to 8 changes nothing.
void TFrame8::kiten_r_hen()
{
    SelectAndFocus(ComboCalc1);
    TcadBox* box = Context().canvas;
    int kiten = box ? box->SunPo.P_kiten : ComboBox1->currentIndex();
    Popups().BasePoint(this, QCursor::pos(), kiten, false);
    if (kiten < 0 || kiten > 8)
        return;
    ComboBox1->setCurrentIndex(kiten);
    // Written here directly, so that the canvas gets the point without depending on the combo
    // box's OnChange.
    if (box)
        box->SunPo.P_kiten = static_cast<uint8_t>(kiten);
}

// The pop-up edits a copy of the frame's settings, and the canvas receives them only if it is
// confirmed. After a cancel the looks are equal, so a frame already drawn at its own angle is left
// alone.
void TFrame8::FrameKind()
{
    TcadBox* box = Context().canvas;
    if (!box)
        return;
    const FrameLook before = LookOf(*box);
    PanelPopups::PrintFrameKind kind{box->Fprint_htyp, box->Fpaki_x, box->Fpaki_y, box->Fpr_mai_x,
                                     box->Fpr_mai_y};
    if (Popups().PrintFrameCount(this, QCursor::pos(), kind)) {
        box->Fprint_htyp = kind.Fh_typ;
        box->Fpaki_x = kind.aki_x;
        box->Fpaki_y = kind.aki_y;
        // Counts are forced into range: 0 across becomes 1 and 60 becomes 50, while 40 down
        // becomes 30.
        box->Fpr_mai_x = std::min(std::max(kind.Fmaisu_x, 1), kMostSheetsAcross);
        box->Fpr_mai_y = std::min(std::max(kind.Fmaisu_y, 1), kMostSheetsDown);
    }
    KeepAngleOfSheetGrid();
    FrameChanged(before);
}

// Passes a newly confirmed paper on to the canvas. The page goes first, since the turn and the
// range that follow are worked out for it.
void TFrame8::Yousi_Hanei()
{
    TcadBox* box = Context().canvas;
    if (!box)
        return;
    PrinterPageOntoCanvas();
    Print_KaitenHen(*box);
    Print_HaniHen(*box);
}

void TFrame8::PrinterPageOntoCanvas()
{
    TcadBox* box = Context().canvas;
    if (!box)
        return;
    const platform::TNkPrinter& p = Printer();
    const QSize mm10 = p.MMPageExtent();
    const QPoint dpi = p.DPI();
    // The printer gives its page in tenths of a millimetre, so 2970 is passed on as 297.0. The
    // scale comes from the spin box, not from the canvas.
    print::PrintSet(*box, dpi.x(), dpi.y(), mm10.width() / 10.0, mm10.height() / 10.0,
                    SpinEdit1->value() / 100.0, p.PageExtent().height());
}

void TFrame8::PaperSetup()
{
    // Until the user has set a paper up on this panel, the set-up starts at
    // the drawing's paper and orientation; a cancelled set-up leaves the
    // printer as it was.
    QPrinter& printer = Printer().printer();
    // A copy of the layout, taken before OpeningSetUp or the dialog can alter it, so that a cancel
    // can put it back.
    const QPageLayout kept = printer.pageLayout();
    if (!paperChosen_)
        OpeningSetUp();
    if (!Popups().PrinterSetup(this, Printer())) {
        printer.setPageLayout(kept);
        return;
    }
    paperChosen_ = true;
    // From now on Started keeps the confirmed page instead of deriving one from the drawing's
    // paper.
    if (TcadBox* box = Context().canvas)
        box->FPrintSetUp = true;
    Yousi_Hanei();
    Outputs(false);
    SpeedButton5->setEnabled(true);
    // The frame command is taken up again, so the user can place a frame on the new paper at once.
    if (TcadBox* box = Context().canvas)
        box->FButonType = dtprintsen;
    KeepAngleOfSheetGrid();
    FitViewToFrame();
}

void TFrame8::RangeChange()
{
    Outputs(false);
    if (TcadBox* box = Context().canvas)
        Print_HaniHen(*box);
}

// Stores the button's state and then updates the turn before the range, in the same order as
// Yousi_Hanei.
void TFrame8::QuarterTurn()
{
    TcadBox* box = Context().canvas;
    if (!box)
        return;
    box->FPrintKaiten = SpeedButton3->isChecked();
    Print_KaitenHen(*box);
    Print_HaniHen(*box);
    Outputs(false);
}

// Adds the frame's lines to the drawing. They are added first, while the placed frame still
// stands, and only then is the range chosen anew.
void TFrame8::WriteFrame()
{
    TcadBox* box = Context().canvas;
    if (!box)
        return;
    box->PrintWaku_Add();
    RecountWriteLayer();
    Print_HaniHen(*box);
    Outputs(false);
}

void TFrame8::AnglePick()
{
    // The placed frame stays placed while the angle is measured; the
    // measurement hands the canvas back to the frame command.
    if (TcadBox* box = Context().canvas)
        box->dtcommand_Stock(dtkakudo);
}

// Selects the files for a continuous print and opens the first of them, so that the frame can be
// placed on it. The answer is kept in ren_pri_han, which decides what PrintRun does.
void TFrame8::ChooseFiles()
{
    if (!links_.chooseFiles)
        return;
    ren_pri_han = links_.chooseFiles();
    if (!ren_pri_han || !links_.files || !links_.renzokuPrint)
        return;
    const std::vector<print::ContinuousPrintFile> files = links_.files();
    if (files.empty())
        return;
    // Has to be asked before the file is opened, because opening it ends the frame command and the
    // answer would then be false.
    const bool placed = FramePlaced();
    // A first file that could not be read leaves the drawing shown before
    // on the canvas: the print reads it again, and it prints no page.
    firstOnCanvas_ = links_.renzokuPrint(files.front().fullPath);
    ResumeFrame(placed);
}

void TFrame8::ResumeFrame(bool placed)
{
    // Opening a drawing ends the canvas's command; the panel's frame
    // command goes on with the set-up in force, a placed frame where it was.
    TcadBox* box = Context().canvas;
    // Goes on only if the canvas has no command; one that is already running is not replaced.
    if (!box || box->FButonType != dtNo)
        return;
    Print_Resume(*box, placed);
    box->Paint_original(false);
    if (box->host)
        box->host->invalidateAll();
}

// Prints the drawing on the canvas, or after a confirmation the whole file list. A press while a
// job is held is ignored, since both kinds of job share progress_.
void TFrame8::PrintRun()
{
    TcadBox* box = Context().canvas;
    if (!box || job_ || pictureJob_)
        return;
    if (!ren_pri_han) {
        RunJob([](print::PrintJob& job) { job.PrintCurrentDrawing(); });
        return;
    }
    if (platform::MessageDlg(QStringLiteral("ファイル連続印刷を開始します。\n\r\n\r"),
                             platform::MsgKind::Confirmation,
                             platform::MbYes | platform::MbCancel) != platform::MsgResult::Yes)
        return;
    std::vector<print::ContinuousPrintFile> files;
    if (links_.files)
        files = links_.files();
    print::PrintFileLoader loader = links_.renzokuPrint;
    // This job gets the old value and the member is then set for the next one. With a single file
    // a true value stays true, as that file remains on the canvas; with three files it becomes
    // false.
    const bool firstOnCanvas = firstOnCanvas_;
    // The next print of the list reads its first file again.
    firstOnCanvas_ = files.size() <= 1 && firstOnCanvas;
    RunJob([files, loader, firstOnCanvas](print::PrintJob& job) {
        job.Renzoku_Insatu(files, loader, firstOnCanvas);
    });
}

// Needs a canvas, which PrintRun has checked. The progress window is made before the job that
// refers to it, and the frame's state is noted before the job can open files.
void TFrame8::RunJob(const std::function<void(print::PrintJob&)>& start)
{
    TcadBox* box = Context().canvas;
    const print::PrintJobSettings settings =
        links_.jobSettings ? links_.jobSettings() : print::PrintJobSettings{};
    progress_ = std::make_unique<Tprichk>(window());
    jobFramePlaced_ = FramePlaced();
    job_ = std::make_unique<print::PrintJob>(*box, Printer(), *progress_, settings);
    if (links_.pause)
        job_->SetPause(links_.pause);
    // Connected before the start, so that a job that ends at once is still noticed.
    connect(job_.get(), &print::PrintJob::Finished, this, [this] { JobFinished(); });
    start(*job_);
}

// Only asks the running job to stop; the job and its progress window are released when Finished
// arrives.
void TFrame8::StopJob()
{
    if (job_)
        job_->Abort();
    if (pictureJob_)
        pictureJob_->Abort();
}

// Empties the job pointer at once, so a new job may start, but puts off the deletion: this runs
// inside the job's own Finished signal, and deleting the sender there would pull it away in
// mid-call. The returned job can still be asked for its result. The pointer passed in must hold a
// job.
template <class Run>
Run* TFrame8::LetGo(std::unique_ptr<Run>& running)
{
    Run* job = running.release();
    job->deleteLater();
    if (Tprichk* progress = progress_.release())
        progress->deleteLater();
    return job;
}

void TFrame8::JobFinished()
{
    print::PrintJob* job = LetGo(job_);
    // The files of a continuous job were opened under the panel.
    ResumeFrame(jobFramePlaced_);
    // Runs from the event loop, after the job's signal has returned, and is cleared so that it
    // runs once.
    if (afterJob_)
        QTimer::singleShot(0, this, std::exchange(afterJob_, nullptr));
    if (!job->Failed())
        return;
    // A job that never began gets this sentence, followed by its own text if it has one. A job
    // that failed on the way shows its own text alone, or this sentence if it has none.
    const QString notBegun = QStringLiteral("印刷を開始できませんでした。");
    QString text = job->ErrorText();
    if (text.isEmpty())
        text = notBegun;
    else if (job->NotBegun())
        text = notBegun + u'\n' + text;
    platform::MessageDlg(text, platform::MsgKind::Error, platform::MbOK);
}

// The left button copies the frame's content to the clipboard; another button asks for a file name
// and saves it as SVG.
void TFrame8::PictureOut(Qt::MouseButton button)
{
    TcadBox* box = Context().canvas;
    // The button's state is tested here because the release callback is not the usual clicked
    // signal.
    if (!box || !SpeedButton4->isEnabled() || job_ || pictureJob_)
        return;
    if (button == Qt::LeftButton) {
        RunPicture(QString());
        return;
    }
    FileChooserRequest request;
    request.save = true;
    request.presetName = QStringLiteral("printdata");
    request.filters = {QStringLiteral("画像ファイル（svg） (*.svg)")};
    const FileChooserAnswer answer = Popups().ChooseFile(this, request);
    if (!answer.chosen)
        return;
    QString name = answer.fileName;
    // A name without an extension gets one: "plan" becomes "plan.svg", while "plan.v2" stays as
    // typed.
    if (QFileInfo(name).suffix().isEmpty())
        name += QStringLiteral(".svg");
    RunPicture(name);
}

// Draws the frame's content into a picture, for the clipboard if no file name is given. Picture,
// canvas and job are built in this order because each uses the one before, and they stay in
// members because the job outlives this call.
void TFrame8::RunPicture(const QString& file)
{
    TcadBox* box = Context().canvas;
    platform::TNkPrinter& printer = Printer();
    const bool kage_on = links_.jobSettings && links_.jobSettings().kage_on;
    // The content of the frame as the first sheet prints it, on a picture
    // of the paper's size in printer pixels; the clipboard takes its pixel
    // form beside it.
    picture_ = std::make_unique<platform::SvgPicture>(printer.PaperExtent(), printer.DPI().x(),
                                                      file.isEmpty() ? kClipboardImageDpi : 0);
    pictureCanvas_ = std::make_unique<platform::GdiCanvas>(picture_.get());
    // Strokes of one pen go into the picture as one path: the SVG holds the
    // pen once a run rather than once a stroke, a few times smaller.
    pictureCanvas_->SetStrokeRunsEnabled(true);
    pictureFile_ = file;
    progress_ = std::make_unique<Tprichk>(window());
    pictureJob_ =
        std::make_unique<print::PictureJob>(*box, *pictureCanvas_, *progress_, 0, kage_on);
    if (links_.pause)
        pictureJob_->SetPause(links_.pause);
    connect(pictureJob_.get(), &print::PictureJob::Finished, this, [this] { PictureFinished(); });
    pictureJob_->Start();
}

void TFrame8::PictureFinished()
{
    print::PictureJob* job = LetGo(pictureJob_);
    // Ending the canvas completes the picture.
    pictureCanvas_.reset();
    // Moved into locals before a message box can open: its event loop could let the user start the
    // next picture, which fills these members again.
    const std::unique_ptr<platform::SvgPicture> picture = std::move(picture_);
    const QString file = std::exchange(pictureFile_, QString());
    // A stopped picture is never used: the clipboard and a file keep what
    // they held.
    if (job->Cancelled())
        return;
    if (job->Failed()) {
        platform::MessageDlg(job->ErrorText(), platform::MsgKind::Error, platform::MbOK);
        return;
    }
    if (file.isEmpty()) {
        platform::Clipboard& clip =
            links_.clipboard ? *links_.clipboard : platform::Clipboard::System();
        // A clipboard that refuses the picture ends in a message rather than an exception leaving
        // the slot.
        try {
            clip.SetPicture(picture->Svg(), picture->Image());
        } catch (const platform::ClipboardError& e) {
            platform::MessageDlg(QString::fromUtf8(e.what()), platform::MsgKind::Error,
                                 platform::MbOK);
        }
        return;
    }
    QString error;
    if (!platform::TextFile::SaveBytes(file, picture->Svg(), &error))
        platform::ShowSaveFailure(file, error);
}

void TFrame8::Bunkatu_Hozon()
{
    TcadBox* box = Context().canvas;
    if (!box)
        return;
    FileChooserRequest request;
    request.save = true;
    request.filters = {QStringLiteral("RyCADファイル (*.ryj)")};
    const FileChooserAnswer answer = Popups().ChooseFile(this, request);
    if (!answer.chosen)
        return;
    QString name = answer.fileName;
    if (QFileInfo(name).suffix().isEmpty())
        name += QStringLiteral(".ryj");
    // The save needs a layer bar to refer to; an empty one stands in when the host has none, and
    // it must live until the save is done.
    LayerBarState none;
    LayerBarState& bar = Context().host.layerBar ? *Context().host.layerBar : none;
    TRyOpenSaveobj file(name);
    if (!file.Ry_save_bk(RyCanvas{*box, *box->MyDraw1}, bar) && !file.errorString().isEmpty())
        platform::ShowSaveFailure(name, file.errorString());
}

// Handles input on the base point label, the base point list and the spin box. Returning true
// stops the event there, false lets the widget handle it as well.
bool TFrame8::eventFilter(QObject* watched, QEvent* e)
{
    // The base hands over the notices posted before this input.
    CommandPanel::eventFilter(watched, e);
    if (watched == Label3 && e->type() == QEvent::MouseButtonRelease) {
        ComboBox1->setCurrentIndex(kCentreAnchor);
        // Called by hand so that OnChange also stores the centre point in the canvas, not just in
        // the combo box.
        ComboBox1->Change();
        return true;
    }
    // The list has closed, by a choice or without one, so the keyboard goes back to the scale box.
    // The event is passed on, as the list still has to finish hiding.
    if (watched == ComboBox1->view()->window() && e->type() == QEvent::Hide) {
        SelectAndFocus(ComboCalc1);
        return false;
    }
    if (watched == SpinEdit1 && e->type() == QEvent::KeyPress &&
        MovesToCanvas(static_cast<QKeyEvent*>(e)->key())) {
        FocusCanvas();
        return true;
    }
    return false;
}

// A double click on the bar brings back the frame type button if it was hidden.
void TFrame8::mouseDoubleClickEvent(QMouseEvent* e)
{
    SpeedButton14->setVisible(true);
    CommandPanel::mouseDoubleClickEvent(e);
}

} // namespace ui

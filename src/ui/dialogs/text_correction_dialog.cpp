/*
 * Edits a list of texts as grid rows and hands them back to the caller. moziyomu fills the grid
 * before the dialog is shown, the commands rewrite the rows in place, and mozihaku copies them out
 * after it has closed. A row's text may sit in its cell or in the open editor Edit1, so reads go
 * through Text() or Texts(), and writes either use SetText() or call ShowEditText() after changing
 * the cells. Mae_list is the undo point shared by the commands; Activated() takes it whenever the
 * window becomes active, which is why the rows must be filled first.
 */
#include "ui/dialogs/text_correction_dialog.h"

#include "canvas/slots/text_slots.h"
#include "canvas/tcadbox.h"
#include "commands/text/batch_attribute_change.h"
#include "commands/text/text_tidy_commands.h"
#include "commands/text/text_tidy_items.h"
#include "kernel/text/jtext_utils.h"
#include "model/layer_bar_state.h"
#include "model/main_settings_records.h"
#include "platform/clipboard.h"
#include "platform/message_box.h"
#include "ui/controls/ctrl_grid.h"
#include "ui/controls/text_edit_menu.h"
#include "ui/dialogs/drawing_preview_pane.h"
#include "ui/dialogs/popup_dialog.h"
#include "ui/dialogs/screen_placement.h"
#include "ui/dialogs/text_conversion_dialog.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSplitter>
#include <QStatusBar>
#include <QVBoxLayout>

namespace ui {

// With widthsApart false the find string has to arrive in full width already, as TFHenkan1
// delivers it. The lengths are compared after widening: with wholeOnly and the find string "AB",
// the cell "ABC" (3 against 2) is returned without a replacement, while a cell of equal length can
// match only as a whole. A cell without a match still comes back widened.
QString CorrectedRowText(const QString& cell, const QString& find, const QString& replace,
                         bool caseSensitive, bool wholeOnly, bool widthsApart)
{
    const QString widened = widthsApart ? cell : ToFullWidth(cell);
    if (wholeOnly && widened.size() != find.size())
        return widened;
    return ReplacedTextString(widened, find, replace, caseSensitive, false, true);
}

namespace {

// Auto-default is off because QDialog would otherwise let Enter, typed in the cell editor, press
// one of these buttons.
QPushButton* RowButton(QWidget* parent, const char16_t* caption)
{
    auto* b = new QPushButton(QString::fromUtf16(caption), parent);
    b->setAutoDefault(false);
    return b;
}

} // namespace

Thenko1::Thenko1(QWidget* owner, TcadBox& mainCanvas, LayerBarState& mainBar,
                 const QString& drawingFolder)
    : QDialog(owner), clipboard(&platform::Clipboard::System()), mainCanvas_(mainCanvas),
      drawingFolder_(drawingFolder)
{
    setWindowTitle(QStringLiteral("文字一括修正"));
    execConversion = [](TFHenkan1& d) { return d.exec(); };
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(2, 2, 2, 0);
    Button1 = RowButton(this, u"元に戻す");
    Button2 = RowButton(this, u"OK");
    Button3 = RowButton(this, u"ｷｬﾝｾﾙ");
    Button4 = RowButton(this, u"計算");
    auto* precision = new QLabel(QStringLiteral("計算精度"), this);
    ComboBox1 = new QComboBox(this);
    ComboBox1->addItems({QStringLiteral("0"), QStringLiteral("0.0"), QStringLiteral("0.00"),
                         QStringLiteral("0.000"), QStringLiteral("0.0000"),
                         QStringLiteral("0.00000"), QStringLiteral("0.000000"),
                         QStringLiteral("0.0000000")});
    ComboBox2 = new QComboBox(this);
    ComboBox2->addItems({QStringLiteral("切り上げ"), QStringLiteral("切り捨て")});
    Button5 = RowButton(this, u"変換");
    Button6 = RowButton(this, u"逆順入替");
    Button7 = RowButton(this, u"ｸﾘｯﾌﾟ画像表示");
    Button8 = RowButton(this, u"図面表示");
    Button9 = RowButton(this, u"図面を開く");
    // One row of buttons, or two on a screen too narrow for one: the
    // closing buttons and the calculation first, the conversions below.
    auto* row = new QHBoxLayout;
    auto* second = new QHBoxLayout;
    QWidget* const tools[] = {Button1, Button2, Button3, Button4, precision, ComboBox1,
                              ComboBox2, Button5, Button6, Button7, Button8, Button9};
    // The 7 counts the tools from Button1 to ComboBox2, the part kept in the first row when two
    // are needed. A tool inserted before Button5 has to raise it.
    LayOutRowsToFit(*row, *second, tools, 7, v->contentsMargins().left() * 2, owner);
    row->addStretch();
    second->addStretch();
    v->addLayout(row);
    v->addLayout(second);

    Splitter1 = new QSplitter(Qt::Horizontal, this);
    Preview = new DrawingPreviewPane(mainCanvas, mainBar,
                                     DrawingPreviewOptions::BatchTextCorrection(), Splitter1);
    StringGrid1 = new TCtrlGrid(Splitter1);
    StringGrid1->SetColCount(2);
    // A provisional size; moziyomu sets the real row count from its list.
    StringGrid1->SetRowCount(41);
    StringGrid1->horizontalHeader()->hide(); // the grid has no title row
    StringGrid1->verticalHeader()->setDefaultSectionSize(22);
    StringGrid1->SetRowHeights(22);
    QFont gridFont(QStringLiteral("ＭＳ ゴシック"));
    gridFont.setPixelSize(16);
    StringGrid1->setFont(gridFont);
    StringGrid1->setShowGrid(false);
    StringGrid1->SetEditing(true);
    StringGrid1->setTabKeyNavigation(true);
    Edit1 = new QLineEdit(StringGrid1);
    Edit1->setFont(gridFont);
    Edit1->setFrame(false);
    // Edit1 serves the whole of column 1. Which row it stands for is known only through
    // CurrentControl() and LastRow(), which Text(), SetText() and ShowEditText() ask.
    StringGrid1->Ctrls().Add(1, -1, Edit1);
    Splitter1->addWidget(Preview);
    Splitter1->addWidget(StringGrid1);
    Splitter1->setStretchFactor(1, 1);
    v->addWidget(Splitter1, 1);

    auto* status = new QStatusBar(this);
    Status1 = new QLabel(this);
    Status1->setFixedWidth(100);
    Status2 = new QLabel(QStringLiteral("挿入"), this);
    Status2->setFixedWidth(50);
    Status3 = new QLabel(this);
    Status3->setMinimumWidth(50);
    status->addWidget(Status1);
    status->addWidget(Status2);
    status->addWidget(Status3, 1);
    v->addWidget(status);

    EditMenu = TextEditMenu::Attach(Edit1);
    // The edit field is cream in both modes; overwrite is shown in the
    // status bar.
    auto cream = [this] {
        QPalette p = Edit1->palette();
        const unsigned c = TextBoxOverwriteColour;
        // The colour constant holds red in its lowest byte, then green, then blue, so it is taken
        // apart here: 0x0080FFFF, for example, would give red 255, green 255 and blue 128.
        p.setColor(QPalette::Base, QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF));
        Edit1->setPalette(p);
    };
    cream();
    EditMenu->OverwriteChanged = [this, cream](bool on) {
        // uwagaki has to be set before ShowMode(), which picks the status text from it.
        uwagaki = on;
        cream();
        ShowMode();
    };
    BuildMenus();

    // Creation: the lists from the bulk text settings, insert mode.
    ComboBox1->setCurrentIndex(MemoSettei.memo_keta <= 7 ? MemoSettei.memo_keta : 0);
    ComboBox2->setCurrentIndex(MemoSettei.memo_marume <= 1 ? MemoSettei.memo_marume : 0);
    Button4->setEnabled(CalculationSheetOffered(mainCanvas_));

    connect(Button1, &QPushButton::clicked, this, [this] { Undo(); });
    connect(Button2, &QPushButton::clicked, this, [this] { OkClick(); });
    connect(Button3, &QPushButton::clicked, this, [this] { reject(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Calculate(); });
    connect(Button5, &QPushButton::clicked, this, [this] { Convert(); });
    connect(Button6, &QPushButton::clicked, this, [this] { Reverse(); });
    connect(Button7, &QPushButton::clicked, this, [this] { Preview->ShowClipboardPicture(); });
    connect(Button8, &QPushButton::clicked, this, [this] { Preview->ShowDrawing(); });
    connect(Button9, &QPushButton::clicked, this,
            [this] { Preview->OpenDrawing(drawingFolder_); });
    connect(Preview, &DrawingPreviewPane::textPicked, this,
            [this](const QString& s) { Status3->setText(s); });
    // Moving the splitter changes the width of the grid, so the open editor is put away rather
    // than left at its old place and size.
    connect(Splitter1, &QSplitter::splitterMoved, this, [this] { StringGrid1->ControlHide(); });
    connect(StringGrid1, &TCtrlGrid::Click, this, [this] {
        dCol = StringGrid1->Col();
        dRow = StringGrid1->Row();
        bstr = StringGrid1->Cells(dCol, dRow);
    });
    StringGrid1->installEventFilter(this);
    Edit1->installEventFilter(this);
}

Thenko1::~Thenko1() = default;

bool Thenko1::c_han() const { return Preview->c_han(); }

void Thenko1::BuildMenus()
{
    GridMenu = new QMenu(this);
    GridMenu->addAction(QStringLiteral("計算"), this, [this] { Calculate(); })
        ->setEnabled(Button4->isEnabled());
    GridMenu->addAction(QStringLiteral("OK"), this, [this] {
        // The menu entry obeys the button: moziyomu hides Button2 for an empty list, and then
        // nothing may be accepted from here either.
        if (Button2->isVisible())
            OkClick();
    });
    GridMenu->addAction(QStringLiteral("クリップ画像の表示"), this,
                        [this] { Preview->ShowClipboardPicture(); });
    GridMenu->addSeparator();
    GridMenu->addAction(QStringLiteral("元に戻す"), this, [this] { Undo(); });
    GridMenu->addAction(QStringLiteral("変換"), this, [this] { Convert(); });
    GridMenu->addAction(QStringLiteral("逆順入れ替え"), this, [this] { Reverse(); });
    GridMenu->addAction(QStringLiteral("クリップへコピー"), this, [this] { CopyToClipboard(); });
    GridMenu->addSeparator();
    GridMenu->addAction(QStringLiteral("キャンセル"), this, [this] { reject(); });
    StringGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(StringGrid1, &QWidget::customContextMenuRequested, this,
            [this](QPoint at) { GridMenu->popup(StringGrid1->viewport()->mapToGlobal(at)); });

    EditPopup = new QMenu(this);
    EditPopup->addAction(QStringLiteral("全選択"), this, [this] { EditMenu->SelectAll(); });
    EditPopup->addAction(QStringLiteral("コピー"), this, [this] { EditMenu->Copy(); });
    EditPopup->addAction(QStringLiteral("貼り付け"), this, [this] { Edit1->paste(); });
    EditPopup->addAction(QStringLiteral("ステータスバーの文字を貼り付け"), this,
                         [this] { PastePickedText(Status3->text(), *Edit1); });
    EditPopup->addAction(QStringLiteral("切り取り"), this, [this] { EditMenu->Cut(); });
    EditPopup->addSeparator();
    EditPopup->addAction(QStringLiteral("全角→半角"), this,
                         [this] { EditMenu->SelectionToHalfWidth(); });
    EditPopup->addAction(QStringLiteral("半角→全角"), this,
                         [this] { EditMenu->SelectionToFullWidth(); });
    EditPopup->addSeparator();
    EditPopup->addAction(QStringLiteral("大文字→小文字"), this,
                         [this] { EditMenu->ChangeSelectionCase(kernel::LetterCase::Lower); });
    EditPopup->addAction(QStringLiteral("小文字→大文字"), this,
                         [this] { EditMenu->ChangeSelectionCase(kernel::LetterCase::Upper); });
    Edit1->setContextMenuPolicy(Qt::CustomContextMenu);
    // Removes every receiver connected to this signal so far, so that a request opens EditPopup
    // alone. It has to stay ahead of the connect below, which it would otherwise undo as well.
    disconnect(Edit1, &QWidget::customContextMenuRequested, nullptr, nullptr);
    connect(Edit1, &QWidget::customContextMenuRequested, this,
            [this](QPoint at) { EditPopup->popup(Edit1->mapToGlobal(at)); });
}

// Entry r goes to grid row r + 1, with its number in column 0 and its text in column 1; row 0
// carries no entry. Three texts thus give a row count of 4, and an empty list leaves a count of 1,
// which TextCount() reports as 0.
void Thenko1::moziyomu(const QStringList& Memostr)
{
    if (Memostr.isEmpty()) {
        StringGrid1->hide();
        Button2->hide();
        StringGrid1->SetRowCount(1);
        return;
    }
    StringGrid1->SetRowCount(static_cast<int>(Memostr.size()) + 1);
    for (int r = 0; r < Memostr.size(); ++r) {
        StringGrid1->SetCells(0, r + 1, QString::number(r + 1));
        StringGrid1->SetCells(1, r + 1, Memostr[r]);
    }
    StringGrid1->SetCurrent(1, 1);
}

// Han is not looked at here: the rows are copied after a cancel too, and the caller decides by Han
// whether to use them. A list shorter than the grid is extended; entries beyond the last row keep
// their value.
void Thenko1::mozihaku(QStringList& Memostr) const
{
    // isVisibleTo() is needed because the dialog is already closed when the caller asks.
    // isVisible() would then be false for every child, whereas this is false only if the button
    // itself was hidden.
    if (!Button2->isVisibleTo(this))
        return;
    const int n = TextCount();
    while (Memostr.size() < n)
        Memostr.push_back(QString());
    for (int r = 0; r < n; ++r)
        Memostr[r] = Text(r);
}

int Thenko1::TextCount() const { return StringGrid1->RowCount() - 1; }

QStringList Thenko1::Texts() const
{
    QStringList out;
    for (int r = 0; r < TextCount(); ++r)
        out.push_back(Text(r));
    return out;
}

// While the editor stands on this row its text may be newer than the cell's, so the editor is
// asked first. The editor's LastRow() is a grid row, hence the r + 1.
QString Thenko1::Text(int r) const
{
    if (StringGrid1->CurrentControl() == Edit1 && StringGrid1->LastRow() == r + 1)
        return Edit1->text();
    return StringGrid1->Cells(1, r + 1);
}

// Both places are written, since Text() would go on returning the editor's old text if only the
// cell changed.
void Thenko1::SetText(int r, const QString& text)
{
    StringGrid1->SetCells(1, r + 1, text);
    if (StringGrid1->CurrentControl() == Edit1 && StringGrid1->LastRow() == r + 1)
        Edit1->setText(text);
}

// Brings the open editor in line after a command has written cells directly; without it Text()
// would return the old text for that row.
void Thenko1::ShowEditText()
{
    if (StringGrid1->CurrentControl() == Edit1)
        Edit1->setText(StringGrid1->Cells(1, StringGrid1->LastRow()));
}

void Thenko1::ShowMode()
{
    Status2->setText(uwagaki ? QStringLiteral("上書き") : QStringLiteral("挿入"));
}

void Thenko1::Activated()
{
    // The dialog covers the owner's window with a margin of 5 on each side: a frame of 1000 by 800
    // at (100, 50) gives position (105, 55) and size 990 by 790. The lower bound of 0 keeps a tiny
    // frame from giving a negative size.
    if (const QWidget* main = parentWidget() ? parentWidget()->window() : nullptr) {
        const QRect g = main->frameGeometry();
        move(g.left() + 5, g.top() + 5);
        resize(std::max(0, g.width() - 10), std::max(0, g.height() - 10));
    }
    Mae_list = Texts();
    if (StringGrid1->isVisibleTo(this))
        StringGrid1->setFocus();
    StringGrid1->SetColWidth(1, std::max(40, StringGrid1->viewport()->width()));
    StringGrid1->SetShowControls(true);
    Status1->setText(QStringLiteral("文字数=%1").arg(TextCount()));
    Preview->CopyLook();
}

// Mae_list itself is not changed, so a second undo gives the same rows again. The loop stops at
// the shorter of grid and list, which leaves rows without a saved text alone.
void Thenko1::Undo()
{
    for (int r = 0; r < TextCount() && r < Mae_list.size(); ++r)
        StringGrid1->SetCells(1, r + 1, Mae_list[r]);
    ShowEditText();
}

// The rows are read from the fresh undo point and not from the grid, so a cell overwritten early
// in the loop cannot spoil a later one. With 5 texts, r runs over 0 and 1: rows 1 and 5 swap, then
// 2 and 4, and row 3 is not written.
void Thenko1::Reverse()
{
    const int n = TextCount();
    Mae_list = Texts();
    StringGrid1->SetShowControls(true);
    for (int r = 0; r < n / 2; ++r) {
        StringGrid1->SetCells(1, r + 1, Mae_list[n - 1 - r]);
        StringGrid1->SetCells(1, n - r, Mae_list[r]);
    }
    ShowEditText();
}

void Thenko1::Calculate()
{
    const int n = TextCount();
    if (n <= 0 || !StringGrid1->isVisibleTo(this))
        return;
    // Read before ControlHide(), while the text typed in an open editor can still be taken from
    // it.
    const QStringList sheet = Texts();
    StringGrid1->ControlHide();
    StringGrid1->SetShowControls(false);
    QStringList results;
    bool ng = false;
    // A refused calculation leaves the rows as they are. The editor display stays switched off
    // either way, until a cursor key in the grid, a reverse or the next activation turns it on
    // again.
    if (!mainCanvas_.services.text().Tprogcalc_calc(sheet, ComboBox1->currentIndex(),
                                                     ComboBox2->currentIndex(), results, ng))
        return;
    // Rows for which the sheet returned no result keep their text.
    for (int r = 0; r < n && r < results.size(); ++r)
        StringGrid1->SetCells(1, r + 1, results[r]);
    if (ng)
        platform::ShowMessage(QString::fromUtf16(kSheetNgMessage));
}

void Thenko1::Convert()
{
    StringGrid1->ControlHide();
    StringGrid1->SetShowControls(false);
    TFHenkan1 d(this);
    // Placed by the owner's window, not by this dialog, although this dialog is the parent.
    if (const QWidget* main = parentWidget() ? parentWidget()->window() : nullptr)
        PlaceByMainWindow(d, main, 80);
    d.Preset(Mae_str, Ato_str);
    execConversion(d);
    // This window is active again once the conversion dialog has gone,
    // before the rows are converted: the conversion's own undo point below
    // is the one that counts, so the activation that the toolkit reports
    // afterwards is taken here.
    Activated();
    // Tells event() to ignore the next activation, which would otherwise replace the undo point
    // with the converted rows and make the conversion impossible to undo.
    skipActivation_ = true;
    // Kept after a cancel as well, since the dialog fills both strings on either way out; they
    // preset the next conversion.
    Mae_str = d.MaeStr;
    Ato_str = d.AtoStr;
    const int n = TextCount();
    // Both strings are required, so an empty replacement does not delete the find string but
    // leaves the rows untouched.
    if (d.Henkan_Suru && !Mae_str.isEmpty() && !Ato_str.isEmpty() && n > 0
        && StringGrid1->isVisibleTo(this)) {
        while (Mae_list.size() < n)
            Mae_list.push_back(QString());
        for (int r = 0; r < n; ++r) {
            const QString cell = Text(r);
            // The old text is saved before SetText() overwrites it. Replacing "B" by "C" in a row
            // "AB" stores "AB" here and writes "AC", and an undo brings "AB" back.
            Mae_list[r] = cell;
            SetText(r, CorrectedRowText(cell, Mae_str, Ato_str, d.OMozikubetu_Suru,
                                        d.TocyuMozi_Sinai, d.ZenHankubetu_Suru));
        }
    }
}

void Thenko1::CopyToClipboard()
{
    const int n = TextCount();
    if (n <= 0 || !StringGrid1->isVisibleTo(this))
        return;
    try {
        // The line break stands between rows only: three rows give two breaks and none at the end.
        clipboard->SetText(Texts().join(QLatin1String("\r\n")));
    } catch (const platform::ClipboardError& e) {
        // The clipboard can fail; the exception is caught here and shown, because Qt does not
        // support exceptions leaving a slot.
        platform::MessageDlg(QString::fromUtf8(e.what()), platform::MsgKind::Error, platform::MbOK);
    }
}

void Thenko1::OkClick()
{
    StringGrid1->ControlHide();
    // Set before accept() so that it is in place when exec() returns. The cancel path goes to
    // reject() and leaves it false.
    Han = true;
    accept();
}

bool Thenko1::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate) {
        if (!skipActivation_)
            Activated();
        // Cleared by the first activation whether or not that one was skipped, so a conversion
        // suppresses one event at most. The base class still gets the event in both cases.
        skipActivation_ = false;
    }
    return QDialog::event(e);
}

// Moves the focus between the grid and its cell editor; keys not named here go on to their
// control.
bool Thenko1::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, e);
    auto* k = static_cast<QKeyEvent*>(e);
    if (watched == StringGrid1) {
        switch (k->key()) {
        case Qt::Key_End:
        case Qt::Key_Home:
        case Qt::Key_Left:
        case Qt::Key_Right:
            StringGrid1->SetShowControls(true);
            if (StringGrid1->CurrentControl() == Edit1) {
                Edit1->setFocus();
                // The press is used up by opening the editor, so the caret does not move yet.
                // Without an editor on the current cell the key falls through to the grid.
                return true;
            }
            break;
        default:
            break;
        }
    } else if (watched == Edit1) {
        switch (k->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Overwrite mode ends with the row, so the next one starts in insert mode.
            EditMenu->SetOverwrite(false);
            break; // the grid takes the text and the focus
        case Qt::Key_Up:
        case Qt::Key_Down:
            StringGrid1->setFocus();
            // The first Up or Down only hands the focus back to the grid; the next press reaches
            // the grid itself.
            return true;
        default:
            break;
        }
    }
    return QDialog::eventFilter(watched, e);
}

} // namespace ui

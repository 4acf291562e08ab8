/*
 * Runs a modal editor for many lines of text, with a drawing preview beside the memo when the
 * links supply a canvas and a bar. The constructor builds tool bar, settings, work area and menu
 * in that order, because later steps use the widgets of earlier ones, and FormCreate then fills
 * them from MemoSettei and the shared list. There are three ways out: output hands over the lines
 * or the selection with Yes_NO true, the close button hands over the lines with Yes_NO false, and
 * reject puts back the list as it was at the start. Calculation and clearing keep the former lines
 * in Mae_list for one step of undo.
 */
#include "ui/dialogs/bulk_text_editor.h"

#include "canvas/canvas_services.h"
#include "canvas/slots/text_slots.h"
#include "canvas/tcadbox.h"
#include "commands/text/text_tidy_commands.h"
#include "kernel/format.h"
#include "kernel/parse.h"
#include "kernel/strings.h"
#include "model/main_settings_records.h"
#include "platform/message_box.h"
#include "platform/text_file.h"
#include "ui/controls/combo_calc.h"
#include "ui/controls/picker_boxes.h"
#include "ui/controls/text_edit_menu.h"
#include "ui/dialogs/drawing_preview_pane.h"
#include "ui/panels/panel_popups.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QCursor>
#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QResizeEvent>
#include <QScrollBar>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QTextBlock>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>

namespace ui {

namespace {

// Styles are read as entries 1 to 60 of FMyMoziRetu, so that table must reach index 60.
constexpr int kBulkTextStyles = 60;
constexpr int kStyleListDropWidth = 250;
// The window lies this far inside the main window's corner, and twice as
// much smaller.
constexpr int kWindowInset = 5;
constexpr int kMemoFontPixels = 17;
constexpr int kOverwriteCaretWidth = 8;
constexpr int kInsertCaretWidth = 1;
// Defaults of boxes that do not hold a number when the settings are stored.
constexpr double kDefaultColumnSpacing = 20.0;
// Stands in only when the text is no number; a typed 0 or negative value is kept.
constexpr double kDefaultLineSpacing = 5.0;
// The registered strings open this far right of the editor's left edge and
// this far below the memo's top.
constexpr int kRegisteredLeft = 200;
constexpr int kRegisteredTop = 120;

// Separates the pieces of a registered string; InsertRegistered gives each piece a line of its
// own.
const QString kPieceJoin = QStringLiteral("..");

QToolButton* ToolBarButton(QWidget* parent, const QString& caption)
{
    auto* b = new QToolButton(parent);
    b->setText(caption);
    b->setAutoRaise(true);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return b;
}

QLabel* RowLabel(QWidget* parent, QStringView caption)
{
    return new QLabel(caption.toString(), parent);
}

QComboBox* FixedList(QWidget* parent, std::initializer_list<const char16_t*> items)
{
    auto* c = new QComboBox(parent);
    for (const char16_t* s : items)
        c->addItem(QString::fromUtf16(s));
    return c;
}

// The memo's lines as the shared list keeps them, and back.
QStringList SplitMemo(const QString& text)
{
    // An empty text means no lines, where split would give one empty line. A closing line break is
    // kept as a last empty line, so joining the lines again gives the same text.
    return text.isEmpty() ? QStringList{} : text.split(u'\n');
}

} // namespace

QStringList BulkTextOpenFilters()
{
    // LoadFile tells the types apart by their position: 0 reads unmarked text as code page 932, 1
    // as UTF-8. Reordering the entries changes how files are read.
    return {QStringLiteral(u"ﾃｷｽﾄﾌｧｲﾙ S-JIS or UTF-8-BOM付(txt) (*.txt)"),
            QStringLiteral(u"ﾃｷｽﾄﾌｧｲﾙ UTF-8(txt) (*.txt)")};
}

QStringList BulkTextSaveFilters()
{
    // The positions mean the reverse of those for opening: SaveFile writes UTF-8 with a mark for 0
    // and code page 932 for 1.
    return {QStringLiteral(u"ﾃｷｽﾄﾌｧｲﾙ UTF-8 　BOM付(.txt) (*.txt)"),
            QStringLiteral(u"ﾃｷｽﾄﾌｧｲﾙ S-JIS　(.txt) (*.txt)")};
}

TFmemo1::TFmemo1(QWidget* owner, BulkTextLinks links) : QDialog(owner), links_(links)
{
    setWindowTitle(QStringLiteral(u"文字一括入力"));
    setModal(true);
    // A copy taken before any editing; reject() puts it back.
    if (links_.MyMemostr)
        before_ = *links_.MyMemostr;
    BuildToolBar();
    BuildSettingsRow();
    BuildWorkArea();
    BuildMemoMenu();
    FormCreate();
}

TFmemo1::~TFmemo1() = default;

void TFmemo1::BuildToolBar()
{
    OpenButton = ToolBarButton(this, QStringLiteral(u"開く"));
    OpenButton->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
    OpenButton->setToolButtonStyle(Qt::ToolButtonIconOnly);
    OpenButton->setToolTip(QStringLiteral(u"開く"));
    SaveButton = ToolBarButton(this, QStringLiteral(u"保存"));
    SaveButton->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    SaveButton->setToolButtonStyle(Qt::ToolButtonIconOnly);
    SaveButton->setToolTip(QStringLiteral(u"保存"));
    ClearButton = ToolBarButton(this, QStringLiteral(u" ｸﾘｱ  "));
    UndoButton = ToolBarButton(this, QStringLiteral(u"  undo  "));
    PasteButton = ToolBarButton(this, QStringLiteral(u"  貼付  "));
    CloseButton = ToolBarButton(this, QStringLiteral(u" 閉じる "));
    OutputButton = ToolBarButton(this, QStringLiteral(u"  *出力  "));
    CalcButton = ToolBarButton(this, QStringLiteral(u"計算"));
    TourokuButton = ToolBarButton(this, QStringLiteral(u"登録文字"));
    ClipPictureButton = ToolBarButton(this, QStringLiteral(u"ｸﾘｯﾌﾟ画像表示"));
    DrawingButton = ToolBarButton(this, QStringLiteral(u"図面表示"));
    OpenDrawingButton = ToolBarButton(this, QStringLiteral(u"図面を開く"));

    // With the dialog as context object the connections end when it is destroyed.
    auto on = [this](QToolButton* b, auto fn) { connect(b, &QToolButton::clicked, this, fn); };
    on(OpenButton, [this] { OpenClick(); });
    on(SaveButton, [this] { SaveClick(); });
    on(ClearButton, [this] { ClearClick(); });
    on(UndoButton, [this] { UndoClick(); });
    on(PasteButton, [this] { PasteClick(); });
    on(CloseButton, [this] { CloseClick(); });
    on(OutputButton, [this] { OutputClick(); });
    on(CalcButton, [this] { CalcClick(); });
    on(TourokuButton, [this] { RegisteredClick(); });
    on(ClipPictureButton, [this] { ClipPictureClick(); });
    on(DrawingButton, [this] { ShowDrawingClick(); });
    on(OpenDrawingButton, [this] { OpenDrawingClick(); });
}

void TFmemo1::BuildSettingsRow()
{
    StyleBox = new QComboBox(this);
    // Narrow in the row, so that it fits a small screen; its list shows the
    // whole entries.
    StyleBox->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    StyleBox->setMinimumContentsLength(12);
    // Set on the list view, so the drop-down may be wider than the box itself.
    StyleBox->view()->setMinimumWidth(kStyleListDropWidth);
    ColumnBox = new TComboCalc(this);
    ColumnBox->Fseisu = true;
    ColumnBox->setFixedWidth(64);
    LineBox = new TComboCalc(this);
    LineBox->FMainasu = true;
    for (const char16_t* s : {u"3", u"3.5", u"4", u"4.5", u"5", u"5.5", u"6", u"6.5", u"7", u"0",
                              u"-0.5", u"-1", u"-1.5", u"-2", u"-2.5", u"-3"})
        LineBox->addItem(QString::fromUtf16(s));
    LineBox->setFixedWidth(64);
    KitenBox = new TCombopiBox(this);
    // The entries are blank because their position carries the meaning: entry i stands for
    // KitenCodes[i].
    for (int i = 0; i < 9; ++i)
        KitenBox->addItem(QStringLiteral(" "));
    KitenBox->setFixedWidth(44);
    KitenBox->FQubuClick = [this](QObject*) { KitenRightClick(QCursor::pos()); };
    // The index is what gets stored and passed to the calculation, and it equals the number of
    // decimals shown: index 2 is "0.00". A new entry in the middle would shift the stored
    // settings.
    PrecisionBox = FixedList(this, {u"0", u"0.0", u"0.00", u"0.000", u"0.0000", u"0.00000",
                                    u"0.000000", u"0.0000000"});
    RoundingBox = FixedList(this, {u"切り上げ", u"切り捨て"});
    // The index is stored as memo_w, while TabWidthChange reads the width from the text, so the
    // entries must stay whole numbers in this order.
    TabBox = FixedList(this, {u"8", u"12", u"16", u"18", u"20", u"24", u"28"});
    RowsBox = new TComboCalc(this);
    RowsBox->Fseisu = true;
    RowsBox->setFixedWidth(64);

    // activated fires on a choice by the user, not on setCurrentIndex, so filling the box in
    // FormCreate does not write back into the settings.
    connect(StyleBox, &QComboBox::activated, this, [this](int i) {
        // Styles count from 1 and list rows from 0: the fifth row stores 5.
        MemoSettei.memo_moziNo = static_cast<uint8_t>(i + 1);
        Memo->setFocus();
    });
    KitenBox->OnChange = [this](QObject*) {
        const int i = KitenBox->currentIndex();
        // The index is -1 while nothing is selected, which must not reach the code table.
        if (i >= 0 && i < 9)
            MemoSettei.memo_kiten = static_cast<uint8_t>(KitenCodes[i]);
    };
    // Only the tab list sets the column spacing: the rounding list keeps its
    // index and nothing else.
    connect(TabBox, &QComboBox::activated, this, [this] { TabWidthChange(); });
}

void TFmemo1::BuildWorkArea()
{
    Memo = new QPlainTextEdit(this);
    // The Tab key types a tab character into the memo instead of moving the focus on.
    Memo->setTabChangesFocus(false);
    // Without wrapping each line takes one row, so scroll bar values and line numbers agree;
    // FirstVisibleLine and KeepTop rely on that.
    Memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont font(QStringLiteral(u"ＭＳ ゴシック"));
    font.setStyleHint(QFont::Monospace);
    font.setPixelSize(kMemoFontPixels);
    Memo->setFont(font);
    QPalette p = Memo->palette();
    p.setColor(QPalette::Base, Qt::black);
    p.setColor(QPalette::Text, Qt::white);
    Memo->setPalette(p);
    EditMenu = TextEditMenu::Attach(Memo);
    EditMenu->OverwriteChanged = [this](bool on) {
        uwagaki = on;
        // The memo stays white on black: the caret shows the mode.
        QPalette black = Memo->palette();
        black.setColor(QPalette::Base, Qt::black);
        Memo->setPalette(black);
        ShowMode();
    };
    // Wheel and mouse release events arrive at the viewport, and eventFilter checks for it.
    Memo->viewport()->installEventFilter(this);
    Memo->installEventFilter(this);
    Splitter = new QSplitter(Qt::Horizontal, this);
    // Without both of them no pane is made; the preview buttons and menu items are then disabled
    // and their handlers return at once.
    if (links_.canvas && links_.bar) {
        PreviewPane = new DrawingPreviewPane(*links_.canvas, *links_.bar,
                                             DrawingPreviewOptions::BulkTextEditor(), Splitter);
        Splitter->addWidget(PreviewPane);
        // The picked text waits in the third status panel, from where PasteStatusText takes it.
        connect(PreviewPane, &DrawingPreviewPane::textPicked, this,
                [this](const QString& text) { StatusPanel3->setText(text); });
    }
    Splitter->addWidget(Memo);
    // The memo is entry 0 or 1 depending on whether there is a preview, so its index is looked up.
    Splitter->setStretchFactor(Splitter->indexOf(Memo), 1);

    auto* status = new QStatusBar(this);
    status->setSizeGripEnabled(false);
    StatusPanel1 = new QLabel(status);
    StatusPanel2 = new QLabel(status);
    StatusPanel3 = new QLabel(status);
    StatusPanel1->setFixedWidth(250);
    StatusPanel2->setFixedWidth(50);
    StatusPanel3->setMinimumWidth(250);
    status->addWidget(StatusPanel1);
    status->addWidget(StatusPanel2);
    status->addWidget(StatusPanel3, 1);

    auto* tools = new QHBoxLayout;
    tools->setSpacing(1);
    for (QWidget* w : std::initializer_list<QWidget*>{
             OpenButton, SaveButton, ClearButton, UndoButton, PasteButton, CloseButton,
             OutputButton, CalcButton, TourokuButton, ClipPictureButton, DrawingButton,
             OpenDrawingButton})
        tools->addWidget(w);
    tools->addStretch(1);
    // Eight pairs give sixteen widgets, and the split into two rows falls after the fourth pair.
    // Each entry must stay a caption with its box, or LayOutSettings could part the two.
    const std::pair<const char16_t*, QWidget*> settings[] = {
        {u"出力文字NO", StyleBox},  {u"出力間隔:X方向", ColumnBox}, {u"行間隔", LineBox},
        {u"基点", KitenBox},        {u"計算精度", PrecisionBox},     {u"丸め", RoundingBox},
        {u"表示TAB幅", TabBox},     {u"最大出行数", RowsBox}};
    for (const auto& [caption, box] : settings) {
        settingsWidgets_.push_back(RowLabel(this, caption));
        settingsWidgets_.push_back(box);
    }
    // The row layouts must exist before LayOutSettings fills them; the main layout takes them over
    // below.
    for (QHBoxLayout*& r : settingsRows_)
        r = new QHBoxLayout;
    LayOutSettings(false);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(2, 2, 2, 0);
    v->setSpacing(2);
    v->addLayout(tools);
    v->addLayout(settingsRows_[0]);
    v->addLayout(settingsRows_[1]);
    v->addWidget(Splitter, 1);
    v->addWidget(status);
}

void TFmemo1::LayOutSettings(bool twoRows)
{
    // Empties both rows, including the stretch at their end, so that a new layout does not pile up
    // on the old one.
    for (QHBoxLayout* r : settingsRows_)
        while (QLayoutItem* item = r->takeAt(0))
            delete item; // a widget's item goes, the widget stays for its next row
    // On a narrow window the second half of the settings goes below the first.
    const size_t half = settingsWidgets_.size() / 2;
    // With two rows, widgets 0 to 7 go to the first and 8 to 15 to the second; with one row the
    // second stays empty but for its stretch.
    for (size_t i = 0; i < settingsWidgets_.size(); ++i)
        settingsRows_[twoRows && i >= half ? 1 : 0]->addWidget(settingsWidgets_[i]);
    for (QHBoxLayout* r : settingsRows_)
        r->addStretch(1);
    twoSettingsRows_ = twoRows;
}

void TFmemo1::FitSettings(int windowWidth)
{
    int oneRow = 8;
    // Adds up the widths the widgets ask for, captions included. A layout can report a negative
    // spacing, which is counted as 0.
    for (const QWidget* w : settingsWidgets_)
        oneRow += w->sizeHint().width() + std::max(settingsRows_[0]->spacing(), 0);
    const bool two = windowWidth < oneRow;
    // The rows are rebuilt only when the answer changes, not at every resize event.
    if (two != twoSettingsRows_)
        LayOutSettings(two);
}

void TFmemo1::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    FitSettings(width());
}

void TFmemo1::BuildMemoMenu()
{
    // The edit menu's own items, in the memo's order, among the editor's.
    MemoMenu = EditMenu->Menu();
    // removeAction takes an item off the menu without deleting it, so the edit menu's own actions
    // can be put back below in a new order.
    for (QAction* a : MemoMenu->actions())
        MemoMenu->removeAction(a);
    // Makes the action with its handler but does not show it yet; the loops below decide its place
    // in the menu.
    auto item = [this](const char16_t* caption, auto fn) {
        auto* a = new QAction(QString::fromUtf16(caption), MemoMenu);
        connect(a, &QAction::triggered, this, fn);
        return a;
    };
    N_Calc = item(u"計算", [this] { CalcClick(); });
    N_Touroku = item(u"登録文字の挿入", [this] { RegisteredClick(); });
    N_Dansei = item(u"断面性能を開く", [this] { DefaultPanelPopups().SectionProperties(this); });
    N_ClipPicture = item(u"クリップ画像の表示", [this] { ClipPictureClick(); });
    auto* paste = item(u"貼り付け", [this] { PasteClick(); });
    N_PasteStatus = item(u"ステータスバーの文字を貼り付け", [this] { PasteStatusText(); });
    // Without a preview nothing can be picked.
    for (QAction* a : {N_ClipPicture, N_PasteStatus})
        a->setEnabled(PreviewPane);
    // The pointer serves as the condition: null disables the buttons.
    for (QToolButton* b : {ClipPictureButton, DrawingButton, OpenDrawingButton})
        b->setEnabled(PreviewPane);
    N_Undo = item(u"元に戻す", [this] { UndoClick(); });
    N_Clear = item(u"クリア", [this] { ClearClick(); });
    N_Output = item(u"出力", [this] { OutputClick(); });
    N_Close = item(u"閉じる", [this] { CloseClick(); });
    for (QAction* a : {N_Calc, N_Touroku, N_Dansei, N_ClipPicture})
        MemoMenu->addAction(a);
    MemoMenu->addSeparator();
    for (QAction* a : {EditMenu->N_SelectAll, EditMenu->N_Copy, paste, N_PasteStatus,
                       EditMenu->N_Cut, N_Undo, N_Clear})
        MemoMenu->addAction(a);
    MemoMenu->addSeparator();
    MemoMenu->addAction(EditMenu->N_ToHalf);
    MemoMenu->addAction(EditMenu->N_ToFull);
    MemoMenu->addSeparator();
    MemoMenu->addAction(EditMenu->N_ToLower);
    MemoMenu->addAction(EditMenu->N_ToUpper);
    MemoMenu->addSeparator();
    MemoMenu->addAction(N_Output);
    MemoMenu->addAction(N_Close);
    // The calculation waits for a calculation sheet.
    const bool sheet = links_.canvas && CalculationSheetOffered(*links_.canvas);
    // Button and menu item share one handler and are switched together. The check runs once, while
    // the window is built.
    CalcButton->setEnabled(sheet);
    N_Calc->setEnabled(sheet);
}

void TFmemo1::FormCreate()
{
    // 1. Within the main window's frame.
    if (QWidget* main = parentWidget() ? parentWidget()->window() : nullptr) {
        const QRect g = main->frameGeometry();
        // Laid out for the width it is given, before the layout asks for it.
        FitSettings(g.width() - 2 * kWindowInset);
        // A main window at (100, 50) of 1200 x 800 gives the editor (105, 55) and 1190 x 790.
        setGeometry(g.x() + kWindowInset, g.y() + kWindowInset, g.width() - 2 * kWindowInset,
                    g.height() - 2 * kWindowInset);
    } else {
        resize(1000, 700);
    }
    // Yes_NO becomes true in OutputClick alone, so closing the window in another way never counts
    // as output.
    Yes_NO = c_han = kei_han = false;
    // 2. The styles of the drawing.
    if (TcadBox* box = links_.canvas) {
        for (int n = 1; n <= kBulkTextStyles; ++n) {
            const Rmoziretu2& s = box->FMyMoziRetu[static_cast<size_t>(n)];
            // The style sizes are held in tenths: a Haba of 35 is shown as 3.5.
            StyleBox->addItem(Format(QStringLiteral(u"%-4d  W=%-3.1f  H=%-3.1f  間隔=%-3.1fmm%s"), n,
                                     s.Haba / 10.0, s.takasa / 10.0, s.Pitch / 10.0, QString()));
        }
        // The drawing's current style is a first choice; a valid memo_moziNo replaces it further
        // down.
        StyleBox->setCurrentIndex(box->FMozi_No - 1);
    }
    // 3.
    if (links_.MyMemostr && !links_.MyMemostr->isEmpty())
        SetLines(*links_.MyMemostr);
    // 4.
    const RMemoSettei& set = MemoSettei;
    LineBox->setEditText(Format(QStringLiteral("%g"), set.memo_h));
    LineBox->Atai_Set();
    ColumnBox->setEditText(Format(QStringLiteral("%g"), set.memo_xkan));
    ColumnBox->Atai_Set();
    RowsBox->setEditText(QString::number(set.memo_gyo));
    RowsBox->Atai_Set();
    // A stored index beyond the list selects nothing. TabWidthChange then finds no number in the
    // box and leaves spacing and tab stops alone.
    TabBox->setCurrentIndex(set.memo_w < TabBox->count() ? set.memo_w : -1);
    PrecisionBox->setCurrentIndex(set.memo_keta < PrecisionBox->count() ? set.memo_keta : -1);
    if (set.memo_moziNo >= 1 && set.memo_moziNo <= StyleBox->count())
        StyleBox->setCurrentIndex(set.memo_moziNo - 1);
    RoundingBox->setCurrentIndex(set.memo_marume < RoundingBox->count() ? set.memo_marume : -1);
    // 5.
    TabWidthChange();
    // 6.
    const int* code = std::find(std::begin(KitenCodes), std::end(KitenCodes), set.memo_kiten);
    // A code that is not in the table leaves the box at the entry it has.
    if (code != std::end(KitenCodes))
        KitenBox->setCurrentIndex(static_cast<int>(code - std::begin(KitenCodes)));
    // 7.
    Mae_list.clear();
    EditMenu->SetOverwrite(false);
    // Set here as well, so mode and caret are right whether or not SetOverwrite has called the
    // handler.
    uwagaki = false;
    ShowMode();
}

QStringList TFmemo1::Lines() const { return SplitMemo(Memo->toPlainText()); }

// setPlainText also drops the memo's own undo history, which is why CalcClick keeps the former
// lines itself.
void TFmemo1::SetLines(const QStringList& lines) { Memo->setPlainText(lines.join(u'\n')); }

void TFmemo1::ShowMode()
{
    StatusPanel2->setText(uwagaki ? QStringLiteral(u"上書き") : QStringLiteral(u"挿入"));
    Memo->setCursorWidth(uwagaki ? kOverwriteCaretWidth : kInsertCaretWidth);
}

void TFmemo1::TabWidthChange()
{
    int w = 0;
    if (!TryStrToInt(TabBox->currentText(), w))
        return;
    // A tab width of 8 gives a column spacing of 10, replacing the value in the box.
    ColumnBox->setEditText(QString::number(w + 2));
    ColumnBox->Atai_Set();
    // The tab stop is a distance in pixels: at an average character width of 9, a tab width of 8
    // becomes 72.
    Memo->setTabStopDistance(w * QFontMetrics(Memo->font()).averageCharWidth());
    Memo->viewport()->update();
}

void TFmemo1::KitenRightClick(QPoint cursor)
{
    int kiten = KitenBox->currentIndex();
    DefaultPanelPopups().BasePoint(this, cursor, kiten, false);
    // An answer outside 0 to 8 leaves the base point unchanged.
    if (kiten >= 0 && kiten < 9) {
        KitenBox->setCurrentIndex(kiten);
        KitenBox->Change();
    }
}

void TFmemo1::StoreSettings(int rowsDefault)
{
    RMemoSettei& set = MemoSettei;
    set.memo_xkan = StrToFloatDef(ColumnBox->currentText(), kDefaultColumnSpacing);
    set.memo_h = StrToFloatDef(LineBox->currentText(), kDefaultLineSpacing);
    // No selection is -1 and gives 0, which is no style number; the stored style and the one of
    // the canvas then stay as they were.
    const int style = StyleBox->currentIndex() + 1;
    if (style >= 1) {
        set.memo_moziNo = static_cast<uint8_t>(style);
        if (links_.canvas)
            links_.canvas->FMozi_No = static_cast<uint8_t>(style);
    }
    // The fallback depends on the way out: 500 rows for output, 150 for the close button.
    set.memo_gyo = StrToIntDef(RowsBox->currentText(), rowsDefault);
    // A box with no selection reports -1, which would become 255 in the byte; it is stored as 0
    // instead.
    set.memo_w = static_cast<uint8_t>(std::max(TabBox->currentIndex(), 0));
    set.memo_keta = static_cast<uint8_t>(std::max(PrecisionBox->currentIndex(), 0));
    set.memo_marume = static_cast<uint8_t>(std::max(RoundingBox->currentIndex(), 0));
}

void TFmemo1::OutputClick()
{
    // Runs before the check for an empty memo, so the settings are kept even when nothing is
    // output.
    StoreSettings(500);
    QStringList* list = links_.MyMemostr;
    if (Memo->toPlainText().isEmpty()) {
        Yes_NO = false;
        if (list)
            list->clear();
        // done() closes without passing through reject(), which would put the old lines back into
        // the list just emptied.
        done(QDialog::Rejected);
        return;
    }
    if (list) {
        list->clear();
        // A selection is output in place of the whole memo. Its lines are trimmed and blank ones
        // dropped, whereas the whole memo goes out unchanged, blank lines included.
        const QString selected = EditMenu->SelectedText();
        if (selected.isEmpty()) {
            *list = Lines();
        } else {
            for (const QString& piece : selected.split(u'\n')) {
                const QString t = Trim(piece);
                if (!t.isEmpty())
                    list->append(t);
            }
        }
    }
    Yes_NO = true;
    done(QDialog::Accepted);
}

void TFmemo1::CloseClick()
{
    StoreSettings(150);
    if (links_.MyMemostr)
        *links_.MyMemostr = Lines();
    Yes_NO = false;
    // The dialog reports a rejection, yet the edited lines stay in the shared list because
    // reject() is not called.
    done(QDialog::Rejected);
}

void TFmemo1::reject()
{
    // The frame's close box (and Escape): the shared list as it was.
    if (links_.MyMemostr)
        *links_.MyMemostr = before_;
    Yes_NO = false;
    // The base class is called after the list is restored, so whoever hears of the closing finds
    // the old lines.
    QDialog::reject();
}

int TFmemo1::FirstVisibleLine() const { return Memo->verticalScrollBar()->value(); }

void TFmemo1::ReplaceLinesKeepingTop(const QStringList& lines, int top)
{
    SetLines(lines);
    KeepTop(top);
}

void TFmemo1::KeepTop(int top)
{
    const QTextBlock block = Memo->document()->findBlockByNumber(top);
    // The new text may be shorter than the old; with no such line the caret stays where it is.
    if (block.isValid()) {
        QTextCursor c(block);
        Memo->setTextCursor(c);
    }
    // Comes after the caret is placed, because setting the cursor can itself scroll the memo.
    Memo->verticalScrollBar()->setValue(top);
    Memo->setFocus();
}

void TFmemo1::CalcClick()
{
    if (!links_.canvas)
        return;
    // Taken before the calculation, so undo can bring back the input lines. If the calculation
    // returns false, the memo already holds these lines.
    Mae_list = Lines();
    kei_han = true;
    const int top = FirstVisibleLine();
    QStringList results;
    bool ng = false;
    if (links_.canvas->services.text().Tprogcalc_calc(
            Mae_list, std::max(PrecisionBox->currentIndex(), 0),
            std::max(RoundingBox->currentIndex(), 0), results, ng)) {
        // The results replace the whole memo, at the same scroll position, before the message
        // appears, so the user sees them behind it.
        ReplaceLinesKeepingTop(results, top);
        if (ng)
            platform::ShowMessage(QStringLiteral(u"判定にNGが有るか、０の結果が有ります。"));
    }
    Memo->setFocus();
}

void TFmemo1::ClearClick()
{
    // clear() wipes the memo's own undo history as well, so this copy is the way back.
    Mae_list = Lines();
    kei_han = true;
    Memo->clear();
}

void TFmemo1::UndoClick()
{
    const int top = FirstVisibleLine();
    // One step only: the lines from before the last calculation or clearing return, and edits made
    // since then are lost with it. Further calls use the memo's own undo.
    if (kei_han) {
        kei_han = false;
        ReplaceLinesKeepingTop(Mae_list, top);
        return;
    }
    Memo->undo();
    KeepTop(top);
}

void TFmemo1::PasteClick() { Memo->paste(); }

void TFmemo1::PasteStatusText() { PastePickedText(StatusPanel3->text(), *Memo); }

void TFmemo1::ShowDrawingClick()
{
    if (!PreviewPane)
        return;
    PreviewPane->ShowDrawing();
    c_han = PreviewPane->c_han();
}

void TFmemo1::OpenDrawingClick()
{
    if (!PreviewPane)
        return;
    // Without a folder in the links the pane is given an empty path.
    PreviewPane->OpenDrawing(links_.drawingFolder ? *links_.drawingFolder : QString());
    c_han = PreviewPane->c_han();
}

void TFmemo1::ClipPictureClick()
{
    if (!PreviewPane)
        return;
    PreviewPane->ShowClipboardPicture();
    c_han = PreviewPane->c_han();
}

void TFmemo1::RegisteredClick()
{
    RegisteredStringsAnswer a;
    // A handler set here takes the place of the dialog and works without a canvas.
    if (RegisteredStrings) {
        a = RegisteredStrings();
    } else if (links_.canvas) {
        TFtexttou1 d(this, *links_.canvas, links_.writable);
        d.adjustSize();
        const QPoint memoTop = Memo->mapToGlobal(QPoint(0, 0));
        // With the editor's frame at x 100 and the memo's top at y 180 on the screen, the dialog
        // opens at (300, 300).
        d.move(frameGeometry().left() + kRegisteredLeft, memoTop.y() + kRegisteredTop);
        d.exec();
        a = {d.FStrkeka, d.FHan, d.FMtype};
    }
    if (a.confirmed)
        InsertRegistered(a.text, a.placement);
    Memo->setFocus();
}

void TFmemo1::InsertRegistered(const QString& text, uint8_t placement)
{
    // Without ".." the placement decides: Before and After insert into the current line, any other
    // value adds a line break. With "..", the placement is ignored, and "A..B" becomes two lines,
    // each with its break.
    if (!text.contains(kPieceJoin)) {
        const bool joins = placement == static_cast<uint8_t>(RegisteredStringPlacement::Before) ||
                           placement == static_cast<uint8_t>(RegisteredStringPlacement::After);
        Memo->insertPlainText(joins ? text : text + u'\n');
        return;
    }
    // Cut at ".." only: an "&" of the string stays in its line.
    for (const QString& piece : text.split(kPieceJoin))
        Memo->insertPlainText(piece + u'\n');
}

bool TFmemo1::OpenClick()
{
    FileChooserRequest r;
    r.title = QStringLiteral(u"ファイルを開く");
    r.filters = BulkTextOpenFilters();
    r.presetName = QStringLiteral(u"無題");
    r.defaultSuffix = QStringLiteral("txt");
    const FileChooserAnswer a = ChooseFile(this, r);
    if (!a.chosen)
        return false;
    return LoadFile(a.fileName, a.filterIndex);
}

bool TFmemo1::LoadFile(const QString& path, int filter)
{
    // The first type reads a file without a mark as code page 932; the
    // UTF-8 type reads one that is no valid UTF-8 as code page 932 all the
    // same.
    const platform::TextEncoding withoutMark =
        filter == 1 ? platform::TextEncoding::Utf8 : platform::TextEncoding::Cp932;
    QStringList lines;
    QString error;
    // A file that cannot be read leaves the memo, the file name and the undo state untouched.
    if (!platform::TextFile::ReadLines(path, lines, withoutMark, &error)) {
        platform::MessageDlg(error, platform::MsgKind::Error, platform::MbOK);
        return false;
    }
    Memo->clear();
    SetLines(lines);
    Open_Fname = path;
    // Otherwise undo would put the lines of an earlier calculation over the file just loaded.
    kei_han = false;
    return true;
}

bool TFmemo1::SaveClick()
{
    FileChooserRequest r;
    r.save = true;
    r.title = QStringLiteral(u"名前を付けて保存");
    r.filters = BulkTextSaveFilters();
    r.presetName = Open_Fname.isEmpty() ? QStringLiteral(u"無題") : Open_Fname;
    r.defaultSuffix = QStringLiteral("txt");
    const FileChooserAnswer a = ChooseFile(this, r);
    if (!a.chosen)
        return false;
    // Kept before the write, so after a failed save the next one still offers this name.
    Open_Fname = a.fileName;
    return SaveFile(a.fileName, a.filterIndex);
}

bool TFmemo1::SaveFile(const QString& path, int filter)
{
    platform::TextFile file(filter == 1 ? platform::TextEncoding::Cp932
                                        : platform::TextEncoding::Utf8Bom);
    for (const QString& line : Lines())
        file.line(line);
    QString error;
    if (!file.save(path, &error)) {
        platform::MessageDlg(error, platform::MsgKind::Error, platform::MbOK);
        return false;
    }
    return true;
}

void TFmemo1::WheelSteps(int steps)
{
    QScrollBar* bar = Memo->verticalScrollBar();
    // The view moves first and the caret follows by as many lines, so the caret keeps its row on
    // the screen until an end of the text is reached.
    bar->setValue(bar->value() + steps);
    QTextCursor c = Memo->textCursor();
    c.movePosition(steps > 0 ? QTextCursor::Down : QTextCursor::Up, QTextCursor::MoveAnchor,
                   std::abs(steps));
    Memo->setTextCursor(c);
}

bool TFmemo1::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate) {
        // A change of the main canvas's look while the editor was away.
        if (PreviewPane)
            PreviewPane->CopyLook();
        // Typing can go on in the memo whenever the window becomes active again.
        Memo->setFocus();
    }
    return QDialog::event(e);
}

bool TFmemo1::eventFilter(QObject* watched, QEvent* e)
{
    // Without the focus in the memo the wheel keeps its usual scrolling and the caret stays.
    if (watched == Memo->viewport() && e->type() == QEvent::Wheel && Memo->hasFocus()) {
        const int delta = static_cast<QWheelEvent*>(e)->angleDelta().y();
        if (delta != 0) {
            // One notch, one line, the caret with it.
            const int steps = std::max(1, std::abs(delta) / 120);
            WheelSteps(delta < 0 ? steps : -steps);
        }
        // Consumed even when the delta is 0, or the memo would scroll a second time by its own
        // rule.
        return true;
    }
    // A click refreshes the mode text and the caret width; the event then goes on to the memo.
    if (watched == Memo->viewport() && e->type() == QEvent::MouseButtonRelease)
        ShowMode();
    return QDialog::eventFilter(watched, e);
}

} // namespace ui

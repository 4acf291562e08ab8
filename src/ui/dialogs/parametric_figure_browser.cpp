/*
 * Browses folders for *.pz1 scripts, draws them in cells and shows the chosen one's parameters and
 * text below. ItemChosen loads the file into memo and grid; accept() merges the grid's rows into
 * the memo, where the caller can read the finished script through MemoLines(). inputaru then tells
 * whether the grid was in use. SelectFileName names the chosen file and is emptied on cancel and
 * on a change of folder. The script file itself is written only by SpeedButton5Click.
 */
#include "ui/dialogs/parametric_figure_browser.h"

#include "canvas/tcadbox.h"
#include "figures/library/library_figure_loader.h"
#include "figures/parametric/parameter_rows.h"
#include "model/main_settings_records.h"
#include "platform/message_box.h"
#include "platform/text_file.h"
#include "ui/controls/parameter_grid.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QSplitter>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace ui {

namespace {

BrowserLook ParametricLook()
{
    BrowserLook look;
    look.caption = QStringLiteral("変形図形選択");
    look.maxColumns = 5;
    look.maxRows = 5;
    look.cancelCaption = QStringLiteral("キャンセル");
    return look;
}

// The counts the browser base starts from and writes back when it goes.
// This browser keeps the shared setting itself (it takes the counts back
// only when the user chose one), so the base works on a copy.
uint8_t baseColumns = 4, baseRows = 4;
// Called in the constructor's initialiser list, so the copy is fresh before the base reads it. The
// variable stands at file scope because the base holds the reference until it goes.
uint8_t& BaseColumns()
{
    baseColumns = ZukeiViewSettei.PYoko;
    return baseColumns;
}
uint8_t& BaseRows()
{
    baseRows = ZukeiViewSettei.Ptate;
    return baseRows;
}

// The grid's prompt and value columns: half the main window's width less
// this each.
constexpr int kColumnLess = 106;
// The tab area: half the main window's height less this, or half of it
// when that leaves this or less.
constexpr int kTabAreaLess = 150;

const QString kScriptFilter = QStringLiteral("ﾊﾟﾗﾒﾄﾘｯｸ図形  (*.pz1)");

} // namespace

// Henkei_height is kept by reference and written on each drag of the splitter, so it must outlive
// the browser.
TParview1::TParview1(QWidget* owner, const QWidget* mainWindow, TcadBox& canvas,
                     uint16_t& Henkei_height, bool writable)
    : FigureFileBrowser(owner, canvas, ParametricLook(), {QStringLiteral("*.pz1")}, BaseColumns(),
                        BaseRows()),
      mainWindow_(mainWindow), canvas_(canvas), Henkei_height_(Henkei_height),
      writable_(writable)
{
    // These four are second pointers to the base's buttons; no widget is created here.
    SpeedButton3 = SpeedButton1;
    SpeedButton4 = SpeedButton2;
    Button4 = DecideButton;
    Button5 = CancelButton;

    PageControl1 = new QTabWidget(this);
    const ParameterPage input = MakeParameterPage();
    Panel3 = input.title;
    CtrlGrid1 = input.grid;
    Button1 = CtrlGrid1->PlusButton;
    Button2 = CtrlGrid1->MinusButton;
    Button3 = CtrlGrid1->ReferenceButton;
    CtrlGrid1->RegisteredStrings = [this] { return OpenRegisteredStrings(); };
    connect(CtrlGrid1, &ParameterGrid::RightReleased, this, [this] { accept(); });
    // The grid reports a right click by its own signal; the page round it and the title need the
    // filter to do the same.
    input.page->installEventFilter(this);
    Panel3->installEventFilter(this);
    PageControl1->addTab(input.page, QStringLiteral("入力"));

    auto* data = new QWidget;
    auto* tools = new QHBoxLayout;
    SpeedButton5 = new QToolButton(data);
    SpeedButton5->setText(QStringLiteral("保存"));
    SpeedButton5->setToolTip(QStringLiteral("保存"));
    SpeedButton7 = new QToolButton(data);
    SpeedButton7->setText(QStringLiteral("元に戻す"));
    SpeedButton7->setToolTip(QStringLiteral("元に戻す"));
    tools->addWidget(SpeedButton5);
    tools->addWidget(SpeedButton7);
    tools->addStretch(1);
    Memo1 = new QPlainTextEdit(data);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setCursorWidth(2);
    auto* dv = new QVBoxLayout(data);
    dv->setContentsMargins(2, 2, 2, 2);
    dv->addLayout(tools);
    dv->addWidget(Memo1, 1);
    PageControl1->addTab(data, QStringLiteral("選択図形データー"));
    connect(SpeedButton5, &QToolButton::clicked, this, [this] { SpeedButton5Click(); });
    connect(SpeedButton7, &QToolButton::clicked, this, [this] { SpeedButton7Click(); });
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int page) {
        // The grid can be hidden while no script is loaded, and then it must not be given the
        // focus.
        if (page == 0 && !CtrlGrid1->isHidden())
            CtrlGrid1->setFocus(Qt::OtherFocusReason);
    });

    // Has to come before the cast below: the tab widget gets its splitter as parent only by being
    // placed in the lower pane. With another parent the cast gives null and the height is not
    // recorded.
    SetLowerPane(PageControl1);
    connect(Splitter1, &QSplitter::splitterMoved, this, [this] { FitGridWidths(); });
    if (auto* split = qobject_cast<QSplitter*>(PageControl1->parentWidget()))
        connect(split, &QSplitter::splitterMoved, this, [this] {
            // Only a drag comes here, as setSizes() does not emit splitterMoved; the sizes set by
            // FollowMainWindow therefore leave the record alone. The clamp fits the height into 16
            // bits.
            Henkei_height_ = static_cast<uint16_t>(std::clamp(PageControl1->height(), 0, 65535));
        });

    // A count chosen by the user goes back to the shared setting; a change
    // of the counts or of the page empties the parameter view.
    for (QComboBox* box : {ComboBox1, ComboBox2})
        connect(box, &QComboBox::activated, this, [this] {
            // activated is emitted for a choice by the user and not for an index set by code, so
            // this flag marks real choices only.
            countsPicked_ = true;
            ResetParameterView();
        });
    // The page buttons are recognised by their arrow; the two text buttons made above have none
    // and are passed over.
    for (QToolButton* arrow : findChildren<QToolButton*>())
        if (arrow->arrowType() != Qt::NoArrow)
            connect(arrow, &QToolButton::clicked, this, [this] { ResetParameterView(); });

    ResetParameterView();
    FollowMainWindow();
}

TParview1::~TParview1()
{
    // The counts are members of the base, which is still whole while this destructor runs. Without
    // a choice by the user the shared setting stays untouched.
    if (countsPicked_) {
        ZukeiViewSettei.PYoko = static_cast<uint8_t>(w_bunkazu);
        ZukeiViewSettei.Ptate = static_cast<uint8_t>(h_bunkazu);
    }
}

QStringList TParview1::MemoLines() const { return ScriptMemoLines(*Memo1); }

void TParview1::FollowMainWindow()
{
    if (!mainWindow_) {
        FitGridWidths();
        return;
    }
    setGeometry(mainWindow_->geometry());
    const int half = mainWindow_->height() / 2;
    // A main window 800 high gives 400 - 150 = 250 for the tabs. At 600 the rest is 150, which is
    // not more than 150, so the full half of 300 is used.
    const int tabs = half - kTabAreaLess > kTabAreaLess ? half - kTabAreaLess : half;
    if (auto* split = qobject_cast<QSplitter*>(PageControl1->parentWidget())) {
        // Before the first layout the splitter may still be small, so the main window's height
        // less 80 is the least total. At 800 that is 720: 470 above and 250 for the tabs. The
        // upper pane is asked for at least 40.
        const int total = std::max(split->height(), mainWindow_->height() - 80);
        split->setSizes({std::max(total - tabs, 40), tabs});
    }
    FitGridWidths();
}

void TParview1::FitGridWidths()
{
    // Half the width of the window less 106 for the prompt and the value
    // each. The tabs stand beside the folder tree here, so the tree's width
    // comes off first: the buttons' columns stay in view.
    const QList<int> sides = Splitter1->sizes();
    // The tree's width counts only if there is a tree and the splitter has a second pane beside
    // it.
    const int tree = ShellTreeView1 && sides.size() > 1 ? sides.front() : 0;
    const int width = (mainWindow_ ? mainWindow_->width() : this->width()) - tree;
    // A window of 1920 with a tree of 220 leaves 1700, so each column gets 850 - 106 = 744. A very
    // narrow window gives 0 and not a negative width.
    const int column = std::max(width / 2 - kColumnLess, 0);
    CtrlGrid1->SetWidths(column, column);
}

void TParview1::showEvent(QShowEvent* event)
{
    // Only a show asked for by the program takes the main window's place; a restore by the window
    // system keeps the present one.
    if (!event->spontaneous())
        FollowMainWindow();
    FigureFileBrowser::showEvent(event);
}

void TParview1::Activate()
{
    ResetSelection();
    // ItemChosen ignores a path equal to SelectFileName, so without clearing it the same file
    // could not be loaded again into the emptied view.
    SelectFileName.clear();
    FigureFileBrowser::Activate();
    ResetParameterView();
}

void TParview1::FolderChanged()
{
    // Cleared for the same reason as in Activate: the parameter view is emptied below, and a file
    // chosen afterwards must load.
    SelectFileName.clear();
    FigureFileBrowser::FolderChanged();
    ResetParameterView();
}

void TParview1::ResetParameterView()
{
    CtrlGrid1->SetRows({});
    // accept() reads this hidden state: with the grid hidden no rows are written and inputaru
    // becomes false.
    CtrlGrid1->hide();
    Panel3->clear();
    Memo1->clear();
}

bool TParview1::LoadItem(int item, RZuRec& rec)
{
    // Set before anything can fail, so the cell has its name even when false is returned. value()
    // gives an empty string for an index outside the list.
    rec.FileName = BaseName(jwkFilestr.value(item));
    const QString path = ItemPath(item);
    if (path.isEmpty())
        return false;
    // A script that cannot be read or stops in its run leaves its cell
    // empty under its name.
    TjwZukeiData figure;
    if (!figure.Parametzukeiopen(path, false))
        return false;
    const exchange::FigureExtent& e = figure.extent;
    FillRecord(rec, figure.LAll_Data, figure.JwkStrList2, e.Left_x, e.Left_y, e.Right_x,
               e.Right_y);
    return true;
}

void TParview1::ItemChosen(int item)
{
    const QString path = ItemPath(item);
    // A second click on the same figure stops here; loading again would throw away the values
    // already typed.
    if (path.isEmpty() || path == SelectFileName)
        return;
    SelectFileName = path;
    LoadParameters(path);
    // Folder and name are remembered as the proposal for SpeedButton5Click.
    SaveFolder = Folder();
    SaveFileName = path;
}

// SaveFolder stays, so the next save still opens in the last folder.
void TParview1::SelectionCleared() { SaveFileName.clear(); }

void TParview1::LoadParameters(const QString& path)
{
    QStringList lines;
    QString error;
    if (!platform::TextFile::ReadLines(path, lines, platform::TextEncoding::Cp932, &error)) {
        // The view is emptied before the message, so the values of the file chosen earlier do not
        // stay on show under the new choice.
        ResetParameterView();
        platform::MessageDlg(QStringLiteral("%1 を読み込めませんでした。\n%2").arg(path, error),
                             platform::MsgKind::Error, platform::MbOK);
        return;
    }
    SetScriptMemoLines(*Memo1, lines);
    Panel3->setText(parametric::ScriptTitle(lines));
    // LoadScript must stand first: with the operands exchanged, a script chosen while the text tab
    // is in front would never reach the grid.
    if (CtrlGrid1->LoadScript(lines, canvas_) && PageControl1->currentIndex() == 0)
        CtrlGrid1->setFocus(Qt::OtherFocusReason);
}

void TParview1::accept()
{
    // A negative index means that no figure is chosen; the browser stays open after the warning.
    if (Sen_index < 0) {
        platform::MessageDlg(kNoFigureChosen, platform::MsgKind::Warning, platform::MbOK);
        return;
    }
    // Asks for the grid's own hidden state, so it holds with the text tab in front as well.
    inputaru = !CtrlGrid1->isHidden();
    if (inputaru) {
        // Starts from the memo and not from the file, so edits made in the text are part of the
        // result.
        QStringList lines = MemoLines();
        parametric::WriteParameterRows(lines, CtrlGrid1->Rows());
        SetScriptMemoLines(*Memo1, lines);
    }
    FigureFileBrowser::accept();
}

void TParview1::reject()
{
    // The close box and Esc close as "キャンセル" does: the panel must not
    // place a file whose values were never written in.
    SelectFileName.clear();
    FigureFileBrowser::reject();
}

bool TParview1::eventFilter(QObject* watched, QEvent* event)
{
    // The type is tested first, because the cast to a mouse event is valid only then.
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::RightButton &&
        (watched == PageControl1->widget(0) || watched == Panel3)) {
        accept();
        return true;
    }
    return FigureFileBrowser::eventFilter(watched, event);
}

void TParview1::SpeedButton5Click()
{
    FileChooserRequest request;
    request.save = true;
    request.presetName = SaveFileName;
    // SaveFolder is empty until a figure has been chosen; the folder on show is proposed instead.
    request.folder = SaveFolder.isEmpty() ? Folder() : SaveFolder;
    request.filters = {kScriptFilter};
    request.defaultSuffix = QStringLiteral("pz1");
    const FileChooserAnswer answer = ChooseFile(this, request);
    if (!answer.chosen || answer.fileName.isEmpty())
        return;
    platform::TextFile file(platform::TextEncoding::Cp932);
    // Writes the memo as it stands; values typed in the grid enter it only in accept().
    for (const QString& line : MemoLines())
        file.line(line);
    QString error;
    if (!file.save(answer.fileName, &error))
        platform::ShowSaveFailure(answer.fileName, error);
}

// Takes back one editing step of the text for each press; the grid is not read again.
void TParview1::SpeedButton7Click() { Memo1->undo(); }

RegisteredStringsAnswer TParview1::OpenRegisteredStrings()
{
    if (RegisteredStrings)
        return RegisteredStrings();
    TFtexttou1 d(this, canvas_, writable_);
    d.adjustSize();
    // The picker is a window of its own, so the corner of the figure grid is turned into screen
    // coordinates.
    d.move(DrawGrid1->mapToGlobal(QPoint(0, 0)));
    d.exec();
    return {d.FStrkeka, d.FHan, d.FMtype};
}

} // namespace ui

/*
 * Lets the values of a parametric figure be entered again on a script that the caller owns. The
 * constructor copies the script into the memo and loads the grid from it, and exec() opens only if
 * that load succeeded. Edits stay in grid and memo until Button1Click merges them and writes
 * henkeiText_. Memo_kakikae_GaibuNanbaling needs no exec(): it steps one value and writes the
 * script at once.
 */
#include "ui/dialogs/parameter_reentry_dialog.h"

#include "canvas/canvas_host.h"
#include "canvas/tcadbox.h"
#include "figures/parametric/parameter_rows.h"
#include "ui/controls/parameter_grid.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace ui {

namespace {

// The grid's widths: the prompt the main window's width less this (never
// narrower than the least, so that a small window still shows the prompts),
// the value a fixed width.
constexpr int kPromptWidthLess = 800;
constexpr int kLeastPromptWidth = 120;
constexpr int kValueWidth = 520;
// Where the registered-string picker opens, from the main window's corner.
constexpr int kPickerLeft = 100;
constexpr int kPickerTop = 46;

} // namespace

// henkeiText is kept by reference and written later, so it must outlive the dialog.
TFprview2::TFprview2(QWidget* owner, const QWidget* mainWindow, TcadBox& canvas,
                     QStringList& henkeiText, bool writable)
    : QDialog(owner), mainWindow_(mainWindow), canvas_(canvas), henkeiText_(henkeiText),
      writable_(writable)
{
    setWindowTitle(QStringLiteral("データー再入力      [画面右クリック-確定]"));
    setModal(true);

    PageControl1 = new QTabWidget(this);
    const ParameterPage input = MakeParameterPage();
    Panel2 = input.title;
    CtrlGrid1 = input.grid;
    Button3 = CtrlGrid1->PlusButton;
    Button4 = CtrlGrid1->MinusButton;
    Button5 = CtrlGrid1->ReferenceButton;
    // The lambda asks OpenRegisteredStrings at the time of the press, so a RegisteredStrings
    // function set after construction still counts.
    CtrlGrid1->RegisteredStrings = [this] { return OpenRegisteredStrings(); };
    connect(CtrlGrid1, &ParameterGrid::RightReleased, this, [this] { Button1Click(); });
    PageControl1->addTab(input.page, QStringLiteral("入力"));
    Memo1 = new QPlainTextEdit;
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    PageControl1->addTab(Memo1, QStringLiteral("図形データー"));

    Button1 = new QPushButton(QStringLiteral("OK"), this);
    // Without this, Enter in the dialog could press the button and close it.
    Button1->setAutoDefault(false);
    Button2 = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), this);
    Button2->setAutoDefault(false);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    auto* panel1 = new QHBoxLayout;
    panel1->addStretch(1);
    panel1->addWidget(Button1);
    panel1->addWidget(Button2);
    auto* v = new QVBoxLayout(this);
    v->addWidget(PageControl1, 1);
    v->addLayout(panel1);

    if (!henkeiText_.isEmpty()) {
        SetScriptMemoLines(*Memo1, henkeiText_);
        Panel2->setText(parametric::ScriptTitle(henkeiText_));
        loaded_ = CtrlGrid1->LoadScript(henkeiText_, canvas_);
    } else {
        // The hidden grid also serves as a flag: GridShown() is then false, and neither OK nor the
        // stepping touches any rows.
        CtrlGrid1->hide();
    }
    FollowMainWindow();
}

// Also runs when the dialog was only built for stepping and never shown.
TFprview2::~TFprview2()
{
    // The dialog covered the drawing: it is shown again from the kept image.
    canvas_.Paint_original(false);
    if (canvas_.host)
        canvas_.host->invalidateAll();
}

int TFprview2::exec()
{
    if (!loaded_)
        return Rejected;
    return QDialog::exec();
}

// isHidden() tells whether the grid itself was hidden. isVisible() would also be false behind the
// other tab or in a dialog not yet shown, and stepping would then do nothing.
bool TFprview2::GridShown() const { return !CtrlGrid1->isHidden(); }

void TFprview2::FollowMainWindow()
{
    if (mainWindow_)
        setGeometry(mainWindow_->geometry());
    const int w = mainWindow_ ? mainWindow_->width() : width();
    // A main window 1920 wide gives a prompt of 1120; one 900 wide would give 100 and gets 120.
    CtrlGrid1->SetWidths(std::max(w - kPromptWidthLess, kLeastPromptWidth), kValueWidth);
}

void TFprview2::showEvent(QShowEvent* e)
{
    // A spontaneous show comes from the window system, such as a restore, and leaves the geometry
    // as it is.
    if (!e->spontaneous())
        FollowMainWindow();
    QDialog::showEvent(e);
    if (PageControl1->currentIndex() == 0 && GridShown())
        CtrlGrid1->setFocus(Qt::OtherFocusReason);
}

QStringList TFprview2::MemoLines() const { return ScriptMemoLines(*Memo1); }

void TFprview2::Button1Click()
{
    // The memo is the base, so text edited by hand on the second tab is kept and the grid's rows
    // are written over it.
    QStringList lines = MemoLines();
    if (GridShown())
        parametric::WriteParameterRows(lines, CtrlGrid1->Rows());
    SetScriptMemoLines(*Memo1, lines);
    henkeiText_ = lines;
    accept();
}

void TFprview2::Button2Click() { reject(); }

void TFprview2::Memo_kakikae_GaibuNanbaling(bool Lbuton, QString& _str)
{
    if (!GridShown())
        return;
    const std::vector<parametric::ParameterRow> rows = CtrlGrid1->Rows();
    QStringList lines = MemoLines();
    QString stepped;
    // The test for empty comes first, since front() on an empty vector is undefined.
    if (!rows.empty() && parametric::StepFirstParameter(lines, rows.front(), Lbuton, stepped)) {
        _str = stepped;
        SetScriptMemoLines(*Memo1, lines);
    } else if (_str.isEmpty()) {
        _str = QStringLiteral("増減");
    }
    henkeiText_ = lines;
}

RegisteredStringsAnswer TFprview2::OpenRegisteredStrings()
{
    if (RegisteredStrings)
        return RegisteredStrings();
    TFtexttou1 d(this, canvas_, writable_);
    d.adjustSize();
    const QRect m = mainWindow_ ? mainWindow_->frameGeometry() : frameGeometry();
    // A dialog 900 high gives a picker of 600, or its least height if that is more. The width is
    // the one adjustSize() found.
    d.resize(d.width(), std::max(d.minimumSizeHint().height(), height() * 2 / 3));
    d.move(m.left() + kPickerLeft, m.top() + kPickerTop);
    d.exec();
    // The result of exec() is not looked at: the fields go back as the picker left them.
    return {d.FStrkeka, d.FHan, d.FMtype};
}

} // namespace ui

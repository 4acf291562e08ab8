/*
 * Holds three dialogs around printing: the progress window of a running job, the choice of how
 * many sheets the print range covers, and the window for printing files. The progress window is
 * driven from outside: SetMaximum gives the number of steps, SetPosition starts a step and SetPart
 * moves the bar within it. The sheet dialog carries its data in members that FormActivate shows on
 * opening and Button1Click writes on OK, with FHan telling the caller whether OK closed it. The
 * file dialog gets its folder through the replaceable function chooseFolder.
 */
#include "ui/dialogs/print_dialogs.h"

#include "kernel/format.h"
#include "kernel/numbers.h"
#include "ui/controls/combo_calc.h"
#include "ui/controls/pair_value_box.h"
#include "ui/dialogs/dialog_number_fields.h"

#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdint>

namespace ui {

// ---- Tprichk ----

Tprichk::Tprichk(QWidget* mainWindow) : QDialog(mainWindow)
{
    setWindowTitle(QStringLiteral(u"印刷デ－タ－出力中....."));
    // CustomizeWindowHint drops the default title bar buttons, leaving a caption that stays above
    // the other windows.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowStaysOnTopHint);
    auto* v = new QVBoxLayout(this);
    Label1 = new QLabel(QStringLiteral("Label1"), this);
    v->addWidget(Label1);
    v->addWidget(new QLabel(QStringLiteral(u"只今処理中です。しばらくお待ちください。"), this));
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setTextVisible(false);
    v->addWidget(ProgressBar1);
    CancelButton = new QPushButton(QStringLiteral(u"中止"), this);
    // Enter presses the stop button.
    CancelButton->setDefault(true);
    v->addWidget(CancelButton, 0, Qt::AlignHCenter);
    connect(CancelButton, &QPushButton::clicked, this, [this] { Button1Click(); });
    // The size must be settled before the centring below, which uses width() and height().
    adjustSize();
    if (mainWindow) {
        const QRect m = mainWindow->frameGeometry();
        move(m.center() - QPoint(width() / 2, height() / 2));
    }
}

Tprichk::~Tprichk() = default;

// Blocks the application's other windows but returns at once, unlike exec(), so the job can go on
// working. Clicks on the stop button arrive only while the job lets events be processed.
void Tprichk::Show()
{
    setWindowModality(Qt::ApplicationModal);
    show();
}

void Tprichk::Close()
{
    // The close box and Esc ask the job to stop; the job's own close must
    // get through.
    closing_ = true;
    // For a visible dialog QDialog answers close() by calling reject(), which looks at closing_ to
    // tell this call from the user's.
    close();
    closing_ = false;
}

void Tprichk::SetLabel(const QString& text) { Label1->setText(text); }

// The bar counts in parts of a step, so that it moves while a sheet prints.
void Tprichk::SetMaximum(int maximum)
{
    // Multiplied in 64 bits and then limited, since a large step count times kBarParts could
    // exceed an int; a negative count gives 0.
    ProgressBar1->setMaximum(int(std::clamp<int64_t>(int64_t(maximum) * kBarParts, 0, INT_MAX)));
}

// Begins a step: the bar stands at the step's start until SetPart moves it on.
void Tprichk::SetPosition(int position)
{
    position_ = position;
    SetPart(0);
}

// Shows how much of the current step is done, from 0 to 1. At position 2 a share of 0.5 puts the
// bar at two and a half steps. A share that is not finite counts as 0, and one above 1 as 1, so
// the bar does not run into the next step.
void Tprichk::SetPart(double share)
{
    const double parts = std::clamp(std::isfinite(share) ? share : 0.0, 0.0, 1.0) * kBarParts;
    const int64_t v = int64_t(position_) * kBarParts + int64_t(parts);
    // Limited to the bar's range, because QProgressBar ignores a value outside it. SetMaximum
    // therefore has to come before the positions, or they are cut at the old maximum.
    ProgressBar1->setValue(int(std::clamp<int64_t>(v, ProgressBar1->minimum(), ProgressBar1->maximum())));
}

// Esc and a close of the window both end up here; only with closing_ set does the window really
// go, otherwise the request is passed on as a press of the stop button.
void Tprichk::reject()
{
    if (closing_)
        QDialog::reject();
    else
        Button1Click();
}

// ---- TFprintbun1 ----

namespace {

// The sketch beside a frame type: the sheets in their printing order.
class SheetSketch : public QWidget {
public:
    SheetSketch(int type, QWidget* parent) : QWidget(parent), type_(type)
    {
        // Room for the drawing below: one column or two, and two rows from type 2 on. Two columns
        // end at 4 + 44 + 14 + 44 = 106 of 120 pixels, two rows at 14 + 30 + 6 + 30 = 80 of 90.
        setFixedSize(type_ == 0 ? 60 : 120, type_ >= 2 ? 90 : 50);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setPen(palette().color(QPalette::WindowText));
        struct Sheet {
            int col, row;
            const char16_t* number;
        };
        std::array<Sheet, 4> sheets{};
        int n = 0;
        // Columns count from the left and rows from the top. Type 2 prints the lower row first and
        // then the upper one; type 3 goes down the left column and then down the right. Only the
        // first n places of the array are drawn.
        switch (type_) {
        case 0: sheets = {{{0, 0, u"1"}}}; n = 1; break;
        case 1: sheets = {{{0, 0, u"1"}, {1, 0, u"2"}}}; n = 2; break;
        case 2: sheets = {{{0, 1, u"1"}, {1, 1, u"2"}, {0, 0, u"3"}, {1, 0, u"4"}}}; n = 4; break;
        default: sheets = {{{0, 0, u"1"}, {0, 1, u"2"}, {1, 0, u"3"}, {1, 1, u"4"}}}; n = 4; break;
        }
        const int w = 44, h = 30, gap = 14, top = 14;
        p.drawText(QRect(0, 0, width(), top), Qt::AlignCenter, QStringLiteral(u"用紙枠"));
        for (int i = 0; i < n; ++i) {
            // Column 1 starts at x = 4 + 58 = 62 and row 1 at y = 14 + 36 = 50.
            const QRect r(4 + sheets[size_t(i)].col * (w + gap), top + sheets[size_t(i)].row * (h + 6),
                          w, h);
            p.drawRect(r);
            p.drawText(r, Qt::AlignCenter, QString::fromUtf16(sheets[size_t(i)].number));
        }
        // The letters mark the two gaps the dialog asks for: X stands between the columns, Y
        // between the rows. A single sheet has neither.
        if (type_ >= 1)
            p.drawText(QRect(4 + w, top, gap, h), Qt::AlignCenter, QStringLiteral("X"));
        if (type_ >= 2)
            p.drawText(QRect(4, top + h - 4, w, 12), Qt::AlignCenter, QStringLiteral("Y"));
    }

private:
    int type_;
};

// Both gap boxes come from here, so they offer the same values, negative ones included. The text
// "5" is replaced by the current gap when the dialog is shown.
TComboCalc* GapBox(QWidget* parent)
{
    auto* b = new TComboCalc(parent);
    b->FMainasu = true;
    b->Fseisu = true;
    for (const char* t : {"1", "5", "10", "15", "20", "25", "0", "-1", "-2", "-3", "-4"})
        b->addItem(QString::fromLatin1(t));
    b->setEditText(QStringLiteral("5"));
    // OK names an emptied gap as no whole number; it is never 0.
    b->SetEmptyLeftToOwner(true);
    return b;
}

} // namespace

TFprintbun1::TFprintbun1(QWidget* owner) : QDialog(owner)
{
    setWindowTitle(QStringLiteral(u"印刷範囲枠数の設定"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* v = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    const char16_t* captions[4] = {u"１枚", u"2枚", u"4枚", u"枚数指定"};
    // The index is at once the grid row, the type of the sketch and the value of Fh_typ, so the
    // captions and the cases of SheetSketch must keep the same order. Fh_typ is written at the
    // click, not on OK.
    for (int i = 0; i < 4; ++i) {
        RadioButtons[i] = new QRadioButton(QString::fromUtf16(captions[i]), this);
        grid->addWidget(RadioButtons[i], i, 0);
        grid->addWidget(new SheetSketch(i, this), i, 1);
        connect(RadioButtons[i], &QRadioButton::clicked, this,
                [this, i] { Fh_typ = uint8_t(i); });
    }
    // Checking by code sends no clicked signal, so Fh_typ is left alone here.
    RadioButtons[0]->setChecked(true);
    grid->addWidget(new QLabel(QStringLiteral(u"横枚数、縦枚数"), this), 3, 2);
    ComboBCalc1 = new TComboBCalc(this);
    for (const char* t : {"1,1", "2,2", "2,3", "3,3", "3,4", "4,4", "4,5", ""})
        ComboBCalc1->addItem(QString::fromLatin1(t));
    ComboBCalc1->setEditText(QStringLiteral("3,3"));
    grid->addWidget(ComboBCalc1, 3, 3);
    // The pair box reports released keys; countKeyUp picks those that settle a value.
    connect(ComboBCalc1, &TComboBCalc::keyUp, this,
            [this](int& key, Qt::KeyboardModifiers) { countKeyUp(key); });
    v->addLayout(grid);

    auto* gaps = new QHBoxLayout;
    gaps->addWidget(new QLabel(QStringLiteral(u"空き寸法 Ｘ"), this));
    ComboCalc1 = GapBox(this);
    gaps->addWidget(ComboCalc1);
    gaps->addWidget(new QLabel(QStringLiteral(u" Ｙ"), this));
    ComboCalc2 = GapBox(this);
    gaps->addWidget(ComboCalc2);
    gaps->addWidget(new QLabel(QStringLiteral(u"(図寸法)"), this));
    v->addLayout(gaps);
    v->addWidget(new QLabel(QStringLiteral(u"用紙の番号は印刷順番を示します。"), this));
    v->addWidget(new QLabel(QStringLiteral(u"枚数指定タイプは角度を指定しても無効となります。"), this));

    auto* buttons = new QHBoxLayout;
    OKButton = new QPushButton(QStringLiteral("OK"), this);
    CancelButton = new QPushButton(QStringLiteral(u"ｷｬﾝｾﾙ"), this);
    // Enter belongs to the boxes: it takes their values, it closes nothing.
    for (QPushButton* b : {OKButton, CancelButton}) {
        b->setAutoDefault(false);
        b->setDefault(false);
        buttons->addWidget(b);
    }
    v->addLayout(buttons);
    connect(OKButton, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

TFprintbun1::~TFprintbun1() = default;

// Fills the boxes before the dialog appears, so values the caller put in the members after
// construction are the ones shown.
void TFprintbun1::showEvent(QShowEvent* e)
{
    FormActivate();
    QDialog::showEvent(e);
}

// Clears the OK mark and shows the members. An Fh_typ above 3 has no button and presses the first
// one.
void TFprintbun1::FormActivate()
{
    FHan = false;
    RadioButtons[Fh_typ <= 3 ? Fh_typ : 0]->setChecked(true);
    ComboCalc1->setEditText(Format("%d", aki_x));
    ComboCalc2->setEditText(Format("%d", aki_y));
    ComboBCalc1->setEditText(Format("%d,%d", Fmaisu_x, Fmaisu_y));
}

namespace {

// The sheet counts of a pair, rounded; a pair beyond the whole numbers
// leaves them.
void TakeSheetCounts(double x, double y, int32_t& across, int32_t& down)
{
    // Both numbers are rounded before either is written, so across and down change together or not
    // at all.
    int64_t nx = 0, ny = 0;
    if (TryRound(x, nx) && TryRound(y, ny)) {
        // A rounded count that does not fit 32 bits becomes the nearest limit instead of wrapping.
        across = int32_t(std::clamp<int64_t>(nx, INT32_MIN, INT32_MAX));
        down = int32_t(std::clamp<int64_t>(ny, INT32_MIN, INT32_MAX));
    }
}

} // namespace

// Takes the counts over when Enter or an arrow key is released, the arrows being a way to move
// through the list. Digits and other keys change nothing, so a half-typed pair does not reach the
// members.
void TFprintbun1::countKeyUp(int& key)
{
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down: {
        // The pair's first number is the sheets across, the second the sheets down: "3,4" means 3
        // across and 4 down.
        TakeSheetCounts(ComboBCalc1->Anser_B, ComboBCalc1->Anser_H, Fmaisu_x, Fmaisu_y);
        break;
    }
    default: break;
    }
}

// Reads both gaps and the pair into locals first and writes the members only when all were
// accepted, so a refused box leaves the old gaps in place and the dialog open. Returns whether the
// dialog was closed.
bool TFprintbun1::Button1Click()
{
    if (!TakeTypedTexts(*this))
        return false;
    int32_t x = 0, y = 0;
    if (!ReadIntegerField(*ComboCalc1->lineEdit(), INT32_MIN, INT32_MAX, x) ||
        !ReadIntegerField(*ComboCalc2->lineEdit(), INT32_MIN, INT32_MAX, y))
        return false;
    // The counts are the pair the box shows, entered or not.
    double across = 0, down = 0;
    if (!ReadPairBoxField(*ComboBCalc1, across, down))
        return false;
    TakeSheetCounts(across, down, Fmaisu_x, Fmaisu_y);
    aki_x = x;
    aki_y = y;
    // Set before accept(), so that code run by the closing already finds it.
    FHan = true;
    accept();
    return true;
}

// A pointer at (200, 100) gives (210, 125), which keeps the dialog's corner clear of the pointer.
QPoint FrameCountDialogPlace(QPoint pointer) { return pointer + QPoint(10, 25); }

// ---- TFprint1 ----

TFprint1::TFprint1(QWidget* owner) : QDialog(owner)
{
    setWindowTitle(QStringLiteral(u"ﾌｧｲﾙ印刷出力"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // Kept as a member function object so that another way of choosing can be put in its place.
    // The standard dialog returns an empty string when the user cancels.
    chooseFolder = [](QWidget* w, const QString& caption) {
        return QFileDialog::getExistingDirectory(w, caption);
    };
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral(u"元ﾌｧｲﾙ"), this), 0, 0);
    grid->addWidget(new QLabel(QStringLiteral(u"重ね印刷ﾌｧｲﾙ"), this), 0, 2);
    ListBox1 = new QListWidget(this);
    ListBox2 = new QListWidget(this);
    grid->addWidget(ListBox1, 1, 0, 4, 1);
    grid->addWidget(ListBox2, 1, 2, 4, 1);
    // The moving buttons have no action.
    int row = 1;
    // The four buttons fill rows 1 to 4 of the middle column, the same rows the two lists span.
    for (const char16_t* t : {u"＞", u">>", u"＜", u"<<"})
        grid->addWidget(new QPushButton(QString::fromUtf16(t), this), row++, 1);
    grid->addWidget(new QLabel(QStringLiteral(u"印刷ﾌｧｲﾙ"), this), 5, 0);
    Edit1 = new QLineEdit(this);
    Edit1->setReadOnly(true);
    grid->addWidget(Edit1, 5, 1, 1, 2);
    grid->addWidget(new QPushButton(QStringLiteral(u"＞"), this), 5, 3);
    grid->addWidget(new QLabel(QStringLiteral(u"参照ﾌｫﾙﾀﾞ"), this), 6, 0);
    Edit2 = new QLineEdit(this);
    Edit2->setReadOnly(true);
    grid->addWidget(Edit2, 6, 1, 1, 2);
    auto* folder = new QPushButton(QStringLiteral(u"ﾌｫﾙﾀﾞ変更"), this);
    grid->addWidget(folder, 6, 3);
    auto* printButton = new QPushButton(QStringLiteral(u"印刷"), this);
    auto* cancel = new QPushButton(QStringLiteral(u"ｷｬﾝｾﾙ"), this);
    grid->addWidget(printButton, 7, 1);
    grid->addWidget(cancel, 7, 2);
    connect(folder, &QPushButton::clicked, this, [this] { FolderChange(); });
    connect(printButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

TFprint1::~TFprint1() = default;

// An empty answer, from a cancelled choice or with no chooseFolder set, keeps the folder shown so
// far.
void TFprint1::FolderChange()
{
    const QString folder = chooseFolder ? chooseFolder(this, QStringLiteral(u"ﾌｫﾙﾀﾞを指定してください。"))
                                        : QString();
    if (!folder.isEmpty())
        Edit2->setText(folder);
}

} // namespace ui

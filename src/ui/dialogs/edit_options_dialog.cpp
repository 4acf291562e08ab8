/*
 * Shows the canvas's settings in a modal dialog and writes them back at two different moments. The
 * constructor builds the controls and then calls FormCreate, which reads the canvas into them.
 * Button states stay in the dialog until Button1Click stores them, while LineTypeChange writes to
 * the canvas at once and is not undone by cancelling. Right releases on the pen buttons arrive
 * through eventFilter and leave that one pen down.
 */
#include "ui/dialogs/edit_options_dialog.h"

#include "canvas/tcadbox.h"
#include "platform/tcolor.h"
#include "ui/controls/pen_button.h"
#include "ui/controls/picker_boxes.h"
#include "ui/dialogs/popup_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace ui {

namespace {

constexpr int kPenButtonWidth = 30, kPenButtonHeight = 22;

// Two radio buttons "実線のみ" and "全ての線" in a group box.
QGroupBox* SolidOrAll(QWidget* parent, const QString& title, std::array<QRadioButton*, 2>& out)
{
    auto* g = new QGroupBox(title, parent);
    auto* row = new QHBoxLayout(g);
    // Index 0 stands for a false flag and index 1 for a true one; FormCreate and Button1Click rely
    // on this order.
    out[0] = new QRadioButton(QStringLiteral("実線のみ"), g);
    out[1] = new QRadioButton(QStringLiteral("全ての線"), g);
    row->addWidget(out[0]);
    row->addWidget(out[1]);
    row->addStretch(1);
    return g;
}

// Bit n stands for pen n, so the ten buttons use bits 1 to 10: a set of 6 holds pens 1 and 2.
bool PenIn(_ColBan set, int pen) { return (set >> pen) & 1u; }

} // namespace

TFHensyu1::TFHensyu1(QWidget* owner, TcadBox& canvas) : QDialog(owner), canvas_(canvas)
{
    setWindowTitle(QStringLiteral("設定"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);

    auto* tabs = new QTabWidget(this);
    auto* page = new QWidget(tabs);
    tabs->addTab(page, QStringLiteral("包絡･裏線･図形ﾊｯﾁ"));

    QGroupBox* horaku = SolidOrAll(page, QStringLiteral("包絡"), HorakuButtons);
    QGroupBox* horakuDel =
        SolidOrAll(page, QStringLiteral("包絡消去・裏線消･図形ﾊｯﾁ"), HorakuDelButtons);

    auto* pens = new QGroupBox(QStringLiteral("裏線消線種類・図形ﾊｯﾁ設定"), page);
    auto* grid = new QGridLayout(pens);
    grid->addWidget(new QLabel(QStringLiteral("線色"), pens), 0, 0);
    auto* penRow = new QHBoxLayout;
    penRow->setSpacing(1);
    for (size_t i = 0; i < PenButtons.size(); ++i) {
        auto* b = new TMSpeedButton(pens);
        b->setCheckable(true); // each toggles alone
        b->setFocusPolicy(Qt::NoFocus);
        b->Fpstyle = -1;
        b->FBackcolor = platform::clBlack;
        b->setFixedSize(kPenButtonWidth, kPenButtonHeight);
        b->setToolTip(QString::number(i + 1));
        b->installEventFilter(this);
        penRow->addWidget(b);
        PenButtons[i] = b;
    }
    grid->addLayout(penRow, 0, 1, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("線種"), pens), 1, 0);
    LineBox1 = new TLineBox(pens);
    // The entries carry no text; their number and order matter, since entries 0 to 8 stand for
    // line types 1 to 9.
    for (int i = 0; i < 9; ++i)
        LineBox1->addItem(QStringLiteral(" "));
    LineBox1->setMaxVisibleItems(9);
    LineBox1->setMinimumWidth(140);
    LineBox1->OnChange = [this](QObject*) { LineTypeChange(); };
    grid->addWidget(LineBox1, 1, 1);
    AllButton = new QPushButton(QStringLiteral("全て選択"), pens);
    NoneButton = new QPushButton(QStringLiteral("全て解除"), pens);
    // Without this, Enter pressed while one of these buttons has the focus would click it instead
    // of OK.
    AllButton->setAutoDefault(false);
    NoneButton->setAutoDefault(false);
    connect(AllButton, &QPushButton::clicked, this, [this] { SelectAll(); });
    connect(NoneButton, &QPushButton::clicked, this, [this] { ReleaseAll(); });
    grid->addWidget(AllButton, 1, 2);
    grid->addWidget(NoneButton, 1, 3);

    CheckBox1 = new QCheckBox(QStringLiteral("線両端がｴﾘｱ内に入る場合削除する"), page);

    auto* pv = new QVBoxLayout(page);
    pv->addWidget(horaku);
    pv->addWidget(horakuDel);
    pv->addWidget(pens);
    pv->addWidget(CheckBox1);
    pv->addStretch(1);

    const ClosingButtons closing = MakeClosingButtons(
        *this, true, Button1, Button2, [this] { Button1Click(); }, [this] { Button2Click(); });
    auto* v = new QVBoxLayout(this);
    v->addWidget(tabs);
    v->addLayout(closing.row);

    FormCreate();
    // Must follow the complete layout, because the size hint is measured from it.
    setFixedSize(sizeHint());
}

void TFHensyu1::PlaceAtCursor(QPoint cursor)
{
    // With the cursor at x 800 and a width of 500, the left edge lands at 360 and the right edge
    // 60 pixels past the cursor.
    move(cursor.x() - frameGeometry().width() + 60, cursor.y() + 15);
}

void TFHensyu1::PlaceBy(const QWidget* mainWindow)
{
    // Without a main window the rectangle is empty and the dialog goes to (0, 80).
    const QRect m = mainWindow ? mainWindow->frameGeometry() : QRect();
    move(m.left() + m.width() / 4, m.top() + 80);
}

void TFHensyu1::FormCreate()
{
    HorakuButtons[canvas_.FHorakuHan ? 1 : 0]->setChecked(true);
    HorakuDelButtons[canvas_.FHorakuHanDel ? 1 : 0]->setChecked(true);
    const int type = canvas_.SunPo.UraSenDelsenTyp;
    // Type 7 selects entry 6. A type outside 1 to 9 selects nothing, and the stored value then
    // stays until the user chooses an entry.
    LineBox1->setCurrentIndex(type >= 1 && type <= 9 ? type - 1 : -1);
    CheckBox1->setChecked(canvas_.SunPo.BoxnaiHan);
    for (size_t i = 0; i < PenButtons.size(); ++i) {
        // Button 0 is pen 1; the pen number indexes both the set and the colour table.
        const int pen = static_cast<int>(i) + 1;
        PenButtons[i]->setChecked(PenIn(canvas_.FSenUrakesicol, pen));
        PenButtons[i]->FSencolor = canvas_.Pen_color[static_cast<size_t>(pen)];
        PenButtons[i]->update();
    }
}

void TFHensyu1::LineTypeChange()
{
    // An index of -1 means no entry is selected, and the stored type is kept.
    if (const int entry = LineBox1->currentIndex(); entry >= 0)
        canvas_.SunPo.UraSenDelsenTyp = static_cast<uint8_t>(entry + 1);
}

void TFHensyu1::SelectAll()
{
    for (TMSpeedButton* b : PenButtons)
        b->setChecked(true);
}

void TFHensyu1::ReleaseAll()
{
    for (TMSpeedButton* b : PenButtons)
        b->setChecked(false);
}

void TFHensyu1::OnlyThis(TMSpeedButton* button)
{
    for (TMSpeedButton* b : PenButtons)
        b->setChecked(b == button);
}

void TFHensyu1::Button1Click()
{
    canvas_.FHorakuHan = HorakuButtons[1]->isChecked();
    canvas_.FHorakuHanDel = HorakuDelButtons[1]->isChecked();
    canvas_.SunPo.BoxnaiHan = CheckBox1->isChecked();
    // Starts from the stored set so that bits other than 1 to 10 survive. With pens 1 and 2 stored
    // (6) and pen 3 alone down, bits 1 and 2 are cleared and bit 3 is set, giving 8.
    _ColBan set = canvas_.FSenUrakesicol;
    for (size_t i = 0; i < PenButtons.size(); ++i) {
        const _ColBan bit = static_cast<_ColBan>(1u << (i + 1));
        set = PenButtons[i]->isChecked() ? static_cast<_ColBan>(set | bit)
                                         : static_cast<_ColBan>(set & ~bit);
    }
    canvas_.FSenUrakesicol = set;
    accept();
}

// The qualified call is needed: the class's own reject() calls this method, so an unqualified one
// would recurse without end.
void TFHensyu1::Button2Click() { QDialog::reject(); }

bool TFHensyu1::eventFilter(QObject* watched, QEvent* e)
{
    if (TMSpeedButton* b = RightReleasedPenButton(watched, e)) {
        OnlyThis(b);
        return false; // the button still ends its press
    }
    return QDialog::eventFilter(watched, e);
}

} // namespace ui

#include "ui/dialogs/keypad_dialog.h"

#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace ui {

namespace {

constexpr int kKeysPerRow = 5;
constexpr int kKeyWidth = 44, kKeyHeight = 30;
constexpr InsideMargins kKeypadStaysOpen{15, 15, 15, 15};
constexpr int kLeaveMarginRoom = 16;
constexpr int kAboveCursor = 20;

// The keys take no focus: the text field keeps it, so typing goes on
// between mouse presses.
QPushButton* MakeKey(QWidget* parent, const QString& caption)
{
    auto* b = new QPushButton(caption, parent);
    b->setFocusPolicy(Qt::NoFocus);
    b->setAutoDefault(false);
    b->setMinimumSize(kKeyWidth, kKeyHeight);
    return b;
}

// Enter does nothing here: the text is handed over by "OK" or by leaving.
bool IsEnterKeyCode(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

} // namespace

TFcalc1::TFcalc1(QWidget* owner) : LeaveClosingDialog(owner, kKeypadStaysOpen)
{
    setWindowTitle(KeypadCaption.toString());
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);

    Edit1 = new QLineEdit(this);
    Edit1->installEventFilter(this);
    auto* keys = new QGridLayout;
    keys->setSpacing(2);
    for (size_t i = 0; i < KeypadKeys.size(); ++i) {
        const KeypadKey& k = KeypadKeys[i];
        QPushButton* b = MakeKey(this, k.caption.toString());
        if (!k.hint.isEmpty()) {
            b->setToolTip(k.hint.toString());
            // The point and the comma are easy to miss in the dialog font.
            QFont f = b->font();
            f.setPointSizeF(f.pointSizeF() * 1.5);
            b->setFont(f);
            QPalette pal = b->palette();
            pal.setColor(QPalette::ButtonText, Qt::blue);
            b->setPalette(pal);
        }
        b->installEventFilter(this);
        const int n = static_cast<int>(i);
        keys->addWidget(b, n / kKeysPerRow, n % kKeysPerRow);
        Keys[i] = b;
    }
    const int row = static_cast<int>(KeypadKeys.size()) / kKeysPerRow;
    ClearKey = MakeKey(this, QStringLiteral("クリア"));
    BackKey = MakeKey(this, QStringLiteral(" バック  "));
    for (QPushButton* b : {ClearKey, BackKey})
        b->installEventFilter(this);
    keys->addWidget(ClearKey, row, 0, 1, 2);
    keys->addWidget(BackKey, row, 2, 1, 3);
    Button1 = MakeKey(this, QStringLiteral("OK"));
    Button2 = MakeKey(this, QStringLiteral("ｷｬﾝｾﾙ"));
    for (QPushButton* b : {Button1, Button2}) {
        // Reachable with Tab and Space; Enter still does nothing.
        b->setFocusPolicy(Qt::TabFocus);
        b->installEventFilter(this);
    }
    keys->addWidget(Button1, row + 1, 0, 1, 2);
    keys->addWidget(Button2, row + 1, 2, 1, 3);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });

    auto* v = new QVBoxLayout(this);
    // Every control lies further inside than the leave margin, so that
    // moving between them never counts as leaving.
    v->setContentsMargins(kLeaveMarginRoom, kLeaveMarginRoom, kLeaveMarginRoom, kLeaveMarginRoom);
    v->addWidget(Edit1);
    v->addLayout(keys);
    setFixedSize(sizeHint());
    Start();
}

TFcalc1::~TFcalc1() = default;

void TFcalc1::Start()
{
    ok_cancel = false;
    Edit1->clear();
    Edit1->setFocus(Qt::OtherFocusReason);
}

void TFcalc1::PlaceAt(QPoint cursor) { PlaceAcrossCursor(*this, cursor, -kAboveCursor); }

void TFcalc1::CaretToEnd() { Edit1->setCursorPosition(static_cast<int>(Edit1->text().size())); }

void TFcalc1::Press(QStringView appends)
{
    Edit1->setText(Edit1->text() + appends.toString());
    CaretToEnd();
}

void TFcalc1::Clear() { Edit1->clear(); }

void TFcalc1::Back()
{
    QString t = Edit1->text();
    t.chop(1);
    Edit1->setText(t);
    CaretToEnd();
}

void TFcalc1::Button1Click()
{
    ok_cancel = true;
    done(QDialog::Accepted);
}

void TFcalc1::Button2Click()
{
    ok_cancel = false;
    done(QDialog::Rejected);
}

void TFcalc1::reject() { Button2Click(); }

void TFcalc1::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    Start();
}

void TFcalc1::keyPressEvent(QKeyEvent* e)
{
    // Esc goes on to the dialog's own handling: "ｷｬﾝｾﾙ", so that a keypad
    // opened by a stray double click can be left without a mouse move,
    // which would hand its empty text to the box.
    if (IsEnterKeyCode(e->key())) {
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

bool TFcalc1::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::Leave && watched != this) {
        LeaveReported();
        return false;
    }
    if (e->type() != QEvent::MouseButtonPress)
        return QDialog::eventFilter(watched, e);
    // The keys act as they go down, whichever mouse button presses them.
    const bool left = static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton;
    if (watched == ClearKey)
        Clear();
    else if (watched == BackKey)
        Back();
    else if (const auto it = std::find(Keys.begin(), Keys.end(), watched); it != Keys.end())
        Press(KeypadKeys[static_cast<size_t>(it - Keys.begin())].appends);
    else
        return QDialog::eventFilter(watched, e);
    // The left button still shows the key going down; the others are spent.
    return !left;
}

} // namespace ui

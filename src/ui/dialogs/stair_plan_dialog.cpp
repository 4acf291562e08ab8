/*
 * Runs a modal dialog that edits the stair sizes, kept in the global KomandSet1 and SakugaSettei,
 * and the stair type, kept in the canvas's SunPo. The constructor builds the widgets and then
 * fills them from those places; from then on the widgets and Kaidantyp hold the edits until OK
 * writes them back. An event filter on the radio buttons and edits lets Enter walk through them
 * and the mouse pick a size to overtype.
 */
#include "ui/dialogs/stair_plan_dialog.h"

#include "canvas/tcadbox.h"
#include "kernel/format.h"
#include "model/command_settings.h"
#include "model/main_settings_records.h"
#include "ui/controls/calc_combo_base.h"
#include "ui/controls/value_edit.h"
#include "ui/dialogs/dialog_number_fields.h"
#include "ui/dialogs/popup_dialog.h"

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace ui {

namespace {

// The riser field uses the tread shape too, and the landing and gap fields use the width shape, so
// a change here reaches all fields that share it.
constexpr NumericEditShape kTreadShape{true, 3, 2, 6};
constexpr NumericEditShape kWidthShape{true, 4, 2, 6};
constexpr NumericEditShape kHeightShape{true, 1, 2, 6};
// Runs parallel to StairTypes: caption 0 belongs to type 20 and caption 2 to type 22.
constexpr QStringView kStairTypeCaptions[] = {u"折り返り階段", u"直階段（中間踊場なし）",
                                              u"直階段（中間踊場あり）"};

} // namespace

TFwsen2::TFwsen2(QWidget* owner, TcadBox& canvas) : QDialog(owner), canvas_(canvas)
{
    setWindowTitle(QStringLiteral("階段平面の寸法入力(踏面、蹴上は、/コマンドと連動)"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);

    auto* types = new QGroupBox(QStringLiteral("階段ﾀｲﾌﾟ"), this);
    auto* typeColumn = new QVBoxLayout(types);
    for (size_t i = 0; i < TypeButtons.size(); ++i) {
        auto* r = new QRadioButton(kStairTypeCaptions[i].toString(), types);
        typeColumn->addWidget(r);
        // The signal clicked does not fire on setChecked, so TypeClick can check the button again
        // without calling itself. The index is captured by value because the loop variable is gone
        // when the click comes.
        connect(r, &QRadioButton::clicked, this, [this, i] { TypeClick(StairTypes[i]); });
        r->installEventFilter(this);
        TypeButtons[i] = r;
    }

    auto* sizes = new QGroupBox(QStringLiteral("階段ｻｲｽﾞ"), this);
    auto* grid = new QGridLayout(sizes);
    int row = 0;
    // The row counter is captured by reference and moves on with each call, so it has to go back
    // to 0 before the height group starts its own grid.
    auto add = [this, &row](QGridLayout* g, QWidget* group, const char16_t* caption,
                            const NumericEditShape& shape, const char16_t* unit) {
        TSaEdit* e = MakeNumericEdit(group, shape);
        g->addWidget(new QLabel(QString::fromUtf16(caption), group), row, 0);
        g->addWidget(e, row, 1);
        g->addWidget(new QLabel(QString::fromUtf16(unit), group), row++, 2);
        e->installEventFilter(this);
        return e;
    };
    FumiEdit = add(grid, sizes, u"踏面", kTreadShape, u"mm");
    KeageEdit = add(grid, sizes, u"蹴上げ", kTreadShape, u"mm");
    HabaEdit = add(grid, sizes, u"階段幅", kWidthShape, u"mm");
    OdoribaEdit = add(grid, sizes, u"踊り場幅", kWidthShape, u"mm");
    AkiEdit = add(grid, sizes, u"階段間の空き", kWidthShape, u"mm");
    auto* height = new QGroupBox(QStringLiteral("高さ　"), this);
    auto* heightGrid = new QGridLayout(height);
    row = 0;
    KaidakaEdit = add(heightGrid, height, u"階高", kHeightShape, u"m");

    const ClosingButtons closing = MakeClosingButtons(
        *this, false, Button1, Button2, [this] { Button1Click(); }, [this] { Button2Click(); });

    auto* v = new QVBoxLayout(this);
    v->addWidget(types);
    v->addWidget(sizes);
    v->addWidget(height);
    v->addLayout(closing.row);
    // Comes after the layout code because it writes into the edits and radio buttons, which must
    // exist by then.
    FormCreate();
    setFixedSize(sizeHint());
}

void TFwsen2::PlaceBy(const QWidget* mainWindow)
{
    // With no main window the empty rectangle has left, top and width 0, and the dialog goes to
    // (0, 100). A frame at left 200 that is 1200 wide gives a left edge of 500.
    const QRect m = mainWindow ? mainWindow->frameGeometry() : QRect();
    move(m.left() + m.width() / 4, m.top() + 100);
}

void TFwsen2::FormCreate()
{
    Sentaku_Han = false;
    FumiEdit->setText(FloatToStr(KomandSet1.Fumizura));
    KeageEdit->setText(FloatToStr(KomandSet1.Keage));
    HabaEdit->setText(FloatToStr(SakugaSettei.Kaidan_Haba));
    OdoribaEdit->setText(FloatToStr(SakugaSettei.Kaidan_Odoriba));
    AkiEdit->setText(FloatToStr(SakugaSettei.Kaidan_Aki));
    KaidakaEdit->setText(FloatToStr(SakugaSettei.Kaidan_Kaidaka));
    const uint8_t t = canvas_.SunPo.Buzaityp;
    // The type minus 20 is the button index, so 21 checks button 1. The range test keeps that
    // index inside TypeButtons.
    Kaidantyp = t >= StairTypes.front() && t <= StairTypes.back() ? t : StairTypes.front();
    TypeButtons[static_cast<size_t>(Kaidantyp - StairTypes.front())]->setChecked(true);
}

void TFwsen2::TypeClick(uint8_t type)
{
    Kaidantyp = type;
    TypeButtons[static_cast<size_t>(type - StairTypes.front())]->setChecked(true);
}

bool TFwsen2::Button1Click()
{
    double fumi = 0, keage = 0, haba = 0, odoriba = 0, aki = 0, kaidaka = 0;
    // The chain stops at the first field that fails, so one OK reports at most one bad size.
    if (!ReadRealField(*FumiEdit, fumi) || !ReadRealField(*KeageEdit, keage)
        || !ReadRealField(*HabaEdit, haba) || !ReadRealField(*OdoribaEdit, odoriba)
        || !ReadRealField(*AkiEdit, aki) || !ReadRealField(*KaidakaEdit, kaidaka))
        return false;
    KomandSet1.Fumizura = fumi;
    KomandSet1.Keage = keage;
    SakugaSettei.Kaidan_Haba = haba;
    SakugaSettei.Kaidan_Odoriba = odoriba;
    SakugaSettei.Kaidan_Aki = aki;
    SakugaSettei.Kaidan_Kaidaka = kaidaka;
    RkoteiSun& s = canvas_.SunPo;
    s.SH = keage;
    s.SB = fumi;
    s.Stw = haba;
    s.Stf = odoriba;
    s.sr = kaidaka;
    s.sr2 = aki;
    s.Buzaityp = Kaidantyp;
    // Set before accept() so that the flag is already true when exec() returns to the caller.
    Sentaku_Han = true;
    accept();
    return true;
}

void TFwsen2::Button2Click() { reject(); }

bool TFwsen2::eventFilter(QObject* watched, QEvent* e)
{
    // Returning true swallows Enter; passed on, it could reach QDialog, which clicks its default
    // button.
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (IsEnterKey(k->key())) {
            // Enter moves on, Shift+Enter back; the key goes no further.
            focusNextPrevChild(!(k->modifiers() & Qt::ShiftModifier));
            return true;
        }
    } else if (e->type() == QEvent::Enter) {
        // Pointing at an edit selects its whole text for overtyping. The cast leaves the radio
        // buttons out, and an open popup keeps its focus.
        if (auto* edit = qobject_cast<TSaEdit*>(watched);
            edit && !QApplication::activePopupWidget()) {
            edit->setFocus(Qt::OtherFocusReason);
            edit->selectAll();
        }
    }
    return QDialog::eventFilter(watched, e);
}

} // namespace ui

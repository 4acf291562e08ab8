/*
 * Builds a strip with a pair box for the two factors, an angle box and three buttons, and keeps
 * them in step with the global RFirstData18 record. Edits go straight into that record, and
 * Prepare copies the record back into the boxes when the panel is taken up. senki_henkou is the
 * flag that asks for the figure to be rebuilt, so code that changes a factor here also raises it.
 */
#include "ui/panels/line_symbol_panel.h"

#include "canvas/tcadbox.h"
#include "kernel/format.h"
#include "kernel/geometry/points.h"
#include "model/main_settings_records.h"
#include "platform/message_box.h"
#include "ui/controls/combo_calc.h"
#include "ui/controls/pair_value_box.h"
#include "ui/panels/panel_box_helpers.h"
#include "ui/panels/panel_popups.h"
#include "ui/panels/panel_tools.h"
#include "ui/panels/value_box_reactions.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

#include <cmath>

namespace ui {

TFrame34::TFrame34(PanelContext context, QWidget* parent) : CommandPanel(std::move(context), parent)
{
    auto* strip = new QHBoxLayout(this);
    strip->setContentsMargins(0, 0, 0, 0);
    strip->setSpacing(1);
    QWidget* p = this;
    SpeedButton1 = MakeBarToolButton(p, u"線記号を開く", u"");
    SpeedButton3 = MakeBarToolButton(p, u"ｸﾘｱ", u"");
    Label1 = MakeStripLabel(p, u"倍率");
    ComboBCalc1 = new TComboBCalc(p);
    ComboBCalc1->Fzerokyohi = true;
    SetItems(ComboBCalc1, {u"1,1", u"1.5,1.5", u"2,2", u"0.5,0.5", u"-1,1", u"1,-1", u"-1,-1"});
    ComboBCalc1->setEditText(QStringLiteral("1,1"));
    ComboBCalc1->setMinimumWidth(80);
    ComboBCalc1->setMaxVisibleItems(16);
    // Click focus keeps the box out of the Tab chain; setFocus in Prepare still reaches it.
    ComboBCalc1->setFocusPolicy(Qt::ClickFocus);
    auto* line = new QFrame(p);
    line->setFrameShape(QFrame::VLine);
    Label2 = MakeStripLabel(p, u"角度");
    ComboCalc1 = new TComboCalc(p);
    SetItems(ComboCalc1, {u"0", u"10", u"15", u"30", u"45", u"60", u"90", u"180", u"-90"});
    ComboCalc1->setEditText(QStringLiteral("0"));
    ComboCalc1->setMinimumWidth(64);
    ComboCalc1->setMaxVisibleItems(16);
    ComboCalc1->setFocusPolicy(Qt::ClickFocus);
    SpeedButton2 = MakeBarToolButton(p, u"度", u"");
    strip->addWidget(SpeedButton1);
    strip->addWidget(SpeedButton3);
    strip->addSpacing(8);
    for (QWidget* w : std::initializer_list<QWidget*>{Label1, ComboBCalc1, line, Label2,
                                                      ComboCalc1, SpeedButton2})
        strip->addWidget(w);
    strip->addStretch();

    QObject::connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    QObject::connect(SpeedButton2, &QToolButton::clicked, this, [this] { SpeedButton2Click(); });
    // The line-symbol figure is built again from its definition.
    QObject::connect(SpeedButton3, &QToolButton::clicked, this,
                     [] { RFirstData18.senki_henkou = true; });
    BindBoxes();
}

// Connects the boxes to the record, so it runs last in the constructor, once both boxes exist.
void TFrame34::BindBoxes()
{
    PairBoxReactions scale;
    scale.store = [](double x, double y) {
        RFirstData18.senki_bx = x;
        RFirstData18.senki_by = y;
        RFirstData18.senki_henkou = true;
    };
    scale.arrowsToCanvas = true;
    scale.rightClick = [this] { ScaleRightClick(); };
    BindPairBox(*this, *ComboBCalc1, scale, nullptr);

    // A click marks the settings changed; Enter only takes the angle.
    SingleBoxReactions angle;
    angle.store = [](double v) { RFirstData18.senki_kakudo = v; };
    angle.rightClick = [this] { AngleRightClick(); };
    angle.keypadKeepsWenter = true;
    BindSingleBox(*this, *ComboCalc1, angle, nullptr);
    // The LaidOut() test keeps a click from marking the settings changed before the panel is laid
    // out.
    QObject::connect(ComboCalc1, &TComboCalc::clicked, this, [this] {
        if (LaidOut())
            RFirstData18.senki_henkou = true;
    });
}

// Fills both the text and the Anser values of each box, because setting the text alone leaves the
// values as they were. The boxes are filled even without a canvas; only the tool reset needs one.
void TFrame34::Prepare()
{
    ComboBCalc1->setFocus();
    if (TcadBox* box = Context().canvas)
        box->FButonType = dtNo;
    const RFirstData18Record& d = RFirstData18;
    ComboBCalc1->Anser_B = d.senki_bx;
    ComboBCalc1->Anser_H = d.senki_by;
    ComboBCalc1->setEditText(QStringLiteral("%1,%2").arg(Format("%g", d.senki_bx),
                                                         Format("%g", d.senki_by)));
    ComboCalc1->Anser = d.senki_kakudo;
    ComboCalc1->setEditText(FloatToStr(d.senki_kakudo));
}

void TFrame34::SpeedButton1Click()
{
    TcadBox* box = Context().canvas;
    if (box) {
        box->All_Esc(false);
        box->FButonType = dtNo;
        // The browser lies over the drawing canvas.
        QRect place;
        // The place is in screen coordinates and stays empty without a canvas widget. For a canvas
        // of 800 by 600 it starts 3 right of and 39 below the canvas corner and measures 800 by
        // 596.
        if (const QWidget* c = Context().host.canvasWidget)
            place = QRect(c->mapToGlobal(QPoint(3, 39)), QSize(c->width(), c->height() - 4));
        Popups().LineSymbolEntry(this, *box, place);
    }
    platform::ShowMessage(QString::fromUtf16(kLineSymbolsNotPlaced));
}

// Turns from the stored angle, not from the text in the box, so text typed but not yet taken is
// overwritten. A stored 300 becomes 390 and is folded to 30.
void TFrame34::SpeedButton2Click()
{
    RFirstData18Record& d = RFirstData18;
    const double v = AngleNormalize(d.senki_kakudo + 90);
    ComboCalc1->setEditText(Format("%g", v));
    ComboCalc1->Anser = v;
    d.senki_kakudo = v;
}

// Flips only the first factor: 1.5,1.5 becomes -1.5,1.5, and a second right click brings it back.
void TFrame34::ScaleRightClick()
{
    RFirstData18Record& d = RFirstData18;
    d.senki_bx = -d.senki_bx;
    d.senki_henkou = true;
    // The box's own values stay; only its text shows the mirrored pair.
    ComboBCalc1->setEditText(QStringLiteral("%1,%2").arg(Format("%g", d.senki_bx),
                                                         Format("%g", d.senki_by)));
    SelectAndFocus(ComboBCalc1);
}

void TFrame34::AngleRightClick()
{
    RFirstData18Record& d = RFirstData18;
    // Compared before the sign is flipped: afterwards a stored 30 would read as -30 and differ
    // from the box's 30 by 60, whether or not the angle had been edited.
    if (std::abs(d.senki_kakudo - ComboCalc1->Anser) > 0.001)
        d.senki_henkou = true;
    d.senki_kakudo = -d.senki_kakudo;
    ComboCalc1->setEditText(Format("%g", d.senki_kakudo));
    SelectAndFocus(ComboCalc1);
}

} // namespace ui

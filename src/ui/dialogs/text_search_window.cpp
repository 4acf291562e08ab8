#include "ui/dialogs/text_search_window.h"

#include "canvas/tcadbox.h"
#include "kernel/strings.h"
#include "ui/controls/ctrl_grid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QStringList>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace ui {

int SearchHalfWidth(int position)
{
    static constexpr std::array<int, 5> widths{40, 55, 70, 85, 110};
    return widths[static_cast<size_t>(std::clamp(position, 0, 4))];
}

TFkensa1::TFkensa1(QWidget* owner, TcadBox& canvas, QWidget* canvasWidget)
    : QWidget(owner, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint
                         | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      canvas_(canvas), canvasWidget_(canvasWidget)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("文字列位置検索"));
    resize(217, 465);
    setMaximumWidth(235);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(6, 6, 6, 6);
    v->addWidget(new QLabel(QStringLiteral("検索文字列入力"), this));
    ComboBox1 = new QComboBox(this);
    ComboBox1->setEditable(true);
    v->addWidget(ComboBox1);
    auto* buttons = new QHBoxLayout;
    Button1 = new QPushButton(QStringLiteral("文字列取得"), this);
    Button2 = new QPushButton(QStringLiteral("検索"), this);
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    v->addLayout(buttons);
    CheckBox1 = new QCheckBox(QStringLiteral("部分的に含む文字列も対象"), this);
    v->addWidget(CheckBox1);
    Button3 = new QPushButton(QStringLiteral("終了"), this);
    v->addWidget(Button3);
    auto* countRow = new QHBoxLayout;
    countRow->addWidget(new QLabel(QStringLiteral("総数"), this));
    Label3 = new QLabel(QStringLiteral("0"), this);
    QFont bold = Label3->font();
    bold.setBold(true);
    Label3->setFont(bold);
    countRow->addWidget(Label3);
    countRow->addStretch();
    v->addLayout(countRow);

    auto* body = new QHBoxLayout;
    auto* track = new QVBoxLayout;
    track->addWidget(new QLabel(QStringLiteral("拡大"), this));
    TrackBar1 = new QSlider(Qt::Vertical, this);
    TrackBar1->setRange(0, 4);
    TrackBar1->setPageStep(1);
    // "拡大" (position 0) is at the top.
    TrackBar1->setInvertedAppearance(true);
    TrackBar1->setInvertedControls(true);
    TrackBar1->setTickPosition(QSlider::TicksRight);
    TrackBar1->setValue(2);
    track->addWidget(TrackBar1, 1);
    track->addWidget(new QLabel(QStringLiteral("縮小"), this));
    body->addLayout(track);

    StringGrid1 = new TCtrlGrid(this);
    StringGrid1->SetColCount(3);
    StringGrid1->SetRowCount(2);
    StringGrid1->horizontalHeader()->hide(); // no title row
    StringGrid1->SetColWidth(0, 25);
    StringGrid1->SetColWidth(1, 40);
    StringGrid1->SetColWidth(2, 20);
    for (int c = 0; c < 3; ++c)
        StringGrid1->SetColAlignment(c, Qt::AlignHCenter | Qt::AlignTop);
    StringGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    StringGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    GoButton = new QPushButton(QStringLiteral("移動"), StringGrid1);
    StringGrid1->Ctrls().Add(1, -1, GoButton);
    StringGrid1->hide();
    body->addWidget(StringGrid1, 1);
    v->addLayout(body, 1);

    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(GoButton, &QPushButton::clicked, this, [this] { GoClick(); });
    connect(StringGrid1, &TCtrlGrid::Click, this,
            [this] { SelectCell(StringGrid1->Col(), StringGrid1->Row()); });
    connect(TrackBar1, &QSlider::valueChanged, this, [this] {
        if (!StringGrid1->isVisibleTo(this))
            return;
        Button2Click();
        GoClick();
    });
    InstallHook();
}

TFkensa1::~TFkensa1() = default;

void TFkensa1::InstallHook()
{
    platform::NotificationBus& bus =
        canvas_.bus ? *canvas_.bus : platform::NotificationBus::instance();
    hook_ = bus.installDecliningHook(
        [this](const QString&, int message) {
            if (!reading_ || message != platform::WM_USER + 121)
                return false;
            reading_ = false;
            ComboBox1->setEditText(canvas_.SunPo.MoziRetu2);
            StringGrid1->hide();
            return true;
        });
}

void TFkensa1::Button1Click()
{
    InstallHook();
    reading_ = true;
    canvas_.dtcommand_Stock(dtMoziyomu);
}

void TFkensa1::Button2Click()
{
    const int half = SearchHalfWidth(TrackBar1->value());
    Myjump.clear();
    QStringList hits;
    canvas_.TextKensaku_input(ComboBox1->currentText(), hits, half, CheckBox1->isChecked() ? 1 : 0);
    for (int r = 0; r < hits.size(); ++r) {
        const QStringList parts = hits[r].split(QLatin1Char(','));
        std::array<double, 7> v{};
        for (size_t i = 0; i < v.size(); ++i) {
            bool ok = false;
            const double d =
                i < static_cast<size_t>(parts.size()) ? parts[int(i)].trimmed().toDouble(&ok) : 0;
            v[i] = ok ? d : 1.0;
        }
        Myjump.push_back({v[0], v[1], v[2], v[3], v[4], v[5], v[6]});
    }
    if (hits.isEmpty()) {
        StringGrid1->hide();
        StringGrid1->SetRowCount(2);
        Label3->setText(QStringLiteral("0"));
        return;
    }
    StringGrid1->SetRowCount(static_cast<int>(hits.size()) + 1);
    for (int r = 0; r < hits.size(); ++r) {
        StringGrid1->SetCells(0, r + 1, QString::number(r + 1));
        StringGrid1->SetCells(2, r + 1, QString());
    }
    StringGrid1->show();
    Label3->setText(QString::number(hits.size()));
}

void TFkensa1::Button3Click() { close(); }

void TFkensa1::SelectCell(int col, int row)
{
    if (col > 1 || row < 1)
        return;
    StringGrid1->SetCells(2, sRow1 + 1, QString());
    sRow1 = row - 1;
}

void TFkensa1::GoClick()
{
    StringGrid1->SetCells(2, sRow1 + 1, QStringLiteral("○"));
    if (sRow1 < 0 || sRow1 >= static_cast<int>(Myjump.size()))
        return;
    const RJump& j = Myjump[static_cast<size_t>(sRow1)];
    canvas_.TextKensaku_output(j.kbairitu, j.kcenter_x, j.kcenter_y, j.kLeft_x, j.kLeft_y,
                               j.kRight_x, j.kRight_y);
    if (canvasWidget_)
        canvasWidget_->setFocus();
}

} // namespace ui

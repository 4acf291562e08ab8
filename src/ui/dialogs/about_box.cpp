/*
 * Builds a dialog of two tabs in its constructor: the version page on a white panel, and a
 * calendar with the era year above it. The caller supplies the day to show and the check to run,
 * so the dialog needs no access to the drawing. A double-click travels from the panel's event
 * handler through OnDblClick to Panel2DblClick, which calls the check if one was given.
 */
#include "ui/dialogs/about_box.h"

#include "kernel/format.h"

#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace ui {

namespace {

// The era's first year is 2019.
constexpr int kReiwaYearZero = 2018;

QLabel* AboutTimesLabel(const QString& text, int pixels, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    QFont f(QStringLiteral("Times New Roman"));
    // Steers the font matching to another serif face where Times New Roman is not installed.
    f.setStyleHint(QFont::Serif);
    f.setBold(true);
    f.setPixelSize(pixels);
    l->setFont(f);
    return l;
}

} // namespace

TAboutPanel::TAboutPanel(QWidget* parent) : QFrame(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    // A child widget does not paint its own background by default; without this the white set
    // below would not show.
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
}

void TAboutPanel::mouseDoubleClickEvent(QMouseEvent* e)
{
    QFrame::mouseDoubleClickEvent(e);
    if (OnDblClick)
        OnDblClick();
}

TAboutBox::TAboutBox(QWidget* owner, std::function<void()> dataCheck, QDate today)
    : QDialog(owner), dataCheck_(std::move(dataCheck))
{
    setWindowTitle(QStringLiteral("バージョン情報"));
    PageControl1 = new QTabWidget(this);
    PageControl1->setDocumentMode(true);

    auto* versionPage = new QWidget(this);
    Panel2 = new TAboutPanel(versionPage);
    Panel2->OnDblClick = [this] { Panel2DblClick(); };
    Label1 = AboutTimesLabel(BuildLine(), 12, Panel2);
    auto* inPanel = new QVBoxLayout(Panel2);
    inPanel->addWidget(AboutTimesLabel(QStringLiteral("RyCAD"), 21, Panel2));
    inPanel->addWidget(AboutTimesLabel(QStringLiteral("version 24.10.01"), 16, Panel2));
    inPanel->addWidget(Label1);
    auto* v1 = new QVBoxLayout(versionPage);
    v1->addWidget(Panel2);
    PageControl1->addTab(versionPage, QStringLiteral("バージョン"));

    auto* calendarPage = new QWidget(this);
    MonthCalendar1 = new QCalendarWidget(calendarPage);
    MonthCalendar1->setSelectedDate(today);
    Label2 = AboutTimesLabel(EraYearLine(today.year()), 12, calendarPage);
    auto* v2 = new QVBoxLayout(calendarPage);
    v2->addWidget(Label2);
    v2->addWidget(MonthCalendar1, 0, Qt::AlignTop);
    PageControl1->addTab(calendarPage, QStringLiteral("カレンダー"));

    OKButton = new QPushButton(QStringLiteral("OK"), this);
    // Lets Enter close the dialog through OK.
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(OKButton);
    auto* v = new QVBoxLayout(this);
    v->addWidget(PageControl1);
    v->addLayout(row);
}

QString TAboutBox::BuildLine()
{
    // A pointer of 8 bytes gives 64, one of 4 bytes 32.
    return Format("unicode  %d bit版", static_cast<int>(sizeof(void*) * 8));
}

// 2019 gives 1 and 2024 gives 6; a year before 2019 comes out as zero or negative.
QString TAboutBox::EraYearLine(int year) { return Format("今年は令和%2d年です", year - kReiwaYearZero); }

void TAboutBox::Panel2DblClick()
{
    if (dataCheck_)
        dataCheck_();
}

} // namespace ui

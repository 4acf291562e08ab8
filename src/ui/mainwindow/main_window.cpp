#include "ui/mainwindow/main_window.h"
#include "exchange/transform/transform_directives.h"

#include "canvas/cursor_ring.h"
#include "canvas/tcadbox.h"
#include "commands/register_all_families.h"
#include "kernel/expr/value_box_expr.h"
#include "platform/ini_file.h"
#include "platform/input_probe.h"
#include "platform/long_steps.h"
#include "print/print_services.h"
#include "platform/message_box.h"
#include "platform/notification_bus.h"
#include "platform/program_folder.h"
#include "ui/calc_sheet_service.h"
#include "ui/canvas_widget.h"
#include "ui/controls/combo_calc.h"
#include "ui/controls/layer_bar.h"
#include "ui/controls/paper_scale_items.h"
#include "ui/dialogs/leader_text_window.h"
#include "ui/dialogs/quick_command_window.h"
#include "ui/dialogs/screen_placement.h"
#include "ui/dialogs/settings_file_save.h"
#include "ui/mainwindow/klist_file.h"
#include "ui/mainwindow/main_settings_file.h"
#include "ui/mainwindow/recent_files.h"
#include "ui/mainwindow/settings_record_transfer.h"
#include "ui/panels/command_panel.h"
#include "ui/panels/print_panel.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QStatusTipEvent>
#include <QTimer>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace ui {

namespace {

constexpr char kProbeFileName[] = "writablecheck.temporary";

// Lays out the bottom bar whenever it changes size.
class ResizeHook : public QObject {
public:
    ResizeHook(QObject* parent, std::function<void()> f) : QObject(parent), f_(std::move(f)) {}
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Resize)
            f_();
        return false;
    }

private:
    std::function<void()> f_;
};

QToolButton* SpeedButton(QWidget* parent, const QString& text, bool checkable)
{
    auto* b = new QToolButton(parent);
    b->setText(text);
    b->setCheckable(checkable);
    b->setAutoRaise(true);
    return b;
}

// The long part of a hint: what follows "|", or the whole hint without one.
QString LongHint(const QString& hint)
{
    const qsizetype bar = hint.indexOf(u'|');
    return bar < 0 ? hint : hint.mid(bar + 1);
}

} // namespace

TFRycad1::TFRycad1(const QStringList& arguments, QWidget* parent) : QMainWindow(parent)
{
    register_all_families(registry_, services_);
    print::RegisterPrintPrimitives(services_);
    InstallCalculationSheet(services_);
    CreateComponents();
    ApplyResourceDefaults();
    FormCreate(arguments);
}

TFRycad1::~TFRycad1()
{
    FormDestroy();
    ReleaseHooks();
    // The canvas goes before the widget that shows it.
    canvasWidget->setCanvas(nullptr);
    cadBox1.reset();
}

void TFRycad1::ReleaseHooks()
{
    // The widgets taken apart after the window's own part still send events
    // (a drop-down list that hides) and signals: none of them may reach the
    // filters and handlers of a window that is half destroyed.
    const QList<QObject*> all = findChildren<QObject*>();
    for (QObject* o : all)
        QObject::disconnect(o, nullptr, this, nullptr);
    const QList<QWidget*> widgets = findChildren<QWidget*>();
    for (QObject* hook : children()) {
        if (hook->isWidgetType())
            continue;
        removeEventFilter(hook);
        qApp->removeEventFilter(hook);
        for (QWidget* w : widgets)
            w->removeEventFilter(hook);
    }
}

void TFRycad1::CreateComponents()
{
    caption_ = QStringLiteral("RyCAD");
    ShowTitle();
    Timer1.setInterval(900000);

    FileMenu = menuBar()->addMenu(QStringLiteral(" ﾌｧｲﾙ "));
    Exit1 = FileMenu->addAction(QStringLiteral("終了"));
    connect(Exit1, &QAction::triggered, this, &QWidget::close);
    menuBar()->addMenu(QStringLiteral(" 設定 ")); // its click does nothing

    auto* client = new QWidget(this);
    setCentralWidget(client);
    auto* column = new QVBoxLayout(client);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    ControlBar1 = new QWidget(client);
    ControlBar1->setObjectName(QStringLiteral("ControlBar1")); // where dialogs place themselves
    ToolBar1 = new QToolBar(ControlBar1);
    CreatePanelArea();
    column->addWidget(ControlBar1);

    auto* middle = new QHBoxLayout;
    middle->setContentsMargins(0, 0, 0, 0);
    middle->setSpacing(0);
    Panel3 = new QWidget(client);
    auto* left = new QVBoxLayout(Panel3);
    left->setContentsMargins(0, 0, 0, 0);
    ToolBar4 = new QToolBar(Panel3);
    ToolBar4->setOrientation(Qt::Vertical);
    // A command button that is down is drawn on white.
    ToolBar4->setStyleSheet(QStringLiteral("QToolButton:checked { background: white; }"));
    left->addWidget(ToolBar4);
    left->addStretch();
    middle->addWidget(Panel3);
    canvasWidget = new CanvasWidget(client);
    middle->addWidget(canvasWidget, 1);
    column->addLayout(middle, 1);

    Panel2 = new QWidget(client);
    Panel2->setFixedHeight(BottomBarHeight);
    column->addWidget(Panel2);
    Leiya1 = new TLeiya(Panel2);
    Leiya1->FFcolor = Qt::gray;
    Leiya1->Fecolor = Qt::black;
    Leiya1->Fcol_houkou = Qt::Vertical;
    Papabox1 = new QComboBox(Panel2);
    Papabox1->addItems(PaperBoxItemTexts());
    ScaleBox1 = new TComboCalc(Panel2);
    SpeedButton50 = SpeedButton(Panel2, QStringLiteral("Direct2D"), true);
    SpeedButton51 = SpeedButton(Panel2, QStringLiteral("滑"), true);
    SpeedmemoButton1 = SpeedButton(Panel2, QStringLiteral("┷"), true);
    Speedofset1 = SpeedButton(Panel2, QStringLiteral("ｵﾌｾｯﾄ"), true);
    SpeedButtong1 = SpeedButton(Panel2, QStringLiteral("#"), false);
    StatusBar1 = new QWidget(Panel2);
    for (size_t i = 0; i < StatusPanels.size(); ++i) {
        auto* label = new QLabel(StatusBar1);
        if (i == 0)
            label->setAlignment(Qt::AlignCenter);
        if (i < 3)
            label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        StatusPanels[i] = label;
    }
    saveReportButton_ = new QToolButton(StatusBar1);
    saveReportButton_->setObjectName(QStringLiteral("SaveReportButton"));
    saveReportButton_->setText(QStringLiteral("保存の報告"));
    SetHint(saveReportButton_, QStringLiteral("|保存したファイルに書き出せなかった内容の一覧"));
    saveReportButton_->hide();
    connect(saveReportButton_, &QToolButton::clicked, this, [this] { OpenSaveReport(); });
    LayoutStatusPanels();
    Panel2->installEventFilter(new ResizeHook(this, [this] { LayoutBars(); }));

    cadBox1 = std::make_unique<TcadBox>(registry_, services_, nullptr);
    probe_ = std::make_unique<platform::SystemInputProbe>();
    // Every step of the window, whichever control it came from, shows the
    // busy cursor once it has run a moment. Watched from the event loop on:
    // what the window does before the loop runs (the drawing named at the
    // start read) is no step of the loop's, and shows no window yet.
    QTimer::singleShot(0, this, [] { platform::WatchLongSteps(); });
    canvasWidget->setInputProbe(probe_.get());
    canvasWidget->setCanvas(cadBox1.get());
    CreateStatusArea();
    WatchWindowsOnScreen(*this, this);
    CreateWriteLayerControls();
    CreateActions();
    BindWriteLayerActions();
    CreateFileCommands();
    BindEditActions();
    BindPenActions();
    BindMenuDialogActions();
    CreateClipboardExchange();
}

void TFRycad1::ApplyResourceDefaults()
{
    TcadBox& b = *cadBox1;
    b.Fmessage_name = QStringLiteral("TFRycad1");
    b.bus = &platform::NotificationBus::instance();
    b.Color = 0x000000; // black
    b.FButonType = dtNo;
    b.FPentyp = 1;
    b.FPencol = 1;
    b.FPenwidth = 1;
    b.FPapa_No = 2;
    b.FMozi_No = 1;
    b.FWriteGrupe_No = 0;
    b.FWriteReiya_No = 0;
    b.FRingcol = 0xC0C0C0; // silver
    b.FRing_han = 1;
    b.FGridview = 0;
    b.FGridcolor1 = 0x808080; // grey
    b.FGridcolor2 = 4605510;
    b.FGridviewHaba = 10;
    b.FSentakucol = 0xFF00FF;  // fuchsia
    b.FSentakucol2 = 0x00FFFF; // yellow
    b.FSentakucol3 = 0x00FFFF;
    b.FSentakucol4 = 0x008000; // green
    b.FDridoL1 = 60;
    b.FDridoL2 = 60;
    b.FBitDrawtyp = true;
    b.FBittukatyp = 1;
    b.Fjpgtobmp = true;
    b.FWheel_typ = 1;
    b.Fpaki_x = 5;
    b.Fpaki_y = 5;
    b.Ftensen_mabiki = true;
    b.FDi2D_han = false;
    b.FDi2Dsai_han = false;
}

bool TFRycad1::WritableCheck(const QString& path)
{
    if (!QFileInfo(path).isDir())
        return false;
    QFile probe(QDir(path).filePath(QLatin1String(kProbeFileName)));
    if (!probe.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    probe.close();
    probe.remove(); // the platform's delete-on-close
    return true;
}

QString TFRycad1::SettingsFileName()
{
    return platform::ProgramSettingsFile();
}

void TFRycad1::ShowScaleOfWriteGroup()
{
    ScaleBox1->Anser = cadBox1->FGrupe_Scale[cadBox1->FWriteGrupe_No & 15];
    ScaleBox1->setEditText(kernel::BoxValueText(ScaleBox1->Anser));
}

void TFRycad1::FormCreate(const QStringList& arguments)
{
    // 1-3. The string lists exist with the window.
    OpenStartPanel();
    CreateLeaderTextWindow();
    // 4.
    ShowScaleOfWriteGroup();
    // 5-8. The program folder, and whether settings may be written there.
    ExePath = platform::ProgramFolder();
    if (ExePath.isEmpty())
        ExePath = QDir::rootPath();
    const bool opticalDisc = platform::IsOnOpticalDisc(ExePath);
    const bool writable = WritableCheck(ExePath);
    DriveKakikomi = !opticalDisc;
    if (!writable) {
        DriveKakikomi = false;
        platform::MessageDlg(QStringLiteral("書き込めないフォルダです。") + u'\n' + u'\r' +
                                 QStringLiteral("管理者として実行するか、RyCADの保存先を変更してください."),
                             platform::MsgKind::Error, platform::MbYes);
    }
    FileNameKeep1->MDriveKakikomi = DriveKakikomi;
    // 9.
    if (!DriveKakikomi)
        return;
    // 10-12.
    ini_data_read(1);
    ini_load_set(*this, *cadBox1);
    klist_ini_read(ExePath);
    // The leader text window shows the leader settings and text styles read.
    if (Fhikid1)
        Fhikid1->ShowSettings();
    // 13. Paper numbers 8-14 are the items 5-11.
    const int paper = cadBox1->FPapa_No;
    Papabox1->setCurrentIndex(paper <= 4 ? paper : paper - 3);
    // 14-15.
    ShowScaleOfWriteGroup();
    FSencolor = cadBox1->Pen_color[cadBox1->FPencol];
    Fpstyle = cadBox1->FPentyp - 1;
    FBackcolor = cadBox1->Color;
    ShowPenButton();
    // 16-18.
    update_data = true;
    LayoutBars();
    setAcceptDrops(true);
    // 19. The drawing of the command line; one that cannot be read leaves
    // the empty drawing unnamed.
    _ParamStr = arguments.value(0);
    if (!_ParamStr.isEmpty() && File_Open(_ParamStr)) {
        ShowOpenedDrawing(QFileInfo(_ParamStr).absoluteFilePath(), true);
        // The title names the drawing as the command line gave it.
        SetApplicationTitle(_ParamStr);
    }
    // 20-24.
    LGButtonHan = false;
    SpeedmemoButton1->setChecked(MemoriSet.Memori_hyozi);
    StatusPanels[2]->clear();
    ShowInFirstStatusPanel(sizeof(void*) == 8 ? QStringLiteral("64bit") : QStringLiteral("32bit"));
    SpeedButton50->setChecked(cadBox1->FDi2D_han);
    if (SpeedButton50->isChecked()) {
        SpeedButton51->setEnabled(true);
        SpeedButton51->setChecked(cadBox1->FDi2Dsai_han);
    } else {
        SpeedButton51->setEnabled(false);
        SpeedButton51->setChecked(false);
        cadBox1->FDi2Dsai_han = false;
    }
    Stock_Mozi_bai = 1.0;
}

void TFRycad1::ini_data_read(uint8_t _syoki)
{
    const platform::IniFile ini(SettingsFileName());
    const QPoint canvasAt = canvasWidget->mapTo(this, QPoint(0, 0));
    CanvasLeft = canvasAt.x();
    CanvasTop = canvasAt.y();
    MainSettingsTargets t{*cadBox1, *this, FCombo_alldata, ActionList};
    ReadMainSettings(ini, t, _syoki);
    Timer1.setInterval(BackupInterval);
    Panel3->setVisible(CommandPanelVisible);
    Panel2->setVisible(BottomPanelVisible);
    ShowScaleOfWriteGroup();
    FBackcolor = cadBox1->Color;
    if (_syoki != 0)
        ApplyPlacement();
    if (QuickWindowOpen)
        QuickWindowCreate(QuickWindowLeft, QuickWindowTop);
}

QSize TFRycad1::FirstStartSize() { return {1280, 800}; }

void TFRycad1::ApplyPlacement()
{
    // A stored minimised window has already become maximised.
    if (MainBoundsStored) {
        if (MainWidth > 0 && MainHeight > 0) {
            move(MainLeft, MainTop);
            resize(MainWidth, MainHeight);
        }
    } else {
        // The first start: the command panels shown whole, in the middle of
        // the screen; a screen too small for that gets the window maximised.
        const QScreen* s = screen();
        const QRect free = s ? s->availableGeometry() : QRect(0, 0, 1920, 1080);
        const QSize size = FirstStartSize();
        if (size.width() > free.width() || size.height() > free.height()) {
            setGeometry(free);
            MainState = WindowMaximised;
        } else {
            resize(size);
            move(free.left() + (free.width() - size.width()) / 2,
                 free.top() + (free.height() - size.height()) / 2);
        }
    }
    setWindowState(MainState == WindowNormal ? Qt::WindowNoState : Qt::WindowMaximized);
}

void TFRycad1::CapturePlacement()
{
    const Qt::WindowStates s = windowState();
    MainState = s & Qt::WindowMinimized   ? WindowMinimised
                : s & Qt::WindowMaximized ? WindowMaximised
                                          : WindowNormal;
    if (MainState == WindowNormal) {
        MainTop = y();
        MainLeft = x();
        MainWidth = width();
        MainHeight = height();
    }
}

void TFRycad1::ini_data_write()
{
    if (!DriveKakikomi)
        return;
    platform::IniFile ini(SettingsFileName());
    CapturePlacement();
    const QPoint canvasAt = canvasWidget->mapTo(this, QPoint(0, 0));
    CanvasLeft = canvasAt.x();
    CanvasTop = canvasAt.y();
    CommandPanelVisible = Panel3->isVisibleTo(this);
    BottomPanelVisible = Panel2->isVisibleTo(this);
    QuickWindowOpen = !mquick2.isNull();
    if (mquick2) {
        QuickWindowLeft = mquick2->x();
        QuickWindowTop = mquick2->y();
    }
    BackupInterval = Timer1.interval();
    MainSettingsTargets t{*cadBox1, *this, FCombo_alldata, ActionList};
    WriteMainSettings(ini, t);
    // A settings file the user made read-only is left as it is, and told.
    SaveSettingsFile(ini);
}

void TFRycad1::sd_cadbox_copy(TcadBox& _cadbox, bool _shelview)
{
    ui::sd_cadbox_copy(*this, _cadbox, _shelview);
}

void TFRycad1::FormDestroy()
{
    OffsetWindowClose(); // its place goes into the settings
    ini_data_write();
    Speedofset1->setChecked(false);
    QuickWindowClose();
    frame_close(false);
    // 10. The reference goes before the window.
    if (TFhikid1* leaderText = Fhikid1) {
        Fhikid1 = nullptr;
        delete leaderText;
    }
    for (Frenf_data& e : FRenf) {
        e.ren_fneme.clear();
        e.ren_flfname.clear();
    }
    FRenf.clear();
}

void TFRycad1::closeEvent(QCloseEvent* event)
{
    // A print or a picture output still running stops first: its document
    // does not go out, and none of its steps is left to come back to a
    // closed window. A print whose
    // finished page is being written ends only once that turn, which this
    // close came from, returns: the window closes then, and asks then.
    if (auto* print = dynamic_cast<TFrame8*>(MyFrame[7]); print && (print->Job() || print->PictureRun())) {
        print->StopJob();
        if (print->Job()) {
            print->AfterJob([this] { close(); });
            event->ignore();
            return;
        }
    }
    if (cadBox1->MyDraw1->Fdata.Count() == 0 || !DrawingChanged()) {
        event->accept();
        return;
    }
    const platform::MsgResult answer =
        platform::MessageDlg(QStringLiteral("現図面を保存しますか？"), platform::MsgKind::Warning,
                             platform::MbYes | platform::MbNo | platform::MbCancel);
    if (answer == platform::MsgResult::No) {
        event->accept();
        return;
    }
    if (answer == platform::MsgResult::Yes) {
        // Only a drawing that was written counts as saved: a cancelled or
        // failed save asks again at the next close.
        if (SaveAs && SaveAs()) {
            update_data = false;
            NoteDrawingWritten();
        }
    }
    event->ignore();
}

void TFRycad1::LayoutBars()
{
    // The command bar is as high as the bottom bar's two rows + 2, and
    // reaches 350 pixels beyond the window.
    ControlBar1->setFixedHeight(BottomBarHeight + 2);
    ToolBar1->setGeometry(0, 0, width() + 350, BottomBarHeight + 2);
    // The strip of the panel, and right below it the bar that scrolls it.
    PanelArea->setGeometry(0, 0, width(),
                           std::min(ToolBar1->height(),
                                    CommandPanel::StripHeight +
                                        style()->pixelMetric(QStyle::PM_ScrollBarExtent)));
    LayoutStatusArea();
    LayoutStatusPanels();
}

void TFRycad1::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    LayoutBars();
}

bool TFRycad1::event(QEvent* e)
{
    if (e->type() == QEvent::StatusTip) {
        // The caption and the status bar show the long part of the hint
        // under the mouse, or of the canvas's status text; the
        // application's title stays.
        const QString hint = LongHint(static_cast<QStatusTipEvent*>(e)->tip());
        if (hint != caption_) {
            caption_ = hint;
            ShowTitle();
        }
        ShowInFirstStatusPanel(hint);
        return true;
    }
    return QMainWindow::event(e);
}

void TFRycad1::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (firstShow_) {
        firstShow_ = false;
        LayoutBars();
    }
}

void TFRycad1::SetApplicationTitle(const QString& title)
{
    QApplication::setApplicationDisplayName(title);
    ShowTitle();
}

void TFRycad1::ShowTitle()
{
    // The title bar shows the caption followed by the application title, as
    // the toolkit composes it; composed here, it is shown at once and not
    // only at the next change of the caption.
    const QString app = QApplication::applicationDisplayName();
    QString shown = caption_;
    if (shown.isEmpty())
        shown = app;
    else if (!app.isEmpty() && !shown.endsWith(app))
        shown += QStringLiteral(" \u2014 ") + app;
    setWindowTitle(shown);
}

void TFRycad1::ShowAsStored()
{
    if (windowState() & Qt::WindowMaximized)
        showMaximized();
    else
        show();
}

void TFRycad1::SetHint(QWidget* w, const QString& hint)
{
    const qsizetype bar = hint.indexOf(u'|');
    w->setToolTip(bar < 0 ? hint : hint.left(bar));
    w->setStatusTip(LongHint(hint));
}

} // namespace ui

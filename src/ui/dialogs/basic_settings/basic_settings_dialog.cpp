/*
 * Runs the basic-settings dialog, whose pages share one working copy of the settings, work_.
 * FormCreate fills that copy from the canvas, window and records before the pages fill their
 * controls, and OpenAs chooses the sheets to show. OK passes through Settei_Hanei, which has every
 * page checked before FillRecord lets them store into the window's record. Register takes the same
 * check and fill into a record of its own and writes the start-up file. LoadRecord and LoadOlder
 * go the other way, from loaded settings into the working copy and the pages.
 */
#include "ui/dialogs/basic_settings/basic_settings_dialog.h"

#include "canvas/canvas_host.h"
#include "canvas/tcadbox.h"
#include "model/basic_settings_file.h"
#include "model/program_records.h"
#include "platform/ini_file.h"
#include "platform/message_box.h"
#include "platform/program_folder.h"
#include "ui/dialogs/basic_settings/command_page.h"
#include "ui/dialogs/basic_settings/exchange_page.h"
#include "ui/dialogs/basic_settings/paint_page.h"
#include "ui/dialogs/basic_settings/pen_print_page.h"
#include "ui/dialogs/basic_settings/picture_page.h"
#include "ui/dialogs/basic_settings/screen_page.h"
#include "ui/dialogs/basic_settings/settings_file_page.h"
#include "ui/dialogs/basic_settings/text_style_page.h"
#include "ui/dialogs/screen_placement.h"
#include "ui/mainwindow/box_history_store.h"
#include "ui/mainwindow/main_settings_file.h"
#include "ui/mainwindow/main_window_fields.h"
#include "ui/mainwindow/settings_record_transfer.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QInputMethod>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace ui {

namespace {

// One object fills both parts, once as the widget for the tab and once as the page interface the
// dialog calls. The parent passed in is the tab control.
template <class P>
BasicSettingsPageParts MakePage(BasicSettingsWork& work, QWidget* parent)
{
    auto* p = new P(work, parent);
    return {p, p};
}

// The order in which the pages take their steps of the apply: styles,
// picture names, pens and printing, screen, exchange, pictures, commands.
constexpr int ApplyRank(int sheet)
{
    // Sheets 5 and 9 have no place of their own and come last, through the default.
    switch (sheet) {
    case 1: return 0;
    case 4: return 1;
    case 2: return 2;
    case 3: return 3;
    case 6: return 4;
    case 8: return 5;
    case 7: return 6;
    default: return 7;
    }
}

} // namespace

// The position in this list gives the tab order, while the number identifies the sheet in
// ApplyRank, OpenAs and sheet(). Tabs can be reordered here without touching those, but a number
// cannot be changed alone.
std::vector<BasicSettingsSheet> ProgramBasicSettingsSheets()
{
    return {
        {1, QStringLiteral(u"文字・印刷"), &MakePage<TextStylePage>},
        {2, QStringLiteral(u"ペン・印刷"), &MakePage<PenPrintPage>},
        {3, QStringLiteral(u"画面"), &MakePage<ScreenPage>},
        {4, QStringLiteral(u"ペイント"), &MakePage<PaintPage>},
        // The older layout's files: named apart from the current ones, since
        // the paint colours show both sheets side by side.
        {5, QStringLiteral(u"旧形式設定ファイル"),
         [](BasicSettingsWork& work, QWidget* parent) {
             // Built by a lambda because MakePage has no way to pass the third argument that sets
             // this page apart from sheet 9.
             auto* p = new SettingsFilePage(work, parent, true);
             return BasicSettingsPageParts{p, p};
         }},
        {6, QStringLiteral(u"Ryj･jw・dxf"), &MakePage<ExchangePage>},
        {7, QStringLiteral(u"コマンド"), &MakePage<CommandPage>},
        {8, QStringLiteral(u"画像"), &MakePage<PicturePage>},
        {9, QStringLiteral(u"設定ファイル"), &MakePage<SettingsFilePage>},
    };
}

// With the main window at (100, 50) and a bar 40 high the dialog goes to (210, 160). A missing bar
// counts as height 0, and without a main window the place is (0, 0).
QPoint BasicSettingsPlace(const QWidget* mainWindow)
{
    if (!mainWindow)
        return {};
    const auto* bar = mainWindow->findChild<const QWidget*>(QStringLiteral("ControlBar1"));
    return {mainWindow->x() + 110, mainWindow->y() + 70 + (bar ? bar->height() : 0)};
}

// Looks through the descriptions only; no page is built for the answer.
bool HasBasicSettingsSheet(int number)
{
    const std::vector<BasicSettingsSheet> sheets = ProgramBasicSettingsSheets();
    return std::any_of(sheets.begin(), sheets.end(),
                       [number](const BasicSettingsSheet& s) { return s.number == number; });
}

// The window, canvas and records are used through work_ for as long as the dialog lives.
// Everything is ready at the end of the constructor, including size and place; OpenAs then narrows
// the tabs to a mode.
TPagesDlg::TPagesDlg(QWidget* owner, MainWindowFields& window, TcadBox& canvas,
                     model::ProgramRecords& records, QPoint place,
                     std::vector<BasicSettingsSheet> sheets)
    : QDialog(owner), work_(window, canvas, records)
{
    setWindowTitle(QStringLiteral(u"基本設定"));
    setModal(true);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    PageControl1 = new QTabWidget(this);
    for (BasicSettingsSheet& s : sheets) {
        BasicSettingsPageParts parts = s.make(work_, PageControl1);
        // Tabs and pages_ grow together, so a tab's index is also its index in pages_. OpenAs and
        // PageChanged rely on this, so a tab must not be moved, inserted or removed on its own.
        const int index = PageControl1->addTab(parts.widget, s.caption);
        PageControl1->setTabVisible(index, s.number != 5); // the paint colours' own sheet
        pages_.push_back({s.number, parts});
    }
    // The style page's "印刷色" colours its column through the pen page's
    // column colouring, which every column button of the dialog shares.
    auto* styles = dynamic_cast<TextStylePage*>(sheet(1));
    // Either pointer is null when the caller's list lacks that sheet, and the style page then
    // keeps its own handling of the button.
    auto* pens = dynamic_cast<PenPrintPage*>(sheet(2));
    if (styles && pens) {
        // The page's own connection goes first, otherwise one click would run both handlers.
        QObject::disconnect(styles->SpeedButton31, &QToolButton::clicked, styles,
                            &TextStylePage::SpeedButton31Click);
        pens->ConnectStyleColumnButton(styles->SpeedButton31, styles->PrintColour);
    }

    auto* panel2 = new QWidget(this);
    OKBtn = new QPushButton(QStringLiteral("OK"), panel2);
    Button1 = new QPushButton(QStringLiteral(u"ｷｬﾝｾﾙ"), panel2);
    Button6 = new QPushButton(QStringLiteral(u"全設定を初期設定に登録（但し文字設定を除く）"), panel2);
    Button7 = new QPushButton(QStringLiteral(u"文字設定を初期設定に登録"), panel2);
    OKBtn->setDefault(true);
    auto* buttons = new QHBoxLayout(panel2);
    buttons->addWidget(Button6);
    buttons->addWidget(Button7);
    buttons->addStretch();
    buttons->addWidget(OKBtn);
    buttons->addWidget(Button1);
    // The pages sit in a scroll area, so on a small screen they scroll while the buttons below
    // stay in reach.
    pagesArea_ = new QScrollArea(this);
    pagesArea_->setFrameShape(QFrame::NoFrame);
    pagesArea_->setWidgetResizable(true);
    pagesArea_->setWidget(PageControl1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pagesArea_);
    layout->addWidget(panel2);

    connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });
    connect(Button1, &QPushButton::clicked, this, &QDialog::reject);
    connect(Button6, &QPushButton::clicked, this, [this] { Button6Click(); });
    connect(Button7, &QPushButton::clicked, this, [this] { Button7Click(); });

    // Runs before currentChanged is connected, so filling the pages cannot set off PageChanged.
    FormCreate();
    // Gives the first PageChanged the page that is really being left.
    shownIndex_ = PageControl1->currentIndex();
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int i) { PageChanged(i); });
    // The dialog is moved before it is fitted, since FitToScreen measures the room from its
    // position.
    move(place);
    // Makes the dialog follow the fixed size that FitToScreen gives the scroll area.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    FitToScreen();
}

// Gives the scroll area the size the tabs ask for, cut down to what the screen leaves. If no
// screen area is known, the wanted size is used as it is.
void TPagesDlg::FitToScreen()
{
    QSize room = PageControl1->sizeHint().expandedTo(PageControl1->minimumSizeHint());
    // What the screen leaves right of and below the dialog's place, less
    // the buttons beneath the pages and the window's frame.
    const QRect avail = ScreenRoomAt(pos(), parentWidget());
    if (!avail.isEmpty()) {
        const QMargins frame = WindowFrameOf(*this);
        const QMargins m = layout()->contentsMargins();
        const int beside = m.left() + m.right() + frame.left() + frame.right();
        const int below = m.top() + m.bottom() + layout()->spacing() + frame.top() +
                          frame.bottom() + OKBtn->parentWidget()->sizeHint().height();
        // QRect::right() is the last pixel inside, hence the + 1. With a right edge of 1919, the
        // dialog at x = 210 and 40 pixels of margins and frame, 1920 - 210 - 40 = 1670 remain for
        // the width. The lower limits of 200 and 150 keep the pages usable when the dialog sits
        // close to the screen's edge.
        room = room.boundedTo(QSize(std::max(200, avail.right() + 1 - x() - beside),
                                    std::max(150, avail.bottom() + 1 - y() - below)));
    }
    pagesArea_->setFixedSize(room);
}

// Fitted again because the position or the frame may differ from what was known during
// construction.
void TPagesDlg::showEvent(QShowEvent* event)
{
    FitToScreen();
    QDialog::showEvent(event);
}

TPagesDlg::~TPagesDlg() = default;

// Returns null for a sheet this dialog was not given, so callers have to test the result.
QWidget* TPagesDlg::sheet(int number) const
{
    for (const Page& p : pages_)
        if (p.number == number)
            return p.parts.widget;
    return nullptr;
}

void TPagesDlg::FormCreate()
{
    // The working copy; every other value is filled into its control by
    // the page that holds it.
    TcadBox& box = work_.canvas;
    // The styles are copied, so edits on the pages stay off the canvas until MoziRetu_Copy puts
    // them there.
    work_.MoziRetu = box.FMyMoziRetu;
    work_.MkobetuFont = box.kobetuFont;
    work_.spen_w = work_.window.pen_w;
    // The fills are held without their picture names, which the working copy keeps apart in
    // Mykoment. FillRecord joins the two again.
    for (size_t g = 0; g < work_.HBetanuri.size(); ++g) {
        Rbetanuri b = box.Betanuri[g];
        b.Filepath_d.clear();
        b.filepath_e.clear();
        b.filepath_f.clear();
        work_.HBetanuri[g] = b;
    }
    // Mykoment is a flat list with three names to a fill group: entry 7 is group 7 / 3 = 2, name 7
    // % 3 = 1.
    for (size_t i = 0; i < work_.Mykoment.size(); ++i)
        work_.Mykoment[i] = work_.records.FillPicturePaths[i / 3][i % 3];
    // Comes last, as the pages take their values from the working copy completed above.
    for (Page& p : pages_)
        p.parts.page->Fill();
}

// Can be called on a dialog already built; it changes only what is visible, the caption, the
// selected group and the size, and leaves the entered values alone.
void TPagesDlg::OpenAs(BasicSettingsMode mode)
{
    // The sheets each mode shows, and the one it opens on.
    std::vector<int> shown;
    // 0 stands for no preference, and the first visible tab is then opened.
    int first = 0;
    QString caption = QStringLiteral(u"基本設定");
    switch (mode) {
    case BasicSettingsMode::All:
        shown = {1, 2, 3, 4, 6, 7, 8, 9};
        break;
    case BasicSettingsMode::PaintColours:
        shown = {4, 5, 9};
        first = 4;
        caption = QStringLiteral(u"ﾍﾟｲﾝﾄ色");
        break;
    case BasicSettingsMode::PenWidths:
        shown = {2};
        first = 2;
        caption = QStringLiteral(u"線幅設定");
        break;
    case BasicSettingsMode::Pictures:
        shown = {8};
        first = 8;
        caption = QStringLiteral(u"画像設定");
        break;
    }
    // Hiding the current tab can make the tab control switch by itself, which runs PageChanged.
    // The current index is therefore compared only further down, after this loop.
    for (int i = 0; i < PageControl1->count(); ++i)
        PageControl1->setTabVisible(
            i, std::find(shown.begin(), shown.end(), pages_[static_cast<size_t>(i)].number) !=
                   shown.end());
    // Stays -1 if the wanted sheet is not in this dialog, and the current tab is then kept.
    int select = -1;
    for (int i = 0; i < PageControl1->count() && select < 0; ++i)
        if (PageControl1->isTabVisible(i) &&
            (first == 0 || pages_[static_cast<size_t>(i)].number == first))
            select = i;
    setWindowTitle(caption);
    // Hidden pages are told as well, and before the refresh below, so that all of them refresh for
    // the same group.
    for (Page& p : pages_)
        p.parts.page->SelectGroup(work_.canvas.FWriteGrupe_No);
    FitToScreen(); // the sheets shown decide the size
    // The tab control signals only a real change of index. When the right tab is already current,
    // the pages have to be refreshed directly.
    if (select >= 0 && select != PageControl1->currentIndex())
        PageControl1->setCurrentIndex(select); // refreshes the pages on its way
    else
        TabiroActive();
}

// Reaches every page and not just the visible one, since a change on one sheet can concern values
// shown on another.
void TPagesDlg::TabiroActive()
{
    for (Page& p : pages_)
        p.parts.page->PagesChanged();
}

// Leaving comes before the refresh, so the refresh sees whatever the old page did on its way out.
// The range test covers the index -1 of a control without tabs.
void TPagesDlg::PageChanged(int index)
{
    if (shownIndex_ >= 0 && shownIndex_ < static_cast<int>(pages_.size()))
        pages_[static_cast<size_t>(shownIndex_)].parts.page->Leaving();
    shownIndex_ = index;
    TabiroActive();
}

// With all nine sheets the order is 1, 4, 2, 3, 6, 8, 7, 5, 9. The stable sort keeps 5 before 9,
// which share a rank. The result points into pages_ and is valid only while that list is
// unchanged.
std::vector<const TPagesDlg::Page*> TPagesDlg::ApplyOrder() const
{
    std::vector<const Page*> order;
    for (const Page& p : pages_)
        order.push_back(&p);
    std::stable_sort(order.begin(), order.end(), [](const Page* a, const Page* b) {
        return ApplyRank(a->number) < ApplyRank(b->number);
    });
    return order;
}

// Stops at the first page that refuses, in the order of the apply. Callers run it ahead of
// FillRecord, so a refusal on a late page cannot leave earlier pages already stored.
bool TPagesDlg::CheckPages()
{
    for (const Page* p : ApplyOrder()) {
        BasicSettingsRefusal refusal;
        if (p->parts.page->Check(refusal))
            continue;
        const int index = PageControl1->indexOf(p->parts.widget);
        if (index >= 0) {
            // The refusing sheet may be hidden in the current mode, as most are when only the pen
            // widths are shown. It is made visible so that the user can reach the field.
            PageControl1->setTabVisible(index, true);
            PageControl1->setCurrentIndex(index);
        }
        platform::MessageDlg(refusal.message, platform::MsgKind::Error, platform::MbOK);
        // Done after the message has closed and the page is in front, so that the focus ends up in
        // the field. A refusal may come without one.
        if (refusal.field)
            refusal.field->setFocus(Qt::OtherFocusReason);
        return false;
    }
    return true;
}

// Collects the pages and the working copy into sd and also puts the text styles on the canvas.
// CheckPages must have passed first, as nothing is checked here.
void TPagesDlg::FillRecord(Tsyoki_data& sd)
{
    for (const Page* p : ApplyOrder()) {
        // The style page has the lowest rank, so its styles are on the canvas before any other
        // page applies.
        p->parts.page->Apply(sd);
        if (p->number == 1)
            MoziRetu_Copy(); // the style page has stored its shown rows
    }
    // A dialog without the style page never reaches the copy inside the loop and makes it here.
    if (std::none_of(pages_.begin(), pages_.end(), [](const Page& p) { return p.number == 1; }))
        MoziRetu_Copy();
    // What the pages stored into the working copy.
    for (size_t i = 0; i < sd.spen_w.size(); ++i)
        sd.spen_w[i] = work_.spen_w[i];
    // Read only after all pages have applied, because they may still write to the working copy
    // while doing so.
    sd.SMoziRetu = work_.MoziRetu;
    sd.kbFont = work_.MkobetuFont;
    // Puts the three names back into each fill: group 2 takes entries 6, 7 and 8 of Mykoment.
    for (size_t g = 0; g < sd.Betanuri.size(); ++g) {
        Rbetanuri b = work_.HBetanuri[g];
        b.Filepath_d = work_.Mykoment[g * 3];
        b.filepath_e = work_.Mykoment[g * 3 + 1];
        b.filepath_f = work_.Mykoment[g * 3 + 2];
        sd.Betanuri[g] = b;
    }
}

// When it returns false, neither the window's record nor the canvas has been written.
bool TPagesDlg::Settei_Hanei()
{
    if (!CheckPages())
        return false;
    // A reference to the window's live record, so the pages store straight into it.
    Tsyoki_data& sd = work_.window.sd;
    FillRecord(sd);
    // The print modes reach the running canvas at once, ahead of the copy
    // of the record; the registration fills its own record and leaves them.
    TcadBox& box = work_.canvas;
    box.FPrintMoziiro = static_cast<uint8_t>(sd.PrintMoziiro);
    // The canvas field is a single byte. Without the clamp, 300 would wrap to 44 instead of
    // stopping at 255.
    box.FPrintMozino = static_cast<uint8_t>(std::clamp<int32_t>(sd.PrintMozino, 0, 255));
    box.FPrintSeniro = static_cast<uint8_t>(sd.Printseniro);
    box.FPrintSenno = static_cast<uint8_t>(std::clamp<int32_t>(sd.PrintSenno, 0, 255));
    // The reverse of the loop in FormCreate. The names go to the program's records here, on OK
    // only, and not in FillRecord, which a registration uses too.
    for (size_t i = 0; i < work_.Mykoment.size(); ++i)
        work_.records.FillPicturePaths[i / 3][i % 3] = work_.Mykoment[i];
    return true;
}

void TPagesDlg::MoziRetu_Copy()
{
    TcadBox& box = work_.canvas;
    box.FMyMoziRetu = work_.MoziRetu;
    box.kobetuFont = work_.MkobetuFont;
    // Texts keep their end points only for the styles they were measured
    // with: measured again at once, so a Cancel after a registration or a
    // settings-file save leaves no text measured with the old styles.
    box.Moziokosahen();
    box.Paint_original(false);
    // A canvas may have no host, in which case there is nothing to repaint.
    if (box.host)
        box.host->invalidateAll();
}

void TPagesDlg::OKBtnClick()
{
    if (!Settei_Hanei())
        return;
    TcadBox& box = work_.canvas;
    // Copies the window's record to the canvas, so it has to follow Settei_Hanei, which fills that
    // record. The texts are measured again after it, because the copy can change what they were
    // measured with.
    sd_cadbox_copy(work_.window, box, false);
    box.Moziokosahen();
    box.Paint_original(false);
    if (box.host)
        box.host->invalidateAll();
    accept();
}

// Stores the current entries as start-up settings without closing the dialog: the text styles
// alone, or the other settings. Without the write flag it returns false with no message.
bool TPagesDlg::Register(bool styles)
{
    if (!work_.window.DriveKakikomi)
        return false;
    if (!CheckPages())
        return false;
    // A record of its own keeps the window's settings as they were, should the user cancel the
    // dialog afterwards.
    Tsyoki_data sd;
    FillRecord(sd);
    const QString file = platform::ProgramSettingsFile();
    platform::IniFile ini(file);
    // MainSettingsTargets asks for a history store. This one is empty and serves only to fill that
    // place.
    BoxHistoryStore unused;
    MainSettingsTargets t{work_.canvas, work_.window, unused, {}};
    if (styles)
        RegisterStartupTextStyles(ini, t, sd);
    else
        RegisterStartupSettings(ini, t, sd);
    // Success is silent; a failed write is reported with the name of the file.
    if (ini.updateFile())
        return true;
    platform::MessageDlg(QStringLiteral("設定ファイルに書き込めませんでした。\n%1").arg(file),
                         platform::MsgKind::Error, platform::MbOK);
    return false;
}

void TPagesDlg::Button6Click() { Register(false); }

void TPagesDlg::Button7Click() { Register(true); }

// The counterpart of FillRecord. It changes the working copy and the pages but neither the canvas
// nor the window's record, so a Cancel still drops what was loaded.
void TPagesDlg::LoadRecord(const Tsyoki_data& sd, bool keepSizes)
{
    for (size_t i = 0; i < work_.MoziRetu.size(); ++i) {
        Rmoziretu2& m = work_.MoziRetu[i];
        const Rmoziretu2& f = sd.SMoziRetu[i];
        // With keepSizes only the colours and fonts are taken from sd, and the remaining members
        // of each style keep their present values.
        if (keepSizes) {
            m.col = f.col;
            m.Pcol = f.Pcol;
            m.PBcol = f.PBcol;
            m.fontNo = f.fontNo;
            m.fontname = f.fontname;
            m.Pfontname = f.Pfontname;
        } else {
            m = f;
        }
        // Cleared after the copy, because m = f would otherwise bring in the value from the loaded
        // record.
        m.mozi_ari = 0;
    }
    // The record can hold values outside a byte, and the working copy cannot: 300 becomes 255 and
    // -5 becomes 0.
    for (size_t i = 0; i < work_.spen_w.size(); ++i)
        work_.spen_w[i] = static_cast<uint8_t>(std::clamp<int32_t>(sd.spen_w[i], 0, 255));
    work_.MkobetuFont = sd.kbFont;
    // Splits each fill as FormCreate does, but takes the names from the loaded record. They are
    // saved in Mykoment from b, before the copy v is stripped.
    for (size_t g = 0; g < work_.HBetanuri.size(); ++g) {
        const Rbetanuri& b = sd.Betanuri[g];
        work_.Mykoment[g * 3] = b.Filepath_d;
        work_.Mykoment[g * 3 + 1] = b.filepath_e;
        work_.Mykoment[g * 3 + 2] = b.filepath_f;
        Rbetanuri v = b;
        v.Filepath_d.clear();
        v.filepath_e.clear();
        v.filepath_f.clear();
        work_.HBetanuri[g] = v;
    }
    // The pages load after the working copy is complete, and the refresh follows once all of them
    // have loaded.
    for (Page& p : pages_)
        p.parts.page->Load(sd);
    TabiroActive();
}

// Only the fills and their picture names go into the working copy here. Anything else in the file
// is left to each page's own LoadOlder.
void TPagesDlg::LoadOlder(const model::OlderBasicSettings& file)
{
    for (size_t g = 0; g < work_.HBetanuri.size(); ++g) {
        work_.HBetanuri[g] = file.fills[g];
        for (size_t k = 0; k < 3; ++k)
            work_.Mykoment[g * 3 + k] = file.pictureNames[g * 3 + k];
    }
    for (Page& p : pages_)
        p.parts.page->LoadOlder(file);
    TabiroActive();
}

// QDialog sends both accept and reject through done, so the input method's panel is put away
// however the dialog is closed by them.
void TPagesDlg::done(int result)
{
    if (QInputMethod* im = QGuiApplication::inputMethod())
        im->hide();
    QDialog::done(result);
}

} // namespace ui

// The settings files, read through the ini reader: the first byte chooses
// the reader (its value modulo 8), the rest is the file.
//   0  the ini reader itself: what it lists it finds, a file only read is
//      rewritten byte for byte in every encoding and read again as the
//      same settings, and a key written reads back with every other intact;
//   1  the main settings file with its key assignments and backup section,
//      read at start-up and for a preview: the keys written from what was
//      read, read again, write the same bytes, and every action keeps its
//      own shortcut first;
//   2  the recent-file list: at most twelve distinct names, one menu item
//      each, saved and loaded again as the same list, every other section
//      kept;
//   3  "K_List.ini" at start-up, rewritten as the same settings;
//   4  a calculator's keys of "K_List.ini" shown in controls of every kind,
//      whose keys written, read again, write the same bytes;
//   5  the program list: only the entries the count covers, none empty;
//   6  the finish schedule's settings, titles and word lists, written, read
//      again, write the same bytes, and no title empty;
//   7  the file associations, a desktop entry and "mimeapps.list" (the rest
//      cut at its first zero byte), a kind registered (bit 3 of the first
//      byte clear) or dropped: the entry lists the kind then or not, the
//      default names the program then or not, and every other default is
//      kept.
#include "canvas/canvas_services.h"
#include "canvas/command_registry.h"
#include "canvas/cursor_ring.h"
#include "canvas/tcadbox.h"
#include "kernel/parse.h"
#include "gui_app.h"
#include "members/finish_schedule/finish_schedule_settings.h"
#include "model/command_settings.h"
#include "model/main_settings_records.h"
#include "model/program_records.h"
#include "platform/file_associations.h"
#include "platform/ini_file.h"
#include "platform/message_box.h"
#include "platform/program_folder.h"
#include "require.h"
#include "scratch_file.h"
#include "ui/controls/ctrl_grid.h"
#include "ui/dialogs/external_program_list_dialog.h"
#include "ui/dialogs/klist_key_bindings.h"
#include "ui/mainwindow/box_history_store.h"
#include "ui/mainwindow/klist_file.h"
#include "ui/mainwindow/main_settings_file.h"
#include "ui/mainwindow/main_window_fields.h"
#include "ui/mainwindow/recent_files.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QRadioButton>
#include <QSet>
#include <QTabWidget>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

using fuzz::Require;
using platform::IniFile;

// Every key of every section but `leftOut` with its value, in file order.
QStringList SettingsWithout(const IniFile& ini, const QString& leftOut)
{
    QStringList all;
    for (const QString& s : ini.sections())
        if (leftOut.isNull() || s.compare(leftOut, Qt::CaseInsensitive) != 0)
            for (const QString& k : ini.readSection(s))
                all << s + u'\x1f' + k + u'\x1f' + ini.readString(s, k);
    return all;
}

QStringList Settings(const IniFile& ini) { return SettingsWithout(ini, QString()); }

QString Folder() { return fuzz::ScratchFolder(); }

// The bytes as a file of the folder, read by the ini reader.
IniFile IniOf(const QString& name, const QByteArray& bytes)
{
    const QString path = Folder() + name;
    fuzz::WriteWholeFile(path, bytes.constData(), size_t(bytes.size()));
    return IniFile(path);
}

void IniReader(const QByteArray& bytes)
{
    IniFile ini = IniOf(QStringLiteral("plain.ini"), bytes);
    const QStringList sections = ini.sections();
    for (const QString& s : sections) {
        Require(ini.sectionExists(s), "a listed section exists");
        for (const QString& k : ini.readSection(s)) {
            Require(ini.valueExists(s, k), "a listed key exists");
            const QString v = ini.readString(s, k);
            Require(v.isEmpty() || (v.front().unicode() > 0x20 && v.back().unicode() > 0x20),
                    "a value without blanks around");
        }
    }
    const QByteArray written = ini.toBytes();
    Require(written == bytes, "a file only read is rewritten byte for byte");
    const QStringList before = Settings(ini);
    Require(Settings(IniOf(QStringLiteral("again.ini"), written)) == before,
            "a file only read is rewritten as the same settings");

    // A key written into the first section, or a new one, reads back, and
    // nothing else changes.
    const QString section = sections.isEmpty() ? QStringLiteral("New") : sections.front();
    const QString key = QStringLiteral("FuzzKey");
    const bool existed = ini.valueExists(section, key);
    ini.writeString(section, key, QStringLiteral("値 1"));
    Require(ini.readString(section, key) == QStringLiteral("値 1"), "a written key reads back");
    IniFile reread = IniOf(QStringLiteral("again.ini"), ini.toBytes());
    Require(reread.readString(section, key) == QStringLiteral("値 1"), "a written key is in the file");
    if (!existed) {
        QStringList after = Settings(reread);
        after.removeAll(section + u'\x1f' + key + u'\x1f' + QStringLiteral("値 1"));
        Require(after == before, "writing a new key leaves every other");
        reread.deleteKey(section, key);
        Require(!reread.valueExists(section, key) && Settings(reread) == before,
                "a deleted key is gone, and nothing else");
    }
}

void ResetProgramWide()
{
    model::ResetMainSettingsRecords();
    model::ResetCommandSettings();
    model::ProgramWideRecords() = model::ProgramRecords{};
    MemoriSet = RMemoriSet{};
}

struct Window {
    CommandRegistry registry;
    CanvasServices services;
    std::unique_ptr<TcadBox> box = std::make_unique<TcadBox>(registry, services);
    ui::MainWindowFields win;
    ui::BoxHistoryStore boxes;
    std::vector<std::unique_ptr<QAction>> owned;
    std::vector<QAction*> actions;

    Window()
    {
        for (int tag = 1; tag <= 4; ++tag) {
            owned.push_back(std::make_unique<QAction>());
            ui::SetActionTag(owned.back().get(), tag);
            owned.back()->setShortcut(QKeySequence(Qt::CTRL | (Qt::Key_A + tag)));
            actions.push_back(owned.back().get());
        }
    }
    ui::MainSettingsTargets targets() { return {*box, win, boxes, actions}; }
};

// The main settings read into a fresh window, written out whole.
QByteArray ReadAndWrite(const IniFile& ini, uint8_t syoki)
{
    ResetProgramWide();
    Window w;
    ui::MainSettingsTargets t = w.targets();
    ui::ReadMainSettings(ini, t, syoki);
    ui::ReadPreviewSettings(ini, *w.box);
    ui::ApplyKeySet(ini, w.actions);
    for (int tag = 1; tag <= 4; ++tag) {
        const QList<QKeySequence> keys = w.actions[size_t(tag - 1)]->shortcuts();
        Require(!keys.isEmpty() && keys.front() == QKeySequence(Qt::CTRL | (Qt::Key_A + tag)),
                "an action keeps its own shortcut first");
    }
    IniFile out{QString()};
    ui::WriteMainSettings(out, t);
    return out.toBytes();
}

void MainSettings(const QByteArray& bytes, uint8_t syoki)
{
    const QByteArray first = ReadAndWrite(IniOf(QStringLiteral("main.ini"), bytes), syoki);
    const QByteArray second = ReadAndWrite(IniOf(QStringLiteral("main2.ini"), first), syoki);
    Require(first == second, "the main settings written read back as written");
}

void RecentFiles(const QByteArray& bytes)
{
    const platform::ProgramFolderOverride here(Folder());
    const QString path = platform::ProgramSettingsFile();
    fuzz::WriteWholeFile(path, bytes.constData(), size_t(bytes.size()));
    const QStringList others = SettingsWithout(IniFile(path), QStringLiteral("KF_Names"));
    std::array<QString, ui::RecentFileCount> names;
    {
        QMenu menu;
        ui::TFileNameKeep keep;
        keep.setParentMenu(&menu);
        names = keep.FileNames();
        QSet<QString> seen;
        int shown = 0;
        for (size_t i = 0; i < names.size(); ++i) {
            const bool item = keep.MenuItems()[i] != nullptr;
            Require(item == !names[i].isEmpty(), "a menu item for each name");
            Require(i == 0 || names[i].isEmpty() || !names[i - 1].isEmpty(), "the names first");
            if (names[i].isEmpty())
                continue;
            ++shown;
            Require(!seen.contains(names[i]), "no name twice");
            seen.insert(names[i]);
            Require(keep.MenuItems()[i]->data().toString() == names[i], "an item opens its name");
        }
        Require(menu.actions().size() == (shown > 0 ? shown + 1 : 0), "the items after a separator");
        keep.MDriveKakikomi = true;
    } // saved here
    {
        QMenu menu;
        ui::TFileNameKeep keep;
        keep.setParentMenu(&menu);
        Require(keep.FileNames() == names, "the list saved loads again");
    }
    Require(SettingsWithout(IniFile(path), QStringLiteral("KF_Names")) == others,
            "saving the list keeps every other section");
}

void KList(const QByteArray& bytes)
{
    const QString path = Folder() + QLatin1String(ui::KListFileName);
    fuzz::WriteWholeFile(path, bytes.constData(), size_t(bytes.size()));
    const IniFile before(path);
    const QStringList settings = Settings(before);
    Require(ui::klist_ini_read(Folder()), "K_List.ini written back");
    const QByteArray rewritten = fuzz::ReadWholeFile(path);
    Require(rewritten == bytes, "K_List.ini rewritten byte for byte");
    Require(Settings(IniFile(path)) == settings, "K_List.ini rewritten as the same settings");
}

// Controls of every kind a calculator binds, with a key each.
struct Controls {
    QWidget parent;
    QComboBox* index = new QComboBox(&parent);
    QComboBox* style = new QComboBox(&parent);
    QComboBox* edit = new QComboBox(&parent);
    QLineEdit* line = new QLineEdit(&parent);
    QCheckBox* check = new QCheckBox(&parent);
    QTabWidget* pages = new QTabWidget(&parent);
    QButtonGroup* group = new QButtonGroup(&parent);
    TCtrlGrid* grid = new TCtrlGrid(&parent);
    std::vector<ui::KListKey> keys;

    Controls()
    {
        index->addItems({"a", "b", "c"});
        style->addItems({"1", "2", "3", "4"});
        edit->setEditable(true);
        edit->addItems({"10", "20"});
        for (int p = 0; p < 3; ++p)
            pages->addTab(new QWidget(pages), QString::number(p));
        for (int id = 0; id < 3; ++id)
            group->addButton(new QRadioButton(&parent), id);
        grid->SetColCount(4);
        grid->SetRowCount(3);
        keys = {{u"Index", index, ui::KListKeyKind::Index, u"1"},
                {u"Style", style, ui::KListKeyKind::Style, u"2"},
                {u"Edit", edit, ui::KListKeyKind::Text, u"25"},
                {u"Line", line, ui::KListKeyKind::Text, u"x"},
                {u"Check", check, ui::KListKeyKind::Check, u"1"},
                {u"Page", pages, ui::KListKeyKind::Page, u"1"},
                {u"Group", group, ui::KListKeyKind::Group, u"0"},
                {u"Row1", grid, ui::KListKeyKind::Row, u"", 1},
                {u"Row2", grid, ui::KListKeyKind::Row, u"", 2}};
    }
};

QByteArray ShownAndWritten(const IniFile& ini, const QString& section)
{
    Controls c;
    ui::ReadKListKeys(ini, section, c.keys);
    Require(c.index->currentIndex() >= -1 && c.index->currentIndex() < c.index->count(),
            "a list shows one of its items or none");
    Require(c.pages->currentIndex() >= 0 && c.pages->currentIndex() < c.pages->count(),
            "a page shown");
    IniFile out{QString()};
    ui::WriteKListKeys(out, section, c.keys);
    return out.toBytes();
}

void CalculatorKeys(const QByteArray& bytes)
{
    const IniFile ini = IniOf(QLatin1String(ui::KListFileName), bytes);
    const QStringList sections = ini.sections();
    const QString section = sections.isEmpty() ? QStringLiteral("Calc") : sections.front();
    const QByteArray first = ShownAndWritten(ini, section);
    const QByteArray second =
        ShownAndWritten(IniOf(QStringLiteral("klist2.ini"), first), section);
    Require(first == second, "a calculator's keys written read back as written");
}

void ProgramList(const QByteArray& bytes)
{
    const platform::ProgramFolderOverride here(Folder());
    fuzz::WriteWholeFile(ui::TFprog1::ListFileName(), bytes.constData(), size_t(bytes.size()));
    const IniFile ini(ui::TFprog1::ListFileName());
    const int32_t total = StrToIntDef(ini.readString("EXEList", "Total"), 0);
    ui::TFprog1 list(nullptr, false);
    Require(list.ListBox1->count() <= std::max(total, 0), "only the entries the count covers");
    // The list is sorted: its entries are those of the first keys.
    QStringList shown, stored;
    for (int i = 0; i < list.ListBox1->count(); ++i) {
        shown << list.ListBox1->item(i)->text();
        stored << ini.readString("EXEList", QStringLiteral("No-%1").arg(i));
        Require(!shown.back().isEmpty(), "no empty entry");
    }
    shown.sort();
    stored.sort();
    Require(shown == stored, "the entries of the first keys");
}

QByteArray FinishWritten(const IniFile& ini)
{
    RSiageSettei s{};
    members::ReadSiageSettei(ini, s);
    const members::SiageTitles titles = members::ReadSiageTitles(ini);
    for (const QString& t : titles)
        Require(!t.isEmpty(), "no title empty");
    const members::SiageWordLists lists = members::ReadSiageWordLists(ini);
    IniFile out{QString()};
    members::WriteSiageSettei(out, s, titles);
    members::WriteSiageWordLists(out, lists);
    return out.toBytes();
}

void FinishSchedule(const QByteArray& bytes)
{
    const QByteArray first = FinishWritten(IniOf(QStringLiteral("siage.ini"), bytes));
    const QByteArray second = FinishWritten(IniOf(QStringLiteral("siage2.ini"), first));
    Require(first == second, "the finish schedule's settings written read back as written");
}

QStringList EntryKinds()
{
    const QStringList lines = QString::fromUtf8(fuzz::ReadWholeFile(platform::DesktopEntryPath()))
                                  .split(u'\n', Qt::SkipEmptyParts);
    for (const QString& line : lines)
        if (line.startsWith(QLatin1String("MimeType")) &&
            line.mid(8).trimmed().startsWith(u'='))
            return line.section(u'=', 1).split(u';', Qt::SkipEmptyParts);
    return {};
}

void FileAssociations(const QByteArray& bytes, bool drop)
{
    static const bool homes = [] {
        // The cache tools are no part of what is read: none is found.
        setenv("PATH", "/nonexistent", 1);
        setenv("XDG_DATA_HOME", (Folder() + QStringLiteral("data")).toLocal8Bit().constData(), 1);
        setenv("XDG_CONFIG_HOME", (Folder() + QStringLiteral("config")).toLocal8Bit().constData(), 1);
        return QDir().mkpath(Folder() + QStringLiteral("data/applications")) &&
               QDir().mkpath(Folder() + QStringLiteral("config"));
    }();
    if (!homes)
        return;
    const qsizetype cut = bytes.indexOf('\0');
    const QByteArray entry = cut < 0 ? bytes : bytes.first(cut);
    const QByteArray list = cut < 0 ? QByteArray() : bytes.sliced(cut + 1);
    fuzz::WriteWholeFile(platform::DesktopEntryPath(), entry.constData(), size_t(entry.size()));
    fuzz::WriteWholeFile(platform::MimeAppsListPath(), list.constData(), size_t(list.size()));
    const QString mime = platform::FileKindMimeType(QStringLiteral("ryj"));
    const QString defaults = QStringLiteral("Default Applications");
    const IniFile before(platform::MimeAppsListPath());
    QStringList others = SettingsWithout(before, defaults);
    for (const QString& k : before.readSection(defaults))
        if (k.compare(mime, Qt::CaseInsensitive) != 0)
            others << k + u'=' + before.readString(defaults, k);

    if (!drop) {
        Require(platform::RegisterFileKind(QStringLiteral("/opt/rycad/bin/rycad"),
                                           QStringLiteral("ryj"), QStringLiteral("図面"), QImage()),
                "a kind registers");
        Require(EntryKinds().contains(mime), "the entry lists the kind");
    } else {
        Require(platform::UnregisterFileKind(QStringLiteral("ryj")), "a kind drops");
        Require(!EntryKinds().contains(mime), "the entry no longer lists the kind");
    }
    const IniFile after(platform::MimeAppsListPath());
    QStringList programs = after.readString(defaults, mime).split(u';', Qt::SkipEmptyParts);
    for (QString& p : programs)
        p = p.trimmed();
    if (!drop)
        Require(after.readString(defaults, mime) == QStringLiteral("rycad.desktop"),
                "the program is the kind's default");
    else
        Require(!programs.contains(QStringLiteral("rycad.desktop")),
                "the program is no longer the kind's default");
    QStringList kept = SettingsWithout(after, defaults);
    for (const QString& k : after.readSection(defaults))
        if (k.compare(mime, Qt::CaseInsensitive) != 0)
            kept << k + u'=' + after.readString(defaults, k);
    Require(kept == others, "every other default is kept");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    fuzz::WidgetApp();
    static const platform::MessageHandlerToken quiet = platform::InstallMessageHandler(
        [](const platform::MessageRequest& r) { return platform::DefaultAnswer(r); });
    if (Folder().isEmpty())
        return 0;
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    switch (data[0] % 8) {
    case 0: IniReader(bytes); break;
    case 1: MainSettings(bytes, (data[0] / 8) % 2); break;
    case 2: RecentFiles(bytes); break;
    case 3: KList(bytes); break;
    case 4: CalculatorKeys(bytes); break;
    case 5: ProgramList(bytes); break;
    case 6: FinishSchedule(bytes); break;
    default: FileAssociations(bytes, (data[0] / 8) % 2 != 0); break;
    }
    return 0;
}

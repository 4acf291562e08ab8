#include "ui/mainwindow/recent_files.h"

#include "platform/ini_file.h"
#include "platform/program_folder.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>

namespace ui {

namespace {

const QString kSection = QStringLiteral("KF_Names");

QString KeyOf(int number)
{
    return QStringLiteral("FileName") + QString::number(number);
}

// A menu caption shows "&" only when doubled; the name itself travels in the
// item's data.
QString CaptionOf(const QString& name)
{
    QString caption = name;
    return caption.replace(u'&', QStringLiteral("&&"));
}

} // namespace

TFileNameKeep::TFileNameKeep(QObject* AOwner) : QObject(AOwner) {}

TFileNameKeep::~TFileNameKeep()
{
    SaveNames();
}

void TFileNameKeep::setParentMenu(QMenu* menu)
{
    FParentMenu = menu;
    SetIniFileName();
    LoadNames();
}

void TFileNameKeep::SetIniFileName()
{
    // The main settings file: the program file's name with ".ini" in the
    // program folder.
    FIniFileName = platform::ProgramSettingsFile();
}

void TFileNameKeep::LoadNames()
{
    const platform::IniFile ini(FIniFileName);
    // The oldest first, so the newest ends at the top.
    for (int k = RecentFileCount; k >= 1; --k)
        SetFileName(ini.readString(kSection, KeyOf(k), QString()));
}

void TFileNameKeep::SaveNames()
{
    if (!MDriveKakikomi || FIniFileName.isEmpty())
        return;
    if (platform::IsOnOpticalDisc(QFileInfo(FIniFileName).absolutePath()))
        return;
    platform::IniFile ini(FIniFileName);
    ini.eraseSection(kSection);
    for (int i = 0; i < RecentFileCount; ++i)
        ini.writeString(kSection, KeyOf(i + 1), FFileName[size_t(i)]);
    ini.updateFile();
}

bool TFileNameKeep::MoveToTop(const QString& Name)
{
    bool moved = false;
    for (size_t i = 0; i < FFileName.size(); ++i) {
        if (FFileName[i] != Name)
            continue;
        for (size_t j = i; j > 0; --j)
            FFileName[j] = FFileName[j - 1];
        FFileName[0] = Name;
        moved = true;
    }
    return moved;
}

void TFileNameKeep::SetFileName(const QString& Value)
{
    // A name the settings file cannot give back as it is (a line break in
    // it, a blank at an end) would come back at the next start as another
    // name, or not at all: it is not listed, so that every item the list
    // shows opens its file now and after a restart alike.
    if (FParentMenu == nullptr || Value.isEmpty() || !platform::IniFile::KeepsAsWritten(Value))
        return;
    if (!MoveToTop(Value)) {
        for (size_t i = 0; i < FMenuItem.size(); ++i) {
            if (FMenuItem[i] != nullptr)
                continue;
            if (i == 0) {
                separator_ = new QAction(this);
                separator_->setSeparator(true);
                FParentMenu->addAction(separator_);
            }
            auto* item = new QAction(this);
            connect(item, &QAction::triggered, this, [this, item] { ItemClick(item); });
            FParentMenu->addAction(item);
            FMenuItem[i] = item;
            break;
        }
        for (size_t j = FFileName.size() - 1; j > 0; --j)
            FFileName[j] = FFileName[j - 1];
        FFileName[0] = Value;
    }
    RefreshCaptions();
}

void TFileNameKeep::RefreshCaptions()
{
    for (size_t i = 0; i < FMenuItem.size() && FMenuItem[i] != nullptr; ++i) {
        FMenuItem[i]->setText(CaptionOf(FFileName[i]));
        FMenuItem[i]->setData(FFileName[i]);
    }
}

void TFileNameKeep::ItemClick(QAction* Sender)
{
    if (OnSelect)
        OnSelect(Sender->data().toString());
}

void TFileNameKeep::cls()
{
    for (size_t i = FMenuItem.size(); i-- > 0;) {
        FFileName[i].clear();
        delete FMenuItem[i]; // leaves the menu with it
        FMenuItem[i] = nullptr;
    }
    delete separator_;
    separator_ = nullptr;
    SaveNames();
}

} // namespace ui

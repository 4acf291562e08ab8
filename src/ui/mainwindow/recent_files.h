#pragma once
// The recent-file list: the names of the last twelve drawing files, newest
// first, shown at the end of a parent menu after a separator and kept in the
// main settings file (section "KF_Names", keys "FileName1" .. "FileName12").

#include <QObject>
#include <QString>

#include <array>
#include <functional>

class QAction;
class QMenu;

namespace ui {

inline constexpr int RecentFileCount = 12;

class TFileNameKeep : public QObject {
public:
    using TFileNameSelectEvent = std::function<void(const QString& SelectFileName)>;

    explicit TFileNameKeep(QObject* AOwner = nullptr);
    ~TFileNameKeep() override; // SaveNames

    // The menu that receives the list; setting it reads the stored names.
    void setParentMenu(QMenu* menu);
    QMenu* ParentMenu() const { return FParentMenu; }

    // Puts Value at the top of the list; a name already there moves up. A
    // name the settings file would not give back as it is (see
    // platform::IniFile::KeepsAsWritten) is left out.
    void SetFileName(const QString& Value);
    // Empties the list (items and separator) and saves it.
    void cls();

    // Called with the name of a clicked item.
    TFileNameSelectEvent OnSelect;
    // Saving allowed: the program folder is writable and no optical disc.
    bool MDriveKakikomi = false;

    const std::array<QString, RecentFileCount>& FileNames() const { return FFileName; }
    const std::array<QAction*, RecentFileCount>& MenuItems() const { return FMenuItem; }

    void SaveNames();

private:
    void SetIniFileName();
    void LoadNames();
    bool MoveToTop(const QString& Name);
    void RefreshCaptions();
    void ItemClick(QAction* Sender);

    QMenu* FParentMenu = nullptr;
    QString FIniFileName;
    std::array<QString, RecentFileCount> FFileName;
    std::array<QAction*, RecentFileCount> FMenuItem{};
    QAction* separator_ = nullptr;
};

} // namespace ui

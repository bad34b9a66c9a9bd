/*
 * A window that erases one file at a time from a folder the user browses by drive and folder
 * lists. folder_ holds the folder shown: ChangeFolder makes it absolute, shows it in Label1 and
 * reads the folder and file lists again, and FormShow calls it each time the window opens. The two
 * buttons are connected in the constructor, but the drive box, folder list, file list and filter
 * box act only after WireDeleteFilesControls. Button1Click resolves the typed name with
 * FileToErase, asks, erases and reads the file list again.
 */
#include "sysfile/ui/suddafil.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "platform/textfile.h"
#include "platform/ui/chosenfile.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/kit.h"
#include "sysfile/systemfile.h"

TRadera* Radera = nullptr;

namespace {

// InitialName is both the name edit's start text and the data of the only filter item, which
// FillFileList reads as its mask.
const QString InitialName = QStringLiteral("*.V75");
// Offered at the top of the folder list except at a root; QDir::cd moves up one folder on it.
const QString ParentEntry = QStringLiteral("..");

QFont ArialFont()
{
    return SansFont(13);
}

QListWidget* NewList(QWidget* parent, const QString& name, QRect rect)
{
    auto* list = new QListWidget(parent);
    list->setObjectName(name);
    list->setGeometry(rect);
    list->setFont(ArialFont());
    return list;
}

QComboBox* NewComboBox(QWidget* parent, const QString& name, QRect rect)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->setGeometry(rect);
    box->setFont(ArialFont());
    return box;
}

}  // namespace

TRadera::TRadera() : VForm(QStringLiteral("Radera sparade filer"), QSize(439, 241))
{
    setObjectName(QStringLiteral("Radera"));
    SetBackground(this, SilverColour);
    const QFont font = ArialFont();
    Label2 = NewLabel(this, QStringLiteral("Label2"), QStringLiteral("Filnamn:"), {8, 8, 145, 16}, font);
    Edit1 = NewEdit(this, QStringLiteral("Edit1"), {8, 26, 145, 22}, 255);
    FileListBox1 = NewList(this, QStringLiteral("FileListBox1"), {8, 52, 145, 130});
    Label5 = NewLabel(this, QStringLiteral("Label5"), QStringLiteral("Kataloger:"), {162, 8, 170, 16}, font);
    Label1 = NewLabel(this, QStringLiteral("Label1"), QStringLiteral("Label1"), {162, 26, 170, 22}, font);
    DirectoryListBox1 = NewList(this, QStringLiteral("DirectoryListBox1"), {162, 52, 170, 130});
    Label3 = NewLabel(this, QStringLiteral("Label3"), QStringLiteral("Filformat:"), {8, 188, 145, 16}, font);
    FilterComboBox1 = NewComboBox(this, QStringLiteral("FilterComboBox1"), {8, 206, 145, 24});
    FilterComboBox1->addItem(QStringLiteral("Vimsta V75  (*.V75)"), InitialName);
    Label4 = NewLabel(this, QStringLiteral("Label4"), QStringLiteral("Enheter:"), {162, 188, 170, 16}, font);
    DriveComboBox1 = NewComboBox(this, QStringLiteral("DriveComboBox1"), {162, 206, 170, 24});
    // Each drive item shows its root with native separators and carries the root path as data,
    // which the drive box's handler passes to ChangeFolder.
    for (const QFileInfo& drive : QDir::drives())
        DriveComboBox1->addItem(QDir::toNativeSeparators(drive.absolutePath()), drive.absolutePath());
    Button1 = NewButton(this, QStringLiteral("Button1"), QStringLiteral("Radera"), {346, 26, 85, 27}, font);
    Button2 = NewButton(this, QStringLiteral("Button2"), QStringLiteral("Avbryt"), {346, 62, 85, 27}, font);
    connect(Button1, &QPushButton::clicked, this, &TRadera::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TRadera::Button2Click);
    // ResetToStartState fills both lists, so the window has them before it is first shown.
    ResetToStartState();
}

void TRadera::FormCreate()
{
    ShiftOnCreate(WideScreenShift::Standard);
    ScrollOnNarrowScreen();
}

void TRadera::FormShow()
{
    ChangeFolder(folder_);
}

void TRadera::ResetToStartState()
{
    Edit1->setText(InitialName);
    ChangeFolder(QDir::currentPath());
}

void TRadera::WireDeleteFilesControls()
{
    // Without this guard a second call would connect each signal again, and every choice would run
    // its handler twice.
    if (wired_)
        return;
    wired_ = true;
    connect(DriveComboBox1, &QComboBox::activated, this,
            [this](int index) { ChangeFolder(DriveComboBox1->itemData(index).toString()); });
    connect(DirectoryListBox1, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { DirectoryChosen(item->text()); });
    connect(FileListBox1, &QListWidget::currentTextChanged, this, [this](const QString& name) {
        // The clear in FillFileList emits an empty current text; ignoring it keeps the name the
        // user typed.
        if (!name.isEmpty())
            Edit1->setText(name);
    });
    connect(FilterComboBox1, &QComboBox::activated, this, [this] { FillFileList(); });
}

void TRadera::ChangeFolder(const QString& folder)
{
    // Stored absolute, so later QDir calls and cd do not depend on the program's current folder.
    folder_ = QDir(folder).absolutePath();
    // A long folder is shortened in its middle so that it fits; the tip shows it whole.
    const QString shown = QDir::toNativeSeparators(folder_);
    Label1->setText(Label1->fontMetrics().elidedText(shown, Qt::ElideMiddle, Label1->width()));
    Label1->setToolTip(shown);
    FillFolderList();
    FillFileList();
}

void TRadera::DirectoryChosen(const QString& entry)
{
    QDir dir(folder_);
    // cd fails for a folder that cannot be entered, and then the lists stay as they are.
    if (dir.cd(entry))
        ChangeFolder(dir.absolutePath());
}

void TRadera::FillFolderList()
{
    DirectoryListBox1->clear();
    const QDir dir(folder_);
    if (!dir.isRoot())
        DirectoryListBox1->addItem(ParentEntry);
    DirectoryListBox1->addItems(
        dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase));
}

void TRadera::FillFileList()
{
    const QString mask = FilterComboBox1->currentData().toString();
    FileListBox1->clear();
    // Only files matching the filter's mask are listed, never folders.
    FileListBox1->addItems(QDir(folder_).entryList({mask}, QDir::Files, QDir::Name | QDir::IgnoreCase));
}

// A typed name that names no file is told (a file listed may have gone since) and the list read
// again; an empty text or a mask tells nothing. The question and the erase are about a file's
// name with ".V75".
void TRadera::Button1Click()
{
    const QString typed = Edit1->text().trimmed();
    const ErasableFile file = FileToErase(folder_, typed);
    if (!file.typedExists) {
        if (file.named)
            ShowFileRefusal(MissingFileMessage(typed));
        FillFileList();
        return;
    }
    // Cancel leaves the file and the lists as they are.
    if (!AskOkCancel(QStringLiteral("Ska filen  ") + file.shownName + QStringLiteral(" raderas?")))
        return;
    // The list is read again whether or not the erase worked, so it shows what is left.
    if (!EraseFile(file.path))
        ShowErrorMessage(QStringLiteral("Något blev fel."));
    FillFileList();
}

void TRadera::Button2Click()
{
    close();
}

/*
 * Tests the help and about windows, each created fresh by a factory and owned by the test. A table
 * of eight windows drives checks on caption, size, background colour, modality and closing, and a
 * second table checks each window's memo. Further tests cover the getting-started window's buttons
 * and print font, the about box's labels and where a moved window reopens. Modality and font
 * choices go through the shared test seams TestDialogs() and TestFontChoices(); the fixture clears
 * both around every test so that no queued answer or record carries over.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>
#include <functional>
#include <memory>

#include "core/ui/aboutb.h"
#include "core/ui/info.h"
#include "core/ui/infoch.h"
#include "core/ui/infoomreduc.h"
#include "core/ui/inforeduc.h"
#include "core/ui/rettainfo.h"
#include "core/ui/textinfo.h"
#include "core/ui/utdelningsintervall.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/kit.h"
#include "platform/ui/printer.h"

namespace {

// One row per window: a factory for a new window, the class name the dialog seam records for a
// modal open, the expected caption, client size, background colour and modality, and the object
// name and text of the button that closes it.
struct WindowCase {
    std::function<HelpWindow*()> create;
    const char* className;
    const char* caption;
    QSize clientSize;
    QColor colour;
    bool modal;
    const char* closeButton;
    const char* closeCaption;
};

// Five of these windows open modally; TAboutC alone closes with "OKButton" and TInforeducering's
// close caption is "Stäng".
const WindowCase Windows[] = {
    {[] { return new TInformation; },
     "TInformation",
     "Komma igång",
     {461, 452},
     ToQColor(Cream),
     true,
     "Button1",
     "Tillbaka"},
    {[] { return new TAboutC; }, "TAboutC", "Vimsta ", {335, 230}, ToQColor(Cream), false, "OKButton", "OK"},
    {[] { return new TRettningsinfo; },
     "TRettningsinfo",
     "Rättningsdelen",
     {417, 427},
     ToQColor(Cream),
     true,
     "Button1",
     "Tillbaka"},
    {[] { return new TReducinfo; },
     "TReducinfo",
     "Om reducering",
     {429, 370},
     SilverColour,
     true,
     "Button1",
     "Tillbaka"},
    {[] { return new TInfoChans; },
     "TInfoChans",
     "Information till chansvärdering, poäng och streckfördelning",
     {640, 457},
     ToQColor(Cream),
     false,
     "Button1",
     "Tillbaka"},
    {[] { return new TtxtInfo; },
     "TtxtInfo",
     "Information om textfilen",
     {339, 303},
     SilverColour,
     true,
     "Button1",
     "Tillbaka"},
    {[] { return new TInfoutdelning; },
     "TInfoutdelning",
     "Utdelningsintervall",
     {518, 457},
     ToQColor(Cream),
     false,
     "Button1",
     "Tillbaka"},
    {[] { return new TInforeducering; },
     "TInforeducering",
     "Reducering med enkelrader",
     {419, 566},
     ToQColor(Cream),
     true,
     "Button1",
     "Stäng"},
};

class InfoWindows : public ::testing::Test {
protected:
    // The seam is reset before each test so that records of an earlier test's dialogs cannot
    // satisfy or fail this one.
    void SetUp() override
    {
        TestDialogs().Reset();
        TestFontChoices().clear();
    }
    void TearDown() override
    {
        TestFontChoices().clear();
        // The seam is replaced with a newly constructed one, so flags a test set on it are
        // dropped.
        TestDialogs() = DialogSeam();
    }
};

}  // namespace

TEST_F(InfoWindows, CaptionSizeColourAndOpeningOfEachWindow)
{
    for (const WindowCase& c : Windows) {
        SCOPED_TRACE(c.className);
        // Reset for each window so that modalWindows holds only this case's open.
        TestDialogs().Reset();
        std::unique_ptr<HelpWindow> window(c.create());
        EXPECT_EQ(window->windowTitle(), QString::fromUtf8(c.caption));
        // As wide as its caption needs in a title bar where that is wider (TitleBarWidthFor).
        EXPECT_EQ(window->size(), QSize(std::max(c.clientSize.width(), TitleBarWidthFor(window.get())),
                                        c.clientSize.height()));
        // SilverColour and the cream colour are compared as QColor values, so only an exact match
        // passes.
        EXPECT_EQ(window->palette().color(QPalette::Window), c.colour);
        EXPECT_FALSE(window->isVisible());

        window->Open();
        EXPECT_TRUE(window->isVisible());
        // The seam lists the class name of every window opened modally, so a non-modal window must
        // be absent from it.
        EXPECT_EQ(TestDialogs().modalWindows.contains(QString::fromLatin1(c.className)), c.modal);

        auto* close = window->findChild<QPushButton*>(QString::fromLatin1(c.closeButton));
        // An ASSERT leaves the whole test, so a missing button skips the windows after it in the
        // table.
        ASSERT_NE(close, nullptr);
        EXPECT_EQ(close->text(), QString::fromUtf8(c.closeCaption));
        close->click();
        EXPECT_FALSE(window->isVisible());

        window->Open();  // the same window shows again
        EXPECT_TRUE(window->isVisible());
        // A close from outside hides the window just as its own button does.
        window->close();
        EXPECT_FALSE(window->isVisible());
    }
}

TEST_F(InfoWindows, MemosHoldTheirTextsReadOnlyUnlessSaid)
{
    struct MemoCase {
        std::function<HelpWindow*()> create;
        const char* memo;
        bool readOnly;
        Qt::ScrollBarPolicy scrollBar;
    };
    const MemoCase cases[] = {
        {[] { return new TInformation; }, "Info", true, Qt::ScrollBarAlwaysOn},
        {[] { return new TRettningsinfo; }, "Memo1", true, Qt::ScrollBarAlwaysOn},
        {[] { return new TReducinfo; }, "Memo1", true, Qt::ScrollBarAlwaysOn},
        {[] { return new TInfoChans; }, "Memo1", true, Qt::ScrollBarAlwaysOn},
        {[] { return new TtxtInfo; }, "Memo1", false, Qt::ScrollBarAlwaysOff},
        {[] { return new TInfoutdelning; }, "Memo1", true, Qt::ScrollBarAlwaysOn},
        {[] { return new TInforeducering; }, "Memo1", true, Qt::ScrollBarAlwaysOff},
    };
    for (const MemoCase& c : cases) {
        std::unique_ptr<HelpWindow> window(c.create());
        SCOPED_TRACE(window->objectName().toStdString());
        auto* memo = window->findChild<QPlainTextEdit*>(QString::fromLatin1(c.memo));
        ASSERT_NE(memo, nullptr);
        // The window is never opened here, so the memo already holds its text of over 100
        // characters once it is constructed.
        EXPECT_GT(memo->toPlainText().size(), 100);
        EXPECT_EQ(memo->isReadOnly(), c.readOnly);
        EXPECT_EQ(memo->verticalScrollBarPolicy(), c.scrollBar);
        // The memo's whole geometry lies inside the window's rectangle, so no part of it is cut
        // off at the edge.
        EXPECT_TRUE(window->rect().contains(memo->geometry()));
    }
}

TEST_F(InfoWindows, GettingStartedHasItsButtonsAndArialMemo)
{
    TInformation window;
    const std::pair<const char*, const char*> buttons[] = {
        {"Button3", "Teckensnitt"}, {"Button2", "Skriv"}, {"Button1", "Tillbaka"}};
    for (const auto& [name, caption] : buttons) {
        auto* button = window.findChild<QPushButton*>(QString::fromLatin1(name));
        ASSERT_NE(button, nullptr) << name;
        EXPECT_EQ(button->text(), QString::fromUtf8(caption));
        EXPECT_TRUE(window.rect().contains(button->geometry())) << name;
    }
    const auto* memo = window.findChild<QPlainTextEdit*>(QStringLiteral("Info"));
    ASSERT_NE(memo, nullptr);
    // Qt's pixelSize() gives -1 for a font sized in points, so 13 means the memo's font was set in
    // pixels.
    EXPECT_EQ(memo->font().pixelSize(), 13);
    EXPECT_TRUE(memo->toPlainText().contains(QStringLiteral("6. Rätta systemet")));
    // The print font is separate from the memo's font; before any choice it is 8-point MS Sans
    // Serif.
    EXPECT_EQ(window.PrintFont().family(), QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(window.PrintFont().pointSize(), 8);
}

TEST_F(InfoWindows, FontChoiceIsThePrintFontAlsoAfterACancel)
{
    TInformation window;
    auto* fontButton = window.findChild<QPushButton*>(QStringLiteral("Button3"));
    ASSERT_NE(fontButton, nullptr);

    const QFont chosen(QStringLiteral("Liberation Serif"), 14);
    // Each click of the font button takes the next queued font choice; a std::nullopt entry stands
    // for a cancelled dialog.
    TestFontChoices().push_back(chosen);
    fontButton->click();
    EXPECT_EQ(window.PrintFont(), chosen);

    TestFontChoices().push_back(std::nullopt);  // cancel
    fontButton->click();
    // A cancel keeps the font chosen before it rather than returning to the default.
    EXPECT_EQ(window.PrintFont(), chosen);
}

TEST_F(InfoWindows, AboutBoxShowsNameVersionAndPicture)
{
    TAboutC about;
    const auto* name = about.findChild<QLabel*>(QStringLiteral("ProductName"));
    const auto* version = about.findChild<QLabel*>(QStringLiteral("Version"));
    const auto* icon = about.findChild<QLabel*>(QStringLiteral("ProgramIcon"));
    ASSERT_TRUE(name && version && icon);
    EXPECT_EQ(name->text(), QStringLiteral("Vimsta för V65-V64"));
    EXPECT_EQ(version->text(), QStringLiteral("Version 18.1"));
    // The icon label must carry a pixmap of exactly 64 by 64 pixels.
    EXPECT_EQ(icon->pixmap().size(), QSize(64, 64));
}

TEST_F(InfoWindows, AMovedWindowComesBackWhereItWasLeft)
{
    TAboutC about;
    about.Open();
    about.move(123, 145);
    // The position is read back after the move rather than assumed to be 123, 145, so the check
    // compares with where the window actually stands.
    const QPoint moved = about.pos();
    // Calling the button's handler directly hides the window without a simulated click.
    about.OKButtonClick();
    about.Open();
    EXPECT_EQ(about.pos(), moved);
    about.Open();  // a second "©" brings the same window forward
    EXPECT_TRUE(about.isVisible());
}

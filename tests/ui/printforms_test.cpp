#include <QAbstractTextDocumentLayout>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QToolButton>
#include <algorithm>
#include <functional>

#include "model/notify.h"
#include "output/ui/fyllakup.h"
#include "output/ui/txtfil.h"
#include "output/ui/xtratext.h"
#include "platform/memotext.h"
#include "platform/settingsdir.h"
#include "platform/textfile.h"
#include "platform/ui/printer.h"
#include "support/coupons.h"
#include "support/wholefile.h"
#include "testprinter.h"
#include "windowset.h"
#include "windowsystem.h"

namespace {

void Activate(VForm* window)
{
    ASSERT_TRUE(UserActivates(window));
}

class TextReportWindow : public WindowSetTest {
protected:
    void SetUp() override
    {
        WindowSetTest::SetUp();
        ASSERT_TRUE(dir_.isValid());
    }
    static QString Memo() { return Textfil->MemoTextfil->toPlainText(); }

    QTemporaryDir dir_;
};

TEST_F(TextReportWindow, KeepsTheReportUntilTheSystemChanges)
{
    Activate(Textfil);
    EXPECT_EQ(Memo(), QStringLiteral("Det finns inget system."));
    EXPECT_EQ(Textfil->EditKnr->text(), QStringLiteral("0"));
    EXPECT_EQ(Textfil->Label4->text(), QStringLiteral("(totalt 0 kuponger)"));

    KeepCoupons(3);
    Activate(Textfil);
    EXPECT_EQ(Memo(), QStringLiteral("Klicka på knappen \"Visa\"."));
    EXPECT_EQ(Textfil->EditKnr2->text(), QStringLiteral("3"));
    Textfil->EditKnr->setText(QStringLiteral("0"));  // the first number is at least 1
    EXPECT_EQ(Textfil->EditKnr->text(), QStringLiteral("1"));
    Textfil->Endastkuponger->setChecked(true);
    Textfil->Button1->click();
    EXPECT_TRUE(Memo().contains(QStringLiteral("Kupong 3")));

    // A return to the window keeps the report; a change of the system starts afresh.
    Activate(Textfil);
    EXPECT_TRUE(Memo().contains(QStringLiteral("Kupong 3")));
    Events::ResultsStale.Emit();
    Activate(Textfil);
    EXPECT_EQ(Memo(), QStringLiteral("Klicka på knappen \"Visa\"."));
}

TEST_F(TextReportWindow, RefusesTooLongRanges)
{
    KeepCoupons(150);
    Activate(Textfil);
    EXPECT_EQ(Textfil->EditKnr2->text(), QStringLiteral("100"));
    Textfil->EditKnr2->setText(QStringLiteral("101"));
    Textfil->Button1->click();
    EXPECT_EQ(TestDialogs().messages, QStringList{QStringLiteral("Högst 100 kuponger i taget. Ändra!")});
    EXPECT_EQ(Memo(), QStringLiteral("Klicka på knappen \"Visa\"."));
}

TEST_F(TextReportWindow, SavesLoadsAndReportsFailures)
{
    KeepCoupons(1);
    Activate(Textfil);
    Textfil->Button1->click();
    const QString written = Memo();
    TestDialogs().fileNames.push_back(dir_.filePath(QStringLiteral("rapport")));
    Textfil->Spara->click();
    ASSERT_TRUE(QFile::exists(dir_.filePath(QStringLiteral("rapport.txt"))));

    Textfil->MemoTextfil->setPlainText(QStringLiteral("annat"));
    TestDialogs().fileNames.push_back(dir_.filePath(QStringLiteral("rapport.txt")));
    Textfil->Button2->click();
    EXPECT_EQ(Memo(), written);

    // A file that cannot be written is reported with its folder and nothing is left behind.
    TestDialogs().fileNames.push_back(dir_.filePath(QStringLiteral("saknas/rapport.txt")));
    Textfil->Spara->click();
    EXPECT_EQ(
        TestDialogs().errors,
        QStringList{QStringLiteral("Filen %1 kunde inte skrivas.").arg(dir_.filePath("saknas/rapport.txt"))});
    EXPECT_FALSE(QFile::exists(dir_.filePath(QStringLiteral("saknas/rapport.txt"))));
    EXPECT_EQ(TestDialogs().proposedNames.value(2), dir_.filePath(QStringLiteral("rapport")));

    const QString missing = dir_.filePath(QStringLiteral("borta.txt"));
    TestDialogs().fileNames.push_back(missing);
    Textfil->Button2->click();
    EXPECT_EQ(TestDialogs().messages,
              (QStringList{QStringLiteral("Filen ") + missing + QStringLiteral(" finns ej."),
                           QStringLiteral("Systemet kunde inte läsas in.")}));
    EXPECT_EQ(Memo(), written);
}

class OwnTextWindow : public WindowSetTest {
protected:
    void SetUp() override
    {
        WindowSetTest::SetUp();
        QStandardPaths::setTestModeEnabled(true);
        for (const char* name : {"inst1.mmo", "inst2.mmo"})
            QFile::remove(SettingsDir() + QLatin1String(name));
        // The window as the user has it, shown and active; the window manager frames it in its
        // own time, and nothing the window lays out waits for that.
        ASSERT_TRUE(ShowAndWaitUntilActive(Egentext));
    }
    void TearDown() override
    {
        for (const char* name : {"inst1.mmo", "inst2.mmo"})
            QFile::remove(SettingsDir() + QLatin1String(name));
        WindowSetTest::TearDown();
    }
};

TEST_F(OwnTextWindow, LoadWithoutFilesKeepsTheMemo)
{
    Egentext->Memo1->setPlainText(QStringLiteral("Min egen text"));
    Egentext->Lesain->click();
    EXPECT_EQ(Egentext->Memo1->toPlainText(), QStringLiteral("Min egen text"));
    EXPECT_EQ(OwnTextLines, QStringList{QStringLiteral("Min egen text")});

    Egentext->Spara->click();
    Egentext->Memo1->setPlainText(QStringLiteral("ändrad"));
    Egentext->Lesain->click();
    EXPECT_EQ(Egentext->Memo1->toPlainText(), QStringLiteral("Min egen text"));
    EXPECT_TRUE(TestDialogs().errors.isEmpty());
}

TEST_F(OwnTextWindow, PrintedLinesFollowTheMemosWidth)
{
    Egentext->Memo1->setPlainText(
        QStringLiteral("ett två tre fyra fem sex sju åtta nio tio elva tolv tretton"));
    const qsizetype wide = OwnTextLines.size();
    for (int i = 0; i < 23; ++i)
        Egentext->SpinButton1Down->click();
    EXPECT_EQ(Egentext->Memo1->width(), 147);
    EXPECT_GT(OwnTextLines.size(), wide);
    EXPECT_EQ(OwnTextLines.join(QLatin1Char(' ')).simplified(), Egentext->Memo1->toPlainText());
    EXPECT_EQ(OwnTextFont.family, QStringLiteral("MS Sans Serif"));
    Egentext->Radera->click();
    EXPECT_TRUE(OwnTextLines.isEmpty());  // an empty memo prints no line
}

// A loaded width is kept within the narrowest column and the client area, which holds the whole
// memo: however the window manager has framed the window, a width wider than the client area
// loads as the client area's, and the text breaks at the width it loads with.
TEST_F(OwnTextWindow, ALoadedWidthStaysWithinTheClientArea)
{
    const QWidget* client = Egentext->Memo1->parentWidget();
    const struct {
        int saved;
        int loaded;
    } cases[] = {{400, 400}, {100, 147}, {9999, client->width()}};
    for (const auto& c : cases) {
        ASSERT_TRUE(
            SaveOwnText({QStringLiteral("ett två tre"), PrintFont{QStringLiteral("Arial"), 10}, c.saved},
                        SettingsDir())
                .isEmpty());
        Egentext->Lesain->click();
        EXPECT_EQ(Egentext->Memo1->width(), c.loaded) << c.saved;
        EXPECT_TRUE(client->rect().contains(Egentext->Memo1->geometry())) << c.saved;
        EXPECT_EQ(OwnTextLines, QStringList{QStringLiteral("ett två tre")}) << c.saved;
    }
}

// A text of one very long run loads under the hourglass and breaks anywhere from the moment the
// memo takes it, so that its layout takes time in proportion to its length; a pasted one too.
// The printed lines are the memo's lines.
TEST_F(OwnTextWindow, ALongRunLoadsUnderTheHourglassAndBreaksAnywhere)
{
    const QString run(3000, QLatin1Char('x'));
    ASSERT_TRUE(
        SaveOwnText({run + QStringLiteral("\nett två tre"), PrintFont{QStringLiteral("Arial"), 10}, 285},
                    SettingsDir())
            .isEmpty());
    Egentext->Memo1->setPlainText(QStringLiteral("kort"));
    // What the memo lays text out with when text arrives, and whether the hourglass shows then.
    QTextOption::WrapMode modeWhenTaken = QTextOption::NoWrap;
    bool hourglassWhenTaken = false;
    const QMetaObject::Connection watch = QObject::connect(
        Egentext->Memo1->document(), &QTextDocument::contentsChange, [&](int, int, int added) {
            if (added == 0)
                return;
            modeWhenTaken = Egentext->Memo1->document()->defaultTextOption().wrapMode();
            hourglassWhenTaken = QApplication::overrideCursor() != nullptr &&
                                 QApplication::overrideCursor()->shape() == Qt::WaitCursor;
        });
    Egentext->Lesain->click();
    EXPECT_TRUE(hourglassWhenTaken);
    EXPECT_EQ(modeWhenTaken, QTextOption::WrapAnywhere);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    ASSERT_GT(OwnTextLines.size(), 2);
    EXPECT_EQ(OwnTextLines.mid(0, OwnTextLines.size() - 1).join(QString()), run);
    EXPECT_EQ(OwnTextLines.last(), QStringLiteral("ett två tre"));

    // Text of words breaks between them again.
    Egentext->Radera->click();
    EXPECT_EQ(Egentext->Memo1->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
    QApplication::clipboard()->setText(run);
    Egentext->Klistra->click();
    QObject::disconnect(watch);
    EXPECT_EQ(modeWhenTaken, QTextOption::WrapAnywhere);
    EXPECT_EQ(Egentext->Memo1->toPlainText(), run);
    EXPECT_TRUE(TestDialogs().messages.isEmpty());
}

// The lines the memo shows, one entry a shown line, as its own layout breaks them.
QStringList MemoShownLines()
{
    QTextDocument* document = Egentext->Memo1->document();
    QStringList lines;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        document->documentLayout()->blockBoundingRect(block);  // lays the block out
        const QTextLayout* layout = block.layout();
        for (int i = 0; i < layout->lineCount(); ++i)
            lines << block.text().mid(layout->lineAt(i).textStart(), layout->lineAt(i).textLength());
    }
    return lines;
}

// The print-out takes the memo's lines as the memo shows them, whichever way it breaks them: a
// text holding a long run breaks anywhere in the print as in the memo, so that the words before
// the run share its first line (breaking between words there would cost the square of the run).
TEST_F(OwnTextWindow, PrintedLinesAreTheLinesTheMemoShows)
{
    const QString run(1200, QLatin1Char('x'));
    const QString words = QStringLiteral("ett två tre fyra fem sex sju åtta nio tio elva tolv tretton");
    for (const QString& text : {words, words + QLatin1Char('\n') + words, QStringLiteral("ord ") + run,
                                run + QLatin1Char(' ') + words, words + QStringLiteral("\n\n") + run}) {
        Egentext->Memo1->setPlainText(text);
        const QStringList shown = MemoShownLines();
        EXPECT_GT(shown.size(), 1);
        EXPECT_EQ(OwnTextLines, shown) << text.left(20).toStdString();
    }
    Egentext->Memo1->setPlainText(QStringLiteral("ord ") + run);
    EXPECT_EQ(OwnTextLines.first().left(5), QStringLiteral("ord x"));
}

// A binary "inst1.mmo" or a text longer than the memo takes keeps the memo, its font and width.
TEST_F(OwnTextWindow, FilesThatAreNoOwnTextKeepTheMemo)
{
    Egentext->Memo1->setPlainText(QStringLiteral("Min egen text"));
    const OwnTextState before = Egentext->State();
    QByteArray binary;
    for (int i = 0; i < 300; ++i)
        binary += static_cast<char>((i * 91 + 3) % 256);
    ASSERT_TRUE(WriteFileBytes(SettingsDir() + OwnTextFontFileName, binary));
    ASSERT_TRUE(WriteTextLines(SettingsDir() + OwnTextTextFileName, {"annan text"}));
    Egentext->Lesain->click();
    EXPECT_EQ(Egentext->State(), before);

    ASSERT_TRUE(
        SaveOwnText({QString(), PrintFont{QStringLiteral("Arial"), 12}, 291}, SettingsDir()).isEmpty());
    ASSERT_TRUE(WriteFileBytes(SettingsDir() + OwnTextTextFileName, QByteArray(OwnTextMaxLength + 1, 'x')));
    Egentext->Lesain->click();
    EXPECT_EQ(Egentext->State(), before);
    EXPECT_EQ(TestDialogs().messages,
              (QStringList{QStringLiteral("Filen inst1.mmo är ingen inställningsfil och lästes inte in. "
                                          "Inställningarna är oförändrade."),
                           OwnTextFileTooLongMessage}));
}

// "Spara" and "Läs in" while a folder stands at the name of the lock of the own text's files
// save and read nothing and name the folder; "Läs in" where "inst1.mmo" is a symbolic link to no
// file says so. The memo stays as the user has it.
TEST_F(OwnTextWindow, WhatStandsInTheWayOfASaveOrALoadIsNamed)
{
    Egentext->Memo1->setPlainText(QStringLiteral("Sparad text"));
    QTest::mouseClick(Egentext->Spara, Qt::LeftButton);
    const QString lock = SettingsDir() + QStringLiteral(".inst1.mmo.lock");
    ASSERT_TRUE(QDir().mkdir(lock));
    Egentext->Memo1->setPlainText(QStringLiteral("Ändrad text"));
    QTest::mouseClick(Egentext->Spara, Qt::LeftButton);
    QTest::mouseClick(Egentext->Lesain, Qt::LeftButton);
    ASSERT_TRUE(QDir().rmdir(lock));
    EXPECT_EQ(Egentext->Memo1->toPlainText(), QStringLiteral("Ändrad text"));
    ASSERT_EQ(TestDialogs().errors.size(), 1);
    EXPECT_TRUE(TestDialogs().errors[0].startsWith(QStringLiteral("Den egna texten sparades inte. ") + lock +
                                                   QStringLiteral(" är en mapp")))
        << TestDialogs().errors[0].toStdString();
    ASSERT_EQ(TestDialogs().messages.size(), 1);
    EXPECT_TRUE(TestDialogs().messages[0].startsWith(QStringLiteral("Den egna texten lästes inte in. ") +
                                                     lock + QStringLiteral(" är en mapp")))
        << TestDialogs().messages[0].toStdString();

    const QString font = SettingsDir() + OwnTextFontFileName;
    ASSERT_TRUE(QFile::remove(font));
    ASSERT_TRUE(QFile::link(SettingsDir() + QStringLiteral("borta.mmo"), font));
    QTest::mouseClick(Egentext->Lesain, Qt::LeftButton);
    EXPECT_EQ(Egentext->Memo1->toPlainText(), QStringLiteral("Ändrad text"));
    ASSERT_EQ(TestDialogs().messages.size(), 2);
    EXPECT_TRUE(TestDialogs().messages[1].startsWith(font + QStringLiteral(" är en symbolisk länk till ")))
        << TestDialogs().messages[1].toStdString();
}

void PressKeyInMemo(Qt::Key key, const QString& text)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(Egentext->Memo1, &press);
}

// The memo holds at most the longest own text, whichever way text arrives (typed, a line
// break, pasted, typed through an input method, the conditions' comments): what would make it
// one character longer is refused with a message and changes nothing, not even the caret;
// what fills it exactly is taken.
TEST_F(OwnTextWindow, TheMemoTakesNoTextBeyondTheLongest)
{
    StartNrCondComments[2] = "favoriter";
    const QString comments = ConditionCommentsText();
    const QString pasted = QStringLiteral("klistrat");
    QApplication::clipboard()->setText(pasted);
    const struct {
        const char* way;
        qsizetype added;
        std::function<void()> enter;
    } ways[] = {
        {"a key", 1, [] { PressKeyInMemo(Qt::Key_A, QStringLiteral("a")); }},
        {"Return", 1, [] { PressKeyInMemo(Qt::Key_Return, QStringLiteral("\r")); }},
        {"Klistra", pasted.size(), [] { Egentext->Klistra->click(); }},
        {"input method", 2,
         [] {
             QInputMethodEvent commit;
             commit.setCommitString(QStringLiteral("éé"));
             QApplication::sendEvent(Egentext->Memo1, &commit);
         }},
        {"Klistra in kommentarer", comments.size(), [] { Egentext->Button1->click(); }},
    };
    for (const auto& w : ways) {
        const QString tooLong = QString(OwnTextMaxLength - w.added + 1, QLatin1Char('x'));
        Egentext->Memo1->setPlainText(tooLong);
        const QStringList lines = OwnTextLines;
        TestDialogs().Reset();
        w.enter();
        EXPECT_EQ(Egentext->Memo1->toPlainText(), tooLong) << w.way;
        EXPECT_EQ(Egentext->Memo1->textCursor().position(), 0) << w.way;
        EXPECT_EQ(OwnTextLines, lines) << w.way;
        EXPECT_EQ(TestDialogs().messages, QStringList{OwnTextTooLongMessage}) << w.way;

        Egentext->Memo1->setPlainText(tooLong.mid(1));
        TestDialogs().Reset();
        w.enter();
        EXPECT_EQ(Egentext->Memo1->toPlainText().size(), OwnTextMaxLength) << w.way;
        EXPECT_TRUE(TestDialogs().messages.isEmpty()) << w.way;
    }

    // A full memo still takes what replaces no more than its selection, and deletes.
    QTextCursor selection = Egentext->Memo1->textCursor();
    selection.setPosition(0);
    selection.setPosition(pasted.size(), QTextCursor::KeepAnchor);
    Egentext->Memo1->setTextCursor(selection);
    Egentext->Klistra->click();
    EXPECT_TRUE(Egentext->Memo1->toPlainText().startsWith(pasted));
    PressKeyInMemo(Qt::Key_Backspace, QStringLiteral("\b"));
    EXPECT_EQ(Egentext->Memo1->toPlainText().size(), OwnTextMaxLength - 1);
    EXPECT_TRUE(TestDialogs().messages.isEmpty());
}

// Every window that reads a text file into a memo: how it is made to read a file of given
// bytes and to save it again (giving the bytes written), its memo, the longest text the memo
// takes and what the window says of a longer file.
struct MemoFileReader {
    const char* window;
    std::function<void(const QByteArray&)> load;
    std::function<QByteArray()> save;
    std::function<QPlainTextEdit*()> memo;
    qsizetype maxLength;
    QString tooLongMessage;
};

class MemoFileReaders : public OwnTextWindow {
protected:
    void SetUp() override
    {
        OwnTextWindow::SetUp();
        ASSERT_TRUE(dir_.isValid());
    }
    std::vector<MemoFileReader> Readers() const
    {
        const QString report = dir_.filePath(QStringLiteral("rapport.txt"));
        return {
            {"Textfil, Hämta",
             [report](const QByteArray& bytes) {
                 ASSERT_TRUE(WriteFileBytes(report, bytes));
                 TestDialogs().fileNames.push_back(report);
                 Textfil->Button2->click();
             },
             [this] {
                 const QString saved = dir_.filePath(QStringLiteral("sparad.txt"));
                 TestDialogs().fileNames.push_back(saved);
                 QTest::mouseClick(Textfil->Spara, Qt::LeftButton);
                 return WholeFileBytes(saved).value_or(QByteArray());
             },
             [] { return Textfil->MemoTextfil; }, TextReportMaxLength,
             MemoFileTooLongMessage(report, TextReportMaxLength)},
            {"Egen text, Läs in",
             [](const QByteArray& bytes) {
                 ASSERT_TRUE(
                     SaveOwnText({QString(), PrintFont{QStringLiteral("Arial"), 10}, 285}, SettingsDir())
                         .isEmpty());
                 ASSERT_TRUE(WriteFileBytes(SettingsDir() + OwnTextTextFileName, bytes));
                 Egentext->Lesain->click();
             },
             [] {
                 QTest::mouseClick(Egentext->Spara, Qt::LeftButton);
                 return WholeFileBytes(SettingsDir() + OwnTextTextFileName).value_or(QByteArray());
             },
             [] { return Egentext->Memo1; }, OwnTextMaxLength, OwnTextFileTooLongMessage},
        };
    }

    QTemporaryDir dir_;
};

// A file of one character more than the memo takes is refused with the message and changes
// nothing.
TEST_F(MemoFileReaders, RefuseAFileLongerThanTheMemoTakes)
{
    for (const MemoFileReader& reader : Readers()) {
        reader.memo()->setPlainText(QStringLiteral("före"));
        TestDialogs().Reset();
        reader.load(QByteArray(reader.maxLength + 1, 'x'));
        EXPECT_EQ(reader.memo()->toPlainText(), QStringLiteral("före")) << reader.window;
        EXPECT_EQ(TestDialogs().messages, QStringList{reader.tooLongMessage}) << reader.window;
        EXPECT_TRUE(TestDialogs().errors.isEmpty()) << reader.window;
    }
}

// A text file holds a form feed or a vertical tab as a character of its line (a report's page
// break): the memo keeps it in its line, and the file saves back as it was read.
TEST_F(MemoFileReaders, SaveAFileWithFormFeedsAndVerticalTabsBackAsItWasRead)
{
    const QByteArray file(
        "Rapport\x0c\r\nsida 2\x0bslut\r\n\r\n12\xa0"
        "500 kr\x0c\r\n");
    for (const MemoFileReader& reader : Readers()) {
        TestDialogs().Reset();
        reader.load(file);
        EXPECT_EQ(reader.save(), file) << reader.window;
        EXPECT_TRUE(TestDialogs().messages.isEmpty()) << reader.window;
        EXPECT_TRUE(TestDialogs().errors.isEmpty()) << reader.window;
    }
}

// The longest file a memo takes, one line without a blank, is taken and laid out breaking
// anywhere from the moment the memo holds it, which keeps Qt's layout in proportion to its
// length; a file of words loaded after it breaks between them again, and the long line is
// gone before the memo breaks between words: its layout never holds more than the new file.
TEST_F(MemoFileReaders, LayTheLongestFileTheyTakeOutBreakingAnywhere)
{
    for (const MemoFileReader& reader : Readers()) {
        QPlainTextEdit* memo = reader.memo();
        QTextOption::WrapMode modeWhenTaken = QTextOption::NoWrap;
        const QMetaObject::Connection watch =
            QObject::connect(memo->document(), &QTextDocument::contentsChange, [&](int, int, int added) {
                if (added > 0)
                    modeWhenTaken = memo->document()->defaultTextOption().wrapMode();
            });
        TestDialogs().Reset();
        reader.load(QByteArray(reader.maxLength, 'x'));
        EXPECT_EQ(memo->toPlainText().size(), reader.maxLength) << reader.window;
        EXPECT_EQ(modeWhenTaken, QTextOption::WrapAnywhere) << reader.window;
        EXPECT_TRUE(TestDialogs().messages.isEmpty()) << reader.window;

        // From here on, the most characters the memo held when its layout changed (a new text or
        // a new mode) while it broke between words.
        int mostLaidOutBetweenWords = 0;
        const auto noteLayout = [&] {
            if (memo->document()->defaultTextOption().wrapMode() == QTextOption::WrapAtWordBoundaryOrAnywhere)
                mostLaidOutBetweenWords =
                    std::max(mostLaidOutBetweenWords, memo->document()->characterCount());
        };
        QAbstractTextDocumentLayout* layout = memo->document()->documentLayout();
        const QMetaObject::Connection layoutWatch[] = {
            QObject::connect(layout, &QAbstractTextDocumentLayout::update, noteLayout),
            QObject::connect(layout, &QAbstractTextDocumentLayout::updateBlock, noteLayout)};
        reader.load("ett tva tre\r\nfyra");
        QObject::disconnect(watch);
        for (const QMetaObject::Connection& connection : layoutWatch)
            QObject::disconnect(connection);
        EXPECT_EQ(memo->toPlainText(), QStringLiteral("ett tva tre\nfyra")) << reader.window;
        EXPECT_EQ(modeWhenTaken, QTextOption::WrapAtWordBoundaryOrAnywhere) << reader.window;
        EXPECT_LE(mostLaidOutBetweenWords, memo->document()->characterCount()) << reader.window;
    }
}

class CouponFormWindow : public WindowSetTest {
protected:
    void SetUp() override
    {
        WindowSetTest::SetUp();
        ASSERT_TRUE(dir_.isValid());
        TestPrinterFiles().push_back(dir_.filePath(QStringLiteral("kuponger.pdf")));
        Fyllikup->Button1->click();  // "Skrivare"
    }
    void TearDown() override
    {
        SharedPrinter().setOutputFileName(QString());
        WindowSetTest::TearDown();
    }

    QTemporaryDir dir_;
};

TEST_F(CouponFormWindow, PrintsTheRangeAndRefusesAReversedOne)
{
    KeepCoupons(3);
    for (int k = 1; k <= 3; ++k)
        for (int race = 1; race <= RaceSlots; ++race)
            RowStore[race][k] = 1;
    GroupSystemBuilt = 0;
    Fyllikup->ShowModal();
    EXPECT_EQ(Fyllikup->GroupBox1->title(), QStringLiteral(" 3 kuponger "));
    EXPECT_EQ(Fyllikup->Skrivtomkup->value(), 3);

    Fyllikup->skrivbrK->setValue(1650);
    EXPECT_EQ(CouponFormSettings.width, 1650);
    Fyllikup->Skrivfromkup->setValue(3);
    Fyllikup->Skrivtomkup->setValue(2);
    Fyllikup->Knappskriv->click();
    EXPECT_EQ(TestDialogs().messages, QStringList{QStringLiteral("     Kupongnumren??     ")});

    Fyllikup->Skrivfromkup->setValue(1);
    Fyllikup->Knappskriv->click();
    QFile pdf(dir_.filePath(QStringLiteral("kuponger.pdf")));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_EQ(pdf.readAll().count("/Type /Page\n"), 2);
}

// Without kept coupons, or with a reversed range, "Skriv" says why before it asks where to print
// (the printer prints into a file that this window did not choose, which would be asked for).
TEST_F(CouponFormWindow, RefusesBeforeItAsksForAFile)
{
    SharedPrinter().setOutputFileName(QString());
    SharedPrinter().setOutputFormat(QPrinter::PdfFormat);
    Fyllikup->ShowModal();
    Fyllikup->Knappskriv->click();
    Fyllikup->hide();
    KeepCoupons(3);
    Fyllikup->ShowModal();  // the range of the three coupons
    Fyllikup->Skrivfromkup->setValue(3);
    Fyllikup->Skrivtomkup->setValue(2);
    Fyllikup->Knappskriv->click();
    EXPECT_EQ(TestDialogs().messages, QStringList({QStringLiteral("Det finns inget system."),
                                                   QStringLiteral("     Kupongnumren??     ")}));
    EXPECT_TRUE(TestDialogs().proposedNames.isEmpty());
}

// A "ninstV75.kup" that is no settings file leaves the fields as they were and says so.
TEST_F(CouponFormWindow, AFileThatIsNoSettingsFileLeavesTheFieldsAtTheStart)
{
    QStandardPaths::setTestModeEnabled(true);
    const QString file = SettingsDir() + CouponFormSettingsFileName;
    QByteArray binary;
    for (int i = 0; i < 256; ++i)
        binary += static_cast<char>(255 - i);
    ASSERT_TRUE(WriteFileBytes(file, binary));
    Fyllikup->skrivbrK->setValue(1650);
    Fyllikup->FormCreate();
    EXPECT_EQ(Fyllikup->skrivbrK->value(), 1650);
    EXPECT_EQ(CouponFormSettings.width, 1650);
    EXPECT_EQ(TestDialogs().messages,
              QStringList{QStringLiteral("Filen ninstV75.kup är ingen inställningsfil och lästes inte in. "
                                         "Inställningarna är oförändrade.")});
    QFile::remove(file);
    QStandardPaths::setTestModeEnabled(false);
}

}  // namespace

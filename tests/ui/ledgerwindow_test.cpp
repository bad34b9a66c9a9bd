// The ledger window: "Hämta" changes the grid only after a whole file was read and proposes
// that file next, "Spara" writes the forced ".eko" name, a file holding vertical tabs and form
// feeds in its cells saves back as it was read, the grid's lines drag the column widths and
// stand under the headings' lines, a paste with line breaks stays one line of the file, a cell
// takes no more than its limit from a file or the keyboard, and a printer that cannot start is
// reported.

#include <gtest/gtest.h>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QFile>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "grading/ui/ekonomiu.h"
#include "pdfprinting.h"
#include "platform/textfile.h"
#include "platform/ui/printer.h"
#include "questionanswers.h"
#include "support/wholefile.h"
#include "windowset.h"

namespace {

class LedgerWindowTest : public WindowSetTest {
protected:
    void SetUp() override
    {
        WindowSetTest::SetUp();
        ASSERT_TRUE(dir_.isValid());
        Ekonomi->Show();
    }

    QString PathOf(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }

    // The cells row by row, as texts that a failure prints.
    static std::vector<std::string> Texts(const LedgerCells& cells)
    {
        std::vector<std::string> texts;
        for (const auto& row : cells)
            for (const QString& cell : row)
                texts.push_back(cell.toStdString());
        return texts;
    }

    static void SetCell(int row, int column, const QString& text)
    {
        Ekonomi->StringGrid1->item(row, column)->setText(text);
    }

    // A key pressed and let go on that control as a user types it: with its modifiers and the
    // text it types.
    static void Key(QWidget* target, int key, Qt::KeyboardModifiers modifiers,
                    const QString& text = QString())
    {
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent event(type, key, modifiers, text);
            QCoreApplication::sendEvent(target, &event);
        }
    }

    // The window made active as a user's click on it makes it: by the window system (on X, the
    // window manager), which the test waits for.
    static void ClickActive(QWidget* window)
    {
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }

    // Clicks the cell, which opens its editor, and gives the editor.
    static QLineEdit* ClickCell(int row, int column)
    {
        QTableWidget* grid = Ekonomi->StringGrid1;
        MouseClick(grid->viewport(), grid->visualItemRect(grid->item(row, column)).center());
        for (QLineEdit* open : grid->viewport()->findChildren<QLineEdit*>())
            if (open->isVisible())
                return open;
        ADD_FAILURE() << "no editor open on cell " << row << ", " << column;
        return nullptr;
    }

    QTemporaryDir dir_;
};

TEST_F(LedgerWindowTest, SavesUnderTheLedgerExtensionAndLoadsItBack)
{
    SetCell(0, 1, QStringLiteral(" 120 "));
    SetCell(99, 4, QStringLiteral("sist"));
    TestDialogs().fileNames.push_back(PathOf("bok.txt"));
    Ekonomi->Button3->click();
    ASSERT_FALSE(QFile::exists(PathOf("bok.txt")));
    const std::optional<QStringList> lines = WholeFileLines(PathOf("bok.eko"));
    ASSERT_TRUE(lines);
    EXPECT_EQ(lines->size(), 500);
    EXPECT_EQ(lines->at(1), " 120 ");

    Ekonomi->ResetToStartState();
    TestDialogs().fileNames.push_back(PathOf("bok.txt"));
    Ekonomi->Button2->click();
    EXPECT_EQ(Ekonomi->StringGrid1->item(0, 1)->text(), " 120 ");
    EXPECT_EQ(Ekonomi->StringGrid1->item(99, 4)->text(), "sist");

    TestDialogs().fileNames.push_back(PathOf("bok.eko"));
    Ekonomi->Button3->click();
    EXPECT_EQ(TestDialogs().questions, QStringList{QStringLiteral("Ska filen bok.eko skrivas över?")});
    EXPECT_TRUE(TestDialogs().errors.isEmpty());
}

// A note pasted with line breaks into the cell editor is kept with blanks in their place, and
// the file takes it as one line: loaded again, every cell is where it was.
TEST_F(LedgerWindowTest, PastedLineBreaksLeaveEveryCellInPlace)
{
    LedgerCells cells;
    for (std::size_t r = 0; r < LedgerRows; ++r)
        for (std::size_t c = 0; c < LedgerColumns; ++c)
            cells[r][c] = QStringLiteral("%1:%2").arg(r).arg(c);
    Ekonomi->SetCells(cells);
    QTableWidget* grid = Ekonomi->StringGrid1;
    grid->setCurrentItem(nullptr);
    grid->setCurrentCell(10, 4);  // opens the cell's editor
    QLineEdit* editor = nullptr;
    for (QLineEdit* open : grid->viewport()->findChildren<QLineEdit*>())
        if (open->isVisible())
            editor = open;
    ASSERT_NE(editor, nullptr);
    editor->clear();
    QApplication::clipboard()->setText(QStringLiteral("V64 Solvalla\r\nsystem 2\u2028kväll\u2029\n"));
    editor->paste();
    SendKey(editor, Qt::Key_Tab);
    cells[10][4] = QStringLiteral("V64 Solvalla system 2 kväll  ");
    EXPECT_EQ(Texts(Ekonomi->Cells()), Texts(cells));

    TestDialogs().fileNames.push_back(PathOf("bok.eko"));
    Ekonomi->Button3->click();
    const std::optional<QStringList> lines = WholeFileLines(PathOf("bok.eko"));
    ASSERT_TRUE(lines);
    EXPECT_EQ(lines->size(), 500);
    Ekonomi->ResetToStartState();
    TestDialogs().fileNames.push_back(PathOf("bok.eko"));
    Ekonomi->Button2->click();
    EXPECT_EQ(Texts(Ekonomi->Cells()), Texts(cells));
}

// A ledger saved by an older version holds a cell pasted with a vertical tab and a form feed as
// it was: each is a character of its line, so every cell loads where it was saved, the grid
// shows a blank in its place, and "Spara" writes the file back byte for byte.
TEST_F(LedgerWindowTest, AnOlderFileWithTabsAndFormFeedsInItsCellsSavesBackAsItWasRead)
{
    QByteArray older;
    for (int i = 0; i < LedgerFileLineCount; ++i)
        older += QByteArray::number(i) + (i % 7 == 4 ? "a\vb\fc" : "") + "\r\n";
    const QString path = PathOf("gammal.eko");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(older), older.size());
    file.close();

    TestDialogs().fileNames.push_back(path);
    QTest::mouseClick(Ekonomi->Button2, Qt::LeftButton);
    EXPECT_TRUE(TestDialogs().messages.isEmpty());
    QTableWidget* grid = Ekonomi->StringGrid1;
    EXPECT_EQ(grid->item(0, 4)->text(), QStringLiteral("4a\vb\fc"));
    EXPECT_EQ(grid->item(99, 4)->text(), QStringLiteral("499"));
    const auto* cells = qobject_cast<const QStyledItemDelegate*>(grid->itemDelegate());
    ASSERT_NE(cells, nullptr);
    EXPECT_EQ(cells->displayText(grid->item(0, 4)->text(), QLocale()), QStringLiteral("4a b c"));

    TestDialogs().fileNames.push_back(PathOf("sparad.eko"));
    QTest::mouseClick(Ekonomi->Button3, Qt::LeftButton);
    QFile saved(PathOf("sparad.eko"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), older);
}

TEST_F(LedgerWindowTest, CancelledOrRefusedLoadsKeepTheGrid)
{
    SetCell(2, 0, QStringLiteral("2024-05-01"));
    Ekonomi->Button2->click();  // cancelled
    EXPECT_EQ(Ekonomi->StringGrid1->item(2, 0)->text(), "2024-05-01");

    QStringList shortFile;
    for (int i = 0; i < 499; ++i)
        shortFile << QStringLiteral("x");
    ASSERT_TRUE(WriteTextLines(PathOf("kort.eko"), shortFile));
    TestDialogs().fileNames.push_back(PathOf("kort.eko"));
    Ekonomi->Button2->click();
    EXPECT_EQ(TestDialogs().messages, QStringList{ShortLedgerFileMessage(PathOf("kort.eko"), 499)});
    EXPECT_EQ(Ekonomi->StringGrid1->item(2, 0)->text(), "2024-05-01");
    EXPECT_EQ(Ekonomi->StringGrid1->item(0, 0)->text(), "");

    QStringList longCell = LedgerFileLines(LedgerCells{});
    longCell[7] = QString(LedgerCellMaxLength + 1, QLatin1Char('x'));
    ASSERT_TRUE(WriteTextLines(PathOf("lang.eko"), longCell));
    TestDialogs().fileNames.push_back(PathOf("lang.eko"));
    Ekonomi->Button2->click();
    EXPECT_EQ(TestDialogs().messages.last(), LongLedgerCellFileMessage(PathOf("lang.eko")));
    EXPECT_EQ(Ekonomi->StringGrid1->item(2, 0)->text(), "2024-05-01");
    EXPECT_EQ(Ekonomi->StringGrid1->item(1, 2)->text(), "");

    TestDialogs().fileNames.push_back(PathOf("saknas.eko"));
    Ekonomi->Button2->click();
    EXPECT_EQ(TestDialogs().messages.last(),
              QStringLiteral("Filen ") + PathOf("saknas.eko") + QStringLiteral(" finns ej."));
}

// "Hämta" over typed rows that were never saved asks the same question once the file is read:
// "Ja" saves them first, "Nej" gives them up, "Avbryt" keeps them and loads nothing.
TEST_F(LedgerWindowTest, LoadingOverUnsavedRowsAsksFirst)
{
    LedgerCells inFile;
    inFile[0][0] = QStringLiteral("från filen");
    ASSERT_TRUE(WriteTextLines(PathOf("annan.eko"), LedgerFileLines(inFile)));
    enum class Answer { Ja, Nej, Avbryt };
    for (const Answer answer : {Answer::Ja, Answer::Nej, Answer::Avbryt}) {
        SCOPED_TRACE(answer == Answer::Ja ? "Ja" : answer == Answer::Nej ? "Nej" : "Avbryt");
        StartClean();
        QFile::remove(PathOf("bok.eko"));
        Ekonomi->Show();
        SetCell(2, 1, QStringLiteral("skrivet"));
        TestDialogs().fileNames.push_back(PathOf("annan.eko"));
        QString asked;
        if (answer == Answer::Avbryt) {
            TestDialogs().realBoxes = true;
            AnswerTheBoxThatOpens([] { MouseClick(Ekonomi->Button2); },
                                  [&asked](QMessageBox* box) {
                                      asked = box->text();
                                      box->button(QMessageBox::Cancel)->click();
                                  });
        } else {
            TestDialogs().answers.push_back(answer == Answer::Ja);
            TestDialogs().fileNames.push_back(PathOf("bok"));
            MouseClick(Ekonomi->Button2);
            asked = TestDialogs().questions.value(0);
        }
        EXPECT_EQ(asked, QStringLiteral("Ska kassaboken sparas?"));
        const bool loaded = answer != Answer::Avbryt;
        EXPECT_EQ(Ekonomi->StringGrid1->item(0, 0)->text(), loaded ? "från filen" : "");
        EXPECT_EQ(Ekonomi->StringGrid1->item(2, 1)->text(), loaded ? "" : "skrivet");
        EXPECT_EQ(QFile::exists(PathOf("bok.eko")), answer == Answer::Ja);
        DeliverPendingEvents();
    }
}

// A cell holds at most LedgerCellMaxLength characters: a key or a paste that would make it
// longer is refused whole and changes no cell; a paste in place of the selected text that keeps
// the cell within the limit is taken. The refusal comes in a real message box once the event
// that brought it is over; the box takes the focus, and the cell's editor stays open under it
// and takes the next keys.
TEST_F(LedgerWindowTest, TypingOrAPastePastTheCellLimitIsRefused)
{
    const QString nearlyFull(LedgerCellMaxLength - 1, QLatin1Char('x'));
    const QString full(LedgerCellMaxLength, QLatin1Char('y'));
    const auto paste = [](QLineEdit* editor, const QString& text) {
        QApplication::clipboard()->setText(text);
        Key(editor, Qt::Key_V, Qt::ControlModifier);
    };
    const struct {
        const char* what;
        std::function<void(QLineEdit*)> edit;
        QString cell;  // what the editor holds after it
        bool refused;
    } cases[] = {
        {"two keys, the second one too many",
         [](QLineEdit* editor) {
             Key(editor, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
             Key(editor, Qt::Key_B, Qt::NoModifier, QStringLiteral("b"));
         },
         nearlyFull + QLatin1Char('a'), true},
        {"a paste one character too long", [&](QLineEdit* editor) { paste(editor, QStringLiteral("ab")); },
         nearlyFull, true},
        {"a paste of 1 200 characters",
         [&](QLineEdit* editor) { paste(editor, QString(1200, QLatin1Char('z'))); }, nearlyFull, true},
        {"a paste of a megabyte",
         [&](QLineEdit* editor) { paste(editor, QString(1 << 20, QLatin1Char('z'))); }, nearlyFull, true},
        {"a full cell pasted over the selected text",
         [&](QLineEdit* editor) {
             Key(editor, Qt::Key_A, Qt::ControlModifier);
             paste(editor, full);
         },
         full, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LedgerCells cells;
        cells[2] = {QStringLiteral("2024-05-01"), QStringLiteral("120"), QStringLiteral("0"),
                    QStringLiteral("-120"), nearlyFull};
        Ekonomi->SetCells(cells);
        TestDialogs().Reset();
        TestDialogs().realBoxes = true;
        const QPointer<QLineEdit> editor = ClickCell(2, 4);
        ASSERT_NE(editor, nullptr);
        Key(editor, Qt::Key_End, Qt::NoModifier);
        c.edit(editor);
        QCoreApplication::processEvents();  // the event loop, where the refusal is told
        EXPECT_EQ(TestDialogs().messages,
                  c.refused ? QStringList{LedgerCellTooLongMessage()} : QStringList{});
        ASSERT_FALSE(editor.isNull()) << "the cell's editor was closed under the message";
        EXPECT_TRUE(editor->isVisible());
        EXPECT_EQ(editor->text(), c.cell);
        Key(editor, Qt::Key_Backspace, Qt::NoModifier);
        Key(editor, Qt::Key_C, Qt::NoModifier, QStringLiteral("c"));
        SendKey(editor, Qt::Key_Tab);
        cells[2][4] = c.cell.chopped(1) + QLatin1Char('c');
        EXPECT_EQ(Texts(Ekonomi->Cells()), Texts(cells));
    }
}

// A paste with the middle button (the selection, where the platform has one) past the limit is
// refused with the message as every other paste is, and the editor goes on.
TEST_F(LedgerWindowTest, AMiddleButtonPastePastTheCellLimitIsRefusedWithTheMessage)
{
    if (!QApplication::clipboard()->supportsSelection())
        GTEST_SKIP() << "this platform has no selection to paste with the middle button";
    LedgerCells cells;
    cells[2][4] = QString(LedgerCellMaxLength - 1, QLatin1Char('x'));
    Ekonomi->SetCells(cells);
    TestDialogs().realBoxes = true;
    ClickActive(Ekonomi);  // so that the box takes the focus from the editor, as for a user
    const QPointer<QLineEdit> editor = ClickCell(2, 4);
    ASSERT_NE(editor, nullptr);
    QApplication::clipboard()->setText(QStringLiteral("ab"), QClipboard::Selection);
    QTest::mouseClick(editor, Qt::MiddleButton, Qt::NoModifier, {editor->width() - 3, 3});
    QCoreApplication::processEvents();
    EXPECT_EQ(TestDialogs().messages, QStringList{LedgerCellTooLongMessage()});
    ASSERT_FALSE(editor.isNull()) << "the cell's editor was closed under the message";
    Key(editor, Qt::Key_End, Qt::NoModifier);
    Key(editor, Qt::Key_C, Qt::NoModifier, QStringLiteral("c"));
    SendKey(editor, Qt::Key_Tab);
    cells[2][4] += QLatin1Char('c');
    EXPECT_EQ(Texts(Ekonomi->Cells()), Texts(cells));
}

TEST_F(LedgerWindowTest, LoadProposesTheFileReadLast)
{
    ASSERT_TRUE(WriteTextLines(PathOf("bok.eko"), LedgerFileLines(LedgerCells{})));
    TestDialogs().fileNames = {PathOf("bok.txt"), PathOf("saknas.eko"), QString()};
    for (int i = 0; i < 3; ++i)
        Ekonomi->Button2->click();
    EXPECT_EQ(TestDialogs().proposedNames, (QStringList{QString(), PathOf("bok.eko"), PathOf("bok.eko")}));
}

TEST_F(LedgerWindowTest, ColumnWidthsAreDraggedByTheGridLines)
{
    QWidget* cells = Ekonomi->StringGrid1->viewport();
    const auto widths = [] {
        QList<int> result;
        for (int c = 0; c < LedgerColumns; ++c)
            result << Ekonomi->StringGrid1->columnWidth(c);
        return result;
    };
    SendMouse(cells, QEvent::MouseMove, {30, 5}, Qt::NoButton);
    EXPECT_NE(cells->cursor().shape(), Qt::SplitHCursor);
    SendMouse(cells, QEvent::MouseMove, {70, 5}, Qt::NoButton);  // the line after "Datum"
    EXPECT_EQ(cells->cursor().shape(), Qt::SplitHCursor);
    // The line after "Datum" 30 pixels to the right, the one after "Vinst" as far left as it goes.
    const struct {
        QPoint from;
        QPoint to;
    } drags[] = {{{70, 5}, {100, 5}}, {{221, 45}, {0, 45}}};
    for (const auto& drag : drags) {
        SendMouse(cells, QEvent::MouseButtonPress, drag.from);
        SendMouse(cells, QEvent::MouseMove, drag.to);
        SendMouse(cells, QEvent::MouseButtonRelease, drag.to);
    }
    const int narrowest = Ekonomi->StringGrid1->horizontalHeader()->minimumSectionSize();
    EXPECT_EQ(widths(), (QList<int>{102, 61, narrowest, 61, 245}));
    // A click inside a cell moves no line.
    MouseClick(cells, {150, 5});
    EXPECT_EQ(widths(), (QList<int>{102, 61, narrowest, 61, 245}));
}

// Each heading stands over its column: the lines left and right of a heading are the grid lines
// left and right of the column's cells.
TEST_F(LedgerWindowTest, HeadingLinesStandOnTheGridLinesOfTheirColumns)
{
    QTableWidget* grid = Ekonomi->StringGrid1;
    const auto headingLine = [](int i) {
        const QWidget* line = Ekonomi->findChild<QWidget*>(QStringLiteral("Rubriklinje%1").arg(i));
        return line != nullptr ? line->x() : -1;
    };
    for (int c = 0; c < LedgerColumns; ++c) {
        const int firstCellPixel =
            grid->viewport()->mapTo(Ekonomi, QPoint(grid->columnViewportPosition(c), 0)).x();
        const int gridLineRight = firstCellPixel + grid->columnWidth(c) - 1;
        EXPECT_EQ(headingLine(c), firstCellPixel - 1) << "left of column " << c;
        EXPECT_EQ(headingLine(c + 1), gridLineRight) << "right of column " << c;
    }
}

// A ledger is kept over weeks: rows typed and not saved are offered for saving when the window
// closes ("Tillbaka" or its close box) and when the program closes. "Ja" saves as "Spara" does
// and closes, "Nej" closes, "Avbryt" keeps the window or the program open with the rows as
// typed. A grid as it was loaded or saved asks nothing.
TEST_F(LedgerWindowTest, TypedRowsAreOfferedForSavingWhenTheLedgerOrTheProgramCloses)
{
    const QString question = QStringLiteral("Ska kassaboken sparas?");
    const struct {
        const char* how;
        std::function<bool()> close;  // whether the window or the program closed
    } closes[] = {
        {"Tillbaka",
         [] {
             QTest::mouseClick(Ekonomi->Button1, Qt::LeftButton);
             return Ekonomi->isHidden();
         }},
        {"the close box",
         [] {
             QCloseEvent close;
             QCoreApplication::sendEvent(Ekonomi, &close);
             return close.isAccepted();
         }},
        {"the program",
         [] {
             QCloseEvent close;
             QCoreApplication::sendEvent(V65x, &close);
             return close.isAccepted();
         }},
    };
    enum class Answer { Ja, Nej, Avbryt };
    for (const auto& c : closes) {
        for (const Answer answer : {Answer::Ja, Answer::Nej, Answer::Avbryt}) {
            SCOPED_TRACE(std::string(c.how) + (answer == Answer::Ja    ? ", Ja"
                                               : answer == Answer::Nej ? ", Nej"
                                                                       : ", Avbryt"));
            StartClean();
            QFile::remove(PathOf("bok.eko"));
            Ekonomi->Show();
            QApplication::setActiveWindow(Ekonomi);
            // Not the first cell, which the grid makes current as it takes the focus: a click on
            // the current cell opens its editor only after the double-click time.
            QLineEdit* editor = ClickCell(1, 0);
            ASSERT_NE(editor, nullptr);
            QTest::keyClicks(editor, QStringLiteral("2026-12-12"));
            SendKey(editor, Qt::Key_Tab);
            auto* next = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            ASSERT_NE(next, nullptr);
            QTest::keyClicks(next, QStringLiteral("120"));
            // The second cell is still being typed in as the close comes.
            LedgerCells typed;
            typed[1][0] = QStringLiteral("2026-12-12");
            typed[1][1] = QStringLiteral("120");

            QString asked;
            if (answer == Answer::Avbryt) {
                TestDialogs() = DialogSeam();  // the real question box
                AnswerTheBoxThatOpens([&c] { EXPECT_FALSE(c.close()); },
                                      [&asked](QMessageBox* box) {
                                          asked = box->text();
                                          QAbstractButton* avbryt = box->button(QMessageBox::Cancel);
                                          ASSERT_NE(avbryt, nullptr);
                                          EXPECT_EQ(avbryt->text(), QStringLiteral("Avbryt"));
                                          avbryt->click();
                                      });
            } else {
                TestDialogs().answers.push_back(answer == Answer::Ja);
                TestDialogs().fileNames.push_back(PathOf("bok"));
                EXPECT_TRUE(c.close());
                asked = TestDialogs().questions.value(0);
            }
            EXPECT_EQ(asked, question);
            EXPECT_EQ(Texts(Ekonomi->Cells()), Texts(typed));
            EXPECT_EQ(QFile::exists(PathOf("bok.eko")), answer == Answer::Ja);
            if (answer == Answer::Ja) {
                const std::optional<QStringList> lines = WholeFileLines(PathOf("bok.eko"));
                ASSERT_TRUE(lines);
                EXPECT_EQ(lines->mid(LedgerColumns, 3), (QStringList{typed[1][0], typed[1][1], QString()}));
            }
            DeliverPendingEvents();
        }
    }

    // Unchanged since the start, a load or a save: no question.
    StartClean();
    Ekonomi->Show();
    SetCell(3, 4, QStringLiteral("sparad"));
    TestDialogs().fileNames.push_back(PathOf("bok"));
    MouseClick(Ekonomi->Button3);
    for (const auto& c : closes) {
        SCOPED_TRACE(std::string(c.how) + ", saved");
        Ekonomi->Show();
        EXPECT_TRUE(c.close());
    }
    SetCell(3, 4, QStringLiteral("ändrad"));
    TestDialogs().fileNames.push_back(PathOf("bok.eko"));
    MouseClick(Ekonomi->Button2);
    ASSERT_EQ(Ekonomi->Cells()[3][4], QStringLiteral("sparad"));
    for (const auto& c : closes) {
        SCOPED_TRACE(std::string(c.how) + ", loaded");
        Ekonomi->Show();
        EXPECT_TRUE(c.close());
    }
    StartClean();
    for (const auto& c : closes) {
        SCOPED_TRACE(std::string(c.how) + ", fresh");
        Ekonomi->Show();
        EXPECT_TRUE(c.close());
    }
    EXPECT_TRUE(TestDialogs().questions.isEmpty());
}

// "Nej" as the window closes only closes it: the rows stay in the grid, unsaved, and the
// program's close asks about them again; its "Nej" gives them up.
TEST_F(LedgerWindowTest, RowsNotSavedAtTheWindowsCloseAreAskedForAgainAtTheProgramsClose)
{
    const QStringList asked{QStringLiteral("Ska kassaboken sparas?")};
    const auto closeTheProgram = [] {
        QCloseEvent close;
        QCoreApplication::sendEvent(V65x, &close);
        return close.isAccepted();
    };
    QApplication::setActiveWindow(Ekonomi);
    QLineEdit* editor = ClickCell(2, 0);
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, QStringLiteral("2026-12-12"));
    TestDialogs().answers.push_back(false);  // "Nej"
    QTest::mouseClick(Ekonomi->Button1, Qt::LeftButton);
    EXPECT_TRUE(Ekonomi->isHidden());
    EXPECT_EQ(TestDialogs().questions, asked);

    for (const char* close : {"the window", "the program"}) {
        SCOPED_TRACE(close);
        Ekonomi->Show();
        EXPECT_EQ(Ekonomi->Cells()[2][0], QStringLiteral("2026-12-12"));
        TestDialogs().Reset();
        TestDialogs().answers.push_back(false);  // "Nej"
        EXPECT_TRUE(close == std::string("the window") ? Ekonomi->close() : closeTheProgram());
        EXPECT_EQ(TestDialogs().questions, asked);
    }
    TestDialogs().Reset();
    EXPECT_TRUE(closeTheProgram());
    EXPECT_TRUE(TestDialogs().questions.isEmpty()) << "given up";
}

TEST_F(LedgerWindowTest, FailedSaveIsReported)
{
    TestDialogs().fileNames.push_back(PathOf("saknas/bok.eko"));
    Ekonomi->Button3->click();
    EXPECT_EQ(TestDialogs().errors, QStringList{QStringLiteral("Filen ") + PathOf("saknas/bok.eko") +
                                                QStringLiteral(" kunde inte skrivas.")});
}

TEST_F(LedgerWindowTest, PrintsToThePrinterAndReportsOneThatCannotStart)
{
    SetCell(0, 0, QStringLiteral("2024-05-01"));
    SharedPrinter().setOutputFormat(QPrinter::PdfFormat);
    SharedPrinter().setOutputFileName(PathOf("ekonomi.pdf"));
    AnswerPrintFileWith(PathOf("ekonomi.pdf"));
    Ekonomi->Button4->click();
    EXPECT_TRUE(QFile::exists(PathOf("ekonomi.pdf")));
    EXPECT_TRUE(TestDialogs().messages.isEmpty());

    AnswerPrintFileWith(PathOf("saknas/ekonomi.pdf"));
    Ekonomi->Button4->click();
    EXPECT_EQ(TestDialogs().errors, QStringList{QStringLiteral("Filen ") + PathOf("saknas/ekonomi.pdf") +
                                                QStringLiteral(" kunde inte skrivas.")});
    EXPECT_TRUE(TestDialogs().messages.isEmpty());
    SharedPrinter().setOutputFileName(QString());
}

}  // namespace

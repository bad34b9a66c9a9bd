// A name typed into an open dialog reaches the reader as typed, whether or not a file of that
// name exists: each reader puts its own extension to it ("mitt" and "mitt.bak" read mitt.odg)
// and tells of a missing file in its own words. The dialogs are the real ones, answered as a
// user does: the name typed into the dialog's name field, then a click on "Öppna".

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <utility>

#include "conditions/pointsfile.h"
#include "conditions/ui/cvillkor.h"
#include "grading/ledger.h"
#include "grading/ui/ekonomiu.h"
#include "model/notify.h"
#include "output/ui/txtfil.h"
#include "platform/textfile.h"
#include "racedata/ownorderfile.h"
#include "racedata/ui/datavisa.h"
#include "sysfile/systemfile.h"
#include "windowset.h"

namespace {

class TypedFileNames : public WindowSetTest {
protected:
    QString PathOf(const QString& name) const { return dir_.filePath(name); }

    // Types text into an edit key by key, as a user does.
    static void Type(QLineEdit* edit, const QString& text)
    {
        for (const QChar ch : text) {
            QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
            QCoreApplication::sendEvent(edit, &key);
        }
    }

    // Runs open, which shows an open dialog, and answers the dialog in the test's folder: the
    // name typed into its name field, then a click on "Öppna". Once the dialog is up the seam
    // takes over again, so the program's notices after it are recorded. A dialog that refuses
    // the name (stays open, or shows a box of its own) fails the test and is closed; so is
    // another modal window in its place.
    void AnswerWithTypedName(const std::function<void()>& open, const QString& typed) const
    {
        bool shown = false;
        QTimer answer;
        answer.setSingleShot(true);
        QObject::connect(&answer, &QTimer::timeout, [this, &shown, &typed] {
            QWidget* modal = QApplication::activeModalWidget();
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            TestDialogs().Reset();
            if (!dialog) {
                if (modal)
                    modal->close();
                return;
            }
            shown = true;
            QTimer boxOfItsOwn;
            boxOfItsOwn.setSingleShot(true);
            QObject::connect(&boxOfItsOwn, &QTimer::timeout, [] {
                if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                    ADD_FAILURE() << "the dialog answered: " << box->text().toStdString();
                    box->close();
                }
            });
            boxOfItsOwn.start(0);
            dialog->setDirectory(dir_.path());
            Type(dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")), typed);
            MouseClick(dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Open));
            if (dialog->isVisible()) {
                ADD_FAILURE() << "the dialog kept " << typed.toStdString();
                dialog->reject();
            }
        });
        answer.start(0);
        open();
        EXPECT_TRUE(shown) << "no file dialog";
    }

    QTemporaryDir dir_;
};

TEST_F(TypedFileNames, EveryReaderTakesATypedNameWithItsOwnExtension)
{
    bool systemLoaded = false;
    const QObject owner;
    Events::SystemLoaded.Subscribe(&owner, [&systemLoaded] { systemLoaded = true; });
    const auto writePoints = [](const QString& path) {
        PointsFileContent content;
        content.points[30] = 7;
        ASSERT_TRUE(WriteTextLines(path, PointsFileLines(content)));
    };
    const struct {
        const char* reader;
        const char* extension;
        std::function<void(const QString& path)> write;  // writes a file the reader takes
        std::function<void()> open;                      // the user's click that opens the dialog
        std::function<bool()> read;                      // whether the file was read
    } readers[] = {
        {"own order", ".odg",
         [](const QString& path) {
             for (int r = 1; r <= RaceSlots; ++r)
                 for (int s = 1; s <= StartNumbers; ++s)
                     OwnOrder[r][s] = s;
             ASSERT_TRUE(WriteTextLines(path, OwnOrderFileLines(OwnOrder)));
         },
         [] { MouseClick(Data->HemtaKnapp); }, [] { return Data->Lordning->text() == "egen"; }},
        {"race-data points", ".str", writePoints, [] { MouseClick(Data->Button12); },
         [] { return HorsePoints[30] == 7; }},
        {"points condition", ".str", writePoints, [] { MouseClick(Chansvillkor->Button7); },
         [] { return PointsFileContentOf(CurrentPointsCond).points[30] == 7; }},
        {"text report", ".txt",
         [](const QString& path) { ASSERT_TRUE(WriteTextLines(path, {QStringLiteral("Mitt system")})); },
         [] { MouseClick(Textfil->Button2); },
         [] { return Textfil->MemoTextfil->toPlainText() == "Mitt system"; }},
        {"system", ".SV6",
         [](const QString& path) {
             ASSERT_TRUE(SaveSystemFile(path, [](const QString&) { return true; }).done);
         },
         [] { MouseClick(Find<QAbstractButton>("Button8")); },
         [&systemLoaded] { return std::exchange(systemLoaded, false); }},
        {"ledger", ".eko",
         [](const QString& path) {
             LedgerCells cells;
             cells[1][1] = QStringLiteral("mitt");
             ASSERT_TRUE(WriteTextLines(path, LedgerFileLines(cells)));
         },
         [] { MouseClick(Ekonomi->Button2); },
         [] {
             const QTableWidgetItem* cell = Ekonomi->StringGrid1->item(1, 1);
             return cell && cell->text() == "mitt";
         }},
    };
    for (const auto& r : readers) {
        const QString file = PathOf(QStringLiteral("mitt") + QLatin1String(r.extension));
        for (const char* typed : {"mitt", "mitt.bak"}) {
            SCOPED_TRACE(std::string(r.reader) + ", typed " + typed);
            StartClean();
            r.write(file);
            TestDialogs() = DialogSeam();  // the real dialog
            AnswerWithTypedName(r.open, QString::fromLatin1(typed));
            EXPECT_TRUE(r.read());
            EXPECT_EQ(TestDialogs().errors, QStringList());
        }
        SCOPED_TRACE(std::string(r.reader) + ", a name with no file");
        StartClean();
        TestDialogs() = DialogSeam();
        AnswerWithTypedName(r.open, QStringLiteral("saknas"));
        const QString missing = PathOf(QStringLiteral("saknas") + QLatin1String(r.extension));
        EXPECT_EQ(TestDialogs().messages.value(0).toStdString(),
                  QStringLiteral("Filen %1 finns ej.").arg(missing).toStdString());
    }
}

}  // namespace

#pragma once
// The stake-and-win ledger window ("Ekonomi"): a grid of 100 rows by five free-text columns,
// saved to and loaded from a ledger file "*.eko" and printed (grading/ledger.h). Its cell editor
// refuses typing or a paste that would make a cell longer than LedgerCellMaxLength, with a
// message, before the cell changes. A ledger is kept over weeks: closing the window or the
// program asks to save cells that differ from those last loaded or saved (or from the empty
// grid of the start). Closing the window only hides it, with its cells; only the program's
// close gives unsaved cells up.

#include "grading/ledger.h"
#include "platform/ui/form.h"
#include "platform/ui/printer.h"

class QPushButton;
class QTableWidget;

class TEkonomi : public VForm {
    Q_OBJECT
public:
    TEkonomi();
    void FormCreate() override;
    void ResetToStartState() override;

    QTableWidget* StringGrid1 = nullptr;
    QPushButton* Button2 = nullptr;  // "Hämta"
    QPushButton* Button3 = nullptr;  // "Spara"
    QPushButton* Button4 = nullptr;  // "Skriv"
    QPushButton* Button5 = nullptr;  // "Teckensnitt"
    QPushButton* Button1 = nullptr;  // "Tillbaka"
    // The print font.
    FontDialog FontDialog1;

    LedgerCells Cells() const;
    void SetCells(const LedgerCells& cells);

    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();

    // Before the program closes: when the cells differ from those last loaded or saved, asks
    // "Ska kassaboken sparas?"; "Ja" saves as "Spara" does. True when the close may go on:
    // nothing to save, saved, or "Nej", which gives these cells up (they ask no more until they
    // change). "Avbryt", Escape and the close box on the question, and a save that did not
    // happen, keep the ledger open.
    bool SaveOrGiveUpUnsavedCells();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void SetColumnWidths();
    // The question of SaveOrGiveUpUnsavedCells, without giving the cells up: true when they may
    // be replaced, or the window closed.
    bool MayGiveUpCells();
    // "Spara": true once the file is written.
    bool SaveLedger();

    QString openDialogName_;  // the ledger file read last, which "Hämta" proposes
    LedgerCells savedCells_;  // the cells as last loaded or saved; empty at start
};

extern TEkonomi* Ekonomi;

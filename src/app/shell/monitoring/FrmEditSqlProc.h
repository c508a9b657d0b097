#pragma once

#include "visual/report/FrmEditorTextu.h"

class QAction;
class QStatusBar;
class TKSQLConnection;

// The editor of SQL text. In procedure mode it shows a stored procedure of
// the application by name, test-compiles it and stores it back into the
// object table; in statement mode a caller hands it a statement and takes
// the text back after OK. Opened at a line, it selects that line and shows
// the caret's row and column. Closing with unsaved changes asks first.
class TFormEditSqlProc : public TFormEditorTextu {
    Q_OBJECT
public:
    enum class TRezim { Procedura, Prikaz };

    TFormEditSqlProc(QWidget* owner, TKSQLConnection& spojeni);

    // Procedure mode: loads the procedure; raises ExceptLumravia for a name
    // the application has no procedure of (the memo becomes read-only).
    void SetProcName(const QString& jmeno);
    QString ProcName() const { return FJmeno; }
    // Statement mode with the text.
    void NastavPrikaz(const QString& text);
    QString DejPrikaz() const { return Text(); }
    TRezim Rezim() const { return FRezim; }
    // The line shown at opening (from 1; 0 none).
    int Radek() const { return FRadek; }
    void SetRadek(int value) { FRadek = value; }

    int Spust();
    // What showing does: the text, the actions' state, the given line.
    void FormShow();
    // "Uložení dat" after the question.
    void ActUlozitExecute();
    // "Testovací překlad": the server's error, or "OK - no problem".
    void ActPrelozitExecute();
    // "Řádek n, sloupec m" of the caret.
    void ObnovPozici();

    QAction* ActUlozit() const { return FActUlozit; }
    QAction* ActPrelozit() const { return FActPrelozit; }
    QStatusBar* StatusBar() const { return FStatus; }

    void done(int vysledek) override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* objekt, QEvent* udalost) override;

private:
    // Whether the text was stored (or, for a statement, taken).
    bool Uloz();
    void UkazRadek();

    TKSQLConnection& FSpojeni;
    TRezim FRezim = TRezim::Procedura;
    QString FJmeno;
    bool FNacteno = false;
    int FRadek = 0;
    bool FZobrazeno = false;
    QAction* FActUlozit = nullptr;
    QAction* FActPrelozit = nullptr;
    QStatusBar* FStatus = nullptr;
};

// Opens the procedure at the line in the editor, modally (an empty name
// does nothing).
void OtevriProceduru(QWidget* owner, TKSQLConnection& spojeni, const QString& jmeno, int radek);

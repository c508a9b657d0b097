#pragma once

#include "platform/TComponent.h"
#include "visual/forms/TKForm.h"

#include <memory>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTabWidget;
class TFrameDefParams;
class TKBitBtn;

// "Parametry tiskové sestavy" with the definition of the report behind it:
// the filter parameters, and for those who configure reports (mode 1, 2 for
// a developer) the tabs of the TDEFPR row and of its stored query's text.
class TFormPrintDefDialog : public TKForm {
    Q_OBJECT
public:
    explicit TFormPrintDefDialog(QWidget* owner = nullptr);

    // Reads the report, unless it is the one loaded, and builds its parameters.
    void NactiDefinici(const QString& idDefPr);
    // 0 parameters only; 1 and 2 the definition tabs too; other values keep the tabs.
    void SetRezim(int rezim);
    void ObnovAkce();
    // Sends the parameters' values to the print variables.
    void PouzijParametry();

    int Rezim() const { return FRezim; }
    bool DefiniceZmenena() const { return FDefiniceZmenena; }
    bool DotazZmenen() const { return FDotazZmenen; }
    bool Editace() const { return FEditace; }

    void ActEditDefExecute();
    void ActSaveDefExecute();
    void ActAdminExecute();

    QLabel* KDBTxtNazev() const { return FTitulek; }
    QTabWidget* KPgCtrlPrintDef() const { return FStranky; }
    TFrameDefParams* FrameDefParams() const { return FParametry; }
    QPlainTextEdit* KDBMemoFiltrParams() const { return FMemoParametry; }
    QPlainTextEdit* KDBMemoPravo() const { return FMemoPravo; }
    QPlainTextEdit* MemoDotaz() const { return FMemoDotaz; }
    QLineEdit* KDBEditNazev() const { return FNazev; }
    QLineEdit* KDBEditDotaz() const { return FDotaz; }
    QLineEdit* KDBEditPohled() const { return FPohled; }
    QLineEdit* KDBEditKlasifikace() const { return FKlasifikace; }
    QComboBox* KDBComboOrientace() const { return FOrientace; }
    QComboBox* KDBComboTyp() const { return FTyp; }
    QComboBox* KDBComboVystup() const { return FVystup; }
    QCheckBox* KDBCheckOriginal() const { return FOriginal; }
    QCheckBox* KDBCheckDostupna() const { return FDostupna; }
    QAction* ActEditDef() const { return FActEditDef; }
    QAction* ActSaveDef() const { return FActSaveDef; }
    TKBitBtn* BtnOK() const { return FOk; }
    TKBitBtn* BtnCancel() const { return FStorno; }

protected:
    bool CloseQuery() override;

private:
    QWidget* VytvorDefiniciSestavy();
    QWidget* VytvorDefParam();
    QWidget* VytvorDotaz();
    void VytvorAkce();
    void NactiRadek();
    void NastavEditaci(bool editace);
    // The row's controls as they stand, written to TDEFPR.
    void UlozRadek();
    // False when the query text was refused.
    bool UlozDotaz();
    void ZrusEditaci();
    void NastavBarvuDotazu();
    int IndexStranky(QWidget* stranka) const;

    QLabel* FTitulek;
    QTabWidget* FStranky;
    TFrameDefParams* FParametry;
    QWidget* FStrankaDefParam = nullptr;
    QWidget* FStrankaDefinice = nullptr;
    QWidget* FStrankaDotaz = nullptr;
    QPlainTextEdit* FMemoParametry = nullptr;
    QPlainTextEdit* FMemoPravo = nullptr;
    QPlainTextEdit* FMemoDotaz = nullptr;
    QLineEdit* FNazev = nullptr;
    QLineEdit* FDotaz = nullptr;
    QLineEdit* FPohled = nullptr;
    QLineEdit* FId = nullptr;
    QLineEdit* FKlasifikace = nullptr;
    QComboBox* FOrientace = nullptr;
    QComboBox* FTyp = nullptr;
    QComboBox* FVystup = nullptr;
    QCheckBox* FOriginal = nullptr;
    QCheckBox* FDostupna = nullptr;
    QPlainTextEdit* FPopis = nullptr;
    QAction* FActEditDef = nullptr;
    QAction* FActSaveDef = nullptr;
    QAction* FActAdmin = nullptr;
    TKBitBtn* FOk;
    TKBitBtn* FStorno;

    QString FIdDefPr;
    bool FNacteno = false;
    bool FMaParametry = false;
    int FRezim = 0;
    bool FDefiniceZmenena = false;
    bool FDotazZmenen = false;
    bool FEditace = false;
    bool FParametryZmeneny = false;
    // Set while the controls are filled, so filling is no change.
    bool FPlneni = false;
};

// The definition dialog of a report: made on first use, reused from print
// to print; the caller sets the mode.
class TKPrintDefDialog : public TComponent {
public:
    explicit TKPrintDefDialog(TComponent* owner = nullptr);
    ~TKPrintDefDialog() override;

    void SetIdDefPr(const QString& id) { FIdDefPr = id; }
    QString IdDefPr() const { return FIdDefPr; }
    int Rezim = 0;
    bool DefiniceZmenena() const { return FDefiniceZmenena; }

    // Shown: whether it closed with OK; else true. On true the values are sent.
    bool Execute(bool zobrazit);
    TFormPrintDefDialog* Formular() const { return FForm.get(); }

private:
    std::unique_ptr<TFormPrintDefDialog> FForm;
    QString FIdDefPr;
    bool FDefiniceZmenena = false;
};

// What a stored report asks before it prints: the definition tabs too when
// Ctrl is held by a top administrator or a developer (who configure
// reports), else the parameters of a report that has any. Whether the
// print goes on.
bool ZeptejSeNaDefiniciTisku(const QString& idDefPr, bool zobrazit, bool& definiceZmenena);

#pragma once

#include "app/shell/errors/KSQLVyjimka.h"
#include "visual/forms/TKForm.h"

#include <memory>

class ELumraSQLException;
class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QSpinBox;
class QTabWidget;
class QToolButton;
class TKSQLConnection;

// "Komplexní chybový výpis": a database exception on five pages, the
// message a user reads, its technical description, the detail of its
// component and server context, the failed statement and the server log;
// the objects it names open from it, a violated reference lists the
// records behind it, and the report goes to print or, after the user has
// described the situation, to support.
class TFormSQLException : public TKForm {
    Q_OBJECT
public:
    TFormSQLException(QWidget* owner, TKSQLConnection& session);
    ~TFormSQLException() override;

    // Fills the dialog from a copy of the exception; null clears it.
    void NastavVyjimku(const ELumraSQLException* vyjimka);
    // Plays the error sound and runs the dialog through the modal runner.
    int Spust();

    const TKOdkazObjektu& OdkazObjektu() const { return FOdkazObjektu; }
    const TKOdkazObjektu& OdkazHodnoty() const { return FOdkazHodnoty; }
    const TKOdkazObjektu& OdkazSouvisejici() const { return FOdkazSouvisejici; }
    const TKAnalyzaRI& AnalyzaIntegrity() const { return FAnalyza; }

    QTabWidget* Stranky() const { return FStranky; }
    QPlainTextEdit* MemoHlaseni() const { return FMemoHlaseni; }
    QLineEdit* EdVaznost() const { return FEdVaznost; }
    QAction* KXItemObjekt() const { return FKXItemObjekt; }
    QAction* KXItemMail() const { return FKXItemMail; }
    QAction* BtnGenTisk() const { return FBtnGenTisk; }
    QPlainTextEdit* MemoCallStack() const { return FMemoCallStack; }
    QLineEdit* EdKodVaznosti() const { return FEdKodVaznosti; }
    QLabel* LblHodnota() const { return FLblHodnota; }
    QToolButton* ImgObjekt() const { return FImgObjekt; }
    QToolButton* ImgHodnota() const { return FImgHodnota; }
    QSpinBox* EdConLevel() const { return FEdConLevel; }
    QLineEdit* EdContextType() const { return FEdContextType; }
    QGroupBox* GrOstatni() const { return FGrOstatni; }
    // The rows of "Ostatní informace" as "name|value|number".
    QStringList RadkyOstatnich() const;
    QPlainTextEdit* MemoSql() const { return FMemoSql; }

    void EdConLevelChange();
    void BtnGenTiskClick();
    void KXItemMailClick();
    void KXItemObjektClick();
    void ImgObjektClick();
    void ImgHodnotaClick();
    void KXItemHelpClick();
    void LblPodporaClick();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Vytvor();
    QWidget* StrankaZakladni();
    QWidget* StrankaTechnicka();
    QWidget* StrankaDetail();
    void NastavSouvisejici();
    void ZobrazUdaje();
    void ZobrazDetail();
    void NastavOstatni(const QString& titulek, const QStringList& radky);
    void OtevriOdkaz(const TKOdkazObjektu& odkaz);
    QString Popisek(const QString& nazev) const;

    TKSQLConnection& FSession;
    std::unique_ptr<ELumraSQLException> FVyjimka;
    TKOdkazObjektu FOdkazObjektu;
    TKOdkazObjektu FOdkazHodnoty;
    TKOdkazObjektu FOdkazSouvisejici;
    TKAnalyzaRI FAnalyza;
    bool FAktualizace = false;
    int FUrovenKontextu = 0;

    QTabWidget* FStranky = nullptr;
    QPlainTextEdit* FMemoHlaseni = nullptr;
    QLineEdit* FEdVaznost = nullptr;
    QAction* FKXItemObjekt = nullptr;
    QAction* FBtnGenTisk = nullptr;
    QAction* FKXItemMail = nullptr;
    QAction* FKXItemHelp = nullptr;
    QPlainTextEdit* FMemoCallStack = nullptr;
    QLineEdit* FEdIdObjektu = nullptr;
    QLineEdit* FEdSubsystem = nullptr;
    QLineEdit* FEdRoutine = nullptr;
    QLineEdit* FEdHodnota = nullptr;
    QLineEdit* FEdExceptCode = nullptr;
    QLineEdit* FEdKodVaznosti = nullptr;
    QLabel* FLblHodnota = nullptr;
    QToolButton* FImgObjekt = nullptr;
    QToolButton* FImgHodnota = nullptr;
    QLineEdit* FEdComponentName = nullptr;
    QLineEdit* FEdComponentClass = nullptr;
    QLineEdit* FEdOwnerName = nullptr;
    QLineEdit* FEdOwnerClass = nullptr;
    QSpinBox* FEdConLevel = nullptr;
    QLineEdit* FEdContextType = nullptr;
    QLineEdit* FEdContextName = nullptr;
    QPlainTextEdit* FMemoContext = nullptr;
    QGroupBox* FGrOstatni = nullptr;
    QLineEdit* FOstatni[3][3] = {};
    QLineEdit* FEdError = nullptr;
    QLineEdit* FEdSupplName = nullptr;
    QLineEdit* FEdErrorText = nullptr;
    QPlainTextEdit* FMemoSql = nullptr;
};

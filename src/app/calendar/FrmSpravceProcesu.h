#pragma once

#include "app/calendar/model/DotazySpravceProcesu.h"
#include "visual/forms/TKForm.h"

#include <memory>

class QAction;
class QCheckBox;
class QDateTimeEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTabWidget;
class QTextEdit;
class QTreeWidget;
class QTreeWidgetItem;
class TDataSource;
class TKBoxProcProperty;
class TKComboUzivatel;
class TKDatObjekt;
class TKEditTime;
class TKXHelpItem;
class TKSQLQuovaEventAction;
class TKWQuery;
class TKWQueryTisk;
class TKWQueryTrida;

// "Správce procesu": one object as a workflow process. Shows the current
// stage, which its referent or the object's owner edits, hands to another
// referent and moves into a following stage; the history of every stage;
// the transitions of the process with their default referents; and for an
// object that is no process (any more) the scenarios of its class to start
// one from. The state itself changes only by the server's routines; a
// change of the object on the server rebuilds the window.
class TFormSpravceProcesu : public TKForm {
    Q_OBJECT
public:
    explicit TFormSpravceProcesu(QWidget* owner = nullptr);
    ~TFormSpravceProcesu() override;

    // The object, set before Execute (not owned).
    const TKDatObjekt* Objekt() const { return FObjekt; }
    void SetObjekt(const TKDatObjekt* value) { FObjekt = value; }
    // Prepares and runs the window modally; false when it could not be
    // prepared (the reason was told), the data closed in every case.
    bool Execute();
    bool InicializaceSpravce();
    // Asks about unsaved stage data; false keeps the window open.
    bool LzeUkoncitSpravce();

    // The commands of the window.
    void UlozAktEtapu();
    void PrejitDoEtapy();
    void TestPrechodu();
    void StartProcesu();
    void PrehlednyText();
    // Prints the object by its class's standard report.
    void TiskProcesu();
    void NastavReferentaPrechodu();
    // "Editovat přechod", "Zrušit změny" and "Uložit změny" of the current
    // transition: its default solver and the length of its next stage.
    void EditujPrechod();
    void ZrusPrechod();
    void UlozPrechod();
    void PrepniVychoziPrechody();
    void OznacPrechod();
    void OznacVsePrechody();
    void OznacVseEtapy();

    // What the window shows, for its owners and tests.
    bool JeProces() const { return FStav.JeProces; }
    bool JeVlastnik() const { return FVlastnik; }
    bool JeReferent() const { return FReferent; }
    bool EditujeEtapu() const { return FEdituje; }
    qint64 IdProcesu() const { return FIdProcesu; }
    QTabWidget* Stranky() const { return FStranky; }
    // The visible tabs' captions, in order.
    QStringList ViditelneStranky() const;
    QLabel* LblScenar() const { return FLblScenar; }
    QLabel* LbAktStavEtapaValue() const { return FLbEtapa; }
    TKComboUzivatel* KComboUzivatelRefAktEt() const { return FReferentEtapy; }
    QDateTimeEdit* DtPickEtapaKonec() const { return FKonecEtapy; }
    QDateTimeEdit* DtPickProcesEndDate() const { return FKonecProcesu; }
    QLineEdit* KEditTimeAktStavZbyva() const { return FZbyva; }
    QTextEdit* Dokumentace() const { return FDokumentace; }
    // The process properties of the object (a class query over it).
    TKBoxProcProperty* KBoxProcPropAktStav() const { return FVlastnosti; }
    TKWQueryTrida* QueProces() const { return FQueProces.get(); }
    QTextEdit* Poznamka() const { return FPoznamka; }
    QTreeWidget* DBGridNext() const { return FDalsi; }
    TKComboUzivatel* ComboNextRefer() const { return FDalsiReferent; }
    QLabel* LblPosledniEtapa() const { return FLblPosledni; }
    QPlainTextEdit* KMemoAktText() const { return FTextAviza; }
    QTreeWidget* KDBGridInit() const { return FScenare; }
    QTreeWidget* DBGridMinuleEtapy() const { return FMinule; }
    QTreeWidget* DbGPrechody() const { return FPrechody; }
    TKComboUzivatel* KComboUzRef() const { return FReferentPrechodu; }
    QAction* ActSaveAktEtapa() const { return FActSave; }
    QAction* ActNaslEtapaPrejitDo() const { return FActPrejit; }
    QAction* ActNaslEtapaTest() const { return FActTest; }
    QAction* ActInicializace() const { return FActStart; }
    QAction* ActTiskAktEtapa() const { return FActTisk; }
    QAction* ActPrechodyNastavRef() const { return FActNastavRef; }
    QAction* ActPrechodyDflt() const { return FActVychozi; }
    QAction* ActPrechodyEdit() const { return FActPrechodEdit; }
    // "Metodika scénáře": the methodology document of the process's
    // scenario, or of the scenario chosen to start one.
    TKXHelpItem* KXHelpItemMetodika() const { return FMetodika; }
    // "Help": the window's page of the program's help (also F1).
    QAction* ActHelp() const { return FActHelp; }
    QAction* ActPrechodyCancel() const { return FActPrechodCancel; }
    QAction* ActPrechodySave() const { return FActPrechodSave; }
    bool EditujePrechod() const { return FEditujePrechod; }
    TKComboUzivatel* KComboUzivatel() const { return FResitelPrechodu; }
    TKEditTime* KEditTimeDelkaEtapy() const { return FDelkaPrechodu; }
    // The overview text last built by "Přehledný text".
    QString PosledniPrehled() const { return FPrehled; }

    // The history overview's piece of one stage: the header with the values
    // escaped as rich text, and the stage's documentation (rich text) when
    // it holds something.
    static QString RtfEtapy(const QString& etapa, const QString& referent, const QString& zacatek,
                            const QString& konec, const QString& skutecnyKonec, const QString& dokumentace);

    void done(int result) override;

protected:
    void NactiFormProperty() override;
    void UlozFormProperty() override;

private:
    void Vytvor();
    QWidget* VytvorAktualniStav();
    QWidget* VytvorDalsiEtapu();
    QWidget* VytvorInicializaci();
    QWidget* VytvorHistorii();
    QWidget* VytvorPrechody();
    void PripravProces();
    void PripravNeproces();
    void NactiAktualniEtapu();
    void NaplnDalsiEtapy();
    void NaplnMinuleEtapy();
    void NaplnScenare();
    void NaplnPrechody();
    void PoVyberuDalsiEtapy();
    void PoVyberuScenare();
    void PoVyberuMinuleEtapy();
    void PoVyberuPrechodu();
    void NastavKlavesy();
    void ObnovPovoleni();
    void UkazStranku(QWidget* stranka, bool viditelna);
    void EditujEtapu();
    void ZrusEditaci();
    bool EtapaZmenena() const;
    void ObnovZbyva();
    void UdalostServeru(const QString& parametr);
    void ZavriData();
    bool JeKoncovaEtapa(qint64 idEtapy) const;

    const TKDatObjekt* FObjekt = nullptr;
    TStavProcesu FStav;
    bool FVlastnik = false;
    bool FReferent = false;
    bool FEdituje = false;
    bool FKonecZmenen = false;
    bool FEditujePrechod = false;
    bool FPlni = false;
    qint64 FIdProcesu = 0;
    qint64 FIdVazbyEtapy = 0;
    qint64 FIdKonce = 0;
    TAktualniEtapa FEtapa;
    QString FIdReferenta;
    TUdajeEtapy FUlozene;
    QString FPrehled;
    std::unique_ptr<TKWQuery> FQueDalsiEtapy;
    std::unique_ptr<TKWQuery> FQueMinuleEtapy;
    std::unique_ptr<TKWQuery> FQueScenare;
    std::unique_ptr<TKWQuery> FQuePrechody;
    std::unique_ptr<TKWQueryTrida> FQueProces;
    std::unique_ptr<TDataSource> FDsProces;
    std::unique_ptr<TKSQLQuovaEventAction> FUdalost;
    // Made on the first print.
    std::unique_ptr<TKWQueryTisk> FTiskQuery;

    QLabel* FLblNazev = nullptr;
    QLabel* FLblScenar = nullptr;
    QTabWidget* FStranky = nullptr;
    QWidget* FStrAktualni = nullptr;
    QWidget* FStrDalsi = nullptr;
    QWidget* FStrInicializace = nullptr;
    QWidget* FStrHistorie = nullptr;
    QWidget* FStrPrechody = nullptr;
    QLabel* FLbEtapa = nullptr;
    TKComboUzivatel* FReferentEtapy = nullptr;
    QLabel* FZacatekEtapy = nullptr;
    QDateTimeEdit* FKonecEtapy = nullptr;
    QLineEdit* FZbyva = nullptr;
    QCheckBox* FVOse = nullptr;
    QLabel* FZacatekProcesu = nullptr;
    QDateTimeEdit* FKonecProcesu = nullptr;
    TKBoxProcProperty* FVlastnosti = nullptr;
    QTabWidget* FTexty = nullptr;
    QTextEdit* FDokumentace = nullptr;
    QTextEdit* FPoznamka = nullptr;
    QTreeWidget* FDalsi = nullptr;
    TKComboUzivatel* FDalsiReferent = nullptr;
    QDateTimeEdit* FDalsiZacatek = nullptr;
    QDateTimeEdit* FDalsiKonec = nullptr;
    QLineEdit* FDalsiZbyva = nullptr;
    QCheckBox* FVazbaOtevreni = nullptr;
    QCheckBox* FVazbaSchvaleni = nullptr;
    QCheckBox* FVazbaOdmitnuti = nullptr;
    QLabel* FLblPosledni = nullptr;
    QPlainTextEdit* FTextAviza = nullptr;
    QTreeWidget* FScenare = nullptr;
    QTextEdit* FPopisScenare = nullptr;
    QLabel* FLbInitReferent = nullptr;
    QDateTimeEdit* FInitKonecProcesu = nullptr;
    QDateTimeEdit* FInitZacatekEtapy = nullptr;
    QDateTimeEdit* FInitKonecEtapy = nullptr;
    QTreeWidget* FMinule = nullptr;
    QTextEdit* FMinulaDokumentace = nullptr;
    QLabel* FMinulaPopis = nullptr;
    QTreeWidget* FPrechody = nullptr;
    TKComboUzivatel* FReferentPrechodu = nullptr;
    QLabel* FPrechodZ = nullptr;
    QLabel* FPrechodDo = nullptr;
    TKEditTime* FDelkaPrechodu = nullptr;
    TKComboUzivatel* FResitelPrechodu = nullptr;
    TKXHelpItem* FMetodika = nullptr;
    QAction* FActHelp = nullptr;
    QAction* FActPrechodEdit = nullptr;
    QAction* FActPrechodCancel = nullptr;
    QAction* FActPrechodSave = nullptr;
    QAction* FActSave = nullptr;
    QAction* FActTisk = nullptr;
    QAction* FActPrejit = nullptr;
    QAction* FActTest = nullptr;
    QAction* FActStart = nullptr;
    QAction* FActOznacitEtapy = nullptr;
    QAction* FActText = nullptr;
    QAction* FActNastavRef = nullptr;
    QAction* FActVychozi = nullptr;
    QAction* FActOznac = nullptr;
    QAction* FActOznacVse = nullptr;
};

// Opens the manager over the object, modally (the object activities' slot).
void ZobrazSpravceProcesu(QWidget* vlastnik, const TKDatObjekt& objekt);

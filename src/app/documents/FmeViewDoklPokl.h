#pragma once

#include "app/documents/FmeViewDokl.h"
#include "platform/Currency.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QPushButton;
class TFrameRadekDokladuPokl;
class TKDBEditObjekt;
class TKDBMemo;
class TKWQueryTridaDoklPokl;

// The cash document viewer ("Prohlížeč pokladního dokladu"): an income or
// an expense of one cash desk. A one-row document ("Jednořádkový") edits
// its only row in the header. Made from an invoice or an advance invoice it
// pays the document in cash: the kind, amount, currency and cash desk come
// from the paid document and the first save makes the row that pairs it.
// A print of an unlocked document offers to lock it first.
class TFmViewDoklPokl : public TFmViewDokl {
    Q_OBJECT
public:
    explicit TFmViewDoklPokl(QWidget* owner);
    ~TFmViewDoklPokl() override;

    // Registers the viewer for "OBDOPEPO".
    static void Registruj();
    // A cash document for a document already paired by one asks first
    // whether to open that one, go on or go back.
    static bool ZpracujZadostPokl(TKBaseZadostOprohlizec& zadost);

    TKWQueryTridaDoklPokl* QuePokl() const;
    TFrameRadekDokladuPokl* FrameRadek() const { return FFrameRadek; }
    QCheckBox* ChkJednoradkovy() const { return FChkJednoradkovy; }
    QCheckBox* ChkParovatelny() const { return FChkParovatelny; }
    QComboBox* CmbMenaObsahu() const { return FCmbMenaObsahu; }
    QGroupBox* GrpPlatce() const { return FGrpPlatce; }
    QLabel* LblKurzObsahu() const { return FLblKurzObsahu; }
    QLabel* LblKurzOperativy() const { return FLblKurzOperativy; }
    QLabel* LblSoucetObsahu() const { return FLblSoucetObsahu; }
    QPushButton* BtnUlozitHlavicku() const { return FBtnUlozitHlavicku; }
    TKDBEditObjekt* EdPokladna() const { return FEdPokladna; }
    QWidget* EdUcetMD() const { return FEdUcetMD; }
    QWidget* EdUcetDal() const { return FEdUcetDal; }
    // The payment a new document was prepared for: the paid document, the
    // amount and the row's item type ("P" paying, "B" otherwise).
    QString IdPlacenehoDokladu() const { return FIdPlacenehoDokladu; }
    Currency CastkaPlatby() const { return FCastkaPlatby; }
    QChar TypPolozkyPlatby() const { return FTypPolozky; }

    void NactiDataPoZmeneObjektu() override;
    void RefrStavVystaveni() override;
    // Offers the lock first, then prints.
    void ActPrintStdExecute() override;
    // Asks whether to lock an unlocked, unissued document with a total
    // before its print; Yes locks it through the server.
    void NabidniZamceni();
    // The currencies of the document's cash desk into "Měna obsahu".
    void NaplnMenyPokladny();
    void RefrKurzy();
    void RefrUcty();
    // The row in the header for a one-row document, the text otherwise.
    void ZobrazRadek();

    void InsertExecute(QObject* sender) override;
    // A one-row document's row is saved with it; a new payment's row is made.
    void DoPostDependent(TDataSet* dataSet) override;

protected:
    void PredvyplnNovyObjekt() override;
    void InitNovyObjekt() override;
    bool ZkontrolujUlozeni() override;
    void QueObjektBeforePost(TDataSet* dataSet) override;
    void QueObjektAfterPost(TDataSet* dataSet) override;
    // A one-row document goes on in its row; only the others are asked.
    void NabidniZadaniObsahu() override;

private:
    void VytvorDetail();
    void VycistiPlatbu();
    void ProvedRadek(int akce);
    void PredvyplnUhradu(const TKDatObjekt& master);
    // False when there is nothing to make.
    bool VytvorRadekPlatby();
    void ParovatelnyClick(bool zaskrtnuto);
    void JednoradkovyZmena();
    void MenaObsahuZmena(const QString& mena);
    void StavObjektuZmena();
    void ZamkniPokladnu();
    bool JeSablona() const;
    bool Vklada() const;
    bool EditujeDoklad() const;

    TFrameRadekDokladuPokl* FFrameRadek = nullptr;
    QCheckBox* FChkJednoradkovy = nullptr;
    QCheckBox* FChkParovatelny = nullptr;
    QComboBox* FCmbMenaObsahu = nullptr;
    QGroupBox* FGrpPlatce = nullptr;
    QLabel* FLblKurzObsahu = nullptr;
    QLabel* FLblKurzOperativy = nullptr;
    QLabel* FLblSoucetObsahu = nullptr;
    QPushButton* FBtnUlozitHlavicku = nullptr;
    TKDBEditObjekt* FEdPokladna = nullptr;
    QWidget* FEdUcetMD = nullptr;
    QWidget* FEdUcetDal = nullptr;
    QWidget* FEdMenaDokladu = nullptr;
    TKDBMemo* FText = nullptr;

    QString FIdPlacenehoDokladu;
    Currency FCastkaPlatby;
    QChar FTypPolozky = QLatin1Char('B');
    QString FPokladnaMen;
    bool FUkladaNovy = false;
    int FStavPredtim = 0;
};

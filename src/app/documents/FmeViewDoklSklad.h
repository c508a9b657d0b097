#pragma once

#include "app/documents/FmeViewDokl.h"

class QCheckBox;
class TKDBEdit;
class TKDBEditObjekt;
class TKDBSpecialDatePicker;

// The warehouse document viewer: stock receipts ("Prohlížeč skladové
// příjemky") and issues ("Prohlížeč skladové výdejky") of one warehouse.
// The warehouse is chosen once (preset, taken from the order or delivery
// note the document is made from, or entered) and then kept; its closing
// bounds the document's date from below.
class TFmViewDoklSklad : public TFmViewDokl {
    Q_OBJECT
public:
    explicit TFmViewDoklSklad(QWidget* owner);
    ~TFmViewDoklSklad() override;

    // Registers the viewer for both kinds, preferred over others; a
    // document made from a warehouse's list is offered its templates only.
    static void Registruj();

    TKDBEditObjekt* EdSklad() const { return FEdSklad; }
    TKDBSpecialDatePicker* DtDatum() const { return FDtDatum; }
    QCheckBox* ChkParovatelny() const { return FChkParovatelny; }
    TKDBEdit* EdUcetMD() const { return FEdUcetMD; }
    TKDBEdit* EdUcetDal() const { return FEdUcetDal; }

    void SetAktObj(const TKDatObjekt* objekt) override;
    void NactiDataPoZmeneObjektu() override;
    // The date picker's lowest day by the warehouse's closing.
    void NastavMinDatum();
    // Only the side the pairing is on is written by hand.
    void RefrUcty();

protected:
    void PredvyplnNovyObjekt() override;
    void InitNovyObjekt() override;

private:
    void VytvorDetail();
    void ParovatelnyClick(bool zaskrtnuto);
    void StavObjektuZmena();
    void SkladExit();
    void ZamkniSklad();
    QString Sklad() const;
    bool JeSablona() const;

    TKDBEditObjekt* FEdSklad = nullptr;
    TKDBSpecialDatePicker* FDtDatum = nullptr;
    QCheckBox* FChkParovatelny = nullptr;
    TKDBEdit* FEdUcetMD = nullptr;
    TKDBEdit* FEdUcetDal = nullptr;
    int FStavPredtim = 0;
};

// Writes the rows of a warehouse document into the stock cards and leaves
// it not issued ("Zápis do skl.karet bez vystavení"), for whoever may issue
// it, where the firm allows a partial issue.
class TKActCinnostZapisDoKaret : public TKActCinnostObjct {
    Q_OBJECT
public:
    explicit TKActCinnostZapisDoKaret(TComponent* owner = nullptr);

    TKActCinnost* NovaInstance(TComponent* owner) const override;
    void ZmenaStavuObjektu(TDataSet* dataSet) override;
    bool ExecuteCinnost() override;
};

// Fills the content with the rows that empty the stock cards of the
// warehouse left with a value but no pieces ("Naplnění položek pro
// vyprázdnění zaokr.rozdílů"): for the top administrator, in an unissued
// receipt or an issue of supply purpose "BB".
class TKActCinnostCLearSklKarty : public TKActCinnostObjct {
    Q_OBJECT
public:
    explicit TKActCinnostCLearSklKarty(TComponent* owner = nullptr);

    TKActCinnost* NovaInstance(TComponent* owner) const override;
    bool JeProTridu(const QString& kodTridy, bool presne) const override;
    void ZmenaStavuObjektu(TDataSet* dataSet) override;
    bool ExecuteCinnost() override;
};

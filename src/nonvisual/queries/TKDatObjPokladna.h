#pragma once

#include "nonvisual/model/TKDatObjekt.h"
#include "platform/Currency.h"
#include "platform/DateUtils.h"

#include <QString>

class TMemIniFile;

// A cash desk: the object of the desk together with what its documents and
// the point of sale need of it (number series, evidence account, currency,
// last closing, the open sales day with its summary documents, document
// templates) and the character printer of this workstation. Callers read
// the fields directly.
class TKDatObjPokladna : public TKDatObjekt {
public:
    TKDatObjPokladna();
    ~TKDatObjPokladna() override;

    std::unique_ptr<TKBaseDatObjekt> NovyTeheTridy() const override;
    QString ClassName() const override;
    // The object's clearing; the texts and dates of the desk are emptied and
    // the printer settings return to their defaults. Template and sales-day
    // IDs and the two flags stay: the next load reads them again.
    void Clear() override;

    // The desk's balance in the home currency, as the server computes it.
    Currency DejStavZasobDNM() const;
    // Whether a means-of-payment product of the currency is linked to the desk.
    bool JeMenaPovolena(const QString& mena) const;
    // Reads the character-printer settings that this workstation keeps with
    // the desk; missing ones take their defaults. An error is reported and
    // leaves what was read so far.
    void NactiZnakTiskProps();
    // Stores the current printer settings as this workstation's, keeping
    // those of other workstations. A failure is reported; the result is
    // false then.
    bool UlozZnakTiskProps();

    // 1-6: the desk and its sales day.
    QString EvUcet;
    QString RadaVydej;
    QString DfltMena;
    QString RadaPrijem;
    TDateTime DatUzav = 0;
    // 0 when no sales day is open.
    TDateTime DatProdVrok = 0;
    // 7: templates and the summary documents of the open sales day.
    QString IdSablFakt;
    QString IdSablFaktIndiv;
    QString IdSouhrFakt;
    QString IdSablUctenka;
    QString IdSkladDne;
    QString IdSablPoklPrij;
    QString IdSouhrPoklPrij;
    QString IdSablSklVyd;
    QString IdSouhrSklVyd;
    // 8: load the sales-day record with the desk (the point of sale's choice).
    bool NacistProdejniDen = false;
    // 9
    bool NabDlgSablIndFakt = false;
    // 10-15, 17: the character printer.
    bool ZnakovyTisk = false;
    int Odradkovani = 0;
    int CodePage = 13;
    int PocetZnaku = 40;
    QString Port;
    QString SeqReset;
    // 16
    QString Centrala;
    QString SeqOpenSupl;

protected:
    void AssignTo(TPersistent* dest) const override;
    void FinishStabil() override;

private:
    void NactiPokladnu(const QString& id);
    void NactiSablony(const QString& id);
    void NactiProdejniDen(const QString& id);
    // The desk's own data (account, series, currency, closing, centre).
    void ZapomenPokladnu();
    void ZapomenProdejniDen();
    void VychoziTiskarna();
    // The desk's printer settings as stored, into the ini.
    void NactiCfgTisku(TMemIniFile& ini) const;
};

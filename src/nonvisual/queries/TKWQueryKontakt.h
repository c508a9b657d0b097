#pragma once

#include "nonvisual/datasets/TKWQueryTrida.h"

#include <QString>

// The class query of contacts (class codes "OBSU...": organisations,
// persons, users). Beside what every class query does it keeps the
// contact's default postal and e-mail address, fills a person's sex and
// date of birth from the birth number and the surname, cuts the extended
// street lines to their length, cascades a user's top-administrator flag
// and decides which administrator flags and organisation fields the
// logged-in user may change.
class TKWQueryKontakt : public TKWQueryTrida {
    Q_OBJECT
public:
    explicit TKWQueryKontakt(TComponent* owner = nullptr);
    ~TKWQueryKontakt() override;

    static const TKWQueTridaClass Trida_;
    static QString KodObsluhovaneTridy() { return QStringLiteral("OBSU"); }

    // The query reads the employee row of a person too.
    bool Zamestnanec() const { return FZamestnanec; }
    void SetZamestnanec(bool value) { FZamestnanec = value; }

    // Known since the current contact was last read (RefrAktObj); a post
    // that changed no second address keeps them.
    bool LzeMenitDfltPostAdr() const { return FLzeMenitDfltPostAdr; }
    int VychoziPostAdr() const { return FVychoziPostAdr; }
    // Whether the contact has a further postal address in TPOADR.
    bool MaDalsiAdresy() const { return FMaDalsiAdresy; }
    // Whether an organisation has a unit (TORJED) the user sees.
    bool MaJednotky() const { return FMaJednotky; }
    // The facts as one integer expression of the contact's ID named by
    // parametr: 1 the default postal address may be changed, 2 a further
    // address, 4 a unit.
    static QString SqlVlastnosti(const QString& parametr);
    // The next read of a row outside a post leaves its facts to the
    // caller, who asks them with a statement of his own (NastavVlastnosti)
    // or has them read (DoctiVlastnosti).
    void OdlozVlastnosti() { FOdlozitVlastnosti = true; }
    // Whether the current row's facts were left to the caller and not given yet.
    bool VlastnostiChybi() const;
    // The answer of SqlVlastnosti for the row whose facts were left.
    void NastavVlastnosti(int vlastnosti);
    // Defers no more and reads the facts still missing.
    void DoctiVlastnosti();

    // The kind of the default postal address (DFLT_POST_ADR_SUBJC): 0, 1 or 2.
    int DejDfltPostAdr() const;
    // Writes the kind 0, 1 or 2; other values change nothing.
    void SetDfltPostAdr(int druh);
    // The contact's default e-mail address (its ID; 0 when none).
    qint64 DejIdDfltElAdr();
    bool JeInterniUzivatel();

    void SetKodTridy(const QString& value) override;
    void PripojFieldy(bool init) override;
    void Post() override;
    void RefrAktObj() override;
    void NastavReadOnlyFieldu(quint8 stav) override;

protected:
    void DoBeforeInsert() override;
    void DoBeforePost() override;

private:
    void InitPrivateProperty();
    QString ZrusVlastnosti();
    void PrevezmiVlastnosti(const QString& id, int vlastnosti);
    bool ZmenaDruheAdresy() const;
    void PrijmeniChange(TField* field);
    void RodneCisloChange(TField* field);
    void TopAdminChange(TField* field);
    bool Edituje() const;
    QString IdKontaktu() const;
    void NastavPoleReadOnly(const char* const* jmena, bool readOnly);

    bool FZamestnanec = false;
    bool FLzeMenitDfltPostAdr = false;
    int FVychoziPostAdr = 1;
    bool FMaDalsiAdresy = false;
    bool FMaJednotky = false;
    bool FUklada = false;
    // The facts hold for this post's row: read after its write, or read
    // for the contact before an edit that changed no second address; the
    // post's refreshes of the row take them.
    bool FVlastnostiPoZapisu = false;
    // The contact the facts were read for.
    QString FIdVlastnosti;
    bool FOdlozitVlastnosti = false;
    // The contact whose row was read without its facts.
    QString FChybiVlastnosti;
    TField* FldRodneCislo = nullptr;
    TField* FldPohlavi = nullptr;
    TField* FldPrijmeni = nullptr;
    TField* FldDfltPostAdr = nullptr;
    TField* FldTopAdmin = nullptr;
};

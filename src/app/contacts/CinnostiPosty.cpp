/*
 * Four menu activities for a letter of class OBKOBP: answering it, dating it today, holding it
 * back and recording a payment reminder. Each one works on the object last handed over through
 * SetAktObjekt. The two that change the letter read its state afresh with KBeznaPosta::NactiStav,
 * refuse with a message if the state forbids the change, and only then write. Holding and dating
 * exclude each other: a held letter can't be dated here, and a dated one can no longer be held or
 * released. Exceptions in these two end in ZpracujVyjimku and a false result.
 */
#include "app/contacts/CinnostiPosty.h"

#include "app/contacts/model/KBeznaPosta.h"
#include "app/shell/frame/SluzbyObjektu.h"
#include "app/shell/start/DmDbZakl.h"
#include "app/viewers/base/KOtviracProhlizecu.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKUserLumra.h"
#include "visual/actions/TKPopiskaOkna.h"
#include "visual/dialogs/TKRadioButtonDialog.h"
#include "visual/forms/IViewObjct.h"

#include <QApplication>
#include <QLocale>

namespace {

// Serves both as the class the activities are bound to and as the class of the new letter made by
// an answer.
const QString TridaCinnostiPosty = QStringLiteral("OBKOBP");

// Gives 0 for a missing object and also for an id that is not a number, since toLongLong returns 0
// then. Callers therefore need just one test, id <= 0.
qint64 IdDopisu(const TKDatObjekt* objekt)
{
    return objekt ? objekt->Id().toLongLong() : 0;
}

} // namespace

// ---- Answer ---------------------------------------------------------------------------

TKActCinnReBezPosta::TKActCinnReBezPosta(TComponent* owner)
    : TKActCinnostObjct(owner, QStringLiteral("ODPOVED_BEZ_POSTA"), QStringLiteral("Odpovědět"), 36)
{
    setObjectName(QStringLiteral("KActCinnReBezPosta"));
    SetKodTridy(TridaCinnostiPosty);
    SetMenuProCinnost(mpcObjekt);
}

TKActCinnost* TKActCinnReBezPosta::NovaInstance(TComponent* owner) const
{
    return new TKActCinnReBezPosta(owner);
}

QString TKActCinnReBezPosta::DejHint() const
{
    const QString hint = QStringLiteral("Odpovědět na běžný dopis novým běžným dopisem");
    const TKDatObjekt* objekt = AktObjekt();
    // The name is added only once the object is loaded; before that the hint stays general.
    return objekt && objekt->Nacten() ? hint + QStringLiteral(" \"") + objekt->Nazev() + u'"' : hint;
}

bool TKActCinnReBezPosta::ExecuteCinnost()
{
    TKZadostOprohlizec zadost;
    // The new letter gets a class but no id here. The letter being answered travels separately, as
    // the master object of the request.
    TKDatObjekt novy;
    novy.SetKodTridy(TridaCinnostiPosty);
    zadost.SetObjekt(&novy);
    zadost.SetRezim(kzp_Novy);
    zadost.SetMasterObjekt(AktObjekt());
    if (IViewObjct* prohlizec = CreateProhlizec(nullptr, zadost))
        prohlizec->ShowProhlizec(false);
    // True is returned even if CreateProhlizec gave no viewer.
    return true;
}

// ---- Sent or received today -----------------------------------------------------------

TKActCinnOdeslanoDnes::TKActCinnOdeslanoDnes(TComponent* owner)
    : TKActCinnostObjct(owner, QStringLiteral("ODESLANO_DNES"), QStringLiteral("Odesláno dnes"), 0)
{
    setObjectName(QStringLiteral("KActCinnOdeslanoDnes"));
    SetKodTridy(TridaCinnostiPosty);
    SetMenuProCinnost(mpcObjekt);
}

TKActCinnost* TKActCinnOdeslanoDnes::NovaInstance(TComponent* owner) const
{
    return new TKActCinnOdeslanoDnes(owner);
}

// Fits the caption to the letter's direction, sent or received. The base call must come first,
// because AktObjekt() is read right after it. Without a usable id, or when loading throws, the
// caption keeps its previous text.
void TKActCinnOdeslanoDnes::SetAktObjekt(const TKDatObjekt* objekt)
{
    TKActCinnostObjct::SetAktObjekt(objekt);
    const qint64 id = IdDopisu(AktObjekt());
    if (id <= 0)
        return;
    try {
        const bool odesilany = KBeznaPosta::NactiStav(Session(), id).Odesilany;
        SetCaption(odesilany ? QStringLiteral("Odesláno dnes") : QStringLiteral("Přijato dnes"));
    } catch (std::exception& e) {
        ZpracujVyjimku(e, this, QStringLiteral("SetAktObjekt"), QStringLiteral("TKActCinnOdeslanoDnes"));
    }
}

bool TKActCinnOdeslanoDnes::ExecuteCinnost()
{
    const qint64 id = IdDopisu(AktObjekt());
    if (id <= 0)
        return false;
    TDbZakl& db = TDbZakl::Current();
    try {
        // The state is read again rather than taken from the caption, as the letter may have
        // changed since SetAktObjekt.
        const KBeznaPosta::TStavDopisu stav = KBeznaPosta::NactiStav(Session(), id);
        if (!stav.Nalezen)
            return false;
        // Tested before the date, so a letter that is both held and dated gets the warning about
        // holding.
        if (stav.Pozdrzeno) {
            db.ZpravaVarovani(stav.Odesilany
                                  ? QStringLiteral("Nelze nastavit Odesláno dnes, dokud je dopis označen jako Pozdržený")
                                  : QStringLiteral("Nelze nastavit Přijato dnes, dokud je dopis označen jako Pozdržený"),
                              AktObjekt()->Id(), AktObjekt()->Nazev());
            return false;
        }
        // A valid date is never overwritten by this activity. For 5 March 2024 the warning shows
        // 5.3.2024, without leading zeros.
        if (stav.Datum.isValid()) {
            const QString datum = QLocale(QLocale::Czech).toString(stav.Datum, QStringLiteral("d.M.yyyy"));
            db.ZpravaVarovani((stav.Odesilany ? QStringLiteral("Nelze nastavit Odesláno Dnes, údaj Odesláno je již nastaven na %1")
                                              : QStringLiteral("Nelze nastavit Přijato Dnes, údaj Přijato je již nastaven na %1"))
                                  .arg(datum),
                              AktObjekt()->Id(), AktObjekt()->Nazev());
            return false;
        }
        KBeznaPosta::NastavDatumDnes(Session(), id);
        db.ZpravaInfo(stav.Odesilany ? QStringLiteral("Datum odeslání bylo nastaveno na dnešní den.")
                                     : QStringLiteral("Datum přijetí bylo nastaveno na dnešní den."),
                      AktObjekt()->Id(), AktObjekt()->Nazev());
        return true;
    } catch (std::exception& e) {
        ZpracujVyjimku(e, this, QStringLiteral("ExecuteCinnost"), QStringLiteral("TKActCinnOdeslanoDnes"));
        return false;
    }
}

// ---- Holding back ---------------------------------------------------------------------

TKActCinnPozdrzeno::TKActCinnPozdrzeno(TComponent* owner)
    : TKActCinnostObjct(owner, QStringLiteral("POZDRZENO"), QStringLiteral("Pozdržení dopisu"), 0)
{
    setObjectName(QStringLiteral("KActCinnPozdrzeno"));
    // No SetMenuProCinnost call here, unlike in the other three constructors, so the base class's
    // menu setting stays.
    SetKodTridy(TridaCinnostiPosty);
}

TKActCinnost* TKActCinnPozdrzeno::NovaInstance(TComponent* owner) const
{
    return new TKActCinnPozdrzeno(owner);
}

bool TKActCinnPozdrzeno::ExecuteCinnost()
{
    TDbZakl& db = TDbZakl::Current();
    const qint64 id = IdDopisu(AktObjekt());
    try {
        // Without a positive id nothing is loaded and a default state goes into the test below.
        const KBeznaPosta::TStavDopisu stav =
            id > 0 ? KBeznaPosta::NactiStav(Session(), id) : KBeznaPosta::TStavDopisu();
        if (!stav.Nalezen || stav.Datum.isValid()) {
            // A letter that was not found gets this same message. The object may be null here,
            // hence the empty texts in its place.
            db.ZpravaInfo(QStringLiteral("S tímto dopisem nelze manipulovat, již je odeslán"),
                          AktObjekt() ? AktObjekt()->Id() : QString(), AktObjekt() ? AktObjekt()->Nazev() : QString());
            return false;
        }
        TKRadioButtonDialog dialog;
        dialog.SetTitle(QStringLiteral("Pozdržení dopisu"));
        // The part after the bar is the item's key; SetSelectedItem and SelectedItem work with P
        // and N, not with the visible text.
        dialog.SetItems({QStringLiteral("Pozdržet dopis - zatím neodesílat|P"),
                         QStringLiteral("Nezdržovat - může se odeslat|N")});
        dialog.SetSelectedItem(stav.Pozdrzeno ? QStringLiteral("P") : QStringLiteral("N"));
        dialog.PozicujNadForm(QApplication::activeWindow());
        if (!dialog.Execute())
            return false;
        const bool pozdrzet = dialog.SelectedItem() == QLatin1String("P");
        // Confirming the current state writes nothing: a held letter with P chosen compares true
        // with true and returns false, just like a cancelled dialog.
        if (pozdrzet == stav.Pozdrzeno)
            return false;
        KBeznaPosta::NastavPozdrzeni(Session(), id, pozdrzet);
        // The two choices must stay opposite: with P the text says "je pozdržen" and "Nebude",
        // with N "není pozdržen" and "Bude".
        db.ZpravaInfo(QStringLiteral("OK - údaj změněn.\r\nNyní již dopis ") + (pozdrzet ? QStringLiteral("je") : QStringLiteral("není"))
                          + QStringLiteral(" pozdržen.\r\n") + (pozdrzet ? QStringLiteral("Nebude") : QStringLiteral("Bude"))
                          + QStringLiteral(" tedy obsažen ve složce \"Pošta k odeslání\"."),
                      AktObjekt()->Id(), AktObjekt()->Nazev());
        return true;
    } catch (std::exception& e) {
        ZpracujVyjimku(e, this, QStringLiteral("ExecuteCinnost"), QStringLiteral("TKActCinnPozdrzeno"));
        return false;
    }
}

// ---- Payment reminder -------------------------------------------------------------------

TKActCinnZaznamUpominkyBP::TKActCinnZaznamUpominkyBP(TComponent* owner)
    : TKActCinnostObjct(owner, QStringLiteral("ZAZNAM_UPOMINKY"), QStringLiteral("Záznam upomínky plateb"), -1)
{
    setObjectName(QStringLiteral("KActCinnZaznamUpominkyBP"));
    SetKodTridy(TridaCinnostiPosty);
    SetMenuProCinnost(mpcCinnosti);
}

TKActCinnost* TKActCinnZaznamUpominkyBP::NovaInstance(TComponent* owner) const
{
    return new TKActCinnZaznamUpominkyBP(owner);
}

bool TKActCinnZaznamUpominkyBP::GetEnabledPrava()
{
    // Access to accounting is required on top of the base class's rights, which are not even asked
    // when it is missing.
    return TDbZakl::Current().UserLumra().PristupKUcetnictvi() && TKActCinnostObjct::GetEnabledPrava();
}

bool TKActCinnZaznamUpominkyBP::ExecuteCinnost()
{
    if (AktObjekt())
        TSluzbyObjektu::Current().ZaznamUpominky(*AktObjekt());
    // False comes back whether or not the reminder was passed on, so the result doesn't tell a
    // caller if anything was recorded.
    return false;
}

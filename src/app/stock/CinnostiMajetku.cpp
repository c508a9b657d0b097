/*
 * Switches the stage flags of a fixed asset on and off. One base class does the work from a
 * TEtapaMajetku description, and three subclasses supply only the flag, the texts and the
 * permitted states. When the shown data set changes, ZmenaStavuObjektu allows or forbids the
 * action by the asset's state. On a click, ExecuteCinnost asks the server for the current values,
 * puts the question and has the flag set to its opposite.
 */
#include "app/stock/CinnostiMajetku.h"

#include "app/shell/start/DmDbZakl.h"
#include "app/stock/model/KKartaMajetku.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/TKSQLQuovaCmd.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/queries/TKWQueryMajetek.h"
#include "platform/data/TDataSet.h"
#include "platform/data/TField.h"

namespace {

const QString TridaMajetku = QStringLiteral("OBPRMJ");

// The state of the asset a dataset shows: the asset query's own, or that
// of any other dataset's columns; none for an empty or closed one.
std::optional<quint8> StavMajetku(TDataSet* dataSet)
{
    if (auto* majetek = dynamic_cast<TKWQueryMajetek*>(dataSet))
        return majetek->DejStav();
    if (!dataSet || !dataSet->Active() || dataSet->IsEmpty())
        return std::nullopt;
    // A column the data set lacks counts as false, and a missing FORMA_EVID_MAJET as an empty
    // text, so a list with only some of the asset's columns can still be evaluated.
    const auto priznak = [dataSet](const char* nazev) {
        const TField* pole = dataSet->FindField(QString::fromLatin1(nazev));
        return pole && pole->AsBoolean();
    };
    const TField* forma = dataSet->FindField(QStringLiteral("FORMA_EVID_MAJET"));
    return TKWQueryMajetek::StavZHodnot(forma ? forma->AsString() : QString(), priznak("VYRAZEN_Z_EVID_MAJET"),
                                        priznak("START_UZIVANI_MAJET"), priznak("START_PORIZENI_MAJET"));
}

} // namespace

TKActCinnostEtapaMajetku::TKActCinnostEtapaMajetku(TComponent* owner, const TEtapaMajetku& etapa)
    : TKActCinnost(owner), FEtapa(etapa)
{
    SetKodTridy(TridaMajetku);
    // The flag's name is the activity code, the column read in ExecuteCinnost and the argument of
    // the server call, so it must match in all three places.
    SetKodCinnosti(etapa.Priznak);
    SetCaption(etapa.Caption);
    SetHint(etapa.Caption);
    SetAkceptovatPrava(true);
}

void TKActCinnostEtapaMajetku::ZmenaStavuObjektu(TDataSet* dataSet)
{
    TKActCinnost::ZmenaStavuObjektu(dataSet);
    const std::optional<quint8> stav = StavMajetku(dataSet);
    // Without a state the action is forbidden. With the three lists below, state 1 allows only the
    // start of acquisition, state 2 that and the start of use, state 0 the start of use and the
    // retirement, and state 3 only the retirement.
    SetPovoleno(stav && FEtapa.Stavy.contains(*stav));
}

bool TKActCinnostEtapaMajetku::ExecuteCinnost()
{
    TDbZakl& db = TDbZakl::Current();
    const QString id = AktObjekt()->Id();
    try {
        TKSQLConnection& session = db.WDbLumravia();
        const TKDotaz forma = KKartaMajetku::DotazSloupecMajetku(id, "FORMA_EVID_MAJET");
        // An empty JenVecne saves the query and lets the stage be clicked for every form.
        // Otherwise only the form "V" passes; an empty answer is refused with the message as well.
        if (!FEtapa.JenVecne.isEmpty() && session.DejSQLStr(forma.Sql, QString(), forma.Args) != QLatin1String("V")) {
            db.ZpravaInfo(FEtapa.JenVecne);
            return false;
        }
        const TKDotaz priznak = KKartaMajetku::DotazSloupecMajetku(id, FEtapa.Priznak.toLatin1().constData());
        // The flag is read at the moment of the click, because the data set on screen may be
        // older. It decides both the question and the new value: when it is set, DotazZruseni is
        // asked and false is sent; when it is not, DotazStartu is asked and true is sent.
        const bool nastaven = session.DejSQLBool(priznak.Sql, false, priznak.Args);
        if (db.DotazAnoNe(nastaven ? FEtapa.DotazZruseni : FEtapa.DotazStartu, id, AktObjekt()->Nazev()) != mrYes)
            return false;
        session.StProcPomocny()->SpustPaNastav(FEtapa.Priznak, id, !nastaven, true);
        return true;
    } catch (std::exception& e) {
        // A reported exception ends in the same false as a refusal or a declined question.
        ZpracujVyjimku(e, this, QStringLiteral("ExecuteCinnost"));
    }
    return false;
}

// The fifth text, JenVecne, is left empty, so this stage skips the evidence form check that the
// other two make.
TKActCinnostStartPorizMajet::TKActCinnostStartPorizMajet(TComponent* owner)
    : TKActCinnostEtapaMajetku(owner,
                               {QStringLiteral("START_PORIZENI_MAJET"), QStringLiteral("Zahájení pořizování majetku"),
                                QStringLiteral("Opravdu zrušit etapu \"Pořizuje se\" a vrátit do stavu \"Neevidováno\" ?"),
                                QStringLiteral("Opravdu nastartovat etapu \"Pořizuje se\" ?"), QString(), {1, 2}})
{
}

// The constructor fills in the stage description again, so only the settings of this instance have
// to be taken over.
TKActCinnost* TKActCinnostStartPorizMajet::NovaInstance(TComponent* owner) const
{
    auto* kopie = new TKActCinnostStartPorizMajet(owner);
    kopie->PrevezmiNastaveni(*this);
    return kopie;
}

// The refusal text is shown for assets whose form is not "V", before any question is asked. State
// 2 is shared with the start of acquisition: from there the user can either go on to use or take
// the acquisition back.
TKActCinnostStartUzivMajet::TKActCinnostStartUzivMajet(TComponent* owner)
    : TKActCinnostEtapaMajetku(
          owner, {QStringLiteral("START_UZIVANI_MAJET"), QStringLiteral("Zahájení užívání majetku"),
                  QStringLiteral("Opravdu zrušit etapu \"Užíván\" a vrátit do stavu \"Pořizuje se\" ?"),
                  QStringLiteral("Opravdu nastartovat etapu \"Užíván\" ?"),
                  QStringLiteral("Převést do užívání \"kliknutím\" nelze.\r\nProveďte interním dokladem přeúčtování z "
                                 "účtu pořízení\r\nna evidenční účet a program automaticky nastaví stav \"Užívá se\"."),
                  {0, 2}})
{
}

TKActCinnost* TKActCinnostStartUzivMajet::NovaInstance(TComponent* owner) const
{
    auto* kopie = new TKActCinnostStartUzivMajet(owner);
    kopie->PrevezmiNastaveni(*this);
    return kopie;
}

// State 0 is shared with the start of use, so an asset in it can be retired or have its use
// cancelled; in state 3 the click offers to undo the retirement.
TKActCinnostVyrazeniMajet::TKActCinnostVyrazeniMajet(TComponent* owner)
    : TKActCinnostEtapaMajetku(
          owner, {QStringLiteral("VYRAZEN_Z_EVID_MAJET"), QStringLiteral("Vyřazení majetku z evidence"),
                  QStringLiteral("Opravdu zrušit vyřazení a vrátit do stavu \"Užíván\" ?"),
                  QStringLiteral("Opravdu vyřadit předmět z účetní evidence ?"),
                  QStringLiteral("Vyřadit majetek z účetní evidence \"kliknutím\" nelze.\r\nProveďte interními doklady "
                                 "operace vedoucí k nulové zůstatkové ceně\r\na proúčtujte oprávky-majetek, program pak "
                                 "automaticky nastaví stav \"Vyřazeno\"."),
                  {0, 3}})
{
}

TKActCinnost* TKActCinnostVyrazeniMajet::NovaInstance(TComponent* owner) const
{
    auto* kopie = new TKActCinnostVyrazeniMajet(owner);
    kopie->PrevezmiNastaveni(*this);
    return kopie;
}

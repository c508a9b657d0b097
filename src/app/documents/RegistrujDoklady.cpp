/*
 * Connects the documents part to the rest of the program by filling shared registries: the row
 * editor hook, the module window, the summary frames, the filter frame, the viewers and the
 * activities. RegistrujDoklady does all of it in one pass and opens no window itself; what it
 * registers is created or called later. The helper above it is the function stored in the hook,
 * and it loads the row's header before it hands over to the editor form.
 */
#include "app/documents/RegistrujDoklady.h"

#include "app/documents/CinnostiDokladu.h"
#include "app/documents/FmeViewDokl.h"
#include "app/documents/FmeViewDoklBanVyp.h"
#include "app/documents/FmeViewDoklFakPrij.h"
#include "app/documents/FmeViewDoklFakVyd.h"
#include "app/documents/FmeViewDoklObecny.h"
#include "app/documents/FmeViewDoklPokl.h"
#include "app/documents/FmeViewDoklSklad.h"
#include "app/documents/FmeViewDoklZLPrij.h"
#include "app/documents/FmeViewDoklZLVyd.h"
#include "app/documents/FmeViewBanUc.h"
#include "app/documents/FmeViewKnihaDokladu.h"
#include "app/documents/FrmModulDoklady.h"
#include "app/documents/FrmRadekDokladuDokov.h"
#include "app/documents/KActCinnostZapisDavka.h"
#include "app/documents/KActCinnostZuctKurzRozdil.h"
#include "app/documents/TFrameFiltPanelDoklady.h"
#include "app/documents/summary/FramRP_OBDO.h"
#include "app/documents/summary/FramRP_OBDODD.h"
#include "app/documents/summary/FramRP_OBDODL.h"
#include "app/documents/summary/FramRP_OBDOPEBV.h"
#include "app/documents/summary/FramRP_OBDOPEPO.h"
#include "app/documents/summary/FramRP_OBDOSK.h"
#include "app/documents/summary/FramRP_OBDOZL.h"
#include "app/documents/summary/FramRP_OBSLDKBU.h"
#include "app/documents/summary/FramRP_OBSLDKPO.h"
#include "app/documents/summary/FramRP_OBSLDKSK.h"
#include "app/products/KEditorRadkuDokov.h"
#include "app/shell/modules/FrmModulCW.h"
#include "app/shell/start/DmDbZakl.h"
#include "app/viewers/summary/FramRP.h"
#include "nonvisual/filters/TDruhFiltruDoklady.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/queries/TKWQueryTridaDodavka.h"
#include "visual/filters/KFramyFiltru.h"

namespace {

// The row editor over the row's header, read as an object of its class.
bool OtevriRadekDokov(QWidget* vlastnik, const TKOtevreniRadkuDokov& otevreni)
{
    // The caller knows only ids, while the form needs an open header query. The query lives on the
    // stack, so it serves just this one call of the editor.
    TKSQLConnection* session = DejKSQLConnection();
    TKWQueryTridaDodavka hlavicka;
    hlavicka.SetConnection(session);
    // The class is looked up from the header's id and set before Open, because the caller does not
    // pass it and the query is to read the header as an object of that class.
    hlavicka.SetKodTridy(session->DejTriduObjektu(otevreni.IdHlavicky));
    hlavicka.SetIdObjektu(otevreni.IdHlavicky);
    hlavicka.Open();
    TFormRadekDokladuDokov::TOtevreni volby;
    volby.NaBlokovaneMnozstvi = otevreni.NaBlokovaneMnozstvi;
    // The result is kept in a variable so that the header can be closed after the editor has
    // finished with it and before the function returns.
    const bool ulozeno = TFormRadekDokladuDokov::Otevri(vlastnik, &hlavicka, nullptr, otevreni.Rezim, otevreni.IdRadku, volby);
    hlavicka.Close();
    return ulozeno;
}

} // namespace

void RegistrujDoklady()
{
    // The hook is declared among the products, so code there can open the document row editor
    // without including the document forms. It has to be set before anything calls it.
    EditorRadkuDokov() = OtevriRadekDokov;
    RegistrujModulCW<TFormModulDoklady>(QStringLiteral("DKL"));
    RegistrujFrameRP<TFrameRP_OBDO>();
    RegistrujFrameRP<TFrameRP_OBDODD>();
    RegistrujFrameRP<TFrameRP_OBDODL>();
    RegistrujFrameRP<TFrameRP_OBDOPEBV>();
    RegistrujFrameRP<TFrameRP_OBDOPEPO>();
    RegistrujFrameRP<TFrameRP_OBDOSK>();
    RegistrujFrameRP<TFrameRP_OBDOZL>();
    RegistrujFrameRP<TFrameRP_OBSLDKBU>();
    RegistrujFrameRP<TFrameRP_OBSLDKPO>();
    RegistrujFrameRP<TFrameRP_OBSLDKSK>();
    // Only a factory is stored: the frame is built when one is needed, under the parent given
    // then.
    RegistrujFramFiltru(TDruhFiltruDoklady::Druh(), [](QWidget* parent) { return new TFrameFiltPanelDoklady(parent); });
    TFmViewKnihaDokladu::Registruj();
    TFmViewBanUc::Registruj();
    TFmViewDoklObecny::Registruj();
    TFmViewDoklFakVyd::Registruj();
    TFmViewDoklFakPrij::Registruj();
    TFmViewDoklZLPrij::Registruj();
    TFmViewDoklZLVyd::Registruj();
    TFmViewDoklBanVyp::Registruj();
    TFmViewDoklPokl::Registruj();
    TFmViewDoklSklad::Registruj();
    // The activities of every document, issue first and post second, then
    // the internal document's and the received invoice's; the login's
    // activity list takes them.
    RegistrujCinnostAgendy(new TKActCinnostVystavit());
    // The order of these calls matters, as the activity list takes over the order of registration;
    // a new activity belongs where it should appear.
    RegistrujCinnostAgendy(new TKActCinnostZauctovat());
    RegistrujCinnostAgendy(new TKActCinnostCopyPredkontace());
    RegistrujCinnostAgendy(new TKActCinnostZdaneniZalohy());
    RegistrujCinnostAgendy(new TKActCinnostZuctZanedbatelny());
    RegistrujCinnostAgendy(new TKActCinnostModifCastky());
    RegistrujCinnostAgendy(new TKActCinnostResetCenyCenik());
    RegistrujCinnostAgendy(new TKActCinnostResetNazvuRadku());
    RegistrujCinnostAgendy(new TKActCinnostIntrastatReset());
    RegistrujCinnostAgendy(new TKActCinnostImportOdpisy());
    RegistrujCinnostAgendy(new TKActCinnostImportKurzRozdily());
    RegistrujCinnostAgendy(new TKActCinnostMzdNaplnPoklDokl());
    // Cash payments: the issued invoice and advance by an income, the
    // received ones by an expense.
    RegistrujCinnostAgendy(new TKActCinnostCashPayTridy(QStringLiteral("OBDODDPR"), u'P'));
    // The letter follows the direction of the cash: P for the two classes paid by an income, V for
    // the two paid by an expense. The class and its letter must be changed together.
    RegistrujCinnostAgendy(new TKActCinnostCashPayTridy(QStringLiteral("OBDODDNA"), u'V'));
    RegistrujCinnostAgendy(new TKActCinnostCashPayTridy(QStringLiteral("OBDOZLPR"), u'V'));
    RegistrujCinnostAgendy(new TKActCinnostCashPayTridy(QStringLiteral("OBDOZLVY"), u'P'));
    RegistrujCinnostAgendy(new TKActCinnostZapisDoKaret());
    RegistrujCinnostAgendy(new TKActCinnostCLearSklKarty());
    // The same class is registered twice, once for bank statements and once for cash documents,
    // because an instance carries a single class code.
    RegistrujCinnostAgendy(new TKActCinnostZuctKurzRozdil(TKActCinnostZuctKurzRozdil::TDruh::BankovniVypis));
    RegistrujCinnostAgendy(new TKActCinnostZuctKurzRozdil(TKActCinnostZuctKurzRozdil::TDruh::PokladniDoklad));
    RegistrujCinnostAgendy(new TKActCinnostSchvalenNakup());
    RegistrujCinnostAgendy(new TKActCinnostGenRadkyRevers());
    RegistrujCinnostAgendy(new TKActCinnostUkonciProvozBU());
    RegistrujCinnostAgendy(new TKActCinnKurzListekCentral());
    // The batch transfer of rows, from the document and into it.
    using TDruhZapisu = TKActCinnostZapisDavka::TDruh;
    // Each kind needs an instance of its own. A kind added to the enumeration must be added to
    // this list as well as to Popis, or it will not be offered. The order in the list is again the
    // order of registration.
    for (TDruhZapisu druh : {TDruhZapisu::PlneniDo, TDruhZapisu::PlneniZ, TDruhZapisu::RozdelZDodavky,
                             TDruhZapisu::DoceneniDodavky, TDruhZapisu::RozdelDoDodavky})
        RegistrujCinnostAgendy(new TKActCinnostZapisDavka(druh));
}

#include "app/lumravia/ObrazkyKlienta.h"
#include "app/lumravia/OtevrenyProhlizec.h"

#include "app/accounting/FmeFolderViewSaldo.h"
#include "app/accounting/FramNabidkaProduktu.h"
#include "app/accounting/FramPlatebniKalendar.h"
#include "app/accounting/FramUcetniDenik.h"
#include "app/accounting/FramVelCisUcRozvrh.h"
#include "app/accounting/FrmCfgAccount.h"
#include "app/accounting/FrmDPHVykaz.h"
#include "app/accounting/FrmDphSouhrHlaseni.h"
#include "app/accounting/FramObraty.h"
#include "app/accounting/FrmKnihyVykazy.h"
#include "visual/controls/KComboObdobi.h"
#include "app/accounting/FrmUcetDetail.h"
#include "app/accounting/FrmDialogRadekPlaka.h"
#include "app/accounting/model/KPlatebniKalendar.h"
#include "app/accounting/FrmDialogRozdelCastkuDoObdobi.h"
#include "app/accounting/FrmRadekDokladu.h"
#include "app/accounting/model/KRadekDokladu.h"
#include "app/calendar/FmeFolderViewDnes.h"
#include "app/calendar/FmeViewDataBox.h"
#include "app/calendar/FmeViewSlozKomun.h"
#include "app/calendar/FramDiskuseObsah.h"
#include "app/calendar/FmeViewSlozka.h"
#include "app/calendar/FrmSpravceProcesu.h"
#include "app/calendar/FmeFolderViewJournal.h"
#include "app/documents/FrmDoklZapisDavka.h"
#include "app/calendar/FmeFolderViewKalendar.h"
#include "app/calendar/FrmAlarmsShow.h"
#include "app/calendar/FmeFolderViewUkoly.h"
#include "app/contacts/FrmCfgLumraRsBlok.h"
#include "app/contacts/FrmDialogElAdresy.h"
#include "app/contacts/FmeViewAnketa.h"
#include "app/contacts/FmeViewBezPosta.h"
#include "app/contacts/FramObchPrilezitost.h"
#include "app/contacts/FmeViewHovor.h"
#include "app/contacts/FmeViewKontakt.h"
#include "app/contacts/FramKontaktFinance.h"
#include "app/contacts/FramKontaktProvizeDL.h"
#include "app/contacts/FmeViewDistrList.h"
#include "app/contacts/FmeViewMarka.h"
#include "app/contacts/FmeViewGrpUser.h"
#include "app/contacts/FmeViewUkol.h"
#include "app/contacts/FrmDialogPostAdr.h"
#include "app/viewers/base/KZalozkaProhlizece.h"
#include "app/viewers/lists/FmeFolderViewDflt.h"
#include "visual/grid/TKDBGrid.h"
#include "app/contacts/model/KProvizeKontaktu.h"
#include "app/products/FramKontaktProdukty.h"
#include "app/products/FramKontaktProduktyCenyProdej.h"
#include "app/documents/FmeViewDokl.h"
#include "app/mail/FmeViewMail.h"
#include "app/mail/FmeViewMailDatZprava.h"
#include "app/mail/KCinnostiZasilky.h"
#include "nonvisual/mail/TKSeznamPopisek.h"
#include "nonvisual/mail/TKPopiskaPrilohy.h"
#include "nonvisual/mail/KIsdsTypy.h"
#include "nonvisual/datasets/TKDBDatovaZprava.h"
#include "nonvisual/datasets/TKWQueryMail.h"
#include "app/documents/FmeViewDoklBanVyp.h"
#include "app/documents/FrmDialogPenVyc.h"
#include "app/documents/model/KPenVyc.h"
#include "app/documents/FmeViewBanUc.h"
#include "app/orders/FmeViewPlatPrikaz.h"
#include "app/documents/FmeViewKnihaDokladu.h"
#include "app/documents/FramDokladObratyUctu.h"
#include "app/documents/FramDokladParovani.h"
#include "app/documents/FramObsahDokladu.h"
#include "app/documents/FrmRadekDokladuBanVyp.h"
#include "app/documents/FramRadekDokladuPokl.h"
#include "app/documents/FrmRadekDokladuDokov.h"
#include "app/documents/FrmRadekDokladuPokl.h"
#include "app/shell/catalogue/FrmOaplikaci.h"
#include "app/shell/catalogue/FrmSqlComm.h"
#include "app/shell/frame/DmGlobAkce.h"
#include "app/shell/frame/KBehAplikace.h"
#include "app/shell/frame/KZpravyKlienta.h"
#include "app/shell/frame/Main.h"
#include "app/shell/frame/SluzbyObjektu.h"
#include "app/shell/frame/StartAplikace.h"
#include "app/shell/frame/StartOkna.h"
#include "app/shell/monitoring/KAlarmy.h"
#include "app/shell/help/TKHelp.h"
#include "app/shell/modules/FrmModul.h"
#include "app/shell/modules/FrmModulLumra.h"
#include "app/shell/monitoring/FrmKdoPrihlasen.h"
#include "app/shell/monitoring/FrmProfileQuovaSQL.h"
#include "app/shell/start/DmDbZakl.h"
#include "app/shell/start/FrmLoginAppl.h"
#include "app/shell/tools/FrmKDBImageDlg.h"
#include "app/shell/tools/FrmPrelozField.h"
#include "app/shell/tools/NastaveniStanice.h"
#include "app/shell/tools/NastrojePrvku.h"
#include "app/orders/FramObjDlRekapitulace.h"
#include "app/orders/FmeFolderViewProduVyrob.h"
#include "app/orders/FmeViewDodList.h"
#include "app/orders/FmeViewObjZakaz.h"
#include "app/orders/FmeViewSmlouva.h"
#include "app/orders/FmeViewZakazka.h"
#include "app/orders/FramObsahDokov.h"
#include "app/stock/FmeManyViewProduObr.h"
#include "app/stock/FmeViewCenikNak.h"
#include "app/stock/FmeViewCenikProd.h"
#include "app/stock/FramCenikNakupProdukty.h"
#include "app/stock/model/KCenikNak.h"
#include "app/stock/model/KCenikNakExterni.h"
#include "app/stock/model/KCenikProd.h"
#include "app/stock/FmeViewMajetek.h"
#include "app/stock/FmeViewPredmet.h"
#include "app/stock/FmeViewProdukt.h"
#include "app/stock/FramProduktVyroba.h"
#include "visual/trees/TKDBTreeView.h"
#include "app/stock/FmeViewSkladPV.h"
#include "app/stock/model/KKartaMajetku.h"
#include "app/stock/model/KUlozeniProduktu.h"
#include "app/stock/model/KSkladPV.h"
#include "app/stock/model/KSklObrPoh.h"
#include "app/viewers/base/FmeView.h"
#include "app/viewers/dialogs/FrmCiselnikVelky.h"
#include "app/viewers/dialogs/FrmHistObjektu.h"
#include "app/viewers/dialogs/FrmLumraBasket.h"
#include "app/viewers/dialogs/FrmVazba.h"
#include "app/viewers/dialogs/FrmVazbaUkol.h"
#include "app/viewers/dialogs/KRamceVazeb.h"
#include "app/viewers/generic/FmeViewObjct.h"
#include "app/viewers/lists/KKartyTridy.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/datasets/TKWQueryTrida.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKIniFile.h"
#include "nonvisual/model/TKDatovySlovnik.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKSeznamObdobi.h"
#include "nonvisual/model/TKUserLumra.h"
#include "nonvisual/model/TKVazba.h"
#include "nonvisual/queries/TKWQueryObsah.h"
#include "nonvisual/queries/TKWQueryObsDokov.h"
#include "nonvisual/queries/TKWQueryRadekObsahuPenDokl.h"
#include "nonvisual/queries/TKWQueryTridaDoklPokl.h"
#include "nonvisual/queries/TKWQueryTridaDodavka.h"
#include "visual/trees/TKDBTreeView.h"
#include "nonvisual/framework/KWQueryExt.h"
#include "nonvisual/queries/TKWQueryTridaDokla.h"
#include "platform/DateUtils.h"
#include "platform/widgets/WidgetUserInteraction.h"
#include "platform/data/TParams.h"
#include "visual/actions/TKPopiskaOkna.h"
#include "visual/bars/TKTBImageList.h"
#include "visual/controls/KEdit.h"
#include "visual/controls/KPageControl.h"
#include "visual/controls/KSpecialPickers.h"
#include "visual/filters/KFramyFiltru.h"
#include "visual/forms/TKForm.h"
#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "visual/trees/TKDBTreeFolders.h"
#include "visual/trees/TKTreeFolders.h"
#include "visual/trees/TKTreeNode.h"
#include <QAction>
#include <QComboBox>
#include <QApplication>
#include <QBuffer>
#include <QDeadlineTimer>
#include <QScopeGuard>
#include <QDir>
#include <QLineEdit>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QTextStream>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>
#include <memory>

#include <QAction>
#include <QComboBox>
#include <QApplication>
#include <QBuffer>
#include <QDeadlineTimer>
#include <QDir>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTabWidget>
#include <memory>

namespace {

// Shows the window and writes its picture into the folder; the file's name.
QString UlozObrazek(QWidget& okno, const QString& slozka, const QString& nazev)
{
    QDir().mkpath(slozka);
    okno.show();
    QCoreApplication::processEvents();
    // What a window fills from the event loop once it shows (the rows
    // frame's quick view) is in the picture too.
    QCoreApplication::processEvents();
    const QString soubor = QDir(slozka).filePath(nazev);
    if (!okno.grab().save(soubor))
        throw ExceptLumravia(QStringLiteral("Obrázek %1 nelze uložit.").arg(soubor));
    return soubor;
}

// The row editor over the first row of the demo firm's first issued
// invoice with rows.
QString UlozObrazekRadkuDokladu(TKSQLConnection& session, const QString& slozka)
{
    const QString id = TKRadekDokladu::PrvniDokladSRadky(session, QStringLiteral("OBDODDPR"));
    if (id.isEmpty())
        throw ExceptLumravia(QStringLiteral("Demo nemá fakturu s řádky."));
    TKWQueryTridaDokla doklad;
    doklad.SetConnection(&session);
    doklad.SetKodTridy(QStringLiteral("OBDODDPR"));
    doklad.SetIdObjektu(id);
    doklad.Open();
    TKWQueryObsah obsah;
    obsah.SetConnection(&session);
    obsah.SetKodTridy(QStringLiteral("OBDODDPR"));
    obsah.SetIdObjektu(id);
    obsah.Open();
    TFormRadekDokladu okno(nullptr, QString(), TFormRadekDokladu::RezimProhlizeni, &obsah, &doklad);
    okno.Loaded();
    const QString soubor = UlozObrazek(okno, slozka, QStringLiteral("radek-dokladu.png"));
    okno.hide();
    return soubor;
}

// The pages of the demo firm's first issued invoice with rows, each as its
// viewer hosts it: the content with the quick view, the pairing, the
// account recapitulation and the accounting journal of the document.
QStringList UlozObrazkyStranekDokladu(TKSQLConnection& session, const QString& slozka)
{
    const QString id = TKRadekDokladu::PrvniDokladSRadky(session, QStringLiteral("OBDODDPR"));
    if (id.isEmpty())
        throw ExceptLumravia(QStringLiteral("Demo nemá fakturu s řádky."));
    TKWQueryTridaDokla faktura;
    faktura.SetConnection(&session);
    faktura.SetKodTridy(QStringLiteral("OBDODDPR"));
    faktura.SetIdObjektu(id);
    faktura.Open();
    QStringList soubory;
    TFrameObsahDokladu obsah;
    obsah.resize(1100, 420);
    obsah.SetDoklad(&faktura);
    obsah.SetKodTridy(QStringLiteral("OBDODDPR"));
    TKDatObjekt objekt;
    objekt.SetIdObjektu(id);
    obsah.SetAktDoklad(&objekt);
    soubory << UlozObrazek(obsah, slozka, QStringLiteral("obsah-dokladu.png"));
    obsah.hide();
    TFrameDokladParovani parovani;
    parovani.resize(1100, 420);
    parovani.SetIdDoklad(id);
    soubory << UlozObrazek(parovani, slozka, QStringLiteral("parovani-dokladu.png"));
    parovani.hide();
    TFrameDokladObratyUctu obraty;
    obraty.resize(800, 300);
    obraty.SetIdDoklad(id);
    soubory << UlozObrazek(obraty, slozka, QStringLiteral("rekapitulace-dokladu.png"));
    obraty.hide();
    TFrameUcetniDenik denik;
    denik.resize(1100, 520);
    denik.SetTitulekZalozky(false);
    denik.SetDoklad(session.DejCisloObjektu(id));
    denik.NactiDenik();
    soubory << UlozObrazek(denik, slozka, QStringLiteral("ucetni-denik-dokladu.png"));
    denik.hide();
    return soubory;
}

// The first row of the demo firm's first bank statement in its editor (the
// demo's rows have no item, so the content list does not show them: the
// editor takes the row itself).
QString UlozObrazekRadkuVypisu(TKSQLConnection& session, const QString& slozka)
{
    const QString radek = session.DejSQLStr(QStringLiteral(
        "SET :Result = BigInt2Str((SELECT min(r.ID_DOKOB) FROM TDOKOB r JOIN TBANOB b ON b.ID_BANOB = r.ID_DOKOB "
        "JOIN TPEDOB p ON p.ID_PEDOB = r.ID_DOKOB WHERE r.ID_DOKLA_DOKOB = (SELECT min(o.ID_OBJCT) FROM TOBJCT o "
        "JOIN TDOKOB x ON x.ID_DOKLA_DOKOB = o.ID_OBJCT JOIN TBANOB y ON y.ID_BANOB = x.ID_DOKOB WHERE "
        "o.TRIDA_OBJCT = \"OBDOPEBV\")))"));
    if (radek.isEmpty())
        throw ExceptLumravia(QStringLiteral("Demo nemá bankovní výpis s řádky."));
    const QString id = session.DejSQLStr(
        QStringLiteral("SET :Result = BigInt2Str((SELECT ID_DOKLA_DOKOB FROM TDOKOB WHERE ID_DOKOB = :<Radek))"), QString(),
        {SQLArgId(QStringLiteral("Radek"), radek)});
    TKWQueryTridaDokla vypis;
    vypis.SetConnection(&session);
    vypis.SetKodTridy(QStringLiteral("OBDOPEBV"));
    vypis.SetIdObjektu(id);
    vypis.Open();
    TFormRadekDokladuBanVyp okno(nullptr, {}, TFormRadekDokladuBanVyp::RezimProhlizeni, nullptr, &vypis, radek);
    okno.Loaded();
    const QString soubor = UlozObrazek(okno, slozka, QStringLiteral("radek-bankovniho-vypisu.png"));
    okno.hide();
    return soubor;
}

// The order and delivery-note row editor over the first row of the demo
// firm's received delivery note.
QString UlozObrazekRadkuDodacihoListu(TKSQLConnection& session, const QString& slozka)
{
    const QString id = session.DejSQLStr(QStringLiteral("SET :Result = BigInt2Str((SELECT min(ID_DOLIS_DOKOV) from TDOKOV "
                                                        "where ID_DOLIS_DOKOV is not null))"));
    if (id.isEmpty())
        throw ExceptLumravia(QStringLiteral("Demo nemá dodací list s řádky."));
    const QString kod = TKRadekDokladu::KodTridyObjektu(session, id);
    TKWQueryTrida dodaci;
    dodaci.SetConnection(&session);
    dodaci.SetKodTridy(kod);
    dodaci.SetIdObjektu(id);
    dodaci.Open();
    TKWQueryObsDokov obsah;
    obsah.SetConnection(&session);
    obsah.SetKodTridy(kod);
    obsah.SetIdObjektu(id);
    obsah.Open();
    TFormRadekDokladuDokov okno(nullptr, &dodaci, &obsah, TKKontrolaLimitu{}, TFormRadekDokladuDokov::RezimProhlizeni,
                                QString());
    okno.Loaded();
    const QString soubor = UlozObrazek(okno, slozka, QStringLiteral("radek-dodaciho-listu.png"));
    okno.hide();
    return soubor;
}

// The batch transfer of the rows of the demo's first delivery note with
// rows into a new invoice of the counterpart class, as its viewer's
// activity opens it.
QString UlozObrazekPrenosuRadku(TKSQLConnection& session, const QString& slozka)
{
    const QString id = session.DejSQLStr(QStringLiteral("SET :Result = BigInt2Str((SELECT min(ID_DOLIS_DOKOV) from TDOKOV "
                                                        "where ID_DOLIS_DOKOV is not null))"));
    if (id.isEmpty())
        throw ExceptLumravia(QStringLiteral("Demo nemá dodací list s řádky."));
    TKDatObjekt dodaci;
    dodaci.Stabilizuj(id);
    TFormDoklZapisDavka okno;
    okno.Loaded();
    okno.SetZdrojovyDoklad(&dodaci);
    okno.ZdrojPevny = true;
    okno.Inicializace();
    const QString soubor = UlozObrazek(okno, slozka, QStringLiteral("prenos-radku-dokladu.png"));
    okno.hide();
    return soubor;
}

// The row window of the demo desk's first cash document whose row has its
// item; without one (the demo year's payments settle invoices by rows
// without items), of the first cash document.
QString UlozObrazekRadkuPokladniho(TKSQLConnection& session, const QString& slozka)
{
    QString id = session.DejSQLStr(QStringLiteral("SET :Result = BigInt2Str((SELECT min(ID_DOKLA_DOKOB) from TDOKOB, TOBJCT "
                                                  "where ID_OBJCT = ID_DOKLA_DOKOB and TRIDA_OBJCT = \"OBDOPEPO\" "
                                                  "and ID_DOKOV_DOKOB is not null))"));
    if (id.isEmpty())
        id = session.DejSQLStr(QStringLiteral("SET :Result = BigInt2Str((SELECT min(ID_OBJCT) from TOBJCT "
                                              "where TRIDA_OBJCT = \"OBDOPEPO\"))"));
    if (id.isEmpty())
        throw ExceptLumravia(QStringLiteral("Demo nemá pokladní doklad."));
    std::unique_ptr<TKWQueryTrida> doklad(GetClassPanelTridy(QStringLiteral("OBDOPEPO"))->Vytvor(nullptr));
    doklad->SetConnection(&session);
    doklad->SetKodTridy(QStringLiteral("OBDOPEPO"));
    doklad->SetIdObjektu(id);
    doklad->Open();
    TKWQueryObsah obsah;
    obsah.SetConnection(&session);
    obsah.SetKodTridy(QStringLiteral("OBDOPEPO"));
    obsah.SetIdObjektu(id);
    obsah.Open();
    TFormRadekDokladuPokl okno(nullptr, doklad.get(), &obsah, TFormRadekDokladuPokl::RezimProhlizeni);
    okno.Loaded();
    okno.RefreshAkce();
    const QString soubor = UlozObrazek(okno, slozka, QStringLiteral("radek-pokladniho-dokladu.png"));
    okno.hide();
    return soubor;
}

// The product offer for a new row of that invoice, on its first folder.
QString UlozObrazekNabidkyProduktu(TKSQLConnection& session, const QString& slozka)
{
    TKDatObjekt faktura;
    faktura.Stabilizuj(TKRadekDokladu::PrvniDokladSRadky(session, QStringLiteral("OBDODDPR")));
    TFrameNabidkaProduktu nabidka;
    nabidka.resize(900, 520);
    nabidka.Inicializovat(&faktura, nullptr);
    // The first folder, opened branch by branch, whose list has products.
    TKDBTreeFolders* strom = nabidka.KDBTrViKategProd();
    std::vector<QTreeWidgetItem*> fronta;
    for (int i = 0; i < strom->TopCount(); ++i)
        fronta.push_back(strom->TopItem(i));
    for (std::size_t i = 0; i < fronta.size() && i < 60; ++i) {
        auto* uzel = static_cast<TKWTreeNode*>(fronta[i]);
        strom->SetSelected(uzel);
        QCoreApplication::processEvents();
        if (nabidka.QueProdukty()->Active() && !nabidka.QueProdukty()->IsEmpty())
            break;
        uzel->setExpanded(true);
        for (int j = 0; j < uzel->childCount(); ++j)
            fronta.push_back(uzel->child(j));
    }
    const QString soubor = UlozObrazek(nabidka, slozka, QStringLiteral("nabidka-produktu.png"));
    nabidka.hide();
    return soubor;
}

// The whole firm's payment calendar (its unpaid rows due within two weeks
// or overdue) beside its payment order panel, and the row dialog over its
// first row.
QString UlozObrazekPlatebnihoKalendare(const QString& slozka)
{
    TFramePlatebniKalendar kalendar;
    kalendar.resize(1200, 640);
    kalendar.SetRezim(0);
    kalendar.BtnRozbal()->setChecked(true);
    const QString soubor = UlozObrazek(kalendar, slozka, QStringLiteral("platebni-kalendar.png"));
    kalendar.hide();
    return soubor;
}

QString UlozObrazekRadkuPlaka(TKSQLConnection& session, const QString& slozka)
{
    const QString id = TKPlatebniKalendar::PrvniNeuhrazenyRadek(session);
    TFormDialogRadekPlaka okno;
    okno.SetIdPlaka(id);
    const QString soubor = UlozObrazek(okno, slozka, QStringLiteral("radek-platebniho-kalendare.png"));
    okno.hide();
    return soubor;
}

// The split of 1000 from 15 January to 14 April 2026 by months.
QString UlozObrazekRozdeleniCastky(const QString& slozka)
{
    TFormDialogRozdelCastkuDoObdobi okno;
    okno.Loaded();
    okno.KEdCastka()->SetUserValue(1000.0);
    okno.DtPickOd()->SetDate(FromQDate(QDate(2026, 1, 15)));
    okno.DtPickDo()->SetDate(FromQDate(QDate(2026, 4, 14)));
    okno.PoMesicich()->setChecked(true);
    okno.OvladaceZmeneny();
    okno.Rozdelit();
    const QString soubor = UlozObrazek(okno, slozka, QStringLiteral("rozdeleni-castky.png"));
    okno.hide();
    return soubor;
}

// The demo bank account's detail on its movements, and the chart of
// accounts of the logged-in period standing on it.
QStringList UlozObrazkyUctu(const TKGlobInfo& globInfo, const QString& slozka)
{
    const QString ucet = QStringLiteral("221-001");
    TFormUcetDetail detail;
    detail.Loaded();
    detail.SetUcet(ucet);
    detail.SetReaguj(true);
    detail.PgCtrUcet()->setCurrentWidget(detail.Stranka(QStringLiteral("TabShPohyby")));
    QStringList soubory{UlozObrazek(detail, slozka, QStringLiteral("detail-uctu.png"))};
    detail.hide();
    auto* rozvrh = new TFrameVelCisUcRozvrh;
    TFormCiselnikVelky okno(rozvrh);
    okno.Loaded();
    rozvrh->SetKodTridy(QStringLiteral("TUROZA"));
    rozvrh->SetParametr(globInfo.UcetniObdobi ? globInfo.UcetniObdobi->Idi : 0);
    rozvrh->KodPozice = ucet;
    rozvrh->Pripojit(false);
    soubory << UlozObrazek(okno, slozka, QStringLiteral("uctovy-rozvrh.png"));
    okno.hide();
    rozvrh->Odpojit();
    return soubory;
}

// The viewer of the branch's own organisation, as a message from another
// program would open it.
QString UlozObrazekProhlizece(TGlobAkce& globAkce, const TKGlobInfo& globInfo, const QString& slozka)
{
    globAkce.OtevriProhlizecId(globInfo.IdUserOrgan, nullptr, false);
    const QList<TTBXItemProhlizec*> prohlizece = globAkce.PolozkyObjektu();
    if (prohlizece.isEmpty() || !prohlizece.first()->Okno())
        throw ExceptLumravia(QStringLiteral("Prohlížeč vlastní organizace se neotevřel."));
    return UlozObrazek(*prohlizece.first()->Okno(), slozka, QStringLiteral("prohlizec.png"));
}

// The further postal addresses of the own organisation (its warehouse).
QString UlozObrazekPostovnichAdres(const TKGlobInfo& globInfo, const QString& slozka)
{
    TKDatObjekt organizace;
    organizace.Stabilizuj(globInfo.IdUserOrgan);
    TFormDialogPostAdr okno(nullptr);
    okno.SetKontakt(&organizace);
    return UlozObrazek(okno, slozka, QStringLiteral("postovni-adresy.png"));
}

// The electronic addresses of the own organisation, as its viewer's panel
// opens them.
QString UlozObrazekElektronickychAdres(TKSQLConnection& session, const TKGlobInfo& globInfo, const QString& slozka)
{
    TFormDialogElAdresy okno(nullptr, session);
    okno.SetTypyAdres(QStringLiteral("EMTF"));
    okno.SetIdKontaktu(globInfo.IdUserOrgan);
    if (!okno.PripravZobrazeni())
        throw ExceptLumravia(QStringLiteral("Elektronické adresy vlastní organizace nelze zobrazit."));
    return UlozObrazek(okno, slozka, QStringLiteral("elektronicke-adresy.png"));
}

// The demo firm's toner complaint, an object of the generic viewer.
QString IdReklamaceToneru(TKSQLConnection& session)
{
    return session.DejSQLStr(
        QStringLiteral("SET :Result = (SELECT min(ID_OBJCT) FROM TOBJCT WHERE TRIDA_OBJCT = \"OBDMPO\" AND "
                       "NAZEV_OBJCT = \"Reklamace toneru\")"));
}

// The generic viewer of the demo firm's spring leaflet on its tab of the
// linked objects (the marketing action and its contacts).
QString UlozObrazekPropojenych(TGlobAkce& globAkce, TKSQLConnection& session, const QString& slozka)
{
    const QString letak = session.DejSQLStr(
        QStringLiteral("SET :Result = (SELECT min(ID_OBJCT) FROM TOBJCT WHERE TRIDA_OBJCT = \"OBDMBE\" AND "
                       "NAZEV_OBJCT = \"Leták jarní nabídky\")"));
    auto* prohlizec = dynamic_cast<TFmViewObjct*>(
        OtevrenyProhlizec(globAkce, letak, QStringLiteral("Prohlížeč letáku jarní nabídky se neotevřel.")));
    if (!prohlizec)
        throw ExceptLumravia(QStringLiteral("Leták jarní nabídky nemá obecný prohlížeč s propojenými objekty."));
    prohlizec->PgCtrViewObjct()->setCurrentWidget(prohlizec->TabShPropojene());
    const QString soubor = UlozObrazek(*prohlizec, slozka, QStringLiteral("prohlizec-propojene.png"));
    prohlizec->PgCtrViewObjct()->setCurrentIndex(0);
    return soubor;
}

// The viewer of the demo desk's first cash document on its header;
// closed afterwards.
QString UlozObrazekPokladnihoDokladu(TKSQLConnection& session, TGlobAkce& globAkce, const QString& slozka)
{
    const QString id = session.DejSQLStr(
        QStringLiteral("SET :Result = BigInt2Str((SELECT min(ID_OBJCT) from TOBJCT where TRIDA_OBJCT = \"OBDOPEPO\" "
                       "and not SABLONA_OBJCT))"));
    TFmView* prohlizec = OtevrenyProhlizec(globAkce, id, QStringLiteral("Prohlížeč pokladního dokladu se neotevřel."));
    const QString soubor = UlozObrazek(*prohlizec, slozka, QStringLiteral("pokladni-doklad.png"));
    prohlizec->close();
    return soubor;
}

// The contact viewer of a demo person (a contact person of an
// organisation); closed afterwards.
QString UlozObrazekOsoby(TKSQLConnection& session, TGlobAkce& globAkce, const QString& slozka)
{
    const QString id = session.DejSQLStr(QStringLiteral(
        "SET :Result = BigInt2Str((SELECT ID_A_VAZBY FROM TVAZBY WHERE ID_ROLES_VAZBY = 141 ORDER BY ID_VAZBY LIMIT 1))"));
    TFmView* prohlizec = OtevrenyProhlizec(globAkce, id, QStringLiteral("Prohlížeč osoby se neotevřel."));
    const QString soubor = UlozObrazek(*prohlizec, slozka, QStringLiteral("prohlizec-osoba.png"));
    prohlizec->close();
    return soubor;
}

// The tab an agenda registered for contacts; an error names the missing one.
TKZalozkaProhlizece* ZalozkaKontaktu(const TFmViewKontakt& prohlizec, const QString& jmeno, const QString& titulek)
{
    TKZalozkaProhlizece* zalozka = prohlizec.ZalozkaAgendy(jmeno);
    if (!zalozka)
        throw ExceptLumravia(QStringLiteral("Prohlížeč kontaktu nemá kartu ") + titulek + u'.');
    return zalozka;
}

// The bank accounts tab of the contact viewer of the first demo
// organisation with an account; closed afterwards.
QString UlozObrazekBankovnichUctu(TKSQLConnection& session, TGlobAkce& globAkce, const QString& slozka)
{
    const QString id = session.DejSQLStr(
        QStringLiteral("SET :Result = BigInt2Str((SELECT min(ID_ORGAN) FROM TORGAN WHERE EXISTS (SELECT * FROM TSUBUC "
                       "WHERE ID_SUBJC_SUBUC = ID_ORGAN)))"));
    auto* prohlizec = dynamic_cast<TFmViewKontakt*>(
        OtevrenyProhlizec(globAkce, id, QStringLiteral("Prohlížeč organizace s účtem se neotevřel.")));
    if (!prohlizec)
        throw ExceptLumravia(QStringLiteral("Organizace s účtem nemá prohlížeč kontaktu."));
    prohlizec->PgCtrViewObjct()->setCurrentWidget(
        ZalozkaKontaktu(*prohlizec, QStringLiteral("TabShBanUcty"), QStringLiteral("Bankovní účty"))->Stranka());
    QCoreApplication::processEvents();
    const QString soubor = UlozObrazek(*prohlizec, slozka, QStringLiteral("prohlizec-bankovni-ucty.png"));
    prohlizec->PgCtrViewObjct()->setCurrentIndex(0);
    prohlizec->close();
    return soubor;
}

// The closer determination of the demo bank (the first bank of the code
// list with its organisation); closed afterwards.
QString UlozObrazekBlizsihoUrceni(TKSQLConnection& session, TGlobAkce& globAkce, const QString& slozka)
{
    const QString id = session.DejSQLStr(
        QStringLiteral("SET :Result = BigInt2Str((SELECT min(ID_BANKY) FROM TBANKY))"));
    auto* prohlizec = dynamic_cast<TFmViewKontakt*>(
        OtevrenyProhlizec(globAkce, id, QStringLiteral("Prohlížeč banky se neotevřel.")));
    if (!prohlizec)
        throw ExceptLumravia(QStringLiteral("Banka nemá prohlížeč kontaktu."));
    prohlizec->PgCtrViewObjct()->setCurrentWidget(
        ZalozkaKontaktu(*prohlizec, QStringLiteral("TabShBlizUrcOrg"), QStringLiteral("Bližší určení"))->Stranka());
    QCoreApplication::processEvents();
    const QString soubor = UlozObrazek(*prohlizec, slozka, QStringLiteral("prohlizec-blizsi-urceni.png"));
    prohlizec->PgCtrViewObjct()->setCurrentIndex(0);
    prohlizec->close();
    return soubor;
}

// The own organisation's case files, units and information system, one
// picture of each tab; closed afterwards.
QStringList UlozObrazkyZalozekFirmy(TGlobAkce& globAkce, const TKGlobInfo& globInfo, const QString& slozka)
{
    auto* prohlizec = dynamic_cast<TFmViewKontakt*>(
        OtevrenyProhlizec(globAkce, globInfo.IdUserOrgan, QStringLiteral("Prohlížeč vlastní organizace se neotevřel.")));
    if (!prohlizec)
        throw ExceptLumravia(QStringLiteral("Vlastní organizace nemá prohlížeč kontaktu."));
    const struct {
        const char* Jmeno;
        const char* Titulek;
        const char* Soubor;
    } zalozky[] = {{"TabShSpisy", "Spisy", "prohlizec-spisy.png"},
                   {"TabShOrgJednotky", "Organizační jednotky", "prohlizec-organizacni-jednotky.png"},
                   {"TabShDetailInfoOrg", "Informace o IS", "prohlizec-informace-o-is.png"}};
    QStringList soubory;
    for (const auto& z : zalozky) {
        prohlizec->PgCtrViewObjct()->setCurrentWidget(
            ZalozkaKontaktu(*prohlizec, QLatin1String(z.Jmeno), QString::fromUtf8(z.Titulek))->Stranka());
        QCoreApplication::processEvents();
        soubory << UlozObrazek(*prohlizec, slozka, QLatin1String(z.Soubor));
    }
    prohlizec->PgCtrViewObjct()->setCurrentIndex(0);
    prohlizec->close();
    return soubory;
}

// The bakery's page "Produkty": its open customer order rows, and its
// sale prices with its own data of the office paper; closed afterwards.
QStringList UlozObrazkyProduktuKontaktu(TKSQLConnection& session, TGlobAkce& globAkce, const QString& slozka)
{
    const QString id =
        session.DejSQLStr(QStringLiteral("SET :Result = BigInt2Str((SELECT ID_ORGAN FROM TORGAN WHERE ICO_ORGAN = '31415920'))"));
    auto* prohlizec = dynamic_cast<TFmViewKontakt*>(
        OtevrenyProhlizec(globAkce, id, QStringLiteral("Prohlížeč pekárny se neotevřel.")));
    if (!prohlizec)
        throw ExceptLumravia(QStringLiteral("Pekárna nemá prohlížeč kontaktu."));
    TKZalozkaProhlizece* zalozka =
        ZalozkaKontaktu(*prohlizec, QStringLiteral("KTabShProdukty"), QStringLiteral("Produkty"));
    prohlizec->PgCtrViewObjct()->setCurrentWidget(zalozka->Stranka());
    QCoreApplication::processEvents();
    QStringList soubory{UlozObrazek(*prohlizec, slozka, QStringLiteral("prohlizec-produkty.png"))};
    if (auto* produkty = dynamic_cast<TFrameKontaktProdukty*>(zalozka->Ramec())) {
        produkty->PgCtrProdukty()->setCurrentWidget(produkty->KTabShProdukty());
        if (TFrameKontaktProduktyCenyProdej* ceny = produkty->FrameCeny()) {
            ceny->EditKodZacina()->setText(QStringLiteral("PAP-A4"));
            ceny->TBXEditKodZacinaAcceptText();
            ceny->PgCtrl()->setCurrentIndex(1);
        }
        QCoreApplication::processEvents();
        soubory << UlozObrazek(*prohlizec, slozka, QStringLiteral("prohlizec-produkty-ceny.png"));
    }
    prohlizec->PgCtrViewObjct()->setCurrentIndex(0);
    prohlizec->close();
    return soubory;
}

// One tab of a contact's viewer, closed afterwards.
QString UlozObrazekZalozkyKontaktu(TGlobAkce& globAkce, const QString& id,
                                   TKZalozkaProhlizece* (TFmViewKontakt::*zalozka)() const, const QString& slozka,
                                   const QString& soubor)
{
    auto* prohlizec = dynamic_cast<TFmViewKontakt*>(
        OtevrenyProhlizec(globAkce, id, QStringLiteral("Prohlížeč zákazníka se neotevřel.")));
    if (!prohlizec)
        throw ExceptLumravia(QStringLiteral("Zákazník nemá prohlížeč kontaktu."));
    prohlizec->PgCtrViewObjct()->setCurrentWidget((prohlizec->*zalozka)()->Stranka());
    QCoreApplication::processEvents();
    const QString obrazek = UlozObrazek(*prohlizec, slozka, soubor);
    prohlizec->PgCtrViewObjct()->setCurrentIndex(0);
    prohlizec->close();
    return obrazek;
}

// The recapitulation (with its categories) of the demo customer of the
// latest posted invoice, seen a month after it (its default range is the
// month before the working date), and the finance page on the pairable
// documents of the customer with the most open receivables.
QStringList UlozObrazkyFinanciKontaktu(TKSQLConnection& session, TGlobAkce& globAkce, const QString& slozka)
{
    TKCteni prodej(&session, QStringLiteral("SELECT BigInt2Str(ID_ACTOR_OBJCT), DAT_VZNIK_OBJCT FROM TOBJCT, TDOKLA "
                                            "WHERE ID_DOKLA = ID_OBJCT AND ZAUCTOVAN_DOKLA AND TRIDA_OBJCT = 'OBDODDPR' "
                                            "AND ID_ACTOR_OBJCT <> null ORDER BY DAT_VZNIK_OBJCT DESC, ID_OBJCT LIMIT 1"));
    if (prodej.Data().Eof())
        throw ExceptLumravia(QStringLiteral("Demonstrační firma nemá zaúčtovanou fakturu vydanou."));
    const QString zakaznik = prodej.Data().Fields()[0]->AsString();
    session.ProvedSQL(QStringLiteral("SET xCurrLumraDate = :<Datum"),
                      {SQLArgDate(QStringLiteral("Datum"), prodej.Data().Fields()[1]->AsDateTime().date().addMonths(1))});
    QStringList soubory{UlozObrazekZalozkyKontaktu(globAkce, zakaznik, &TFmViewKontakt::Rekapitulace, slozka,
                                                   QStringLiteral("prohlizec-rekapitulace.png"))};
    session.ProvedSQL(QStringLiteral("SET xCurrLumraDate = null"));
    const QString dluznik = session.DejSQLStr(QStringLiteral(
        "SET :Result = BigInt2Str((SELECT ID_ACTOR_DOKLA FROM TDOKLA, TPARDO, TORGAN WHERE ID_PARDO = ID_DOKLA AND "
        "ID_ORGAN = ID_ACTOR_DOKLA AND NOT VYROVNAN_PARDO AND STRANA_PAROV_DOKLA = 'M' GROUP BY ID_ACTOR_DOKLA ORDER BY Count(*) DESC, "
        "ID_ACTOR_DOKLA LIMIT 1))"));
    soubory << UlozObrazekZalozkyKontaktu(globAkce, dluznik, &TFmViewKontakt::Finance, slozka,
                                          QStringLiteral("prohlizec-finance.png"));
    return soubory;
}

// The finance page's commissions of the demo salesman (by delivery note),
// those to settle; closed afterwards.
QString UlozObrazekProviziKontaktu(TKSQLConnection& session, TGlobAkce& globAkce, const QString& slozka)
{
    const QString id = session.DejSQLStr(
        QStringLiteral("SET :Result = BigInt2Str((SELECT ID_UZIVA FROM TUZIVA WHERE WBLOGNM_UZIVA = \"demoobchodnik\"))"));
    auto* prohlizec = dynamic_cast<TFmViewKontakt*>(
        OtevrenyProhlizec(globAkce, id, QStringLiteral("Prohlížeč obchodníka se neotevřel.")));
    if (!prohlizec)
        throw ExceptLumravia(QStringLiteral("Obchodník nemá prohlížeč kontaktu."));
    prohlizec->PgCtrViewObjct()->setCurrentWidget(prohlizec->Finance()->Stranka());
    QCoreApplication::processEvents();
    auto* finance = dynamic_cast<TFrameKontaktFinance*>(prohlizec->Finance()->Ramec());
    if (!finance)
        throw ExceptLumravia(QStringLiteral("Obchodník nemá stránku financí."));
    finance->PgCtrFinance()->setCurrentWidget(finance->TabProvize());
    QCoreApplication::processEvents();
    if (TFrameKontaktProvizeDL* provize = finance->ProvizeDL())
        provize->ComboFiltr()->setCurrentIndex(KProvizeKontaktu::fpKZuctovani);
    QCoreApplication::processEvents();
    const QString soubor = UlozObrazek(*prohlizec, slozka, QStringLiteral("prohlizec-provize.png"));
    prohlizec->PgCtrViewObjct()->setCurrentIndex(0);
    prohlizec->close();
    return soubor;
}

// The card "Souvisí" of the demo organisation that has contact persons;
// closed afterwards.
QString UlozObrazekSouvisejicich(TKSQLConnection& session, TGlobAkce& globAkce, const QString& slozka)
{
    const QString id = session.DejSQLStr(QStringLiteral(
        "SET :Result = BigInt2Str((SELECT ID_B_VAZBY FROM TVAZBY WHERE ID_ROLES_VAZBY = 141 ORDER BY ID_VAZBY LIMIT 1))"));
    TFmView* prohlizec = OtevrenyProhlizec(globAkce, id, QStringLiteral("Prohlížeč kontaktu se neotevřel."));
    prohlizec->PgCtrViewObjct()->setCurrentWidget(prohlizec->TabShSouvisi());
    if (!prohlizec->FrameSouvisi())
        throw ExceptLumravia(QStringLiteral("Prohlížeč kontaktu nemá kartu Souvisí."));
    const QString soubor = UlozObrazek(*prohlizec, slozka, QStringLiteral("prohlizec-souvisi.png"));
    prohlizec->close();
    return soubor;
}

// The demo cash desk's viewer on its tab of documents; closed afterwards.
// The demo firm's last bank statement: its account, the control amounts and
// the import's recapitulation.
QString UlozObrazekBankovnihoVypisu(TKSQLConnection& session, TGlobAkce& globAkce, const QString& slozka)
{
    const QString id = session.DejSQLStr(QStringLiteral(
        "SET :Result = BigInt2Str((SELECT max(ID_OBJCT) FROM TOBJCT WHERE TRIDA_OBJCT = 'OBDOPEBV'))"));
    auto* prohlizec = dynamic_cast<TFmViewDoklBanVyp*>(
        OtevrenyProhlizec(globAkce, id, QStringLiteral("Prohlížeč bankovního výpisu se neotevřel.")));
    if (!prohlizec)
        throw ExceptLumravia(QStringLiteral("Bankovní výpis nemá svůj prohlížeč."));
    prohlizec->PgCtrViewObjct()->setCurrentWidget(prohlizec->TabShDetail());
    const QString soubor = UlozObrazek(*prohlizec, slozka, QStringLiteral("bankovni-vypis.png"));
    prohlizec->close();
    return soubor;
}

// The cash count of the demo cash desk's koruna against its balance.
QString UlozObrazekPenezniVycetky(TKSQLConnection& session, const QString& slozka)
{
    const QString pokladna = session.DejSQLStr(QStringLiteral(
        "SET :Result = BigInt2Str((SELECT min(ID_OBJCT) FROM TOBJCT WHERE TRIDA_OBJCT = 'OBSLDKPO'))"));
    const TKPenVyc::TPlatidlo platidlo = TKPenVyc::PlatidloPokladny(session, pokladna);
    if (platidlo.Id.isEmpty())
        throw ExceptLumravia(QStringLiteral("Demo pokladna nemá platidlo."));
    TFormDialogPenVyc okno;
    okno.Loaded();
    TKDatObjekt mena;
    mena.SetId(platidlo.Id);
    mena.SetNazev(platidlo.Nazev);
    okno.SetMena(&mena);
    TKDatObjekt desk;
    desk.SetId(pokladna);
    desk.SetNazev(platidlo.Pokladna);
    okno.SetPokladna(&desk);
    okno.SetDatumUzaverky(platidlo.Uzaverka.isValid() ? platidlo.Uzaverka : QDateTime(QDate(2026, 3, 31), QTime(18, 0)));
    okno.SetCelkemMaBytSkut(platidlo.Zustatek);
    if (!okno.Nacti())
        throw ExceptLumravia(QStringLiteral("Peněžní výčetka se nenačetla."));
    const QString soubor = UlozObrazek(okno, slozka, QStringLiteral("penezni-vycetka.png"));
    okno.hide();
    return soubor;
}

QString UlozObrazekDokladuPokladny(TKSQLConnection& session, TGlobAkce& globAkce, const QString& slozka)
{
    const QString id = session.DejSQLStr(QStringLiteral(
        "SET :Result = BigInt2Str((SELECT min(ID_OBJCT) FROM TOBJCT WHERE TRIDA_OBJCT = 'OBSLDKPO'))"));
    auto* prohlizec = dynamic_cast<TFmViewKnihaDokladu*>(
        OtevrenyProhlizec(globAkce, id, QStringLiteral("Prohlížeč pokladny se neotevřel.")));
    if (!prohlizec)
        throw ExceptLumravia(QStringLiteral("Pokladna nemá prohlížeč knihy dokladů."));
    prohlizec->PgCtrViewObjct()->setCurrentWidget(prohlizec->TabShDoklady());
    const QString soubor = UlozObrazek(*prohlizec, slozka, QStringLiteral("pokladna-doklady.png"));
    prohlizec->close();
    return soubor;
}

// The demo firm's bank account on its statements tab.
QString UlozObrazekBankovnihoUctu(TKSQLConnection& session, TGlobAkce& globAkce, const QString& slozka)
{
    const QString id = session.DejSQLStr(QStringLiteral(
        "SET :Result = BigInt2Str((SELECT min(ID_OBJCT) FROM TOBJCT WHERE TRIDA_OBJCT = 'OBSLDKBU'))"));
    auto* prohlizec = dynamic_cast<TFmViewBanUc*>(
        OtevrenyProhlizec(globAkce, id, QStringLiteral("Prohlížeč bankovního účtu se neotevřel.")));
    if (!prohlizec)
        throw ExceptLumravia(QStringLiteral("Bankovní účet nemá svůj prohlížeč."));
    prohlizec->PgCtrViewObjct()->setCurrentWidget(prohlizec->TabShDoklady());
    const QString soubor = UlozObrazek(*prohlizec, slozka, QStringLiteral("bankovni-ucet.png"));
    prohlizec->close();
    return soubor;
}

// The demo payment order: its detail with the account and the
// recapitulation, and its payments in the calendar.
QStringList UlozObrazkyPlatebnihoPrikazu(TKSQLConnection& session, TGlobAkce& globAkce, const QString& slozka)
{
    const QString id = session.DejSQLStr(QStringLiteral(
        "SET :Result = BigInt2Str((SELECT min(ID_OBJCT) FROM TOBJCT WHERE TRIDA_OBJCT = 'OBDMSMPL'))"));
    auto* prohlizec = dynamic_cast<TFmViewPlatPrikaz*>(
        OtevrenyProhlizec(globAkce, id, QStringLiteral("Prohlížeč platebního příkazu se neotevřel.")));
    if (!prohlizec)
        throw ExceptLumravia(QStringLiteral("Platební příkaz nemá svůj prohlížeč."));
    QStringList soubory{UlozObrazek(*prohlizec, slozka, QStringLiteral("platebni-prikaz.png"))};
    prohlizec->PgCtrViewObjct()->setCurrentWidget(prohlizec->TabShObsah());
    soubory << UlozObrazek(*prohlizec, slozka, QStringLiteral("platebni-prikaz-obsah.png"));
    prohlizec->close();
    return soubory;
}

// The first tab, the accounting periods with their months and the
// divisions with the cost centres.
QStringList UlozObrazkyKonfiguraceUcetnictvi(const QString& slozka)
{
    TFormCfgAccount okno;
    okno.Loaded();
    okno.Inicializuj();
    QStringList soubory{UlozObrazek(okno, slozka, QStringLiteral("konfigurace-ucetnictvi.png"))};
    const std::pair<const char*, const char*> stranky[] = {
        {"TabShUcetniObd", "konfigurace-ucetnictvi-obdobi.png"},
        {"TabShUsekyStrediska", "konfigurace-ucetnictvi-useky.png"}};
    for (const auto& [stranka, obrazek] : stranky) {
        okno.PgCtrl()->setCurrentWidget(okno.PgCtrl()->findChild<QWidget*>(QLatin1String(stranka)));
        soubory << UlozObrazek(okno, slozka, QLatin1String(obrazek));
    }
    okno.hide();
    return soubory;
}

// A demo invoice with rows in the document viewer, one picture a page and
// one of its payment calendar; closed afterwards.
QStringList UlozObrazkyFaktury(TKSQLConnection& session, TGlobAkce& globAkce, const QString& slozka)
{
    const QString id = TKRadekDokladu::PrvniDokladSRadky(session, QStringLiteral("OBDODDPR"));
    auto* prohlizec = dynamic_cast<TFmViewDokl*>(
        OtevrenyProhlizec(globAkce, id, QStringLiteral("Prohlížeč faktury se neotevřel.")));
    if (!prohlizec)
        throw ExceptLumravia(QStringLiteral("Faktura nemá prohlížeč dokladu."));
    QStringList soubory;
    QTabWidget* stranky = prohlizec->PgCtrViewObjct();
    for (int i = 0; i < stranky->count(); ++i) {
        stranky->setCurrentIndex(i);
        soubory << UlozObrazek(*prohlizec, slozka, QStringLiteral("faktura-%1.png").arg(i + 1));
    }
    // The pairing page's second page: the invoice's payment calendar.
    stranky->setCurrentWidget(prohlizec->TabShParovani());
    prohlizec->KPageConParovani()->setCurrentWidget(prohlizec->TabShPlatKal());
    soubory << UlozObrazek(*prohlizec, slozka, QStringLiteral("faktura-platebni-kalendar.png"));
    prohlizec->close();
    return soubory;
}

// The demo received invoice and received advance, each on its header page;
// closed afterwards.
QStringList UlozObrazkyPrijatychFaktur(TKSQLConnection& session, TGlobAkce& globAkce, const QString& slozka)
{
    QStringList soubory;
    for (const auto& [trida, soubor] : {std::pair{"OBDODDNA", "faktura-prijata.png"},
                                        std::pair{"OBDOZLPR", "zalohovy-list-prijaty.png"}}) {
        const QString id = session.DejSQLStr(
            QStringLiteral("SET :Result = BigInt2Str((SELECT min(ID_OBJCT) FROM TOBJCT WHERE TRIDA_OBJCT = :<Trida))"),
            QString(), {SQLArgText(QStringLiteral("Trida"), QLatin1String(trida))});
        auto* prohlizec = dynamic_cast<TFmViewDokl*>(
            OtevrenyProhlizec(globAkce, id, QStringLiteral("Prohlížeč dokladu %1 se neotevřel.").arg(QLatin1String(trida))));
        if (!prohlizec)
            throw ExceptLumravia(QStringLiteral("Doklad %1 nemá prohlížeč dokladu.").arg(QLatin1String(trida)));
        prohlizec->PgCtrViewObjct()->setCurrentWidget(prohlizec->TabShDetail());
        soubory << UlozObrazek(*prohlizec, slozka, QLatin1String(soubor));
        prohlizec->close();
    }
    return soubory;
}

// The demo firm's toner complaint on its text tab, with the stages of its
// process under the text.
QString UlozObrazekProcesu(TGlobAkce& globAkce, TKSQLConnection& session, const QString& slozka)
{
    TFmView* prohlizec =
        OtevrenyProhlizec(globAkce, IdReklamaceToneru(session), QStringLiteral("Prohlížeč reklamace toneru se neotevřel."));
    prohlizec->PgCtrViewObjct()->setCurrentWidget(prohlizec->TabShText());
    const QString soubor = UlozObrazek(*prohlizec, slozka, QStringLiteral("prohlizec-proces.png"));
    prohlizec->close();
    return soubor;
}

// The process manager over the toner complaint, on its current stage.
QString UlozObrazekSpravceProcesu(TKSQLConnection& session, const QString& slozka)
{
    TKDatObjekt reklamace;
    if (!reklamace.Stabilizuj(IdReklamaceToneru(session), QString(), false))
        throw ExceptLumravia(QStringLiteral("Reklamace toneru se nenašla."));
    TFormSpravceProcesu okno(nullptr);
    okno.Loaded();
    okno.SetObjekt(&reklamace);
    if (!okno.InicializaceSpravce())
        throw ExceptLumravia(QStringLiteral("Správce procesu reklamace toneru se nezinicializoval."));
    return UlozObrazek(okno, slozka, QStringLiteral("spravce-procesu.png"));
}

// The demo discussion of two users on its posts, a reply chosen; and the
// product modification asked for by two customers.
QStringList UlozObrazkyDiskuseAUpravy(TGlobAkce& globAkce, TKSQLConnection& session, const QString& slozka)
{
    const auto id = [&](const char* trida, const char* podminka) {
        return session.DejSQLStr(QStringLiteral("SET :Result = (SELECT min(ID_OBJCT) FROM TOBJCT WHERE TRIDA_OBJCT = \"%1\" "
                                                "AND %2)")
                                     .arg(QLatin1String(trida), QString::fromUtf8(podminka)));
    };
    auto* diskuse = dynamic_cast<TFmViewSlozKomun*>(
        OtevrenyProhlizec(globAkce, id("OBSLSKDI", "NAZEV_OBJCT = \"Diskuse o menším balení papíru\""),
                          QStringLiteral("Prohlížeč diskuse se neotevřel.")));
    if (!diskuse)
        throw ExceptLumravia(QStringLiteral("Diskuse nemá svůj prohlížeč."));
    diskuse->PgCtrViewObjct()->setCurrentWidget(diskuse->TabShObsah());
    if (TFrameDiskuseObsah* obsah = diskuse->FrameObsah(); obsah && obsah->Prispevky().size() > 1)
        obsah->VyberPrispevek(obsah->Prispevky().at(1).Id);
    QStringList soubory{UlozObrazek(*diskuse, slozka, QStringLiteral("diskuse.png"))};
    diskuse->close();
    TFmView* uprava = OtevrenyProhlizec(globAkce, id("OBPCUP", "CISLO_OBJCT = \"UP-2026/0004\""),
                                        QStringLiteral("Prohlížeč úpravy produktu se neotevřel."));
    soubory << UlozObrazek(*uprava, slozka, QStringLiteral("uprava-produktu.png"));
    uprava->close();
    return soubory;
}

// The folder viewer over the firm's customers category, on its content.
QString UlozObrazekSlozky(TGlobAkce& globAkce, TKSQLConnection& session, const QString& slozka)
{
    const QString id = session.DejSQLStr(QStringLiteral(
        "SET :Result = BigInt2Str((SELECT min(ID_OBJCT) FROM TOBJCT WHERE TRIDA_OBJCT = \"OBSLSS\" AND "
        "NAZEV_OBJCT = \"Odběratelé\"))"));
    auto* prohlizec = dynamic_cast<TFmViewSlozka*>(
        OtevrenyProhlizec(globAkce, id, QStringLiteral("Prohlížeč složky Odběratelé se neotevřel.")));
    if (!prohlizec)
        throw ExceptLumravia(QStringLiteral("Složku Odběratelé neotevřel prohlížeč složky."));
    prohlizec->PgCtrViewObjct()->setCurrentWidget(prohlizec->TabShObsah());
    const QString soubor = UlozObrazek(*prohlizec, slozka, QStringLiteral("prohlizec-slozky.png"));
    prohlizec->close();
    return soubor;
}

// The products agenda's folder list, the default folder view as the agenda
// shows a product folder, over a folder of the demo's stock products made
// for the picture and removed with its links afterwards.
QString UlozObrazekSeznamuProduktu(TKSQLConnection& session, const QString& slozka)
{
    constexpr int TypVazbyObsahuSlozky = 101;
    const QString id = QString::number(session.DejSQLInt64(
        QStringLiteral("SET :Result = CREATE_OBJCT(\"OBSLPR\", \"Skladové produkty\")"), 0));
    const TKSQLArgs argumenty{SQLArgId(QStringLiteral("Id"), id)};
    const auto smazat = qScopeGuard([&] { session.ProvedSQL(QStringLiteral("CALL Delete_Objct(:<Id)"), argumenty); });
    session.ProvedSQL(QStringLiteral("INSERT INTO TVAZBY (ID_VAZBY, ID_ROLES_VAZBY, ID_A_VAZBY, ID_B_VAZBY, "
                                     "TRIDA_A_VAZBY, TRIDA_B_VAZBY) SELECT DEJ_CIS_ID(), 101, ID_OBJCT, :<Id, "
                                     "TRIDA_OBJCT, \"OBSLPR\" FROM TOBJCT WHERE TRIDA_OBJCT LIKE \"OBPDSK%\" AND "
                                     "NOT SABLONA_OBJCT AND NOT DELETED_OBJCT"),
                      argumenty);
    TKDatObjekt produkty;
    if (!produkty.Stabilizuj(id))
        throw ExceptLumravia(QStringLiteral("Složka skladových produktů se nenašla."));
    TFmFolderViewDflt pohled(nullptr);
    pohled.resize(1000, 500);
    pohled.show();
    pohled.ZobrazSlozku(&produkty, TypVazbyObsahuSlozky, nullptr, QStringLiteral("OBPD"), 3);
    QCoreApplication::processEvents();
    if (!pohled.Grid()->model() || pohled.Grid()->model()->rowCount() == 0)
        throw ExceptLumravia(QStringLiteral("Seznam skladových produktů se nezobrazil."));
    return UlozObrazek(pohled, slozka, QStringLiteral("seznam-produktu.png"));
}

// The demo firm's marketing action with the contacts it addresses.
QString UlozObrazekMarketingoveAkce(TKSQLConnection& session, TGlobAkce& globAkce, const QString& slozka)
{
    const QString id = session.DejSQLStr(
        QStringLiteral("SET :Result = BigInt2Str((SELECT min(ID_OBJCT) FROM TOBJCT WHERE TRIDA_OBJCT = \"OBPCMA\"))"));
    auto* prohlizec = dynamic_cast<TFmViewMarka*>(
        OtevrenyProhlizec(globAkce, id, QStringLiteral("Prohlížeč marketingové akce se neotevřel.")));
    if (!prohlizec)
        throw ExceptLumravia(QStringLiteral("Prohlížeč marketingové akce se neotevřel."));
    prohlizec->PgCtrViewObjct()->setCurrentWidget(prohlizec->Zalozka(2));
    const QString soubor = UlozObrazek(*prohlizec, slozka, QStringLiteral("prohlizec-marketingova-akce.png"));
    prohlizec->close();
    return soubor;
}

// The demo firm's distribution list with its members and delegate.
QString UlozObrazekDistribucnihoSeznamu(TKSQLConnection& session, TGlobAkce& globAkce, const QString& slozka)
{
    const QString id = session.DejSQLStr(QStringLiteral(
        "SET :Result = BigInt2Str((SELECT min(ID_OBJCT) FROM TOBJCT WHERE TRIDA_OBJCT = \"OBSUDL\" AND "
        "NAZEV_OBJCT = \"Obchodní pošta\"))"));
    auto* prohlizec = dynamic_cast<TFmViewDistrList*>(
        OtevrenyProhlizec(globAkce, id, QStringLiteral("Prohlížeč distribučního seznamu se neotevřel.")));
    if (!prohlizec)
        throw ExceptLumravia(QStringLiteral("Seznam Obchodní pošta neotevřel prohlížeč distribučního seznamu."));
    const QString soubor = UlozObrazek(*prohlizec, slozka, QStringLiteral("prohlizec-distribucniho-seznamu.png"));
    prohlizec->close();
    return soubor;
}

// A databox of the demo firm with its path (one below a root when there is one).
QString UlozObrazekDataboxu(TKSQLConnection& session, TGlobAkce& globAkce, const QString& slozka)
{
    const QString id = session.DejSQLStr(
        QStringLiteral("SET :Result = BigInt2Str(coalesce((SELECT min(ID_OBJCT) FROM TOBJCT WHERE TRIDA_OBJCT = "
                       "\"OBSLPS\" AND OTEC_OBJCT <> null), (SELECT min(ID_OBJCT) FROM TOBJCT WHERE TRIDA_OBJCT = "
                       "\"OBSLPS\")))"));
    auto* prohlizec = dynamic_cast<TFmViewDataBox*>(
        OtevrenyProhlizec(globAkce, id, QStringLiteral("Prohlížeč databoxu se neotevřel.")));
    if (!prohlizec)
        throw ExceptLumravia(QStringLiteral("Databox neotevřel prohlížeč databoxu."));
    const QString soubor = UlozObrazek(*prohlizec, slozka, QStringLiteral("prohlizec-databoxu.png"));
    prohlizec->close();
    return soubor;
}

// The web tab of the demo firm's databox that shows on its portal.
QString UlozObrazekWebuDataboxu(TKSQLConnection& session, TGlobAkce& globAkce, const QString& slozka)
{
    const QString id = session.DejSQLStr(QStringLiteral(
        "SET :Result = BigInt2Str((SELECT min(ID_OBJCT_WBLOK) FROM TWBLOK JOIN TOBJCT ON ID_OBJCT = ID_OBJCT_WBLOK "
        "WHERE TRIDA_OBJCT = \"OBSLPS\"))"));
    auto* prohlizec = dynamic_cast<TFmViewDataBox*>(
        OtevrenyProhlizec(globAkce, id, QStringLiteral("Prohlížeč databoxu se neotevřel.")));
    TKZalozkaProhlizece* web = prohlizec ? prohlizec->ZalozkaAgendy(QStringLiteral("TabShWeboveRozhrani")) : nullptr;
    if (!web)
        throw ExceptLumravia(QStringLiteral("Databox nemá kartu Webové rozhraní."));
    prohlizec->PgCtrViewObjct()->setCurrentWidget(web->Stranka());
    const QString soubor = UlozObrazek(*prohlizec, slozka, QStringLiteral("prohlizec-databoxu-web.png"));
    prohlizec->close();
    return soubor;
}

// The dialog of the demo portal's block that shows the databox.
QString UlozObrazekBlokuWebu(TKSQLConnection& session, const QString& slozka)
{
    const qint64 blok = session.DejSQLInt64(QStringLiteral("SET :Result = (SELECT min(IDI_WBLOK) FROM TWBLOK)"), 0);
    TFormCfgLumraRsBlok dialog(nullptr, session);
    if (!dialog.Nacti(blok))
        throw ExceptLumravia(QStringLiteral("Demo nemá blok webového portálu."));
    return UlozObrazek(dialog, slozka, QStringLiteral("blok-webu.png"));
}

// The firm's directives, a document folder with the web design its HTML
// documents take.
QString UlozObrazekSlozkyDokumentu(TGlobAkce& globAkce, TKSQLConnection& session, const QString& slozka)
{
    const QString id = session.DejSQLStr(QStringLiteral(
        "SET :Result = BigInt2Str((SELECT min(ID_OBJCT) FROM TOBJCT WHERE TRIDA_OBJCT = \"OBSLDS\" AND "
        "NAZEV_OBJCT = \"Směrnice firmy\"))"));
    auto* prohlizec = dynamic_cast<TFmViewSlozka*>(
        OtevrenyProhlizec(globAkce, id, QStringLiteral("Prohlížeč složky Směrnice firmy se neotevřel.")));
    if (!prohlizec)
        throw ExceptLumravia(QStringLiteral("Složku Směrnice firmy neotevřel prohlížeč složky."));
    const QString soubor = UlozObrazek(*prohlizec, slozka, QStringLiteral("prohlizec-slozky-dokumentu.png"));
    prohlizec->close();
    return soubor;
}

// The answer to the sender being written, as the reply asks for it from
// the viewer that shows the mail as plain text; it is not saved.
QString UlozObrazekOdpovedi(TGlobAkce& globAkce, const QString& idPuvodni, const QString& slozka)
{
    TKZadostOprohlizec zadost;
    NaplnZadostNovehoMailu(zadost, QStringLiteral("ODPOVED_MAIL"), idPuvodni);
    TParams* parametry = zadost.DejParams();
    parametry->CreateParam(TFieldType::ftString, QStringLiteral("DruhPrijemce"), TParamType::ptInput)
        ->SetAsString(QStringLiteral("1"));
    parametry->CreateParam(TFieldType::ftString, QStringLiteral("FormatOdpovedi"), TParamType::ptInput)
        ->SetAsString(QStringLiteral("T"));
    globAkce.OtevriProhlizec(zadost, nullptr);
    TFmViewMail* odpoved = nullptr;
    QDeadlineTimer limit(10000);
    while (!limit.hasExpired() && !odpoved) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        for (const TTBXItemProhlizec* polozka : globAkce.PolozkyObjektu())
            if (auto* mail = dynamic_cast<TFmViewMail*>(polozka->Okno());
                mail && mail->QueMail()->State() == TDataSetState::dsInsert)
                odpoved = mail;
    }
    if (!odpoved)
        throw ExceptLumravia(QStringLiteral("Prohlížeč odpovědi na zásilku se neotevřel."));
    const QString soubor = UlozObrazek(*odpoved, slozka, QStringLiteral("prohlizec-zasilky-odpoved.png"));
    odpoved->QueMail()->Cancel();
    odpoved->close();
    return soubor;
}

// A received HTML mail in its viewer, shown as HTML at the user's wish,
// and its options page; the mail is removed afterwards, so that the run leaves nothing in the
// branch.
QStringList UlozObrazkyPrijateZasilky(TGlobAkce& globAkce, TKSQLConnection& session, const QString& slozka)
{
    const QString html = QStringLiteral(
        "<html><body><p>Dobrý den,</p><p>prosíme o cenovou nabídku na <b>kancelářský papír A4</b> "
        "(500 balíků) s dodáním do konce měsíce.</p><p>S pozdravem<br>Jana Nováková<br>Papírnictví U Radnice</p>"
        "</body></html>");
    const QString obraz = QStringLiteral("From: Jana Novakova <jana.novakova@papirnictvi.example>\r\n"
                                         "To: obchod@lumravia.example\r\nSubject: Poptavka papiru\r\n"
                                         "MIME-Version: 1.0\r\nContent-Type: text/html; charset=utf-8\r\n\r\n")
                          + html + QStringLiteral("\r\n");
    const QString id = QString::number(session.DejSQLInt64(
        QStringLiteral("SET :Result = CREATE_OBJCT(\"OBKOEM\", :<Nazev)"), 0,
        {SQLArgText(QStringLiteral("Nazev"), QStringLiteral("Poptávka kancelářského papíru"))}));
    const auto smazat = qScopeGuard([&] {
        session.ProvedSQL(QStringLiteral("CALL Delete_Objct(:<Id)"), {SQLArgId(QStringLiteral("Id"), id)});
    });
    session.ProvedSQL(QStringLiteral("UPDATE TEMAIL SET SOURCE_EMAIL = \"I\", DRAFT_EMAIL = false, STAV_EMAIL = 0, "
                                     "ADR_ODES_EMAIL = :<Od, DATA_EMAIL = :<Obraz WHERE ID_EMAIL = :<Id"),
                      {SQLArgText(QStringLiteral("Od"), QStringLiteral("jana.novakova@papirnictvi.example")),
                       SQLArgText(QStringLiteral("Obraz"), obraz), SQLArgId(QStringLiteral("Id"), id)});
    session.ProvedSQL(QStringLiteral("UPDATE TOBJCT SET TEXT_OBJCT = :<Html, TEXT_FORM_OBJCT = \"H\" WHERE ID_OBJCT = :<Id"),
                      {SQLArgText(QStringLiteral("Html"), html), SQLArgId(QStringLiteral("Id"), id)});
    auto* prohlizec = dynamic_cast<TFmViewMail*>(
        OtevrenyProhlizec(globAkce, id, QStringLiteral("Prohlížeč přijaté zásilky se neotevřel.")));
    if (!prohlizec)
        throw ExceptLumravia(QStringLiteral("Přijatá zásilka nemá prohlížeč zásilky."));
    prohlizec->PnlPovolHtmlClick(false);
    QStringList soubory{UlozObrazek(*prohlizec, slozka, QStringLiteral("prohlizec-zasilky.png"))};
    prohlizec->PgCtrViewObjct()->setCurrentWidget(prohlizec->TabShMoznosti());
    soubory << UlozObrazek(*prohlizec, slozka, QStringLiteral("prohlizec-zasilky-moznosti.png"));
    soubory << UlozObrazekOdpovedi(globAkce, id, slozka);
    prohlizec->close();
    QCoreApplication::processEvents();
    return soubory;
}

// A data-box message as the receive program stores one, in the data-box
// viewer with its envelope and its file; removed afterwards.
QString UlozObrazekDatoveZpravy(TGlobAkce& globAkce, TKSQLConnection& session, const QString& slozka)
{
    const QString id = QString::number(session.DejSQLInt64(
        QStringLiteral("SET :Result = CREATE_OBJCT(\"OBKOEM\", :<Nazev)"), 0,
        {SQLArgText(QStringLiteral("Nazev"), QStringLiteral("Výzva k doplnění podání"))}));
    const auto smazat = qScopeGuard([&] {
        session.ProvedSQL(QStringLiteral("CALL Delete_Objct(:<Id)"), {SQLArgId(QStringLiteral("Id"), id)});
    });
    TKDBDatovaZprava zprava;
    zprava.Vynuluj();
    isds::tdmDm& dm = *zprava.dmDm;
    dm.dmSenderRefNumber = QStringLiteral("FÚ-4471/2026");
    dm.dmSenderIdent = QStringLiteral("DPH-2026-12");
    dm.dmRecipientRefNumber = QStringLiteral("MOD-118");
    dm.dmLegalTitleLaw = QStringLiteral("280");
    dm.dmLegalTitleYear = QStringLiteral("2009");
    dm.dmLegalTitleSect = QStringLiteral("89");
    dm.dmToHands = QStringLiteral("Jana Účetní");
    dm.dmSenderOrgUnit = QStringLiteral("Územní pracoviště Brno I");
    dm.dmAllowSubstDelivery = true;
    dm.dmPersonalDelivery = true;
    zprava.dmDeliveryTime.NastavText(QStringLiteral("2026-12-28T09:12:00"));
    zprava.dmAcceptanceTime.NastavText(QStringLiteral("2026-12-28T10:40:00"));
    zprava.AcceptanceType = 1;
    TKPopiskaPrilohy soubor;
    soubor.IdPartu = QStringLiteral("0");
    soubor.Jmeno = QStringLiteral("vyzva-k-doplneni.pdf");
    soubor.ContentType = QStringLiteral("application/pdf");
    soubor.Velikost = 84;
    soubor.Pripona = QStringLiteral("PDF");
    TKSeznamPopisek popisky;
    popisky.PridejPrilohu(soubor.DejRadek());
    session.ProvedSQL(QStringLiteral("UPDATE TEMAIL SET SOURCE_EMAIL = \"I\", DRAFT_EMAIL = false, STAV_EMAIL = 0, "
                                     "FLAGS_EMAIL = 64, ADR_ODES_EMAIL = \"fu7ab2c\", POC_ADR_ODES_EMAIL = \"1\", "
                                     "KEYS_EMAIL = :<Klice, STRUKT_EMAIL = :<Popisky WHERE ID_EMAIL = :<Id"),
                      {SQLArgText(QStringLiteral("Klice"), zprava.DejAtributy()),
                       SQLArgText(QStringLiteral("Popisky"), popisky.DejText()), SQLArgId(QStringLiteral("Id"), id)});
    session.ProvedSQL(QStringLiteral("INSERT INTO TVAOZX (ID_EMAIL_VAOZX, ADRESA_VAOZX, TYP_ADR_VAOZX, DRUH_KOPIE_VAOZX, "
                                     "PORADI_VAOZX) VALUES (:<Id, \"mds4kx2\", \"D\", 0, 0)"),
                      {SQLArgId(QStringLiteral("Id"), id)});
    auto* prohlizec = dynamic_cast<TFmViewMailDatZprava*>(
        OtevrenyProhlizec(globAkce, id, QStringLiteral("Prohlížeč datové zprávy se neotevřel.")));
    if (!prohlizec)
        throw ExceptLumravia(QStringLiteral("Datová zpráva nemá prohlížeč datové zprávy."));
    const QString obrazek = UlozObrazek(*prohlizec, slozka, QStringLiteral("prohlizec-datove-zpravy.png"));
    prohlizec->close();
    QCoreApplication::processEvents();
    return obrazek;
}

// The demo firm's invitation letter to its customers, on its business
// opportunity tab and the list of its addressees, and its survey of the
// deliveries with the answer variants.
QStringList UlozObrazekDopisu(TKSQLConnection& session, TGlobAkce& globAkce, const QString& slozka)
{
    const QString id = session.DejSQLStr(
        QStringLiteral("SET :Result = BigInt2Str((SELECT min(ID_OBJCT) FROM TOBJCT WHERE TRIDA_OBJCT = \"OBKOBP\"))"));
    auto* prohlizec = dynamic_cast<TFmViewBezPosta*>(
        OtevrenyProhlizec(globAkce, id, QStringLiteral("Prohlížeč běžné pošty se neotevřel.")));
    if (!prohlizec)
        throw ExceptLumravia(QStringLiteral("Prohlížeč běžné pošty se neotevřel."));
    const QString detail = UlozObrazek(*prohlizec, slozka, QStringLiteral("prohlizec-dopis.png"));
    prohlizec->PgCtrParametry()->setCurrentWidget(prohlizec->FramObchPril());
    const QString obchod = UlozObrazek(*prohlizec, slozka, QStringLiteral("prohlizec-dopis-obchod.png"));
    prohlizec->PgCtrViewObjct()->setCurrentWidget(prohlizec->TabShAdresati());
    const QString adresati = UlozObrazek(*prohlizec, slozka, QStringLiteral("prohlizec-dopis-adresati.png"));
    prohlizec->close();
    return {detail, obchod, adresati};
}

QString UlozObrazekAnkety(TKSQLConnection& session, TGlobAkce& globAkce, const QString& slozka)
{
    const QString id = session.DejSQLStr(
        QStringLiteral("SET :Result = BigInt2Str((SELECT min(ID_OBJCT) FROM TOBJCT WHERE TRIDA_OBJCT = \"OBKOAN\"))"));
    auto* prohlizec =
        dynamic_cast<TFmViewAnketa*>(OtevrenyProhlizec(globAkce, id, QStringLiteral("Prohlížeč ankety se neotevřel.")));
    if (!prohlizec)
        throw ExceptLumravia(QStringLiteral("Prohlížeč ankety se neotevřel."));
    const QString soubor = UlozObrazek(*prohlizec, slozka, QStringLiteral("prohlizec-anketa.png"));
    prohlizec->close();
    return soubor;
}

// The bakery buyer's call about her order.
QString UlozObrazekHovoru(TKSQLConnection& session, TGlobAkce& globAkce, const QString& slozka)
{
    const QString id = session.DejSQLStr(
        QStringLiteral("SET :Result = BigInt2Str((SELECT min(ID_OBJCT) FROM TOBJCT WHERE TRIDA_OBJCT = \"OBKOHV\" "
                       "AND NAZEV_OBJCT = \"Dotaz na dodání tonerů\"))"));
    auto* prohlizec =
        dynamic_cast<TFmViewHovor*>(OtevrenyProhlizec(globAkce, id, QStringLiteral("Prohlížeč hovoru se neotevřel.")));
    if (!prohlizec)
        throw ExceptLumravia(QStringLiteral("Prohlížeč hovoru se neotevřel."));
    const QString soubor = UlozObrazek(*prohlizec, slozka, QStringLiteral("prohlizec-hovor.png"));
    prohlizec->close();
    return soubor;
}

// The system model's entity of the fields, on its tab of its own fields.
QString UlozObrazekFielduEntity(TKSQLConnection& session, TGlobAkce& globAkce, const QString& slozka)
{
    const QString id = session.DejSQLStr(QStringLiteral("SET :Result = BigInt2Str(Dej_Id_Entity(\"TSMFLD\"))"));
    auto* prohlizec =
        dynamic_cast<TFmViewObjct*>(OtevrenyProhlizec(globAkce, id, QStringLiteral("Prohlížeč entity se neotevřel.")));
    if (!prohlizec || !prohlizec->KartyTridy()->Zalozka())
        throw ExceptLumravia(QStringLiteral("Prohlížeč entity se neotevřel."));
    prohlizec->PgCtrViewObjct()->setCurrentWidget(prohlizec->KartyTridy()->Zalozka());
    const QString soubor = UlozObrazek(*prohlizec, slozka, QStringLiteral("prohlizec-entita-fieldy.png"));
    prohlizec->close();
    return soubor;
}

// A viewer starting a new organisation, pictured in its edit and then
// cancelled, so that the run leaves nothing in the branch.
QString UlozObrazekNovehoObjektu(TGlobAkce& globAkce, const QString& slozka)
{
    TKZadostOprohlizec zadost;
    TKDatObjekt novy;
    novy.SetKodTridy(QStringLiteral("OBSUOR"));
    zadost.SetObjekt(&novy);
    zadost.SetRezim(kzp_Novy);
    globAkce.OtevriProhlizec(zadost, nullptr);
    TFmView* prohlizec = nullptr;
    QDeadlineTimer limit(10000);
    while (!limit.hasExpired() && !(prohlizec && prohlizec->QueObjekt()->State() == TDataSetState::dsInsert)) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        for (QWidget* okno : QApplication::topLevelWidgets())
            if (auto* v = qobject_cast<TFmView*>(okno); v && v->NovyObjekt() && v->isVisible())
                prohlizec = v;
    }
    if (!prohlizec || prohlizec->QueObjekt()->State() != TDataSetState::dsInsert)
        throw ExceptLumravia(QStringLiteral("Prohlížeč nového objektu se neotevřel."));
    const QString soubor = UlozObrazek(*prohlizec, slozka, QStringLiteral("prohlizec-novy-objekt.png"));
    prohlizec->ActCancelObjektExecute();
    return soubor;
}

// A viewer opened from a notice to the user about the own organisation,
// with its page "K avízu"; the notice is removed afterwards, so that the
// run leaves nothing in the branch.
QString UlozObrazekAviza(TGlobAkce& globAkce, TDbZakl& dbZakl, const QString& slozka)
{
    TKSQLConnection& session = dbZakl.WDbLumravia();
    const QString idAviza = QString::number(session.DejSQLInt64(
        QStringLiteral("SET :Result = Create_Avizo(:<Komu, :<Objekt, NULL, \"INF\", NULL, NULL, NULL, :<Text)"), 0,
        {SQLArgId(QStringLiteral("Komu"), dbZakl.UserLumra().IdUzivatele()),
         SQLArgId(QStringLiteral("Objekt"), dbZakl.GlobInfo().IdUserOrgan),
         SQLArgText(QStringLiteral("Text"), QStringLiteral("Prosím o kontrolu údajů firmy."))}));
    TKVazba avizo(&session);
    if (!avizo.Stabilizuj(idAviza))
        throw ExceptLumravia(QStringLiteral("Avízo pro obrázek se nevytvořilo."));
    TKDatObjekt objekt;
    objekt.Stabilizuj(dbZakl.GlobInfo().IdUserOrgan);
    TKZadostOprohlizec zadost;
    zadost.SetObjekt(&objekt);
    zadost.SetVazba(&avizo);
    globAkce.OtevriProhlizec(zadost, nullptr);
    TFmView* prohlizec = nullptr;
    for (QWidget* okno : QApplication::topLevelWidgets())
        if (auto* v = qobject_cast<TFmView*>(okno); v && v->RezimAviza() && v->isVisible())
            prohlizec = v;
    if (!prohlizec) {
        avizo.Smazat();
        throw ExceptLumravia(QStringLiteral("Prohlížeč otevřený z avíza se neotevřel."));
    }
    const QString soubor = UlozObrazek(*prohlizec, slozka, QStringLiteral("prohlizec-avizo.png"));
    prohlizec->done(mrCancel);
    avizo.Smazat();
    return soubor;
}

// The window of the start module, with its folder tree and the list of
// its first folder (the start opens it by a queued request); nothing while
// no module window is registered.
QStringList UlozObrazekModulu(const QString& slozka)
{
    QCoreApplication::processEvents();
    for (const auto& popiska : TRegistryShellu::Current().Moduly)
        if (TKForm* okno = popiska->Okno())
            return {UlozObrazek(*okno, slozka, QStringLiteral("modul.png"))};
    return {};
}

// The demo year-end closing's task on its subtasks with the first one's
// summary, and the sales group on its roles with the holders of the first;
// both closed afterwards.
QStringList UlozObrazkyUkoluASkupiny(TKSQLConnection& session, TGlobAkce& globAkce, const QString& slozka)
{
    const QString ukol = session.DejSQLStr(QStringLiteral(
        "SET :Result = BigInt2Str((SELECT min(ID_OBJCT) FROM TOBJCT WHERE TRIDA_OBJCT = \"OBPCTS\" AND "
        "NAZEV_OBJCT = \"Připravit uzávěrku roku 2026\"))"));
    auto* prohlizecUkolu = dynamic_cast<TFmViewUkol*>(
        OtevrenyProhlizec(globAkce, ukol, QStringLiteral("Prohlížeč úkolu uzávěrky se neotevřel.")));
    if (!prohlizecUkolu)
        throw ExceptLumravia(QStringLiteral("Úkol uzávěrky nemá prohlížeč úkolu."));
    prohlizecUkolu->resize(1000, 620);
    prohlizecUkolu->PgCtrViewObjct()->setCurrentWidget(prohlizecUkolu->TabSheetPodUkoly());
    QStringList soubory{UlozObrazek(*prohlizecUkolu, slozka, QStringLiteral("prohlizec-ukolu.png"))};
    prohlizecUkolu->close();
    const QString skupina = session.DejSQLStr(QStringLiteral(
        "SET :Result = BigInt2Str((SELECT min(ID_OBJCT) FROM TOBJCT WHERE TRIDA_OBJCT = \"OBSUGR\" AND "
        "NAZEV_OBJCT = \"Obchod\"))"));
    auto* prohlizecSkupiny = dynamic_cast<TFmViewGrpUser*>(
        OtevrenyProhlizec(globAkce, skupina, QStringLiteral("Prohlížeč skupiny Obchod se neotevřel.")));
    if (!prohlizecSkupiny)
        throw ExceptLumravia(QStringLiteral("Skupina Obchod nemá prohlížeč skupiny uživatelů."));
    prohlizecSkupiny->resize(1000, 560);
    prohlizecSkupiny->PgCtrViewObjct()->setCurrentWidget(prohlizecSkupiny->TabShRole());
    soubory << UlozObrazek(*prohlizecSkupiny, slozka, QStringLiteral("prohlizec-skupiny.png"));
    prohlizecSkupiny->close();
    return soubory;
}

// The logged-in user's tasks in the window of the registered tasks view.
QString UlozObrazekUkolu(QWidget& vlastnik, const QString& slozka)
{
    std::unique_ptr<TKForm> okno(TFmFolderViewUkoly::VytvorOkno(&vlastnik));
    okno->resize(1100, 560);
    return UlozObrazek(*okno, slozka, QStringLiteral("ukoly.png"));
}

// The older module window template itself over the demo firm's issued
// invoices, as the agenda modules that derive from it will show them.
QString UlozObrazekSablonyModulu(const QString& slozka)
{
    QPointer<TFormModul> okno = new TFormModul(nullptr, QStringLiteral("SWM"), QStringLiteral("OBDODDPR"));
    okno->QueTabulkaModulu().SetKodTridy(QStringLiteral("OBDODDPR"));
    okno->Loaded();
    okno->resize(900, 600);
    const QString soubor = UlozObrazek(*okno, slozka, QStringLiteral("modul-sablona.png"));
    // Closing ends its log row; the window frees itself.
    okno->close();
    QCoreApplication::processEvents();
    delete okno.data();
    return soubor;
}

// The newer module window template over the demo documents, with the
// viewer of the first one docked beside the list and its quick view.
QString UlozObrazekSablonyModuluLumra(const QString& slozka)
{
    TKVolbyModuluLumra volby;
    volby.KodModulu = QStringLiteral("SWM");
    volby.KodTridyModulu = QStringLiteral("OBDM");
    QPointer<TFormModulLumra> okno = new TFormModulLumra(nullptr, volby);
    okno->Loaded();
    okno->resize(1000, 650);
    okno->show();
    okno->ObnovDetail();
    const QString soubor = UlozObrazek(*okno, slozka, QStringLiteral("modul-lumra.png"));
    okno->close();
    QCoreApplication::processEvents();
    delete okno.data();
    return soubor;
}

// An agenda module's window opened as its node of the module tree opens it.
// Makes the module window's first tree node of the kind current; false
// when its tree has none.
bool VyberUzelDruhu(TKForm* okno, int druh)
{
    auto* strom = okno ? okno->findChild<TKTreeFolders*>() : nullptr;
    for (QTreeWidgetItemIterator it(strom); strom && *it; ++it)
        if (const auto* uzel = dynamic_cast<const TKTreeNode*>(*it); uzel && uzel->Druh() == druh) {
            strom->setCurrentItem(*it);
            return true;
        }
    return false;
}

// Whether the module's default folder view came to show at least the rows
// (the module follows its tree after its sync timer).
bool ZobrazilSeznam(TKForm& okno, int radku)
{
    const auto zobrazeno = [&] {
        const auto* seznam = okno.findChild<TFmFolderViewDflt*>();
        return seznam && seznam->isVisible() && seznam->Grid()->model() && seznam->Grid()->model()->rowCount() >= radku;
    };
    for (QDeadlineTimer limit(10000); !zobrazeno() && !limit.hasExpired();)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    return zobrazeno();
}

QString UlozObrazekAgendy(const QString& kod, const QString& slozka, const QString& soubor)
{
    TKPopiskaModulu* popiska = OtevriModul(kod, false) ? DejPopiskuModulu(kod) : nullptr;
    TKForm* okno = popiska ? popiska->Okno() : nullptr;
    if (!okno)
        throw ExceptLumravia(QStringLiteral("Modul %1 se neotevřel.").arg(kod));
    okno->resize(1000, 650);
    QCoreApplication::processEvents();
    return UlozObrazek(*okno, slozka, soubor);
}

// The documents module on its folder of the open balances at the end of
// the current part period.
QString UlozObrazekSalda(const QString& slozka)
{
    TKPopiskaModulu* popiska = OtevriModul(QStringLiteral("DKL"), false) ? DejPopiskuModulu(QStringLiteral("DKL")) : nullptr;
    TKForm* okno = popiska ? popiska->Okno() : nullptr;
    if (!VyberUzelDruhu(okno, 33))
        throw ExceptLumravia(QStringLiteral("Složka párovatelných dokladů k datu se nenašla."));
    // The module follows its tree after its sync timer.
    for (QDeadlineTimer limit(10000); !okno->findChild<TFmFolderViewSaldo*>() && !limit.hasExpired();)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    if (!okno->findChild<TFmFolderViewSaldo*>())
        throw ExceptLumravia(QStringLiteral("Párovatelné doklady k datu se nezobrazily."));
    okno->resize(1100, 700);
    QCoreApplication::processEvents();
    return UlozObrazek(*okno, slozka, QStringLiteral("saldo-ke-dni.png"));
}

// The logged-in user's InBox in the agenda module: three mails received
// from outside, each announced to him by a notice (role 171); removed
// afterwards.
QString UlozObrazekInboxu(TKSQLConnection& session, const QString& slozka)
{
    const QString uzivatel = TDbZakl::Current().UserLumra().IdUzivatele();
    QStringList zasilky;
    const auto smazat = qScopeGuard([&] {
        for (const QString& id : zasilky)
            session.ProvedSQL(QStringLiteral("CALL Delete_Objct(:<Id)"), {SQLArgId(QStringLiteral("Id"), id)});
    });
    for (const auto& [predmet, odesilatel] :
         {std::pair{"Poptávka kancelářského papíru", "jana.novakova@papirnictvi.example"},
          std::pair{"Faktura za prosinec", "fakturace@dodavatel.example"},
          std::pair{"Termín schůzky v lednu", "petr.svoboda@klient.example"}}) {
        const QString id = QString::number(session.DejSQLInt64(
            QStringLiteral("SET :Result = CREATE_OBJCT(\"OBKOEM\", :<Nazev)"), 0,
            {SQLArgText(QStringLiteral("Nazev"), QString::fromUtf8(predmet))}));
        zasilky << id;
        session.ProvedSQL(QStringLiteral("UPDATE TEMAIL SET SOURCE_EMAIL = \"I\", DRAFT_EMAIL = false, STAV_EMAIL = 0, "
                                         "ADR_ODES_EMAIL = :<Od WHERE ID_EMAIL = :<Id"),
                          {SQLArgText(QStringLiteral("Od"), QString::fromUtf8(odesilatel)),
                           SQLArgId(QStringLiteral("Id"), id)});
        session.DejSQLInt64(
            QStringLiteral("SET :Result = Create_Avizo(:<Komu, :<Objekt, NULL, \"INF\", NULL, NULL, NULL, :<Text)"), 0,
            {SQLArgId(QStringLiteral("Komu"), uzivatel), SQLArgId(QStringLiteral("Objekt"), id),
             SQLArgText(QStringLiteral("Text"), QStringLiteral("Nová zásilka"))});
    }
    TKPopiskaModulu* popiska = OtevriModul(QStringLiteral("PRJ"), false) ? DejPopiskuModulu(QStringLiteral("PRJ")) : nullptr;
    TKForm* okno = popiska ? popiska->Okno() : nullptr;
    if (!VyberUzelDruhu(okno, 5))
        throw ExceptLumravia(QStringLiteral("Složka Inbox se nenašla."));
    if (!ZobrazilSeznam(*okno, 3))
        throw ExceptLumravia(QStringLiteral("Přijaté zásilky se v Inboxu nezobrazily."));
    okno->resize(1100, 650);
    QCoreApplication::processEvents();
    return UlozObrazek(*okno, slozka, QStringLiteral("inbox.png"));
}

// The calendar module on the week of the user's first demo entry, and the
// link window of that entry.
QStringList UlozObrazkyKalendare(TKSQLConnection& session, const QString& slozka)
{
    TKPopiskaModulu* popiska = OtevriModul(QStringLiteral("KAL"), false) ? DejPopiskuModulu(QStringLiteral("KAL")) : nullptr;
    TKForm* okno = popiska ? popiska->Okno() : nullptr;
    auto* kalendar = okno ? okno->findChild<TFmFolderViewKalendar*>() : nullptr;
    const TKSQLArgs uzivatel{SQLArgId(QStringLiteral("Id"), TDbZakl::Current().UserLumra().IdUzivatele())};
    const QString idVazby = session.DejSQLStr(
        QStringLiteral("SET :Result = BigInt2Str((SELECT min(ID_VAZBY) FROM TVAZBY WHERE ID_ROLES_VAZBY = 182 AND "
                       "ID_A_VAZBY = :<Id))"),
        QString(), uzivatel);
    if (!kalendar || idVazby.isEmpty())
        throw ExceptLumravia(QStringLiteral("Kalendář s ukázkovými záznamy se neotevřel."));
    TKVazba vazba(&session);
    vazba.Stabilizuj(idVazby);
    kalendar->Akce("ActKalendarTyden")->trigger();
    kalendar->Kalendar()->SetDate(DateOf(vazba.DtActualStart()));
    kalendar->RefreshData();
    okno->resize(1100, 700);
    QCoreApplication::processEvents();
    QStringList soubory{UlozObrazek(*okno, slozka, QStringLiteral("modul-kalendar.png"))};
    TFormVazbaUkol form(nullptr);
    form.ZobrazVazbu(vazba);
    soubory << UlozObrazek(form, slozka, QStringLiteral("vazba-kalendar.png"));
    return soubory;
}

// The history of the branch's first accounting document.
QString UlozObrazekHistorie(TKSQLConnection& session, const QString& slozka)
{
    TKDatObjekt doklad;
    if (!doklad.Stabilizuj(session.DejSQLStr(QStringLiteral("SET :Result = BigInt2Str((SELECT min(ID_DOKLA) from TDOKLA))"))))
        throw ExceptLumravia(QStringLiteral("Doklad pro historii objektu se nenašel."));
    TFormHistObjektu okno;
    okno.NastavObjekt(&doklad);
    return UlozObrazek(okno, slozka, QStringLiteral("historie.png"));
}

// The branch's first product: the one whose field translations and
// picture the shots show.
QString IdPrvnihoProduktu(TKSQLConnection& session)
{
    const QString id = session.DejSQLStr(QStringLiteral("SET :Result = BigInt2Str((SELECT min(ID_PRODU) from TPRODU))"));
    if (id.isEmpty())
        throw ExceptLumravia(QStringLiteral("Produkt pro překlad a obrázek se nenašel."));
    return id;
}

// The translations of the product's name, one in the preferred language
// being written.
QString UlozObrazekPrekladu(TKSQLConnection& session, const QString& slozka)
{
    TPrelozFieldDialog dialog;
    dialog.SetNazevFieldu(QStringLiteral("NAZEV_OBJCT"));
    dialog.SetIdObjektu(IdPrvnihoProduktu(session));
    dialog.SetImageList(ImageListGlobal());
    dialog.Priprav(session, false);
    dialog.Form()->ActPrekladInsert()->trigger();
    auto& preklady = dialog.Form()->Preklady();
    preklady.FieldByName(QStringLiteral("LANG_LANGS_OBLTX"))->SetAsString(QStringLiteral("ENU"));
    preklady.FieldByName(QStringLiteral("PREKLAD_OBLTX"))->SetAsString(QStringLiteral("A4 office paper, 500 sheets"));
    const QString soubor = UlozObrazek(*dialog.Form(), slozka, QStringLiteral("preklad-udaje.png"));
    preklady.Cancel();
    dialog.Form()->hide();
    return soubor;
}

// The image dialog of the product with a picture shrunk to the target size.
QString UlozObrazekObrazku(TKSQLConnection& session, const QString& slozka)
{
    const QString nazev = session.DejNazevObjektu(IdPrvnihoProduktu(session));
    QImage obrazek(400, 260, QImage::Format_RGB32);
    obrazek.fill(QColor(236, 242, 250));
    {
        QPainter p(&obrazek);
        p.setPen(QColor(40, 70, 120));
        p.setFont(QFont(QStringLiteral("Sans"), 18));
        p.drawText(obrazek.rect(), Qt::AlignCenter | Qt::TextWordWrap, nazev);
    }
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    obrazek.save(&buffer, "JPEG");
    TFrmKDBImageDlg dialog;
    dialog.setWindowTitle(QStringLiteral("Obrázek produktu"));
    dialog.NactiData(jpeg);
    dialog.SetCilovaVelikost(QSize(256, 256));
    dialog.Prizpusob();
    return UlozObrazek(dialog, slozka, QStringLiteral("obrazek-produktu.png"));
}

// The basket over the demo firm's issued invoices; the basket is emptied
// again afterwards.
QString UlozObrazekSchranky(TKSQLConnection& session, TKDatObjList& schranka, const QString& slozka)
{
    TKWQuery doklady;
    doklady.SetConnection(&session);
    doklady.SetCommandText(QStringLiteral("SELECT ID_OBJCT FROM TOBJCT WHERE TRIDA_OBJCT = 'OBDODDPR' ORDER BY ID_OBJCT"));
    doklady.Open();
    for (; !doklady.Eof(); doklady.Next()) {
        TKDatObjekt doklad;
        if (doklad.Stabilizuj(doklady.FieldByName(QStringLiteral("ID_OBJCT"))->AsString()))
            schranka.PridejObjekt(doklad, false);
    }
    TFormLumraBasket okno;
    okno.NaplnSeznam(&schranka);
    const QString soubor = UlozObrazek(okno, slozka, QStringLiteral("schranka.png"));
    schranka.Vymaz();
    return soubor;
}

// The link window of a demo contact person with its organisation.
QString UlozObrazekVazby(TKSQLConnection& session, const QString& slozka)
{
    const QString id = session.DejSQLStr(QStringLiteral(
        "SET :Result = BigInt2Str((SELECT min(ID_VAZBY) FROM TVAZBY WHERE ID_ROLES_VAZBY = 141))"));
    if (id.isEmpty())
        throw ExceptLumravia(QStringLiteral("Vazba kontaktní osoby se nenašla."));
    TFormVazba okno(nullptr);
    okno.FrameVazba()->ZobrazVazbu(id);
    const QString soubor = UlozObrazek(okno, slozka, QStringLiteral("vazba.png"));
    okno.FrameVazba()->ZavriVazbu();
    return soubor;
}

// The about box over the logged-in session.
QString UlozObrazekOAplikaci(TKSQLConnection& session, const TKGlobInfo& globInfo, const QString& slozka)
{
    TFormOaplikaci okno(nullptr, session, globInfo);
    return UlozObrazek(okno, slozka, QStringLiteral("o-aplikaci.png"));
}

// "Kdo je přihlášen" over the session, filled as its activation fills it.
QString UlozObrazekKdoPrihlasen(TKSQLConnection& session, const QString& slozka)
{
    TFormKdoPrihlasen okno(nullptr, session);
    okno.FormActivate();
    return UlozObrazek(okno, slozka, QStringLiteral("kdo-je-prihlasen.png"));
}

// The profiling window over the session, as its opener initialises it.
QString UlozObrazekProfilu(TKSQLConnection& session, const QString& slozka)
{
    TFormProfileQuovaSQL okno(nullptr, session);
    okno.Inicializuj();
    return UlozObrazek(okno, slozka, QStringLiteral("profilovani.png"));
}

// The data browser with the classes of the branch, as a developer runs it.
QString UlozObrazekDataBrowseru(TKSQLConnection& session, const QString& slozka)
{
    TFormSqlComm okno(nullptr, session);
    okno.EdSql()->setPlainText(QStringLiteral("SELECT KOD_TRIDY, NAZEV_TRIDY, TABULKA_TRIDY FROM TTRIDY "
                                              "ORDER BY KOD_TRIDY"));
    if (!okno.Spust())
        throw ExceptLumravia(okno.LbStav()->text());
    return UlozObrazek(okno, slozka, QStringLiteral("data-browser.png"));
}

} // namespace

// The demo warehouse's stock cards with the turnover frame of the first one.
QString UlozObrazekSkladovychKaret(const QString& slozka)
{
    TKDatObjekt sklad;
    if (!sklad.Stabilizuj(TKSklObrPoh::PrvniSklad(DejKSQLConnection()), QStringLiteral("OBSLDKSK"), false))
        throw ExceptLumravia(QStringLiteral("Demo nemá sklad."));
    QWidget okno;
    okno.setWindowTitle(QStringLiteral("Skladové karty: ") + sklad.Nazev());
    auto* rozvrh = new QVBoxLayout(&okno);
    auto* seznam = new TFmManyViewProduObr(&okno);
    rozvrh->addWidget(seznam);
    seznam->SetTypVazby(178);
    seznam->SetKodTridyAktual(QStringLiteral("OBPDSK"));
    seznam->PoInicializaci();
    seznam->SetMasterObjekt(&sklad);
    okno.resize(1200, 620);
    return UlozObrazek(okno, slozka, QStringLiteral("sklad-karty.png"));
}

// The demo warehouse's viewer on its stock-taking sheet: a stock-taking of
// the current part period is started for the picture and ended again, so
// the demo keeps none; the viewer is closed afterwards.
QString UlozObrazekInventury(TKSQLConnection& session, TGlobAkce& globAkce, TKGlobInfo& glob, const QString& slozka)
{
    const QString id = TKSklObrPoh::PrvniSklad(&session);
    const TKDilciUcObdobi* obdobi = glob.DejAktDilciObdobi();
    if (id.isEmpty() || !obdobi)
        throw ExceptLumravia(QStringLiteral("Demo nemá sklad nebo dílčí období."));
    const auto proved = [&](const TKDotaz& prikaz) { session.ProvedSQL(prikaz.Sql, prikaz.Args); };
    proved(TKInventuraSkladu::Prikaz(id, QStringLiteral("START"), obdobi->Idi));
    QString soubor;
    try {
        auto* prohlizec = dynamic_cast<TFmViewSkladPV*>(
            OtevrenyProhlizec(globAkce, id, QStringLiteral("Prohlížeč skladu se neotevřel.")));
        if (!prohlizec)
            throw ExceptLumravia(QStringLiteral("Sklad nemá prohlížeč skladu."));
        prohlizec->ZobrazInventuru();
        prohlizec->resize(1200, 700);
        soubor = UlozObrazek(*prohlizec, slozka, QStringLiteral("sklad-inventura.png"));
        prohlizec->close();
    } catch (...) {
        proved(TKInventuraSkladu::Prikaz(id, QStringLiteral("END")));
        throw;
    }
    proved(TKInventuraSkladu::Prikaz(id, QStringLiteral("END")));
    return soubor;
}

// The demo supplier's purchase price list on its products with their
// current prices; the viewer is closed afterwards.
QString UlozObrazekNakupnihoCeniku(TKSQLConnection& session, TGlobAkce& globAkce, const QString& slozka)
{
    const TKDotaz prvni = KCenikNak::DotazPrvniSPolozkami();
    const qint64 id = session.DejSQLInt64(prvni.Sql, 0, prvni.Args);
    if (id <= 0)
        throw ExceptLumravia(QStringLiteral("Demo nemá nákupní ceník s produkty."));
    auto* prohlizec = dynamic_cast<TFmViewCenikNak*>(
        OtevrenyProhlizec(globAkce, QString::number(id), QStringLiteral("Prohlížeč nákupního ceníku se neotevřel.")));
    if (!prohlizec)
        throw ExceptLumravia(QStringLiteral("Nákupní ceník nemá prohlížeč nákupního ceníku."));
    prohlizec->resize(1100, 700);
    prohlizec->PgCtrViewObjct()->setCurrentWidget(prohlizec->TabShProdukty());
    const QString soubor = UlozObrazek(*prohlizec, slozka, QStringLiteral("nakupni-cenik.png"));
    prohlizec->close();
    return soubor;
}

// The wholesaler's purchase price list on its external list's rows (the
// demo branch ships their table); the viewer is closed afterwards.
QString UlozObrazekExternihoCeniku(TKSQLConnection& session, TGlobAkce& globAkce, const QString& slozka)
{
    const TKDotaz dotaz = KCenikNakExterni::DotazCenikSKodem(QStringLiteral("KVADR"));
    const qint64 id = session.DejSQLInt64(dotaz.Sql, 0, dotaz.Args);
    if (id <= 0)
        throw ExceptLumravia(QStringLiteral("Demo nemá nákupní ceník s externím ceníkem KVADR."));
    auto* prohlizec = dynamic_cast<TFmViewCenikNak*>(
        OtevrenyProhlizec(globAkce, QString::number(id), QStringLiteral("Prohlížeč nákupního ceníku se neotevřel.")));
    if (!prohlizec)
        throw ExceptLumravia(QStringLiteral("Nákupní ceník nemá prohlížeč nákupního ceníku."));
    prohlizec->resize(1100, 700);
    prohlizec->PgCtrViewObjct()->setCurrentWidget(prohlizec->TabShExtCenik());
    const QString soubor = UlozObrazek(*prohlizec, slozka, QStringLiteral("nakupni-cenik-externi.png"));
    prohlizec->close();
    return soubor;
}

// The demo firm's basic sale price list on its products with the current
// price of the first; the viewer is closed afterwards.
QString UlozObrazekProdejnihoCeniku(TGlobAkce& globAkce, const QString& slozka)
{
    const QString id = TDbZakl::Current().GlobInfo().IdZaklProdCenik;
    if (id.isEmpty())
        throw ExceptLumravia(QStringLiteral("Demo nemá základní prodejní ceník."));
    auto* prohlizec = dynamic_cast<TFmViewCenikProd*>(
        OtevrenyProhlizec(globAkce, id, QStringLiteral("Prohlížeč prodejního ceníku se neotevřel.")));
    if (!prohlizec)
        throw ExceptLumravia(QStringLiteral("Základní ceník nemá prohlížeč prodejního ceníku."));
    prohlizec->resize(1100, 700);
    prohlizec->PgCtrViewObjct()->setCurrentWidget(prohlizec->TabShProdukty());
    const QString soubor = UlozObrazek(*prohlizec, slozka, QStringLiteral("zakladni-prodejni-cenik.png"));
    prohlizec->close();
    return soubor;
}

// The demo firm's copier in the asset viewer on its card protocol.
QString UlozObrazekMajetku(TKSQLConnection& session, TGlobAkce& globAkce, const QString& slozka)
{
    const TKDotaz majetek = KKartaMajetku::DotazMajetekSCislem(QStringLiteral("DM-2027/0001"));
    const QString id = session.DejSQLStr(majetek.Sql, QString(), majetek.Args);
    if (id.isEmpty())
        throw ExceptLumravia(QStringLiteral("Demo nemá majetek DM-2027/0001."));
    auto* prohlizec =
        dynamic_cast<TFmViewMajetek*>(OtevrenyProhlizec(globAkce, id, QStringLiteral("Prohlížeč majetku se neotevřel.")));
    if (!prohlizec)
        throw ExceptLumravia(QStringLiteral("Majetek nemá prohlížeč majetku."));
    prohlizec->resize(1100, 720);
    prohlizec->PgCtrViewObjct()->setCurrentWidget(prohlizec->TabShUcEvid());
    qobject_cast<QTabWidget*>(prohlizec->TabShProtokol()->parentWidget()->parentWidget())
        ->setCurrentWidget(prohlizec->TabShProtokol());
    const QString soubor = UlozObrazek(*prohlizec, slozka, QStringLiteral("prohlizec-majetku.png"));
    prohlizec->close();
    return soubor;
}

// The demo firm's notebook, an item kept outside the assets, in the item
// viewer on its detail.
QString UlozObrazekPredmetu(TKSQLConnection& session, TGlobAkce& globAkce, const QString& slozka)
{
    const QString id = session.DejSQLStr(
        QStringLiteral("SET :Result = (SELECT min(ID_OBJCT) FROM TOBJCT WHERE TRIDA_OBJCT = \"OBPR\" AND "
                       "NAZEV_OBJCT = \"Notebook obchodníka\")"));
    if (id.isEmpty())
        throw ExceptLumravia(QStringLiteral("Demo nemá předmět Notebook obchodníka."));
    auto* prohlizec =
        dynamic_cast<TFmViewPredmet*>(OtevrenyProhlizec(globAkce, id, QStringLiteral("Prohlížeč předmětu se neotevřel.")));
    if (!prohlizec)
        throw ExceptLumravia(QStringLiteral("Předmět nemá prohlížeč předmětu."));
    prohlizec->PgCtrViewObjct()->setCurrentIndex(0);
    const QString soubor = UlozObrazek(*prohlizec, slozka, QStringLiteral("prohlizec-predmetu.png"));
    prohlizec->close();
    return soubor;
}

// The demo firm's toner in the product viewer on its detail, and a product
// of the basic list on its sale price lists; the viewers are closed
// afterwards.
QStringList UlozObrazkyProduktu(TKSQLConnection& session, TGlobAkce& globAkce, const QString& slozka)
{
    const TKDotaz produkt = KUlozeniProduktu::DotazProduktSKodem(QStringLiteral("TON-01"));
    const QString id = session.DejSQLStr(produkt.Sql, QString(), produkt.Args);
    if (id.isEmpty())
        throw ExceptLumravia(QStringLiteral("Demo nemá produkt TON-01."));
    auto* prohlizec =
        dynamic_cast<TFmViewProdukt*>(OtevrenyProhlizec(globAkce, id, QStringLiteral("Prohlížeč produktu se neotevřel.")));
    if (!prohlizec)
        throw ExceptLumravia(QStringLiteral("Produkt nemá prohlížeč produktu."));
    prohlizec->resize(1100, 720);
    QStringList soubory{UlozObrazek(*prohlizec, slozka, QStringLiteral("prohlizec-produktu.png"))};
    prohlizec->close();
    // The sale price lists of a product the basic list holds.
    const QStringList zakladni = KCenikProd::ProduktyCeniku(session, TDbZakl::Current().GlobInfo().IdZaklProdCenik);
    if (zakladni.isEmpty())
        throw ExceptLumravia(QStringLiteral("Základní prodejní ceník demo nemá produkty."));
    prohlizec = dynamic_cast<TFmViewProdukt*>(
        OtevrenyProhlizec(globAkce, zakladni.first(), QStringLiteral("Prohlížeč produktu se neotevřel.")));
    if (!prohlizec)
        throw ExceptLumravia(QStringLiteral("Produkt nemá prohlížeč produktu."));
    prohlizec->resize(1100, 720);
    prohlizec->PgCtrViewObjct()->setCurrentWidget(prohlizec->TabShCenikyProdej());
    soubory << UlozObrazek(*prohlizec, slozka, QStringLiteral("prohlizec-produktu-ceniky-prodejni.png"));
    prohlizec->close();
    // The toner's expected deliveries; the manufactured set's bill as a tree
    // and its calculation.
    prohlizec =
        dynamic_cast<TFmViewProdukt*>(OtevrenyProhlizec(globAkce, id, QStringLiteral("Prohlížeč produktu se neotevřel.")));
    if (!prohlizec)
        throw ExceptLumravia(QStringLiteral("Produkt nemá prohlížeč produktu."));
    prohlizec->resize(1100, 720);
    prohlizec->PgCtrViewObjct()->setCurrentWidget(prohlizec->TabShDodavky());
    soubory << UlozObrazek(*prohlizec, slozka, QStringLiteral("prohlizec-produktu-dodavky.png"));
    prohlizec->close();
    const TKDotaz sada = KUlozeniProduktu::DotazProduktSKodem(QStringLiteral("SAD-TISK"));
    const QString idSady = session.DejSQLStr(sada.Sql, QString(), sada.Args);
    if (idSady.isEmpty())
        throw ExceptLumravia(QStringLiteral("Demo nemá výrobek SAD-TISK."));
    prohlizec = dynamic_cast<TFmViewProdukt*>(
        OtevrenyProhlizec(globAkce, idSady, QStringLiteral("Prohlížeč výrobku se neotevřel.")));
    if (!prohlizec)
        throw ExceptLumravia(QStringLiteral("Výrobek nemá prohlížeč produktu."));
    prohlizec->resize(1100, 720);
    prohlizec->PgCtrViewObjct()->setCurrentWidget(prohlizec->TabShVyroba());
    TFrameProduktVyroba* vyroba = prohlizec->FrameVyroba();
    if (!vyroba)
        throw ExceptLumravia(QStringLiteral("Výrobek nemá kartu Výroba."));
    vyroba->PgCtrVyroba()->setCurrentWidget(vyroba->TabShKusovnik());
    vyroba->Akce("KXItemVisTree")->trigger();
    vyroba->KDBTrViKusovnik()->expandAll();
    soubory << UlozObrazek(*prohlizec, slozka, QStringLiteral("prohlizec-produktu-kusovnik.png"));
    vyroba->PgCtrVyroba()->setCurrentWidget(vyroba->TabShKalkulace());
    soubory << UlozObrazek(*prohlizec, slozka, QStringLiteral("prohlizec-produktu-kalkulace.png"));
    // The set's picture on its sheet of "Další...".
    prohlizec->PgCtrViewObjct()->setCurrentWidget(prohlizec->TabShDalsi());
    prohlizec->KPageControlDalsi()->setCurrentWidget(prohlizec->TabShObrazek());
    soubory << UlozObrazek(*prohlizec, slozka, QStringLiteral("prohlizec-produktu-obrazek.png"));
    prohlizec->close();
    soubory << UlozObrazekMajetku(session, globAkce, slozka);
    soubory << UlozObrazekPredmetu(session, globAkce, slozka);
    return soubory;
}

// The rows of the demo firm's customer order as a tree, its installation
// opened with the rows under it.
QString UlozObrazekObsahuObjednavky(TKSQLConnection& session, const QString& slozka)
{
    const QString id = PrvniDokladSeStromem(session, QStringLiteral("OBDMSMBZ"));
    if (id.isEmpty())
        throw ExceptLumravia(QStringLiteral("Demo nemá objednávku se stromem řádků."));
    TKWQueryTridaDodavka objednavka;
    objednavka.SetConnection(&session);
    objednavka.SetKodTridy(QStringLiteral("OBDMSMBZ"));
    objednavka.SetIdObjektu(id);
    objednavka.Open();
    TFrameObsahDokov obsah;
    obsah.setWindowTitle(QStringLiteral("Obsah objednávky: ") + objednavka.GetNazevObjektu());
    obsah.SetMasterQuery(&objednavka);
    obsah.SetMasterObj(true);
    obsah.PrepniTabStrom();
    if (obsah.Strom())
        obsah.Strom()->expandAll();
    obsah.resize(1100, 600);
    const QString soubor = UlozObrazek(obsah, slozka, QStringLiteral("obsah-objednavky.png"));
    obsah.hide();
    return soubor;
}

// The viewer of the demo firm's customer order on its rows and on its
// assigned texts.
QStringList UlozObrazkyProhlizeceObjednavky(TGlobAkce& globAkce, TKSQLConnection& session, const QString& slozka)
{
    const QString id = PrvniDokladSeStromem(session, QStringLiteral("OBDMSMBZ"));
    auto* prohlizec = dynamic_cast<TFmViewObjZakaz*>(
        OtevrenyProhlizec(globAkce, id, QStringLiteral("Prohlížeč objednávky od zákazníka se neotevřel.")));
    if (!prohlizec)
        throw ExceptLumravia(QStringLiteral("Objednávka nemá prohlížeč objednávky od zákazníka."));
    prohlizec->resize(1200, 720);
    QStringList soubory;
    prohlizec->PgCtrlObjekt()->setCurrentWidget(prohlizec->TabShDetail());
    soubory << UlozObrazek(*prohlizec, slozka, QStringLiteral("prohlizec-objednavky.png"));
    prohlizec->PgCtrlObjekt()->setCurrentWidget(prohlizec->TabShObsah());
    soubory << UlozObrazek(*prohlizec, slozka, QStringLiteral("prohlizec-objednavky-obsah.png"));
    prohlizec->PgCtrlObjekt()->setCurrentWidget(prohlizec->TabShDoplnTexty());
    prohlizec->PgCtrlTexty()->setCurrentIndex(1);
    soubory << UlozObrazek(*prohlizec, slozka, QStringLiteral("prohlizec-objednavky-texty.png"));
    prohlizec->close();
    return soubory;
}

// The viewers of the demo firm's first received and issued delivery notes
// on their header, their rows and their postings.
QStringList UlozObrazkyDodacichListu(TGlobAkce& globAkce, TKSQLConnection& session, const QString& slozka)
{
    QStringList soubory;
    for (const auto& [kod, soubor] : {std::pair{"OBDODLPR", "prohlizec-dodaciho-listu-prijateho.png"},
                                      std::pair{"OBDODLVY", "prohlizec-dodaciho-listu-vydaneho.png"}}) {
        const QString id = session.DejSQLStr(QStringLiteral("SET :Result = (SELECT BigInt2Str(min(ID_OBJCT)) from "
                                                            "TOBJCT where TRIDA_OBJCT = :<Kod)"),
                                             QString(), {SQLArgText(QStringLiteral("Kod"), QLatin1String(kod))});
        auto* prohlizec = dynamic_cast<TFmViewDodList*>(
            OtevrenyProhlizec(globAkce, id, QStringLiteral("Prohlížeč dodacího listu se neotevřel.")));
        if (!prohlizec)
            throw ExceptLumravia(QStringLiteral("Dodací list nemá prohlížeč dodacího listu."));
        prohlizec->resize(1100, 700);
        prohlizec->PgCtrViewObjct()->setCurrentWidget(prohlizec->TabShDetail());
        soubory << UlozObrazek(*prohlizec, slozka, QLatin1String(soubor));
        // Its rows with the quick view, and their postings.
        const QString zaklad = QString::fromLatin1(soubor).chopped(4);
        prohlizec->PgCtrViewObjct()->setCurrentWidget(prohlizec->TabShObsah());
        soubory << UlozObrazek(*prohlizec, slozka, zaklad + QStringLiteral("-obsah.png"));
        prohlizec->PgCtrViewObjct()->setCurrentWidget(prohlizec->TabShUcty());
        soubory << UlozObrazek(*prohlizec, slozka, zaklad + QStringLiteral("-ucty.png"));
        prohlizec->close();
    }
    return soubory;
}

// The viewer of the demo firm's contract on its header and its jobs, and
// the viewer of its newest job on its rows.
QStringList UlozObrazkySmlouvy(TGlobAkce& globAkce, TKSQLConnection& session, const QString& slozka)
{
    const QString id = session.DejSQLStr(QStringLiteral("SET :Result = (SELECT BigInt2Str(min(ID_OBJCT)) from TOBJCT "
                                                        "where TRIDA_OBJCT = \"OBDMSMBE\" and not SABLONA_OBJCT)"));
    auto* smlouva = dynamic_cast<TFmViewSmlouva*>(OtevrenyProhlizec(globAkce, id, QStringLiteral("Prohlížeč smlouvy se neotevřel.")));
    if (!smlouva)
        throw ExceptLumravia(QStringLiteral("Smlouva nemá prohlížeč smlouvy."));
    smlouva->resize(1200, 720);
    QStringList soubory;
    smlouva->PgCtrViewObjct()->setCurrentWidget(smlouva->TabShDetail());
    soubory << UlozObrazek(*smlouva, slozka, QStringLiteral("prohlizec-smlouvy.png"));
    smlouva->PgCtrViewObjct()->setCurrentWidget(smlouva->TabShZakazky());
    soubory << UlozObrazek(*smlouva, slozka, QStringLiteral("prohlizec-smlouvy-zakazky.png"));
    smlouva->close();
    const QString idZakazky = session.DejSQLStr(
        QStringLiteral("SET :Result = (SELECT BigInt2Str(max(ID_ZAKAZ)) from TZAKAZ where ID_SMLOU_ZAKAZ = :<Id)"), QString(),
        {SQLArgId(QStringLiteral("Id"), id)});
    auto* zakazka = dynamic_cast<TFmViewZakazka*>(
        OtevrenyProhlizec(globAkce, idZakazky, QStringLiteral("Prohlížeč zakázky se neotevřel.")));
    if (!zakazka)
        throw ExceptLumravia(QStringLiteral("Zakázka nemá prohlížeč zakázky."));
    zakazka->resize(1100, 640);
    zakazka->PgCtrViewObjct()->setCurrentWidget(zakazka->TabShObsah());
    soubory << UlozObrazek(*zakazka, slozka, QStringLiteral("prohlizec-zakazky-obsah.png"));
    zakazka->close();
    return soubory;
}

// The products of the demo firm's open customer orders, as the folder tree's
// node "Produkty v objednávkách od zákazníků" shows them, on its first product.
QString UlozObrazekObjednanychProduktu(const QString& slozka)
{
    TFmFolderViewProduVyrob produkty(nullptr);
    produkty.setWindowTitle(QStringLiteral("Produkty v objednávkách od zákazníků"));
    produkty.resize(1200, 560);
    produkty.ZobrazSlozku(nullptr, -1, nullptr, QStringLiteral("OBDMSMBZ"), 0);
    if (!produkty.QueProdukty()->Active() || produkty.QueProdukty()->IsEmpty())
        throw ExceptLumravia(QStringLiteral("Demo nemá produkty v otevřených objednávkách od zákazníků."));
    const QString soubor = UlozObrazek(produkty, slozka, QStringLiteral("objednane-produkty.png"));
    produkty.hide();
    return soubor;
}

// The recapitulation of the demo firm's delivery note whose rows went on to
// other documents: those documents, under all classes.
QString UlozObrazekRekapitulaceDodacihoListu(TKSQLConnection& session, const QString& slozka)
{
    const QString id = session
                           .DejSQLStr(QStringLiteral(
                               "SET :Result = (SELECT BigInt2Str(min(ID_DOLIS_DOKOV)) from TDOKOV, TDOKOB, TOBJCT where "
                               "ID_DOKOV_DOKOB = ID_DOKOV and ID_DOKLA_DOKOB <> ID_DOLIS_DOKOV and ID_OBJCT = ID_DOLIS_DOKOV "
                               "and TRIDA_OBJCT .= \"OBDODL\")"))
                           .trimmed();
    if (id.isEmpty())
        throw ExceptLumravia(QStringLiteral("Demo nemá dodací list s řádky v jiných dokladech."));
    TKDatObjekt dodaci;
    dodaci.Stabilizuj(id, QString(), false);
    TKIniFile ini;
    TFrameObjDlRekapitulace rekapitulace;
    rekapitulace.setWindowTitle(QStringLiteral("Rekapitulace: ") + dodaci.Nazev());
    rekapitulace.SetAktObj(&dodaci);
    rekapitulace.NactiFormProperty(&ini);
    rekapitulace.resize(1100, 520);
    const QString soubor = UlozObrazek(rekapitulace, slozka, QStringLiteral("rekapitulace-dodaciho-listu.png"));
    rekapitulace.hide();
    return soubor;
}

// The demo user's journal of today: the viewers the pictures above opened.
QString UlozObrazekDeniku(const QString& slozka)
{
    TKForm okno;
    okno.setWindowTitle(QStringLiteral("Deník"));
    auto* denik = new TFmFolderViewJournal(&okno);
    auto* sloupec = new QVBoxLayout(&okno);
    sloupec->addWidget(denik);
    okno.resize(1000, 480);
    okno.show();
    TKDatObjekt uzivatel;
    uzivatel.Stabilizuj(TDbZakl::Current().UserLumra().IdUzivatele(), QString(), false);
    denik->ZobrazSlozku(&uzivatel, 0, nullptr, QStringLiteral("OB"), 0);
    if (denik->TimeAxis()->Data().empty())
        throw ExceptLumravia(QStringLiteral("Deník ukázkového uživatele je prázdný."));
    return UlozObrazek(okno, slozka, QStringLiteral("denik.png"));
}

// The demo user's dashboard of the start node: the day line, the signpost,
// the coming birthdays, the own mail and the InBox summary; then each of
// its other sheets.
QStringList UlozObrazekDnes(const QString& slozka)
{
    TKForm okno;
    okno.setWindowTitle(QStringLiteral("Dnes"));
    auto* dnes = new TFmFolderViewDnes(&okno);
    auto* sloupec = new QVBoxLayout(&okno);
    sloupec->addWidget(dnes);
    okno.resize(1000, 560);
    okno.show();
    TKDatObjekt uzivatel;
    uzivatel.Stabilizuj(TDbZakl::Current().UserLumra().IdUzivatele(), QString(), false);
    dnes->ZobrazSlozku(&uzivatel, 0, nullptr, QStringLiteral("OB"), 0);
    QStringList soubory{UlozObrazek(okno, slozka, QStringLiteral("dnes.png"))};
    const std::pair<const char*, const char*> listy[] = {
        {"TabShFinance", "dnes-finance.png"},      {"TabShUcty", "dnes-ucty.png"},
        {"TabShUDenik", "dnes-ucetni-denik.png"},  {"TabShOblibeneSlozky", "dnes-oblibene-slozky.png"},
        {"TabShSqlDocs", "dnes-prehledy.png"},
    };
    for (const auto& [list, soubor] : listy) {
        dnes->Zalozky()->setCurrentWidget(dnes->Zalozky()->findChild<QWidget*>(QLatin1String(list)));
        soubory << UlozObrazek(okno, slozka, QLatin1String(soubor));
    }
    return soubory;
}

// The alarm window of the run over a demo alarm the user sent himself;
// closing it deletes the alarm read.
QString UlozObrazekAlarmu(TKSQLConnection& session, TGlobAkce& globAkce, const QString& slozka)
{
    auto* okno = dynamic_cast<TFormAlarmsShow*>(globAkce.OknoAlarmu());
    if (!okno)
        throw ExceptLumravia(QStringLiteral("Okno alarmů není registrováno."));
    const QString id = TDbZakl::Current().UserLumra().IdUzivatele();
    VytvorAlarm(session, id, id, QString(), QStringLiteral("Zítra v 9:00 porada o inventuře skladu v zasedačce."),
                QStringLiteral("2"));
    okno->ZobrazAlarmy(false);
    const QString soubor = UlozObrazek(*okno, slozka, QStringLiteral("alarmy.png"));
    okno->close();
    return soubor;
}

// The VAT return of the demo firm's last VAT period with invoices, closed:
// issued invoices count (the demo posts none), every period up to it is
// closed and the return generated; the working date is the next period's
// first day, so the window opens on it without asking, and is given back.
// The books and statements module of the demo firm: the ledger on the
// class of settlements (the posted invoices' receivables) with its
// turnovers, then the statements list on the abbreviated balance sheet's
// rows.
QStringList UlozObrazkyKnihVykazu(const QString& slozka)
{
    QStringList soubory;
    QPointer<TFormKnihyVykazy> okno = new TFormKnihyVykazy(nullptr);
    okno->Loaded();
    okno->resize(1100, 640);
    okno->show();
    // The period of the demo's postings, whatever the working date is.
    const int obdobi = DejKSQLConnection()->DejSQLInt(QStringLiteral(
        "SET :Result = (SELECT max(t.IDI_UCOBD_DUCOB) FROM THLKNI h, TDUCOB t WHERE t.IDI_DUCOB = h.IDI_DUCOB_HLKNI)"));
    if (obdobi > 0) {
        okno->KComboUcObdobi()->SetObdobi(obdobi);
        Q_EMIT okno->KComboUcObdobi()->activated(okno->KComboUcObdobi()->currentIndex());
    }
    for (QTreeWidgetItemIterator it(okno->DbTreeViewUcto()); *it; ++it)
        if ((*it)->data(0, Qt::UserRole).toString() == QLatin1String("3"))
            okno->DbTreeViewUcto()->setCurrentItem(*it);
    okno->PageCtr()->setCurrentWidget(okno->FrameObraty()->parentWidget());
    soubory << UlozObrazek(*okno, slozka, QStringLiteral("knihy-vykazy.png"));
    okno->PgCtr()->setCurrentIndex(1);
    okno->QueVykazy().Locate(QStringLiteral("SESTAVA_UVYHL"), QStringLiteral("UC_ROZVAHA_ZKR"), {});
    soubory << UlozObrazek(*okno, slozka, QStringLiteral("knihy-vykazy-vykazy.png"));
    okno->close();
    QCoreApplication::processEvents();
    delete okno.data();
    return soubory;
}

QString UlozObrazekVykazuDph(TKSQLConnection& session, TKGlobInfo& globInfo, const QString& slozka)
{
    const int obdobi = session.DejSQLInt(QStringLiteral(
        "SET :Result = (SELECT max(d.IDI_DPHOB_DOKLA) FROM TDOKLA d JOIN TOBJCT o ON o.ID_OBJCT = d.ID_DOKLA "
        "WHERE o.TRIDA_OBJCT IN ('OBDODDPR', 'OBDODDNA') AND d.IDI_DPHOB_DOKLA > 0)"));
    const TKDphObdobi* udaje = globInfo.SeznamObdobi() ? globInfo.SeznamObdobi()->DejDphObdobiIdi(obdobi) : nullptr;
    if (!udaje)
        throw ExceptLumravia(QStringLiteral("Demo firma nemá faktury v období DPH."));
    session.ZapisPromennou(QStringLiteral("UCTO"), QStringLiteral("DOKL_VYK_DPH"), QStringLiteral("V"));
    TKCteni otevrena(&session, QStringLiteral("SELECT IDI_DPHOB FROM TDPHOB WHERE NOT UZAVRENO_DPHOB AND "
                                              "IDI_DPHOB <= :<Obdobi ORDER BY IDI_DPHOB"),
                     {SQLArgInt(QStringLiteral("Obdobi"), obdobi)});
    QList<int> uzavrit;
    for (TSQLQuovaDataSet& data = otevrena.Data(); !data.Eof(); data.Next())
        uzavrit << data.Fields()[0]->AsInteger();
    for (int idi : uzavrit)
        session.ProvedSQL(TGlobAkce::SqlUzavritObdobiDph(), {SQLArgInt(QStringLiteral("Obdobi"), idi)});
    globInfo.NactiUzavreneDphObdobi();
    session.DejSQLBool(QStringLiteral("SET :Result = UKV_DELEJ_VYKAZ_DPH(CAST(:<Obdobi AS integer), :<Dic)"), false,
                       {SQLArgInt(QStringLiteral("Obdobi"), obdobi),
                        SQLArgText(QStringLiteral("Dic"), globInfo.DicOrganizace.trimmed())});
    session.ProvedSQL(QStringLiteral("SET xCurrLumraDate = :<Datum"),
                      {SQLArgDate(QStringLiteral("Datum"), ToQDate(udaje->DtEnd).addDays(1))});
    QString soubor;
    {
        TFormDPHVykaz okno;
        if (!okno.MuzeZobrazit())
            throw ExceptLumravia(QStringLiteral("Okno výkazu DPH se neotevřelo."));
        okno.resize(1200, 640);
        soubor = UlozObrazek(okno, slozka, QStringLiteral("vykaz-dph.png"));
        okno.hide();
    }
    session.ProvedSQL(QStringLiteral("SET xCurrLumraDate = null"));
    return soubor;
}

// The EU sales summary generated for the last closed VAT period, on its
// tab "Data".
QString UlozObrazekSouhrnnehoHlaseni(const QString& slozka)
{
    TFormDphSouhrHlaseni okno;
    okno.resize(900, 560);
    okno.show();
    okno.GenerujData();
    okno.Stranky()->setCurrentIndex(1);
    const QString soubor = UlozObrazek(okno, slozka, QStringLiteral("souhrnne-hlaseni.png"));
    okno.hide();
    return soubor;
}

// The pictures of the shots run: the main window, the start module's
// window, the data-branch form over the logged-in session, the help window
// on that form's topic, the contact viewer of the own organisation and of a
// person, the own organisation's further postal addresses, the toner complaint on its linked objects and its process stages, a
// contact's card "Souvisí", the demo cash desk's documents, one of a new
// organisation, one opened from a notice, the user's tasks, the older and
// the newer module template, the payroll and the documents module, a
// document's history, a product's field translations and image dialog, the
// object basket, a link window, the about box, "Kdo je přihlášen", the
// profiling window, the data browser, a document row's editor, an issued
// invoice's content, pairing, recapitulation and journal pages, a delivery
// note's, a cash document's and a bank statement's row windows, the product
// offer, the split of an amount into periods, the demo bank account's
// detail and the chart of accounts, the demo warehouse's stock
// cards and its viewer on the stock-taking sheet, an order's rows, a
// delivery note's recapitulation, the books and statements module on its
// ledger and its statements, the last closed VAT return and the EU sales
// summary of its days.
QStringList UlozObrazky(TMainForm& mainForm, TStartOkna& okna, TKHelp& napoveda, TDbZakl& dbZakl,
                        TGlobAkce& globAkce, const QString& slozka)
{
    TKSQLConnection& session = dbZakl.WDbLumravia();
    QStringList soubory{UlozObrazek(mainForm, slozka, QStringLiteral("hlavni-okno.png"))};
    soubory << UlozObrazekModulu(slozka);
    if (!okna.PripravVetve(session, true))
        throw ExceptLumravia(QStringLiteral("Seznam datových větví nelze načíst."));
    soubory << UlozObrazek(*okna.FormVetvi(), slozka, QStringLiteral("prihlaseni-vetve.png"));
    okna.FormVetvi()->hide();
    napoveda.ZpracujKlicoveSlovo(TKHelp::KlicoveSlovo(okna.FormVetvi()));
    if (!napoveda.Okno())
        throw ExceptLumravia(QStringLiteral("Okno nápovědy se neotevřelo."));
    soubory << UlozObrazek(*napoveda.Okno(), slozka, QStringLiteral("napoveda.png"));
    napoveda.Okno()->hide();
    soubory << UlozObrazekProhlizece(globAkce, dbZakl.GlobInfo(), slozka);
    soubory << UlozObrazekPropojenych(globAkce, session, slozka);
    soubory << UlozObrazekOsoby(session, globAkce, slozka);
    soubory << UlozObrazekPostovnichAdres(dbZakl.GlobInfo(), slozka);
    soubory << UlozObrazekElektronickychAdres(session, dbZakl.GlobInfo(), slozka);
    soubory << UlozObrazekProcesu(globAkce, session, slozka);
    soubory << UlozObrazekSpravceProcesu(session, slozka);
    soubory << UlozObrazkyDiskuseAUpravy(globAkce, session, slozka);
    soubory << UlozObrazekSlozky(globAkce, session, slozka);
    soubory << UlozObrazekSlozkyDokumentu(globAkce, session, slozka);
    soubory << UlozObrazekSouvisejicich(session, globAkce, slozka);
    soubory << UlozObrazekBankovnichUctu(session, globAkce, slozka);
    soubory << UlozObrazekBlizsihoUrceni(session, globAkce, slozka);
    soubory << UlozObrazkyZalozekFirmy(globAkce, dbZakl.GlobInfo(), slozka);
    soubory << UlozObrazkyProduktuKontaktu(session, globAkce, slozka);
    soubory << UlozObrazkyFinanciKontaktu(session, globAkce, slozka);
    soubory << UlozObrazekProviziKontaktu(session, globAkce, slozka);
    soubory << UlozObrazekMarketingoveAkce(session, globAkce, slozka);
    soubory << UlozObrazekDistribucnihoSeznamu(session, globAkce, slozka);
    soubory << UlozObrazekDataboxu(session, globAkce, slozka);
    soubory << UlozObrazekWebuDataboxu(session, globAkce, slozka);
    soubory << UlozObrazekBlokuWebu(session, slozka);
    soubory << UlozObrazkyPrijateZasilky(globAkce, session, slozka);
    soubory << UlozObrazekInboxu(session, slozka);
    soubory << UlozObrazekDatoveZpravy(globAkce, session, slozka);
    soubory << UlozObrazekDopisu(session, globAkce, slozka);
    soubory << UlozObrazekAnkety(session, globAkce, slozka);
    soubory << UlozObrazekHovoru(session, globAkce, slozka);
    soubory << UlozObrazekFielduEntity(session, globAkce, slozka);
    soubory << UlozObrazekDokladuPokladny(session, globAkce, slozka);
    soubory << UlozObrazekBankovnihoUctu(session, globAkce, slozka);
    soubory << UlozObrazkyPlatebnihoPrikazu(session, globAkce, slozka);
    soubory << UlozObrazkyKonfiguraceUcetnictvi(slozka);
    soubory << UlozObrazekBankovnihoVypisu(session, globAkce, slozka);
    soubory << UlozObrazekPenezniVycetky(session, slozka);
    soubory << UlozObrazkyFaktury(session, globAkce, slozka);
    soubory << UlozObrazkyPrijatychFaktur(session, globAkce, slozka);
    soubory << UlozObrazekNovehoObjektu(globAkce, slozka);
    soubory << UlozObrazekAviza(globAkce, dbZakl, slozka);
    soubory << UlozObrazekUkolu(mainForm, slozka);
    soubory << UlozObrazkyUkoluASkupiny(session, globAkce, slozka);
    soubory << UlozObrazekSablonyModulu(slozka);
    soubory << UlozObrazekSablonyModuluLumra(slozka);
    soubory << UlozObrazekAgendy(QStringLiteral("MZD"), slozka, QStringLiteral("modul-mzdy.png"));
    soubory << UlozObrazekAgendy(QStringLiteral("DOC"), slozka, QStringLiteral("modul-dokumenty.png"));
    soubory << UlozObrazkyKalendare(session, slozka);
    soubory << UlozObrazekSalda(slozka);
    soubory << UlozObrazekSeznamuProduktu(session, slozka);
    soubory << UlozObrazekDeniku(slozka);
    soubory << UlozObrazekDnes(slozka);
    soubory << UlozObrazekAlarmu(session, globAkce, slozka);
    soubory << UlozObrazekHistorie(session, slozka);
    soubory << UlozObrazekPrekladu(session, slozka);
    soubory << UlozObrazekObrazku(session, slozka);
    soubory << UlozObrazekSchranky(session, *dbZakl.GlobInfo().DejObjBasket(), slozka);
    soubory << UlozObrazekVazby(session, slozka);
    soubory << UlozObrazekOAplikaci(session, dbZakl.GlobInfo(), slozka);
    soubory << UlozObrazekKdoPrihlasen(session, slozka);
    soubory << UlozObrazekProfilu(session, slozka);
    soubory << UlozObrazekDataBrowseru(session, slozka);
    soubory << UlozObrazekRadkuDokladu(session, slozka);
    soubory << UlozObrazkyStranekDokladu(session, slozka);
    soubory << UlozObrazekRadkuVypisu(session, slozka);
    soubory << UlozObrazekRadkuDodacihoListu(session, slozka);
    soubory << UlozObrazekPrenosuRadku(session, slozka);
    soubory << UlozObrazekRadkuPokladniho(session, slozka);
    soubory << UlozObrazekPokladnihoDokladu(session, globAkce, slozka);
    soubory << UlozObrazekNabidkyProduktu(session, slozka);
    soubory << UlozObrazekRozdeleniCastky(slozka);
    soubory << UlozObrazkyUctu(dbZakl.GlobInfo(), slozka);
    soubory << UlozObrazekPlatebnihoKalendare(slozka);
    soubory << UlozObrazekRadkuPlaka(session, slozka);
    soubory << UlozObrazekSkladovychKaret(slozka);
    soubory << UlozObrazekInventury(session, globAkce, dbZakl.GlobInfo(), slozka);
    soubory << UlozObrazekNakupnihoCeniku(session, globAkce, slozka);
    soubory << UlozObrazekExternihoCeniku(session, globAkce, slozka);
    soubory << UlozObrazekProdejnihoCeniku(globAkce, slozka);
    soubory << UlozObrazkyProduktu(session, globAkce, slozka);
    soubory << UlozObrazekObsahuObjednavky(session, slozka);
    soubory << UlozObrazkyProhlizeceObjednavky(globAkce, session, slozka);
    soubory << UlozObrazekObjednanychProduktu(slozka);
    soubory << UlozObrazkyDodacichListu(globAkce, session, slozka);
    soubory << UlozObrazkySmlouvy(globAkce, session, slozka);
    soubory << UlozObrazekRekapitulaceDodacihoListu(session, slozka);
    soubory << UlozObrazkyKnihVykazu(slozka);
    // Last: it closes the demo's VAT periods.
    soubory << UlozObrazekVykazuDph(session, dbZakl.GlobInfo(), slozka);
    soubory << UlozObrazekSouhrnnehoHlaseni(slozka);
    return soubory;
}

/*
 * Shows the products of a purchase price list and lets the user enter, cancel, save and delete
 * their prices, on top of a base frame that receives its purchase queries and column names from
 * StranaNakupu. FVkladaCenu marks a price being entered and steers nearly everything: while it is
 * set, the stored price is not loaded over the typed one, most actions are disabled, and moving to
 * another product first goes through LzeZmenitAktObj. Saving, cancelling or answering No lowers
 * the flag before stored data is read again. Changes to the database are followed by
 * NactiProdukty, so the list and its pages match what was written.
 */
#include "app/stock/FramCenikNakupProdukty.h"

#include "app/shell/start/DmDbZakl.h"
#include "app/stock/FrmVlozProduktDoCenNakup.h"
#include "app/stock/KCenyNakupuOvladace.h"
#include "app/stock/model/KCenikNak.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "nonvisual/framework/TKBaseUser.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "platform/DateUtils.h"
#include "platform/Exception.h"
#include "platform/data/TField.h"
#include "visual/controls/KEdit.h"
#include "visual/forms/TKForm.h"
#include "visual/grid/TKDBGrid.h"

#include <QAction>
#include <QDateTimeEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

namespace {

// The order clean, gross, recommended is shared with the edit arrays in UkazCenu and
// UkazCastkyDomaci and with the labels in FLblCastky. Reordering one of them alone would show a
// price under the wrong caption.
const char* const PoleCen[3] = {"CENA_CISTA_NAK_CNNOC", "CENA_HRUBA_NAK_CNNOC", "CENA_DOP_PROD_CNNOC"};

TStranaCeniku StranaNakupu()
{
    // The values are matched to the members of TStranaCeniku by position. Several neighbours are
    // plain strings, so swapping two of them would still compile and would show up at run time as
    // a wrong query, column or object name.
    return {KCenikNak::SqlAktualniCena,
            KCenikNak::SqlHistorie,
            "QueProduktAktCena",
            "QueProduktHistCen",
            "IdCNNOB",
            "IdCNNOB",
            "ID_CNNOB_CNNOC",
            "KPgControlProdukty",
            QStringLiteral("TFrameCenikNakupProdukty"),
            true,
            KCenikNak::NastavSeznamProduktu,
            KCenikNak::PodminkaPolozek,
            KCenikNak::DotazIdPolozky,
            KCenikNak::DotazJeVCeniku};
}

} // namespace

using namespace KCenyNakupuOvladace;

TFrameCenikNakupProdukty::TFrameCenikNakupProdukty(QWidget* owner) : TFrameCenikProdukty(owner, StranaNakupu())
{
    setObjectName(QStringLiteral("FrameCenikNakupProdukty"));
    // Abort raises an exception that stops the scroll, so the cursor stays on the product whose
    // price is being entered. Without it the typed price could be saved to the product moved to,
    // because ZapisNovouCenu takes IdProduktu at the time of saving.
    QueProdukty()->BeforeScroll = [this](TDataSet*) {
        if (FVkladaCenu && !LzeZmenitAktObj())
            Abort();
    };
    // The actions come first because Sestav is given three of them by name.
    VytvorAkce();
    Sestav({"ActProduktVlozitDoCeniku", "ActProduktVyraditZceniku", "ActProduktZobrazit"});
    TKDBGrid* produkty = GridProdukty();
    produkty->SetPovolVysilat(true);
    produkty->SetPovolPrijimat(true);
    auto* mazani = new QAction(produkty);
    // The widget context limits Delete to the moment the grid itself has the focus, so the key
    // still erases text in the price boxes. This is a separate QAction that NastavAkce does not
    // switch, hence the handler's own test of the real action's enabled state.
    mazani->setShortcut(QKeySequence(Qt::Key_Delete));
    mazani->setShortcutContext(Qt::WidgetShortcut);
    connect(mazani, &QAction::triggered, this, [this] {
        if (Akce("ActProduktVyraditZceniku")->isEnabled())
            ActProduktVyraditZcenikuExecute();
    });
    produkty->addAction(mazani);
}

void TFrameCenikNakupProdukty::VytvorAkce()
{
    const TAkceRamce<TFrameCenikNakupProdukty> akce[] = {
        {"ActProduktVlozitDoCeniku", "Vložit produkt", "Vložit do ceníku nový produkt",
         &TFrameCenikNakupProdukty::ActProduktVlozitDoCenikuExecute},
        {"ActProduktVyraditZceniku", "Smazat produkt", "Odstranit produkt z ceníku",
         &TFrameCenikNakupProdukty::ActProduktVyraditZcenikuExecute},
        {"ActProduktZobrazit", "Zobrazit produkt", "Otevřít prohlížeč produktu",
         &TFrameCenikNakupProdukty::ActProdZobrazitExecute},
        {"ActProdNovaCenaIns", "Nová cena", "Vytvořit novou cenu k produktu v ceníku",
         &TFrameCenikNakupProdukty::ActProdNovaCenaInsExecute},
        {"ActProdNovaCenaStorno", "Zrušit změny", "Zrušit změny aktuální ceny",
         &TFrameCenikNakupProdukty::ActProdNovaCenaStornoExecute},
        {"ActProdNovaCenaUlozit", "Uložit cenu", "Uložit cenu", &TFrameCenikNakupProdukty::ActProdNovaCenaUlozitExecute},
        {"ActProdSmazatCenu", "Smazat cenu v historii", "Smazat cenu v historii",
         &TFrameCenikNakupProdukty::ActProdSmazatCenuExecute},
    };
    // The namespace has to be written out: inside this class a bare VytvorAkce means the member
    // function, which hides the helper of the same name.
    KCenyNakupuOvladace::VytvorAkce(this, akce);
    Akce("ActProdNovaCenaStorno")->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Backspace));
    Akce("ActProdNovaCenaStorno")->setShortcutContext(Qt::WidgetWithChildrenShortcut);
}

void TFrameCenikNakupProdukty::VytvorStranky()
{
    // The current price page has to be the first one, because ObnovAktualni rewrites the title of
    // tab 0.
    VytvorAktualni();
    PridejHistorii("TabShProduktyHist");
    PridejCiziUdaje("TabShDodavatelUdaje", QStringLiteral("Dodavatel. údaje"));
}

void TFrameCenikNakupProdukty::VytvorAktualni()
{
    // The title is left open after "k " on purpose; ObnovAktualni completes it with the user's
    // working date.
    FTabAkt = PridejStranku("TabShProduktyAkt", QStringLiteral("Aktuální cena k "));
    auto* akt = new QHBoxLayout(FTabAkt);
    auto* mrizka = new QGridLayout;
    FEdDoporuc = NovaCena(FTabAkt, "EdCenaDoporuc", true);
    FEdHruba = NovaCena(FTabAkt, "EdCenaHruba", true);
    FEdCista = NovaCena(FTabAkt, "EdCenaCista", true);
    const std::pair<const char*, TKEdit*> ceny[] = {{"Čistá (ceníková) nákupní cena", FEdCista},
                                                    {"Hrubá (ceníková) nákupní cena", FEdHruba},
                                                    {"Dodavatelem doporučená cena", FEdDoporuc}};
    // Serves as both the grid row and the index into FLblMeny. The loop uses 0 to 2 and leaves it
    // at 3, so the start of validity lands in row 3, its end in row 4 and the buttons in row 5
    // across all three columns. A fourth price would also need a larger FLblMeny.
    int radek = 0;
    for (const auto& [popis, edit] : ceny) {
        mrizka->addWidget(new QLabel(QString::fromUtf8(popis), FTabAkt), radek, 0);
        mrizka->addWidget(edit, radek, 1);
        FLblMeny[radek] = new QLabel(Mena(), FTabAkt);
        mrizka->addWidget(FLblMeny[radek], radek, 2);
        ++radek;
    }
    FDtOd = new QDateTimeEdit(FTabAkt);
    FDtOd->setObjectName(QStringLiteral("DtPickPlatnostOd"));
    FDtOd->setDisplayFormat(QStringLiteral("d.M.yyyy"));
    FDtOd->setCalendarPopup(true);
    FDtOd->setReadOnly(true);
    FLblDo = new QLabel(FTabAkt);
    FLblDo->setObjectName(QStringLiteral("LblPlatnostDo"));
    mrizka->addWidget(new QLabel(QStringLiteral("Platnost od"), FTabAkt), radek, 0);
    mrizka->addWidget(FDtOd, radek++, 1);
    mrizka->addWidget(new QLabel(QStringLiteral("Platnost do"), FTabAkt), radek, 0);
    mrizka->addWidget(FLblDo, radek++, 1);
    auto* tlacitka = new QHBoxLayout;
    FBitBtnAktNovy = new QPushButton(QStringLiteral("Nová cena"), FTabAkt);
    FBitBtnAktNovy->setObjectName(QStringLiteral("BitBtnAktNovy"));
    // One button both starts and cancels the entry, chosen by FVkladaCenu at the click; NastavAkce
    // keeps its caption in step.
    connect(FBitBtnAktNovy, &QPushButton::clicked, this, [this] {
        if (FVkladaCenu)
            ActProdNovaCenaStornoExecute();
        else
            ActProdNovaCenaInsExecute();
    });
    FBitBtnAktSave = new QPushButton(QStringLiteral("Uložit cenu"), FTabAkt);
    FBitBtnAktSave->setObjectName(QStringLiteral("BitBtnAktSave"));
    connect(FBitBtnAktSave, &QPushButton::clicked, this, [this] { ActProdNovaCenaUlozitExecute(); });
    tlacitka->addWidget(FBitBtnAktNovy);
    tlacitka->addWidget(FBitBtnAktSave);
    tlacitka->addStretch();
    mrizka->addLayout(tlacitka, radek, 0, 1, 3);
    akt->addLayout(mrizka);
    FPnlCastky = new QWidget(FTabAkt);
    FPnlCastky->setObjectName(QStringLiteral("PnlCastky"));
    auto* castky = new QFormLayout(FPnlCastky);
    const char* const popisy[3] = {"Čistá", "Hrubá", "Doporučená"};
    for (int i = 0; i < 3; ++i) {
        FLblCastky[i] = new QLabel(FPnlCastky);
        FLblCastky[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        castky->addRow(QString::fromUtf8(popisy[i]), FLblCastky[i]);
    }
    akt->addWidget(FPnlCastky);
    akt->addStretch();
}

void TFrameCenikNakupProdukty::PoProvedeni()
{
    NastavAkce();
}

void TFrameCenikNakupProdukty::PredZmenouCeniku()
{
    // Ends the entry without a question and without saving. If the flag stayed set, ObnovAktualni
    // would skip loading the price for the new list.
    FVkladaCenu = false;
}

TFrameCenikProdukty::THlavicka TFrameCenikNakupProdukty::NactiHlavicku(TKSQLConnection& session,
                                                                       const QString& idCeniku) const
{
    // A supplier id of 0, the default handed to the query, leaves both the subject's id and its
    // class empty. The currency is read either way and falls back to an empty string, which
    // UkazCastkyDomaci treats as nothing to convert.
    THlavicka hlavicka;
    const TKDotaz dodavatel = KCenikNak::DotazDodavatel(idCeniku);
    const qint64 id = session.DejSQLInt64(dodavatel.Sql, 0, dodavatel.Args);
    if (id > 0) {
        hlavicka.IdSubjektu = QString::number(id);
        hlavicka.TridaSubjektu = TridaSubjektu(session, hlavicka.IdSubjektu);
    }
    const TKDotaz mena = KCenikNak::DotazMena(idCeniku);
    hlavicka.Mena = session.DejSQLStr(mena.Sql, QString(), mena.Args);
    return hlavicka;
}

void TFrameCenikNakupProdukty::PoZmeneCeniku()
{
    // The labels took their text from Mena() when the page was built, so they have to be set again
    // for each list.
    for (QLabel* mena : FLblMeny)
        mena->setText(Mena());
}

// The page passed in is ignored: whichever it is, the current price is what gets refreshed here.
void TFrameCenikNakupProdukty::ObnovStranku(QWidget*)
{
    ObnovAktualni();
}

void TFrameCenikNakupProdukty::ObnovAktualni()
{
    TKBaseUser* uzivatel = DejUzivatele();
    Stranky()->setTabText(0, QStringLiteral("Aktuální cena k ") +
                                 (uzivatel ? DateToStr(uzivatel->CurrLumraDate()) : QString()));
    // Loading during an entry would replace the typed prices with the stored ones. The tab title
    // above is updated regardless.
    if (!FVkladaCenu)
        ObnovAktualniCenu(FTabAkt);
}

void TFrameCenikNakupProdukty::UkazCenu()
{
    TKWQuery* aktualni = QueAktualniCena();
    const bool je = aktualni->Active() && !aktualni->IsEmpty();
    TKEdit* edity[3] = {FEdCista, FEdHruba, FEdDoporuc};
    for (int i = 0; i < 3; ++i) {
        // A missing row and a null column both end with a cleared box, while a stored price of 0
        // is shown as 0, so an unset price can be told from a free one.
        TField* pole = je ? aktualni->FieldByName(QLatin1String(PoleCen[i])) : nullptr;
        if (pole && !pole->IsNull())
            edity[i]->SetUserValue(pole->AsFloat());
        else
            edity[i]->VymazHodnotu();
    }
    if (je) {
        FDtOd->setDateTime(aktualni->FieldByName(QStringLiteral("DT_START_CNNOC"))->AsDateTime());
        TField* konec = aktualni->FieldByName(QStringLiteral("DT_END_CNNOC"));
        // A null end date means the price has no end yet.
        FLblDo->setText(konec->IsNull() ? QStringLiteral("Neomezeno")
                                        : konec->AsDateTime().toString(QStringLiteral("d.M.yyyy H:mm")));
    } else {
        FDtOd->setDateTime(QDateTime());
        FLblDo->clear();
    }
    // Has to come after the boxes are filled, because the conversion reads the prices from them
    // and not from the query.
    UkazCastkyDomaci();
}

// The three prices in the home currency at the moment of display.
void TFrameCenikNakupProdukty::UkazCastkyDomaci()
{
    const QString domaci = DomaciMena();
    // With crowns as the home currency, a list in euros shows the converted amounts, while a list
    // in crowns or one with no currency hides the whole panel.
    const bool cizi = !Mena().isEmpty() && Mena() != domaci;
    FPnlCastky->setVisible(cizi);
    if (!cizi)
        return;
    TKSQLConnection& session = *DejKSQLConnection();
    // Taken once before the loop so that all three prices are converted for the same moment. The
    // system time stands in when there is no user.
    const TDateTime ted = DejUzivatele() ? DejUzivatele()->CurrLumraTimeStamp() : Now();
    TKEdit* edity[3] = {FEdCista, FEdHruba, FEdDoporuc};
    for (int i = 0; i < 3; ++i) {
        const std::optional<Currency> cena = CenaZEditu(edity[i]);
        // An empty box yields no value and so an empty label, not a converted zero.
        FLblCastky[i]->setText(
            cena ? TextDomaciCastky(session.DejCastkuVMene(Mena(), domaci, *cena, ted, QLatin1Char('D'), QString()))
                 : QString());
    }
}

void TFrameCenikNakupProdukty::NastavAkce()
{
    const bool produkty = !IdProduktu().isEmpty();
    const bool edituje = FVkladaCenu;
    const bool muzePsat = MuzePsat();
    Akce("ActProduktVlozitDoCeniku")->setEnabled(!edituje && muzePsat);
    Akce("ActProduktVyraditZceniku")->setEnabled(produkty && !edituje && muzePsat);
    Akce("ActProduktZobrazit")->setEnabled(produkty && !edituje);
    Akce("ActProdNovaCenaIns")->setEnabled(produkty && !edituje && muzePsat);
    Akce("ActProdNovaCenaStorno")->setEnabled(edituje);
    Akce("ActProdNovaCenaUlozit")->setEnabled(edituje);
    // Stays false unless the history row's item has at least two prices: a count of 1 keeps
    // deletion disabled, 2 enables it. An item therefore cannot lose its last price through this
    // action. The conditions are tested before the count, which spares a query whenever the answer
    // is already no.
    bool viceCen = false;
    TKWQuery* historie = QueHistorie();
    if (produkty && !edituje && muzePsat && historie->Active()) {
        const QString polozka =
            historie->IsEmpty() ? QString() : historie->FieldByName(QStringLiteral("ID_CNNOB_CNNOC"))->AsString();
        if (!polozka.isEmpty()) {
            const TKDotaz pocet = KCenikNak::DotazPocetCen(polozka);
            viceCen = DejKSQLConnection()->DejSQLInt(pocet.Sql, 0, pocet.Args) > 1;
        }
    }
    Akce("ActProdSmazatCenu")->setEnabled(viceCen);
    FBitBtnAktSave->setVisible(edituje);
    FBitBtnAktNovy->setText(edituje ? QStringLiteral("Zrušit změny") : QStringLiteral("Nová cena"));
    // During an entry ActProdNovaCenaIns is disabled, yet the button must stay usable because it
    // then cancels.
    FBitBtnAktNovy->setEnabled(edituje || Akce("ActProdNovaCenaIns")->isEnabled());
    // The gross price is left out here, and ZapisNovouCenu does not pass it to ZapisCenu either;
    // just the clean and recommended prices are entered by hand.
    for (TKEdit* edit : {FEdCista, FEdDoporuc})
        edit->SetReadOnly(!edituje);
    FDtOd->setReadOnly(!edituje);
}

// "Nová cena": the prices are typed anew, from today.
void TFrameCenikNakupProdukty::ActProdNovaCenaInsExecute()
{
    Proved("ActProdNovaCenaExecute", [this] {
        if (IdProduktu().isEmpty())
            return;
        Stranky()->setCurrentWidget(FTabAkt);
        // From here until the flag falls, ObnovAktualni leaves the boxes alone. NastavAkce below
        // also depends on it to unlock them and to show the save button.
        FVkladaCenu = true;
        for (TKEdit* edit : {FEdCista, FEdHruba, FEdDoporuc})
            edit->VymazHodnotu();
        const TKBaseUser* uzivatel = DejUzivatele();
        FDtOd->setDateTime(uzivatel ? ToQDateTime(const_cast<TKBaseUser*>(uzivatel)->CurrLumraDate())
                                    : QDate::currentDate().startOfDay());
        FLblDo->clear();
        NastavAkce();
        FEdCista->setFocus();
    });
}

void TFrameCenikNakupProdukty::ActProdNovaCenaStornoExecute()
{
    Proved("ActProdNovaCenaStornoExecute", [this] {
        // The flag must fall first, since ObnovAktualni loads nothing while it is set and the
        // abandoned figures would remain on the page.
        FVkladaCenu = false;
        ZapomenAktualniCenu();
        ObnovAktualni();
    });
}

void TFrameCenikNakupProdukty::ActProdNovaCenaUlozitExecute()
{
    Proved("ActProdNovaCenaUlozitExecute", [this] { ZapisNovouCenu(); });
}

// The new price is written from the start of its day; a failure leaves it
// being entered.
bool TFrameCenikNakupProdukty::ZapisNovouCenu()
{
    // Nothing being entered counts as success, so a caller may go on. False means the entry is
    // still open: ZapisCenu refused the values, the write was aborted, or it failed with an error.
    if (!FVkladaCenu)
        return true;
    try {
        if (!ZapisCenu(Cenik().Id(), IdProduktu(), FEdCista, FEdDoporuc, KCenikNak::ZacatekDne(FDtOd->dateTime())))
            return false;
    } catch (EAbort&) {
        // Caught ahead of the general handler so that an abort ends the save quietly, without an
        // error message.
        return false;
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("QueProduktyAktBeforePost"));
        return false;
    }
    // Lowered before the reload: if reading the products moves the cursor, BeforeScroll would
    // otherwise ask about a price that has just been saved.
    FVkladaCenu = false;
    // The list's current-price column follows; the pages are read anew.
    NactiProdukty();
    NastavAkce();
    return true;
}

bool TFrameCenikNakupProdukty::LzeZmenitAktObj()
{
    // The result says whether the current product or list may be left. Yes depends on the save
    // succeeding, No discards the entry, and any other answer keeps the user where they are.
    if (!FVkladaCenu)
        return true;
    try {
        switch (TDbZakl::Current().DotazAnoNeStorno(QStringLiteral("Je rozpracována nová cena. Chcete změny uložit?"),
                                                    Cenik().Id(), Cenik().Nazev())) {
        case mrYes:
            return ZapisNovouCenu();
        case mrNo:
            // Discards the entry in the same order as the cancel action, but calls NastavAkce
            // itself because this path does not run inside Proved.
            FVkladaCenu = false;
            ZapomenAktualniCenu();
            NastavAkce();
            return true;
        default:
            return false;
        }
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("LzeZmenitAktObj"));
        return true;
    }
}

void TFrameCenikNakupProdukty::ActProdSmazatCenuExecute()
{
    Proved("ActProdSmazatCenuExecute", [this] {
        TKWQuery* historie = QueHistorie();
        if (!historie->Active() || historie->IsEmpty())
            return;
        // Brings up the history before the question, so the user can see which price is selected.
        // It stays open if the answer is not yes.
        Stranky()->setCurrentWidget(TabShHistorie());
        if (TDbZakl::Current().DotazAnoNe(QStringLiteral("Opravdu chcete smazat vybranou cenu?"), Cenik().Id(),
                                          Cenik().Nazev()) != mrYes)
            return;
        // The item and the start of validity together pick out the price to delete. Both are
        // copied from the row before the deletion and the reload change the dataset.
        const QString polozka = historie->FieldByName(QStringLiteral("ID_CNNOB_CNNOC"))->AsString();
        const QDateTime od = historie->FieldByName(QStringLiteral("DT_START_CNNOC"))->AsDateTime();
        KCenikNak::SmazCenu(*DejKSQLConnection(), polozka, od);
        NactiProdukty();
    });
}

void TFrameCenikNakupProdukty::ActProduktVyraditZcenikuExecute()
{
    Proved("ActProduktVyraditZcenikuExecute", [this] {
        // Copied once so that the question, the check and the delete all concern the same product,
        // even if the selection changes while the dialog is open.
        const QString produkt = IdProduktu();
        TDbZakl& zakl = TDbZakl::Current();
        // The question comes before the check for missing ids, so with no product it is asked with
        // an empty name, and the dataset is not touched for one. Confirming then leads to the
        // information message instead of a delete.
        if (zakl.DotazAnoNe(QStringLiteral("Opravdu chcete odebrat produkt z ceníku?"), produkt,
                            produkt.isEmpty() ? QString()
                                              : QueProdukty()->FieldByName(QStringLiteral("NAZEV_OBJCT"))->AsString())
            != mrYes)
            return;
        if (Cenik().Id().isEmpty() || produkt.isEmpty()) {
            zakl.ZpravaInfo(QStringLiteral("TFrameCenikNakupProdukty.ActProduktVyraditZcenikuExecute, není co smazat, "
                                           "chybí ObjCeník nebo ObjProdukt"));
        } else {
            const TKDotaz prikaz = KCenikNak::PrikazSmazProdukt(Cenik().Id(), produkt);
            DejKSQLConnection()->ProvedSQL(prikaz.Sql, prikaz.Args);
        }
        NactiProdukty();
    });
}

void TFrameCenikNakupProdukty::ActProduktVlozitDoCenikuExecute()
{
    VyberProdukty("ActProduktVlozitDoCenikuExecute", QStringLiteral("Výběr produktů do nákupního ceníku"));
}

bool TFrameCenikNakupProdukty::ZadejPrvniCenu(const TKDatObjekt& produkt)
{
    // The template argument is what ties the shared first-price routine to the purchase dialog;
    // its result is passed on unchanged.
    return ZadejPrvniCenuDialogem<TFormVlozProduktDoCenNakup>(produkt);
}

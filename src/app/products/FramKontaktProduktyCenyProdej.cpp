/*
 * Lists the products a contact can be sold and shows, on two pages beside the list, the prices or
 * the contact's own data of the selected one. Control starts in SetAktObj, which settles the
 * contact and its price list settings, has NastavFiltr restrict the product query and then opens
 * it. Moving in that query runs ObnovStranku, which refreshes just the page on show. The price
 * page reruns its query with contact, product, date and base price list, while the identification
 * page passes contact and product to an embedded TFrameProduktCiziUdaje. FKontakt, FIdZaklCeniku
 * and FKlicIdentifikace carry the state between these steps.
 */
#include "app/products/FramKontaktProduktyCenyProdej.h"

#include "app/products/FramProduktCiziUdaje.h"
#include "app/products/model/KCenyProdejKontaktu.h"
#include "app/shell/start/DmDbZakl.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "nonvisual/model/TKFilter.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKIniFile.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"
#include "platform/data/TParams.h"
#include "visual/grid/TKDBGrid.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// NactiFormProperty and UlozFormProperty must use the same section; under a changed name the
// settings saved so far are no longer found.
const QString SekceCenProdej = QStringLiteral("TFrameKontaktProduktyCenyProdej");

} // namespace

TFrameKontaktProduktyCenyProdej::TFrameKontaktProduktyCenyProdej(QWidget* owner)
    : QWidget(owner), FKontakt(std::make_unique<TKDatObjekt>()), FQueProdukty(std::make_unique<TKWQuerySezDO>()),
      FDsProdukty(std::make_unique<TDataSource>()), FQueCeny(std::make_unique<TKWQuery>()),
      FDsCeny(std::make_unique<TDataSource>())
{
    setObjectName(QStringLiteral("FrameKontaktProduktyCenyProdej"));
    TKSQLConnection* session = &TDbZakl::Current().WDbLumravia();
    FQueProdukty->setObjectName(QStringLiteral("QueProdukty"));
    FQueProdukty->SetConnection(session);
    FQueProdukty->SetKodTridy(QStringLiteral("OBPD"));
    FQueProdukty->SetOrder(QStringLiteral("NAZEV_OBJCT"));
    // The list's own columns, and the product's code and unit.
    if (FQueProdukty->Trida && !FQueProdukty->Trida->SeznamFielduSelect().trimmed().startsWith(u'*'))
        FQueProdukty->SetSeznamFieldu(FQueProdukty->Trida->SeznamFielduSelect() +
                                      QStringLiteral(", KOD_PRODU, MER_JED_PRODU"));
    else
        FQueProdukty->SetSeznamKomplet(true);
    // The right side follows the query's position, not a signal of the grid, so a move made by
    // code refreshes the page as well.
    FQueProdukty->AfterScroll = [this](TDataSet*) { ObnovStranku(); };
    FDsProdukty->SetDataSet(FQueProdukty.get());
    FQueCeny->SetName(QStringLiteral("QueCeny"));
    FQueCeny->SetConnection(session);
    FQueCeny->SetCommandText(KCenyProdejKontaktu::SqlCen);
    // The AfterOpen hook below reads the first row, so the descending order decides which price
    // the bold label shows. Of two rows with priorities 10 and 30, the label gets the price of the
    // one with 30.
    FQueCeny->SetOrder(QStringLiteral("PRIORITA_CNPRO desc"));
    FQueCeny->SetOrdered(true);
    FQueCeny->SetReadOnly(true);
    FQueCeny->AfterOpen = [this](TDataSet*) {
        // The list of the highest priority comes first.
        FLblCena->setText(FQueCeny->IsEmpty() ? QString()
                                              : FQueCeny->FieldByName(QStringLiteral("CENA_STR_CNPOB"))->AsString());
    };
    FDsCeny->SetDataSet(FQueCeny.get());

    auto* rozvrh = new QHBoxLayout(this);
    rozvrh->setContentsMargins(0, 0, 0, 0);
    auto* delic = new QSplitter(Qt::Horizontal, this);
    auto* levy = new QWidget(delic);
    auto* levyRozvrh = new QVBoxLayout(levy);
    levyRozvrh->setContentsMargins(0, 0, 0, 0);
    // The filter and the code prefix above the list, each on its row so
    // that a narrow page keeps both in sight.
    auto* filtr = new QFormLayout;
    FCoBoxFiltr = new QComboBox(levy);
    FCoBoxFiltr->setObjectName(QStringLiteral("TBXCoBoxFiltr"));
    for (const char* nazev : KCenyProdejKontaktu::NazvyFiltru)
        FCoBoxFiltr->addItem(QString::fromUtf8(nazev));
    // Connected after the items are in, because the first addItem already moves the index from -1
    // to 0. FVytvari holds back index changes that the code makes itself.
    connect(FCoBoxFiltr, &QComboBox::currentIndexChanged, this, [this] {
        if (!FVytvari)
            TBXCoBoxFiltrChange();
    });
    filtr->addRow(QStringLiteral("Filtr: "), FCoBoxFiltr);
    FEditKod = new QLineEdit(levy);
    FEditKod->setObjectName(QStringLiteral("TBXEditKodZacina"));
    connect(FEditKod, &QLineEdit::textEdited, this, [this](const QString& text) {
        // setText moves the cursor to the end, so its position is kept and put back, which allows
        // typing in the middle of the code. setText does not emit textEdited, so the handler does
        // not call itself.
        const int kurzor = FEditKod->cursorPosition();
        FEditKod->setText(text.toUpper());
        FEditKod->setCursorPosition(kurzor);
    });
    // Typing alone runs no query. The prefix is taken on Enter, or along with the next change of
    // the filter, since NastavFiltr reads both controls.
    connect(FEditKod, &QLineEdit::returnPressed, this, [this] { TBXEditKodZacinaAcceptText(); });
    filtr->addRow(QStringLiteral("  Kód:"), FEditKod);
    levyRozvrh->addLayout(filtr);
    FGridProdukty = new TKDBGrid(levy);
    FGridProdukty->setObjectName(QStringLiteral("KDBGridProdukty"));
    FGridProdukty->SetDataSource(FDsProdukty.get());
    FGridProdukty->SetFieldQuickSearch(QStringLiteral("NAZEV_OBJCT"));
    levyRozvrh->addWidget(FGridProdukty, 1);

    FStranky = new QTabWidget(delic);
    FStranky->setObjectName(QStringLiteral("KPageControl"));
    FTabCeny = new QWidget(FStranky);
    FTabCeny->setObjectName(QStringLiteral("TabShCeny"));
    auto* ceny = new QVBoxLayout(FTabCeny);
    auto* datum = new QHBoxLayout;
    datum->addWidget(new QLabel(QStringLiteral("K datu"), FTabCeny));
    FDtPick = new QDateEdit(QDate::currentDate(), FTabCeny);
    FDtPick->setObjectName(QStringLiteral("DtPickCeny"));
    FDtPick->setCalendarPopup(true);
    FDtPick->setDisplayFormat(QStringLiteral("d.M.yyyy"));
    connect(FDtPick, &QDateEdit::userDateChanged, this, [this] { DtPickCenyDateChangedByUser(); });
    datum->addWidget(FDtPick);
    datum->addStretch(1);
    ceny->addLayout(datum);
    FLblProdukt = new QLabel(FTabCeny);
    FLblProdukt->setObjectName(QStringLiteral("LblProdukt"));
    ceny->addWidget(FLblProdukt);
    FLblCena = new QLabel(FTabCeny);
    FLblCena->setObjectName(QStringLiteral("LblCena"));
    QFont tucne = FLblCena->font();
    tucne.setBold(true);
    FLblCena->setFont(tucne);
    ceny->addWidget(FLblCena);
    FGridCeny = new TKDBGrid(FTabCeny);
    FGridCeny->setObjectName(QStringLiteral("KDBGridCeny"));
    FGridCeny->SetDataSource(FDsCeny.get());
    FGridCeny->SetFieldQuickSearch(QStringLiteral("NAZEV_OBJCT"));
    ceny->addWidget(FGridCeny, 1);
    FStranky->addTab(FTabCeny, QStringLiteral("Prodejní ceny"));
    FTabIdent = new QWidget(FStranky);
    FTabIdent->setObjectName(QStringLiteral("TabShCiziIdent"));
    new QVBoxLayout(FTabIdent);
    FStranky->addTab(FTabIdent, QStringLiteral("Identifikace"));
    // Adding the first tab makes it current, so the signal is connected only once both pages
    // exist.
    connect(FStranky, &QTabWidget::currentChanged, this, [this] { ObnovStranku(); });
    delic->addWidget(levy);
    delic->addWidget(FStranky);
    // Only the list gets a stretch factor, so it takes the extra room when the window grows.
    delic->setStretchFactor(0, 1);
    FStranky->resize(296, FStranky->height());
    rozvrh->addWidget(delic);
    // From here on a change in the filter box runs the query again.
    FVytvari = false;
}

TFrameKontaktProduktyCenyProdej::~TFrameKontaktProduktyCenyProdej()
{
    // Both hooks use this frame's widgets and queries, so they are removed before the queries
    // close and nothing is refreshed during destruction.
    FQueProdukty->AfterScroll = nullptr;
    FQueCeny->AfterOpen = nullptr;
    FQueCeny->Close();
    FQueProdukty->Close();
}

// Switches to another contact, or to none when given null. The product list is closed first, so
// NastavFiltr finds it inactive and leaves the opening to the explicit Open after it. With null
// the list stays closed.
void TFrameKontaktProduktyCenyProdej::SetAktObj(const TKDatObjekt* kontakt)
{
    try {
        FQueProdukty->Close();
        // Both values return to their defaults first, so nothing of the former contact's price
        // settings carries over to a null or unsaved contact.
        FIdZaklCeniku = QStringLiteral("-1");
        FJenCenikem = false;
        if (kontakt) {
            FKontakt->Assign(kontakt);
            if (!FKontakt->Id().isEmpty()) {
                FJenCenikem = DejKSQLConnection()->DejSQLBool(KCenyProdejKontaktu::SqlJenCenikem, false,
                                                              {SQLArgId(QStringLiteral("IdSubjc"), FKontakt->Id())});
                // The base price list applies only to a contact not bound to its own lists. With a
                // base list of 15, such a contact gets "15"; one that buys only by its lists keeps
                // "-1".
                if (!FJenCenikem && !TDbZakl::Current().GlobInfo().IdZaklProdCenik.isEmpty())
                    FIdZaklCeniku = TDbZakl::Current().GlobInfo().IdZaklProdCenik;
            }
            NastavFiltr();
            FQueProdukty->Open();
        } else {
            FKontakt->Clear();
        }
        FQueCeny->ParamByName(QStringLiteral("IdZaklProdCenik"))->SetAsLargeInt(FIdZaklCeniku.toLongLong());
        // The new contact may have the same id as the last one, so the key is dropped to make the
        // identification page read its data again.
        FKlicIdentifikace.clear();
        ObnovStranku();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("SetAktObj"));
    }
}

// Rebuilds the restrictions of the product query from the filter box, the code prefix and the
// contact. Without a contact id it returns with the query closed.
void TFrameKontaktProduktyCenyProdej::NastavFiltr()
{
    // The query is reopened at the end only if it was open on entry. Otherwise the new
    // restrictions just wait for the caller's Open.
    const bool otevreno = FQueProdukty->Active();
    FQueProdukty->Close();
    if (FKontakt->Id().isEmpty())
        return;
    const KCenyProdejKontaktu::TOmezeniProduktu omezeni =
        KCenyProdejKontaktu::DejOmezeni(FCoBoxFiltr->currentIndex(), FKontakt->Id(), FJenCenikem);
    const KCenyProdejKontaktu::TOmezeniKodu kod = KCenyProdejKontaktu::DejOmezeniKodu(FEditKod->text());
    TKFilterFullText filtrKodu;
    filtrKodu.SetVyraz(kod.Vyraz);
    filtrKodu.SetPopis(kod.Popis);
    // The code prefix and the contact's restriction go into separate filters, so either can be
    // absent without touching the other. An empty expression is passed as null, not as a filter
    // object.
    FQueProdukty->SetFilterFullText(kod.Vyraz.isEmpty() ? nullptr : &filtrKodu);
    TKFilter filtr;
    filtr.SetVyraz(omezeni.Vyraz);
    filtr.SetPopis(omezeni.Popis);
    FQueProdukty->SetFilterKontext(omezeni.Vyraz.isEmpty() ? nullptr : &filtr);
    FQueProdukty->NastavPrvniPoddotaz(omezeni.PrvniPoddotaz);
    if (otevreno)
        FQueProdukty->Open();
}

void TFrameKontaktProduktyCenyProdej::TBXCoBoxFiltrChange()
{
    try {
        NastavFiltr();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("TBXCoBoxFiltrChange"));
    }
}

void TFrameKontaktProduktyCenyProdej::TBXEditKodZacinaAcceptText()
{
    try {
        NastavFiltr();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("TBXEditKodZacinaAcceptText"));
    }
}

void TFrameKontaktProduktyCenyProdej::ObnovStranku()
{
    // Only the visible page is refreshed. The hidden one catches up when it is selected, because
    // currentChanged leads here too.
    if (FStranky->currentWidget() == FTabCeny)
        TabShCenyRefreshObsahu();
    else
        TabShCiziIdentRefreshObsahu();
}

void TFrameKontaktProduktyCenyProdej::TabShCenyRefreshObsahu()
{
    try {
        // Closing first means that each early return below leaves an empty price grid and no
        // price, not those of the previous product.
        FQueCeny->Close();
        const bool produkt = FQueProdukty->Active() && !FQueProdukty->IsEmpty();
        FLblProdukt->setText(produkt ? FQueProdukty->FieldByName(QStringLiteral("NAZEV_OBJCT"))->AsString() : QString());
        FLblCena->clear();
        if (!produkt || FKontakt->Id().isEmpty())
            return;
        FQueCeny->ParamByName(QStringLiteral("IdSubjc"))->SetAsLargeInt(FKontakt->Id().toLongLong());
        FQueCeny->ParamByName(QStringLiteral("IdProdu"))->SetAsLargeInt(FQueProdukty->GetIdObjektu().toLongLong());
        // The picked day is passed as its first moment, without the current time.
        FQueCeny->ParamByName(QStringLiteral("TsAktual"))->SetAsDateTime(FDtPick->date().startOfDay());
        FQueCeny->ParamByName(QStringLiteral("IdZaklProdCenik"))->SetAsLargeInt(FIdZaklCeniku.toLongLong());
        // A successful opening fills FLblCena through the AfterOpen hook.
        FQueCeny->Open();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("TabShCenyRefreshObsahu"));
    }
}

void TFrameKontaktProduktyCenyProdej::DtPickCenyDateChangedByUser()
{
    // With the price query closed there is nothing to redo; the next refresh reads the date from
    // the control anyway.
    if (FQueCeny->Active())
        TabShCenyRefreshObsahu();
}

void TFrameKontaktProduktyCenyProdej::TabShCiziIdentRefreshObsahu()
{
    try {
        const QString idProduktu =
            FQueProdukty->Active() && !FQueProdukty->IsEmpty() ? FQueProdukty->GetIdObjektu() : QString();
        // Contact 120 and product 7 give "120/7", and no product gives "120/". The slash is
        // present even without ids, so a cleared key never matches and always forces a reload.
        const QString klic = FKontakt->Id() + u'/' + idProduktu;
        if (klic == FKlicIdentifikace)
            return;
        // The embedded frame is created when the page is first needed. FTabIdent owns it as its
        // parent.
        if (!FCiziIdent) {
            FCiziIdent = new TFrameProduktCiziUdaje(FTabIdent);
            FCiziIdent->SetZobrazitNazev(false);
            FTabIdent->layout()->addWidget(FCiziIdent);
            FCiziIdent->OnPost = [this](QObject*, bool, const QString&, const QString&) { FQueProdukty->RefrAktObj(); };
            FCiziIdent->OnDelete = [this](QObject*) {
                // The key has to be cleared before the list reopens; otherwise the refresh for the
                // same product would find it unchanged and return. The list is built anew because
                // a filter may depend on the contact's own data.
                FKlicIdentifikace.clear();
                NastavFiltr();
                FQueProdukty->Open();
            };
        }
        FCiziIdent->SetSubjekt(FKontakt.get());
        TKDatObjekt produkt;
        if (!idProduktu.isEmpty())
            produkt.Stabilizuj(idProduktu);
        // The frame assigns the product to an object of its own, so a local one is enough.
        // SetSubjekt and SetProdukt read no row; Obnov must follow them.
        FCiziIdent->SetProdukt(&produkt);
        FCiziIdent->Obnov();
        // Stored last, so that after a failed load the next refresh for this pair tries again.
        FKlicIdentifikace = klic;
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("TabShCiziIdentRefreshObsahu"));
    }
}

void TFrameKontaktProduktyCenyProdej::NactiFormProperty(TKIniFile* ini)
{
    if (!ini)
        return;
    const int index = ini->ReadInteger(SekceCenProdej, QStringLiteral("CoBoxFiltrIdx"), 0);
    // The guard keeps setCurrentIndex from running the query; the call at the end does it once,
    // and only with a contact set. A saved index outside the list, such as 9 with five items,
    // falls back to 0.
    FVytvari = true;
    FCoBoxFiltr->setCurrentIndex(index >= 0 && index < FCoBoxFiltr->count() ? index : 0);
    FVytvari = false;
    const int sirka = ini->ReadInteger(SekceCenProdej, QStringLiteral("PnlRightWidth"), 296);
    // The list is given at least 100 pixels. A frame 1000 wide with 296 saved asks for 704 and
    // 296; one 300 wide asks for 100 and 296.
    if (auto* delic = qobject_cast<QSplitter*>(FStranky->parentWidget()))
        delic->setSizes({qMax(width() - sirka, 100), sirka});
    if (!FKontakt->Id().isEmpty())
        TBXCoBoxFiltrChange();
}

void TFrameKontaktProduktyCenyProdej::UlozFormProperty(TKIniFile* ini)
{
    if (!ini)
        return;
    // The filter is stored by position, so reordering NazvyFiltru changes what a saved index
    // selects.
    ini->WriteInteger(SekceCenProdej, QStringLiteral("CoBoxFiltrIdx"), FCoBoxFiltr->currentIndex());
    ini->WriteInteger(SekceCenProdej, QStringLiteral("PnlRightWidth"), FStranky->width());
}

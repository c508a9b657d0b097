#include "app/contacts/FrmDialogElAdrVyskyt.h"

#include "app/shell/frame/DmGlobAkce.h"
#include "app/shell/start/DmDbZakl.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "nonvisual/model/TKFilter.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKUserLumra.h"
#include "nonvisual/queries/KVyskytElAdresy.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"
#include "platform/data/TParams.h"
#include "visual/forms/KModalRunner.h"
#include "visual/grid/TKDBGrid.h"

#include <QAction>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

const char* const NazvyZalozekVyskytu[] = {"Odesílatel zásilky",
                                           "Příjemce zásilky",
                                           "Výchozí pro kontakt",
                                           "Výchozí pro propojení s objektem",
                                           "Výskyt v dalších kontaktech",
                                           "Zastupování"};

// "class name in the case \"name\"" of an object, empty when it cannot be loaded.
QString ObjektVPadu(const QString& id, int pad)
{
    TKDatObjekt objekt;
    if (id.isEmpty() || !objekt.Stabilizuj(id, QString(), false))
        return QString();
    const TKDatovaTrida* trida = objekt.DatovaTrida();
    return (trida ? trida->DejNazevVPadu(pad) : QString()) + QStringLiteral(" \"") + objekt.Nazev()
           + QLatin1Char('"');
}

} // namespace

TFormDialogElAdrVyskyt::TFormDialogElAdrVyskyt(QWidget* owner, TKSQLConnection& session)
    : TKForm(owner), FSession(session), FQueStejne(std::make_unique<TKWQuery>()),
      FQueZastupovani(std::make_unique<TKWQuery>())
{
    for (auto& s : FSeznamy) {
        s = std::make_unique<TKWQuerySezDO>();
        s->SetConnection(&session);
    }
    FQueStejne->SetConnection(&session);
    FQueStejne->SetCommandText(SqlStejnychAdres());
    FQueZastupovani->SetConnection(&session);
    FQueZastupovani->SetCommandText(SqlZastupovani());
    FQueZastupovani->SetReadOnly(true);
    Vytvor();
    Loaded();
}

TFormDialogElAdrVyskyt::~TFormDialogElAdrVyskyt()
{
    ZavriSeznamy();
    FQueZastupovani->Close();
}

void TFormDialogElAdrVyskyt::Vytvor()
{
    setObjectName(QStringLiteral("FormDialogElAdrVyskyt"));
    setWindowTitle(QStringLiteral("Výskyt elektronické adresy"));
    FLblKomentar = new QLabel(QStringLiteral("Informační okno s objekty, u kterých je použita tato elektronická adresa"), this);
    FLblAdresa = new QLabel(this);
    FLblAdresa->setObjectName(QStringLiteral("LblAdresa"));
    QFont tucne = FLblAdresa->font();
    tucne.setBold(true);
    FLblAdresa->setFont(tucne);
    FLblInfo = new QLabel(this);
    FLblInfo->setObjectName(QStringLiteral("LblInfo"));
    FLblZmena = new QLabel(this);
    FLblNikde = new QLabel(QStringLiteral("Elektronická adresa není nikde použitá"), this);
    FLblNikde->setObjectName(QStringLiteral("LblNikde"));
    FLblNikde->setAlignment(Qt::AlignCenter);
    FLblNikde->hide();

    FZalozky = new QTabWidget(this);
    FZalozky->setObjectName(QStringLiteral("PageControl"));
    TDataSet* data[PocetZalozek] = {FSeznamy[0].get(), FSeznamy[1].get(), FSeznamy[2].get(),
                                   FSeznamy[3].get(), FQueStejne.get(), FQueZastupovani.get()};
    for (int i = 0; i < PocetZalozek; ++i) {
        FZdroje[i] = std::make_unique<TDataSource>();
        FZdroje[i]->SetDataSet(data[i]);
        auto* strana = new QWidget(FZalozky);
        auto* rozvrh = new QVBoxLayout(strana);
        FMrizky[i] = new TKDBGrid(strana);
        FMrizky[i]->setObjectName(QStringLiteral("DBGrid%1").arg(i));
        FMrizky[i]->setSelectionBehavior(QAbstractItemView::SelectRows);
        FMrizky[i]->SetDataSource(FZdroje[i].get());
        if (i == ZalZastupovani) {
            auto* lista = new QToolBar(strana);
            FActNove = lista->addAction(QStringLiteral("Nové zastupování"), this, &TFormDialogElAdrVyskyt::Nove);
            FActSmazat = lista->addAction(QStringLiteral("Zrušit zastupování"), this, &TFormDialogElAdrVyskyt::Smazat);
            FActAktivni = lista->addAction(QStringLiteral("Zastupování je aktivní"), this,
                                           &TFormDialogElAdrVyskyt::PrepniAktivni);
            rozvrh->addWidget(lista);
            auto* druh = new QHBoxLayout;
            druh->addWidget(new QLabel(QStringLiteral("Zastupuje"), strana));
            FRbUzivatel = new QRadioButton(QStringLiteral("Uživatel"), strana);
            FRbUzivatel->setChecked(true);
            FRbSeznam = new QRadioButton(QStringLiteral("Distribuční seznam"), strana);
            druh->addWidget(FRbUzivatel);
            druh->addWidget(FRbSeznam);
            druh->addStretch(1);
            rozvrh->addLayout(druh);
        }
        rozvrh->addWidget(FMrizky[i], 1);
        FZalozky->addTab(strana, QString::fromUtf8(NazvyZalozekVyskytu[i]));
    }
    // A double click opens the object of the row (in the same-address list
    // the contact of the clicked side).
    for (int i = 0; i < PocetZalozek - 1; ++i)
        connect(FMrizky[i], &QAbstractItemView::doubleClicked, this, [this, i](const QModelIndex& index) {
            TDataSet* data = FZdroje[i]->DataSet();
            if (!data || !data->Active() || data->IsEmpty())
                return;
            const QString sloupec = i == ZalDalsi ? (index.column() == 1 && !data->FieldByName(QStringLiteral(
                                                                                 "ID_KONTAKT_B"))->IsNull()
                                                         ? QStringLiteral("ID_KONTAKT_B")
                                                         : QStringLiteral("ID_KONTAKT"))
                                                  : QStringLiteral("ID_OBJCT");
            if (TGlobAkce* globAkce = TGlobAkce::Find())
                globAkce->OtevriProhlizecId(data->FieldByName(sloupec)->AsString(), this, false);
        });
    connect(FMrizky[ZalZastupovani], &QAbstractItemView::clicked, this, [this] { ObnovAkce(); });
    // A double click or the space key on the flag's column flips it.
    connect(FMrizky[ZalZastupovani], &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
        if (JeSloupecAktivity(index))
            PrepniAktivni();
    });
    FMrizky[ZalZastupovani]->installEventFilter(this);

    auto* rozvrh = new QVBoxLayout(this);
    rozvrh->addWidget(FLblKomentar);
    rozvrh->addWidget(FLblAdresa);
    rozvrh->addWidget(FLblInfo);
    rozvrh->addWidget(FLblZmena);
    rozvrh->addWidget(FZalozky, 1);
    rozvrh->addWidget(FLblNikde, 1);
    resize(640, 420);
}

void TFormDialogElAdrVyskyt::SetJenZastupovani(bool jen)
{
    FJenZastupovani = jen;
    setWindowTitle(jen ? QStringLiteral("Zastupování elektronické adresy")
                       : QStringLiteral("Výskyt elektronické adresy"));
    FLblKomentar->setText(jen ? QStringLiteral("Informační okno s uživateli, kteří zastupují tuto elektronickou adresu")
                              : QStringLiteral("Informační okno s objekty, u kterých je použita tato elektronická "
                                               "adresa"));
}

bool TFormDialogElAdrVyskyt::ZalozkaViditelna(TZalozka zalozka) const
{
    return !FZalozky->isHidden() && FZalozky->isTabVisible(zalozka);
}

int TFormDialogElAdrVyskyt::PocetRadku(TZalozka zalozka) const
{
    TDataSet* data = FZdroje[zalozka]->DataSet();
    return data && data->Active() ? data->RecordCount() : 0;
}

void TFormDialogElAdrVyskyt::SetIdEladr(qint64 idEladr)
{
    FIdEladr = idEladr;
    FMuzeEditovat = false;
    FLokalni = false;
    NactiHlavicku();
    FZalozky->setTabVisible(ZalZastupovani, FLokalni);
    FZalozky->setVisible(true);
    FLblNikde->hide();
    if (FJenZastupovani) {
        for (int i = 0; i < ZalZastupovani; ++i)
            FZalozky->setTabVisible(i, false);
        if (FLokalni)
            NactiZastupovani();
    } else {
        OtevriSeznamy();
    }
    ObnovAkce();
}

void TFormDialogElAdrVyskyt::NactiHlavicku()
{
    try {
        const TKHlavickaElAdr h = NactiHlavickuElAdr(FSession, FIdEladr);
        FAdresa = h.Adresa;
        FLokalni = h.Lokalni;
        FLblAdresa->setText(QStringLiteral("Adresa: ") + h.Adresa);
        // An address imported or made by the server has no author.
        FLblZmena->setText(QStringLiteral("Poslední změna: ")
                           + (h.Autor.isEmpty() ? h.Zmena : h.Autor + QStringLiteral(", ") + h.Zmena));
        if (!h.IdSubjc.isEmpty()) {
            FLblInfo->setText(QStringLiteral("Je to adresa ") + ObjektVPadu(h.IdSubjc, 2));
        } else if (!h.IdVazby.isEmpty()) {
            FLblInfo->setText(QStringLiteral("Je to adresa propojení mezi ") + ObjektVPadu(h.IdA, 7)
                              + QStringLiteral(" a ") + ObjektVPadu(h.IdB, 7));
            const QString uzivatel = FSession.UserLumra() ? FSession.UserLumra()->IdUzivatele() : QString();
            FMuzeEditovat = !uzivatel.isEmpty() && (h.IdA == uzivatel || h.IdB == uzivatel);
        }
    } catch (std::exception& e) {
        FMuzeEditovat = false;
        ZpracujVyjimku(e, nullptr, QStringLiteral("SetIdEladr"));
    }
}

void TFormDialogElAdrVyskyt::OtevriSeznamy()
{
    const QString poddotazy[] = {PoddotazOdesilatelu(FIdEladr), PoddotazPrijemcu(FIdEladr),
                                 PoddotazKontaktu(FIdEladr), PoddotazVazeb(FIdEladr)};
    const QString tridy[] = {QStringLiteral("OBKOEM"), QStringLiteral("OBKOEM"), QStringLiteral("OBSU"),
                             QStringLiteral("OB")};
    bool nekde = false;
    try {
        for (int i = 0; i < 4; ++i) {
            FSeznamy[i]->Close();
            FSeznamy[i]->SetKodTridy(tridy[i]);
            FSeznamy[i]->NastavPrvniPoddotaz(poddotazy[i]);
            FSeznamy[i]->Open();
        }
        FQueStejne->Close();
        FQueStejne->ParamByName(QStringLiteral("IdEladr"))->SetAsLargeInt(FIdEladr);
        FQueStejne->ParamByName(QStringLiteral("Adr"))->SetAsString(FAdresa);
        FQueStejne->Open();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("SetIdEladr"));
    }
    for (int i = 0; i < ZalZastupovani; ++i) {
        const bool radky = PocetRadku(TZalozka(i)) > 0;
        FZalozky->setTabVisible(i, radky);
        nekde = nekde || radky;
    }
    FZalozky->setVisible(nekde);
    FLblNikde->setVisible(!nekde);
    if (nekde && FLokalni)
        NactiZastupovani();
}

void TFormDialogElAdrVyskyt::NactiZastupovani()
{
    if (FNactenoZastupovani == FIdEladr && FQueZastupovani->Active())
        return;
    FQueZastupovani->Close();
    FQueZastupovani->ParamByName(QStringLiteral("IdEladr"))->SetAsLargeInt(FIdEladr);
    FQueZastupovani->Open();
    FNactenoZastupovani = FIdEladr;
}

void TFormDialogElAdrVyskyt::ObnovAkce()
{
    const auto* user = dynamic_cast<const TKUserLumra*>(FSession.UserLumra());
    const bool smi = FMuzeEditovat || (user && user->GetGrpUsrAdmin());
    const bool radek = FQueZastupovani->Active() && !FQueZastupovani->IsEmpty();
    FActNove->setEnabled(smi && FLokalni);
    FActSmazat->setEnabled(smi && radek);
    FActAktivni->setEnabled(smi && radek);
    if (radek)
        FRbSeznam->setChecked(FSession.DejTriduObjektu(VybranyZastupce()).startsWith(QLatin1String("OBSUDL")));
}

QString TFormDialogElAdrVyskyt::VybranyZastupce() const
{
    return FQueZastupovani->FieldByName(QStringLiteral("ID_UZIVA_SUBST_EASUB"))->AsString();
}

void TFormDialogElAdrVyskyt::PridejZastupce(const QString& idSubst)
{
    ProvedZastupovani(FSession, DotazNoveZastupovani(FIdEladr, idSubst));
    FQueZastupovani->Refresh();
    ObnovAkce();
}

// The substitute is chosen among the internal users or the distribution
// lists.
void TFormDialogElAdrVyskyt::Nove()
{
    TGlobAkce* globAkce = TGlobAkce::Find();
    if (!globAkce)
        return;
    const bool uzivatel = FRbUzivatel->isChecked();
    TKFilter filtr;
    if (uzivatel)
        filtr.PridejVyraz(FiltrZastupujicichUzivatelu(), QStringLiteral("Interní uživatelé"));
    TKDatObjekt zastupce;
    if (!globAkce->VyberObjekt(uzivatel ? QStringLiteral("OBSUOSUZ") : QStringLiteral("OBSUDL"), this, zastupce,
                               QStringLiteral("Zastupuje"), 0, uzivatel ? &filtr : nullptr))
        return;
    PridejZastupce(zastupce.GetIdObjektu());
}

void TFormDialogElAdrVyskyt::Smazat()
{
    if (!FActSmazat->isEnabled() || TDbZakl::Current().DotazAnoNe(QStringLiteral("Zrušit zvolené zastupování?")) != mrYes)
        return;
    ProvedZastupovani(FSession, DotazSmazZastupovani(FIdEladr, VybranyZastupce()));
    FQueZastupovani->Refresh();
    ObnovAkce();
}

void TFormDialogElAdrVyskyt::PrepniAktivni()
{
    if (!FActAktivni->isEnabled())
        return;
    ProvedZastupovani(FSession, DotazPrepniZastupovani(FIdEladr, VybranyZastupce()));
    FQueZastupovani->Refresh();
    ObnovAkce();
}

bool TFormDialogElAdrVyskyt::JeSloupecAktivity(const QModelIndex& index) const
{
    return index.isValid()
           && index.column() == FMrizky[ZalZastupovani]->ColumnByFieldName(QStringLiteral("ACTIVE_EASUB"));
}

bool TFormDialogElAdrVyskyt::eventFilter(QObject* cil, QEvent* udalost)
{
    if (cil == FMrizky[ZalZastupovani] && udalost->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(udalost)->key() == Qt::Key_Space
        && JeSloupecAktivity(FMrizky[ZalZastupovani]->currentIndex())) {
        PrepniAktivni();
        return true;
    }
    return TKForm::eventFilter(cil, udalost);
}

void TFormDialogElAdrVyskyt::ZavriSeznamy()
{
    for (auto& s : FSeznamy)
        s->Close();
    FQueStejne->Close();
}

void UkazAktivniZastupovani(QWidget* vlastnik)
{
    TDbZakl& db = TDbZakl::Current();
    if (db.UserLumra().Bezobsluzny())
        return;
    TKSQLConnection& session = db.WDbLumravia();
    const QList<qint64> adresy = AktivniZastupovani(session, db.GlobInfo().IdUserOrgan);
    if (adresy.isEmpty())
        return;
    TFormDialogElAdrVyskyt dialog(vlastnik, session);
    dialog.SetJenZastupovani(true);
    for (qint64 id : adresy) {
        dialog.SetIdEladr(id);
        TKModalRunner::Current().Spust(dialog);
    }
}

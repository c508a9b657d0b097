/*
 * Shows a contact's financial pages for a range of accounting periods chosen in two combo boxes.
 * The pages come from a registry of descriptors, whose callbacks create, fill, refresh and save
 * each frame, with a commission page added last. A change of contact or range only asks the page
 * control to refresh; its OnRefreshObsahu handlers then create the frame on first use and pass it
 * the range before the contact. Every agenda page remembers the contact id it was last filled for,
 * which decides between loading and refreshing.
 */
#include "app/contacts/FramKontaktFinance.h"

#include "app/contacts/FramKontaktProvizeDL.h"
#include "app/contacts/FramKontaktProvizeFakt.h"
#include "app/contacts/model/KProvizeKontaktu.h"
#include "app/shell/start/DmDbZakl.h"
#include "app/viewers/base/KZalozkaProhlizece.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKIniFile.h"
#include "nonvisual/model/TKSeznamObdobi.h"
#include "visual/controls/KComboObdobi.h"
#include "visual/controls/KPageControl.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

const QString SekceFinance = QStringLiteral("TFrameKontaktFinance");

// Reads the setting anew at every call, so NaplnProvize picks its frame by the current value,
// while the visibility of the tab is decided once in the constructor.
KProvizeKontaktu::TMetodaProvizi MetodaFirmy()
{
    return KProvizeKontaktu::MetodaProvizi(
        TDbZakl::Current().GlobInfo().DejPromennouStr(QStringLiteral("OBSU"), QStringLiteral("METODA_PROVIZI")));
}

// The page's frame made to fill it.
template <class T>
T* NaStranku(TKTabSheet* stranka)
{
    // The page must already have a layout, which is why the constructor gives one to every page it
    // creates; without it the next line would dereference null.
    auto* ramec = new T(stranka);
    stranka->layout()->addWidget(ramec);
    return ramec;
}

} // namespace

TFrameKontaktFinance::TFrameKontaktFinance(QWidget* owner)
    : QWidget(owner), FKontakt(std::make_unique<TKDatObjekt>())
{
    setObjectName(QStringLiteral("FrameKontaktFinance"));
    auto* rozvrh = new QVBoxLayout(this);
    auto* obdobi = new QGridLayout;
    FDucobOd = new TKComboDilciObdobi(this);
    FDucobOd->setObjectName(QStringLiteral("ComboDucobOd"));
    FDucobDo = new TKComboDilciObdobi(this);
    FDucobDo->setObjectName(QStringLiteral("ComboDucobDo"));
    SpojDvojiciObdobi(FDucobOd, FDucobDo, r_DveObdobi);
    // QComboBox::activated is emitted only when the user picks an item, so periods set from code,
    // as in NactiIni, do not refresh the pages through this connection.
    for (TKComboDilciObdobi* c : {FDucobOd, FDucobDo})
        connect(c, qOverload<int>(&QComboBox::activated), this, [this] { Obnov(); });
    obdobi->addWidget(new QLabel(QStringLiteral("Dílčí účetní období od"), this), 0, 0);
    obdobi->addWidget(FDucobOd, 0, 1);
    obdobi->addWidget(new QLabel(QStringLiteral("do"), this), 0, 2);
    obdobi->addWidget(FDucobDo, 0, 3);
    obdobi->setColumnStretch(4, 1);
    rozvrh->addLayout(obdobi);

    FStranky = new TKPageControl(this);
    FStranky->setObjectName(QStringLiteral("PgCtrFinance"));
    FStranky->setDocumentMode(true);
    FStranky->SetUserLumra(&TDbZakl::Current().UserLumra());
    for (const TKZalozkaAgendy* popis : ZalozkyAgendy(QStringLiteral("TFrameKontaktFinance"))) {
        auto* stranka = new TKTabSheet(FStranky, popis->Titulek);
        stranka->setObjectName(popis->Jmeno);
        new QVBoxLayout(stranka);
        // Only the pointer to the descriptor is kept, so the registry's entries must outlive this
        // frame.
        FZalozkyAgend.push_back({popis, stranka});
    }
    FTabProvize = new TKTabSheet(FStranky, QStringLiteral("Provize"));
    FTabProvize->setObjectName(QStringLiteral("TabShProvize"));
    FTabProvize->SetSadaPravInfo(k_puiEkonom | k_puiProdej);
    FTabProvize->SetTabVisibKontext(MetodaFirmy() != KProvizeKontaktu::TMetodaProvizi::Zadna);
    new QVBoxLayout(FTabProvize);
    // The handlers are attached after the vector is complete and capture an index, not a
    // reference, because push_back may move the elements. Later additions would keep the indexes
    // valid, but removing or reordering entries would not.
    for (std::size_t i = 0; i < FZalozkyAgend.size(); ++i)
        FZalozkyAgend[i].Stranka->OnRefreshObsahu = [this, i](QObject*, TKTabSheet*) {
            NaplnZalozkuAgendy(FZalozkyAgend[i]);
        };
    FTabProvize->OnRefreshObsahu = [this](QObject*, TKTabSheet*) { NaplnProvize(); };
    FStranky->SetVychoziTabSheet(FZalozkyAgend.empty() ? FTabProvize : FZalozkyAgend.front().Stranka);
    FStranky->OnChange = [this](TKPageControl*) { PoZmeneZalozky(); };
    FStranky->Loaded();
    rozvrh->addWidget(FStranky, 1);
    PoZmeneZalozky();
}

TFrameKontaktFinance::~TFrameKontaktFinance() = default;

// Returns 0 when no period is selected; NactiIni treats the same value as nothing stored.
int TFrameKontaktFinance::IdiOd() const
{
    const TKDilciUcObdobi* obdobi = FDucobOd->GetObdobi();
    return obdobi ? obdobi->Idi : 0;
}

int TFrameKontaktFinance::IdiDo() const
{
    const TKDilciUcObdobi* obdobi = FDucobDo->GetObdobi();
    return obdobi ? obdobi->Idi : 0;
}

// Works on a private copy, so the caller's object need not outlive the call. Null or an object
// without an id leaves an empty contact. The assignment destroys the previous copy, so the page
// control must get the new pointer before the refresh.
void TFrameKontaktFinance::SetKontakt(const TKDatObjekt* kontakt)
{
    FKontakt = std::make_unique<TKDatObjekt>();
    if (kontakt && !kontakt->Id().isEmpty())
        FKontakt->Assign(kontakt);
    FStranky->SetAktObjekt(FKontakt.get());
    FStranky->ObnovObsah();
}

void TFrameKontaktFinance::Obnov()
{
    FStranky->ObnovObsah();
}

bool TFrameKontaktFinance::ZobrazUcty()
{
    // The page exists only if an agenda registered it under this name; otherwise the result is
    // false and the active page stays as it was.
    TKTabSheet* ucty = TabAgendy(QStringLiteral("TabShUcty"));
    if (!ucty)
        return false;
    FStranky->SetActivePage(ucty);
    PoZmeneZalozky();
    FStranky->ObnovObsah();
    return true;
}

void TFrameKontaktFinance::NactiIni(TKIniFile* ini)
{
    // The pointer is kept because frames are created later, on first display, and receive it then.
    // It must therefore stay valid as long as pages can still be opened, and should be set before
    // the first of them is filled.
    FIni = ini;
    if (!ini)
        return;
    if (const int od = ini->ReadInteger(SekceFinance, QStringLiteral("IdiDucobOd"), 0); od > 0)
        FDucobOd->SetObdobi(od);
    if (const int po = ini->ReadInteger(SekceFinance, QStringLiteral("IdiDucobDo"), 0); po > 0)
        FDucobDo->SetObdobi(po);
}

void TFrameKontaktFinance::UlozIni(TKIniFile* ini) const
{
    if (!ini)
        return;
    ini->WriteInteger(SekceFinance, QStringLiteral("IdiDucobOd"), IdiOd());
    ini->WriteInteger(SekceFinance, QStringLiteral("IdiDucobDo"), IdiDo());
    // A page that was never opened has no frame, so its stored settings are left untouched.
    // Descriptors without a save callback are skipped as well.
    for (const TZalozkaAgendy& zalozka : FZalozkyAgend)
        if (zalozka.Ramec && zalozka.Popis->Uloz)
            zalozka.Popis->Uloz(zalozka.Ramec, ini);
    if (FProvizeFakt)
        FProvizeFakt->UlozIni(ini);
}

void TFrameKontaktFinance::PoZmeneZalozky()
{
    // The pairable documents take only the end of the range.
    bool jenKonec = false;
    for (const TZalozkaAgendy& zalozka : FZalozkyAgend)
        jenKonec = jenKonec || (zalozka.Popis->JenKonecObdobi && FStranky->ActivePage() == zalozka.Stranka);
    // Only the start combo is disabled; its selection stays and is still passed on by IdiOd.
    FDucobOd->setEnabled(!jenKonec);
}

// The frame takes the range first: a changed range reads it again, so the
// same contact is refreshed only under an unchanged one.
void TFrameKontaktFinance::NaplnZalozkuAgendy(TZalozkaAgendy& zalozka)
{
    // The frame is created on the first refresh of its page, which spares the work for pages
    // nobody opens.
    if (!zalozka.Ramec) {
        zalozka.Ramec = zalozka.Popis->Vytvor(zalozka.Stranka, FIni);
        zalozka.Stranka->layout()->addWidget(zalozka.Ramec);
    }
    // The callback is optional and reports whether the range changed. For example, going from
    // periods 5 to 8 to periods 5 to 9 with the same contact gives true, and the Obnov below is
    // skipped because the data was just read. With another contact Nastav runs whatever the
    // result.
    const bool jinyRozsah =
        zalozka.Popis->NastavObdobi && zalozka.Popis->NastavObdobi(zalozka.Ramec, IdiOd(), IdiDo());
    if (zalozka.IdKontaktu != FKontakt->Id()) {
        zalozka.IdKontaktu = FKontakt->Id();
        zalozka.Popis->Nastav(zalozka.Ramec, *FKontakt);
    } else if (!jinyRozsah) {
        zalozka.Popis->Obnov(zalozka.Ramec);
    }
}

TKTabSheet* TFrameKontaktFinance::TabAgendy(const QString& jmeno) const
{
    for (const TZalozkaAgendy& zalozka : FZalozkyAgend)
        if (zalozka.Popis->Jmeno == jmeno)
            return zalozka.Stranka;
    return nullptr;
}

// Null has two meanings here: no such page, or a page not yet displayed and so without a frame.
// TabAgendy tells them apart.
QWidget* TFrameKontaktFinance::RamecAgendy(const QString& jmeno) const
{
    for (const TZalozkaAgendy& zalozka : FZalozkyAgend)
        if (zalozka.Popis->Jmeno == jmeno)
            return zalozka.Ramec;
    return nullptr;
}

// Any method other than Faktury ends in the second branch. Both branches create their frame once,
// set the range first and then either hand over a new contact or refresh the present one,
// comparing ids with the contact the frame itself holds.
void TFrameKontaktFinance::NaplnProvize()
{
    const bool faktury = MetodaFirmy() == KProvizeKontaktu::TMetodaProvizi::Faktury;
    if (faktury) {
        if (!FProvizeFakt) {
            FProvizeFakt = NaStranku<TFrameKontaktProvizeFakt>(FTabProvize);
            FProvizeFakt->NactiIni(FIni);
        }
        FProvizeFakt->SetIdiDucobOd(IdiOd());
        FProvizeFakt->SetIdiDucobDo(IdiDo());
        if (FProvizeFakt->Kontakt().Id() != FKontakt->Id())
            FProvizeFakt->SetKontakt(FKontakt.get());
        else
            FProvizeFakt->Obnov();
        return;
    }
    if (!FProvizeDL)
        FProvizeDL = NaStranku<TFrameKontaktProvizeDL>(FTabProvize);
    FProvizeDL->SetIdiDucobOd(IdiOd());
    FProvizeDL->SetIdiDucobDo(IdiDo());
    if (FProvizeDL->Kontakt().Id() != FKontakt->Id())
        FProvizeDL->SetKontakt(FKontakt.get());
    else
        FProvizeDL->Obnov();
}

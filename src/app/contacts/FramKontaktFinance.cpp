#include "app/contacts/FramKontaktFinance.h"

#include "app/accounting/FramKontaktParDokl.h"
#include "app/accounting/FramKontaktUcty.h"
#include "app/contacts/FramKontaktProvizeDL.h"
#include "app/contacts/FramKontaktProvizeFakt.h"
#include "app/contacts/model/KProvizeKontaktu.h"
#include "app/shell/start/DmDbZakl.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKIniFile.h"
#include "nonvisual/model/TKSeznamObdobi.h"
#include "platform/DateUtils.h"
#include "visual/controls/KComboObdobi.h"
#include "visual/controls/KPageControl.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

const QString SekceFinance = QStringLiteral("TFrameKontaktFinance");

KProvizeKontaktu::TMetodaProvizi MetodaFirmy()
{
    return KProvizeKontaktu::MetodaProvizi(
        TDbZakl::Current().GlobInfo().DejPromennouStr(QStringLiteral("OBSU"), QStringLiteral("METODA_PROVIZI")));
}

// The page's frame made to fill it.
template <class T>
T* NaStranku(TKTabSheet* stranka)
{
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
    FTabParDokl = new TKTabSheet(FStranky, QStringLiteral("Párovatelné doklady"));
    FTabParDokl->setObjectName(QStringLiteral("TabShParDokl"));
    FTabUcty = new TKTabSheet(FStranky, QStringLiteral("Účty"));
    FTabUcty->setObjectName(QStringLiteral("TabShUcty"));
    FTabProvize = new TKTabSheet(FStranky, QStringLiteral("Provize"));
    FTabProvize->setObjectName(QStringLiteral("TabShProvize"));
    FTabProvize->SetSadaPravInfo(k_puiEkonom | k_puiProdej);
    FTabProvize->SetTabVisibKontext(MetodaFirmy() != KProvizeKontaktu::TMetodaProvizi::Zadna);
    for (TKTabSheet* stranka : {FTabParDokl, FTabUcty, FTabProvize})
        new QVBoxLayout(stranka);
    FTabParDokl->OnRefreshObsahu = [this](QObject*, TKTabSheet*) { NaplnParDokl(); };
    FTabUcty->OnRefreshObsahu = [this](QObject*, TKTabSheet*) { NaplnUcty(); };
    FTabProvize->OnRefreshObsahu = [this](QObject*, TKTabSheet*) { NaplnProvize(); };
    FStranky->SetVychoziTabSheet(FTabParDokl);
    FStranky->OnChange = [this](TKPageControl*) { PoZmeneZalozky(); };
    FStranky->Loaded();
    rozvrh->addWidget(FStranky, 1);
    PoZmeneZalozky();
}

TFrameKontaktFinance::~TFrameKontaktFinance() = default;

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

void TFrameKontaktFinance::NactiIni(TKIniFile* ini)
{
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
    if (FUcty)
        FUcty->UlozFormProperty(ini);
    if (FProvizeFakt)
        FProvizeFakt->UlozIni(ini);
}

void TFrameKontaktFinance::PoZmeneZalozky()
{
    // The pairable documents take only the end of the range.
    FDucobOd->setEnabled(FStranky->ActivePage() != FTabParDokl);
}

void TFrameKontaktFinance::NaplnParDokl()
{
    if (!FParDokl)
        FParDokl = NaStranku<TFrameKontaktParDokl>(FTabParDokl);
    if (const TKDilciUcObdobi* konec = FDucobDo->GetObdobi())
        FParDokl->SetDatumDo(ToQDateTime(konec->DtEnd));
    if (FParDokl->GetAktObj()->Id() != FKontakt->Id())
        FParDokl->SetAktObj(FKontakt.get());
    else
        FParDokl->Obnov();
}

void TFrameKontaktFinance::NaplnUcty()
{
    if (!FUcty) {
        FUcty = NaStranku<TFrameKontaktUcty>(FTabUcty);
        FUcty->NactiFormProperty(FIni);
    }
    const bool jinyRozsah = FUcty->DucobOd() != IdiOd() || FUcty->DucobDo() != IdiDo();
    FUcty->SetRozsah(IdiOd(), IdiDo());
    if (FUcty->GetAktObj()->Id() != FKontakt->Id())
        FUcty->SetAktObj(FKontakt.get());
    else if (!jinyRozsah)
        FUcty->Obnov();
}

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

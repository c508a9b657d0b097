/*
 * Builds and drives the window for one discussion record. The constructor sets the query first and
 * then the commands, the detail card and two more cards, which stay empty until they are first
 * shown. Loading a record sets the type texts, the state button and whichever card is in front;
 * switching cards refreshes the one that comes up. Starting, ending and reopening share one path:
 * a question, a call with the step's code, then a re-read of the record. Saving a new discussion
 * leads on to its start or to its members, depending on the type.
 */
#include "app/calendar/FmeViewSlozKomun.h"

#include "app/calendar/FramDiskuseObsah.h"
#include "app/calendar/model/DotazyDiskuse.h"
#include "app/shell/frame/DmGlobAkce.h"
#include "app/shell/start/DmDbZakl.h"
#include "app/viewers/lists/FmeManyViewObjct.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/datasets/TKWQueryDiskuse.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/KObjektovyModel.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKDatoveTridy.h"
#include "nonvisual/model/TKUserLumra.h"
#include "nonvisual/model/TKVazba.h"
#include "platform/data/TField.h"
#include "visual/actions/TKPopiskaOkna.h"
#include "visual/controls/KComboCiselnik.h"
#include "visual/controls/KDBDateTimePicker.h"
#include "visual/controls/KEditObjekt.h"
#include "visual/controls/KDBTextOdkazem.h"
#include "visual/controls/TKDBEdit.h"
#include "visual/controls/TKDBRichEdit.h"
#include "visual/dialogs/TKRadioButtonDialog.h"

#include <QAction>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// One code serves the base constructor, the query and the registration, so the window, its data
// and the way it is looked up cannot drift apart.
const QString TridaDiskuse = QStringLiteral("OBSLSKDI");
// The link type given to the members list of a "J" discussion; for the other types the list gets 0
// instead.
constexpr int RoleClenaDiskuse = 219;

// One row per value of TYP_DISKU. Popisek labels the members row even where the combo is hidden,
// so for "J" and "V" the label alone carries the message. The texts hold Czech letters as UTF-8
// bytes and must be read with fromUtf8.
struct TPopisTypu {
    QChar Typ;
    const char* Info;
    const char* TridaClenu; // null: the members combo is hidden
    const char* Popisek;
};

const TPopisTypu PopisyTypu[] = {
    {u'D', "Odkaz na distribuční seznam, přispívat smí členové seznamu, avízuje se členům seznamu.", "OBSUDL",
     "Členové (distr.sez.)"},
    {u'J', "Členové na kartě Členové, přispívat smí a avízo dostávají ti, kdo jsou uvedeni na kartě Členové.", nullptr,
     "Členové - viz karta \"Členové\""},
    {u'S', "Odkaz na skupinu, přispívat smí členové skupiny, avízuje se členům skupiny.", "OBSUGR",
     "Členové (skup.uživ.)"},
    {u'V', "Žádní členové, přispívat může každý, avízuje se všem interním uživatelům.", nullptr,
     "Členové - přispívat může kdokoliv, diskuse je veřejná"},
};

// What one life-cycle step needs: Akce is the code sent with the change, Text and Hint dress the
// action, Otazka is asked before the change, and Rutina names the place in an error report.
struct TKrokDiskuse {
    const char* Akce;
    const char* Text;
    const char* Hint;
    const char* Otazka;
    const char* Rutina;
};

const TKrokDiskuse KrokStart{"S", "Odstartovat", "Členům diskuse budou rozeslána avíza o odstartování diskuse.",
                             "Odstartovat diskuzi k dnešnímu datu?", "ActDiskuzeStartExecute"};
const TKrokDiskuse KrokStop{"K", "Ukončit",
                            "Členům diskuse budou rozeslána avíza o ukončení diskuse.\r\n"
                            "Nadále již nebude možné do diskuse přispívat.",
                            "Ukončit diskuzi k dnešnímu datu?", "ActDiskuzeStopExecute"};
const TKrokDiskuse KrokRestart{"O", "Znovu otevřít", "Členům diskuse budou rozeslána avíza o znovuotevření diskuse.",
                               "Znovu otevřít diskuzi?", "ActDiskuzeRestartExecute"};

TDbZakl& DbDiskuse()
{
    return TDbZakl::Current();
}

} // namespace

// The order matters: the detail card binds its controls to DsObjekt(), so SetQueObjekt has to come
// first, and the tab handler compares against pages that VytvorZalozky must already have made.
TFmViewSlozKomun::TFmViewSlozKomun(QWidget* owner) : TFmView(owner, TridaDiskuse, false)
{
    setObjectName(QStringLiteral("FmViewSlozKomun"));
    FQueDiskuse = new TKWQueryDiskuse(nullptr);
    // From here the form owns the query through the QObject tree, which is why no delete appears
    // in the destructor.
    FQueDiskuse->setParent(this);
    FQueDiskuse->setObjectName(QStringLiteral("QueDiskuse"));
    FQueDiskuse->SetConnection(&DbDiskuse().WDbLumravia());
    try {
        // An exception from this lookup is reported and the window is still built; the query gets
        // the class code below in either case.
        if (TKDatoveTridy* tridy = DejDatoveTridy())
            tridy->DejTriduPodleKodu(TridaDiskuse);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("Create"));
    }
    FQueDiskuse->SetKodTridy(TridaDiskuse);
    SetQueObjekt(FQueDiskuse);
    VytvorAkce();
    VytvorDetail();
    VytvorZalozky();
    resize(size().expandedTo(QSize(860, 620)));
}

TFmViewSlozKomun::~TFmViewSlozKomun()
{
    // The base lets its data source go after this part is gone: the combo
    // then shows no type, and its handler would write into freed members.
    disconnect(FZmenaTypu);
    // The tab widget too outlives this part of the object, and a page leaving it can raise
    // currentChanged; the handler would then read FObsah and the page pointers.
    disconnect(FZmenaZalozky);
}

void TFmViewSlozKomun::Registruj()
{
    // The registration holds a factory, not a window: a viewer is created only when the lambda is
    // called, with the owner passed to it then.
    TKTridaOkna trida;
    trida.Vytvor = [](QWidget* vlastnik) -> TKForm* { return new TFmViewSlozKomun(vlastnik); };
    RegistrujProhlizec(TridaDiskuse, QStringLiteral("TFmViewSlozKomun"), QStringLiteral("Prohlížeč složky komunikace"),
                       trida, false, 0);
}

void TFmViewSlozKomun::VytvorAkce()
{
    // Text and hint hold Czech letters and go through fromUtf8; the object names are plain ASCII,
    // so Latin-1 is enough for them.
    const auto akce = [this](const char* jmeno, const TKrokDiskuse& krok) {
        auto* a = new QAction(QString::fromUtf8(krok.Text), this);
        a->setObjectName(QLatin1String(jmeno));
        a->setToolTip(QString::fromUtf8(krok.Hint));
        return a;
    };
    FActStart = akce("ActDiskuzeStart", KrokStart);
    FActStop = akce("ActDiskuzeStop", KrokStop);
    FActRestart = akce("ActDiskuzeRestart", KrokRestart);
    connect(FActStart, &QAction::triggered, this, [this] { ActDiskuzeStartExecute(); });
    connect(FActStop, &QAction::triggered, this, [this] { ActDiskuzeStopExecute(); });
    connect(FActRestart, &QAction::triggered, this, [this] { ActDiskuzeRestartExecute(); });
    // The base gives a discussion's notice to this command.
    FActPrecti = new QAction(QStringLiteral("Přečíst příspěvek"), this);
    FActPrecti->setObjectName(QStringLiteral("ActAviDiskusePrecti"));
    FActPrecti->setToolTip(QStringLiteral("Vzít avízo na vědomí a ukázat příspěvek, o kterém je"));
    connect(FActPrecti, &QAction::triggered, this, [this] { ActAviDiskusePrectiExecute(); });
    FActZahod = new QAction(QStringLiteral("Nezajímá"), this);
    FActZahod->setObjectName(QStringLiteral("ActAviDiskuseZahod"));
    FActZahod->setToolTip(QStringLiteral("Nezajímat se o příspěvek diskuse"));
    connect(FActZahod, &QAction::triggered, this, [this] { ActAviVratitExecute(FActZahod); });
}

void TFmViewSlozKomun::VytvorDetail()
{
    QWidget* detail = TabShDetail();
    TDataSource* zdroj = DsObjekt();
    // Returns the control it was given, with its own type, so that a new control can be bound and
    // placed in a layout in one expression.
    const auto svaz = [zdroj](auto* prvek, const char* jmeno, const char* pole) {
        prvek->setObjectName(QLatin1String(jmeno));
        prvek->SetDataSource(zdroj);
        prvek->SetDataField(QLatin1String(pole));
        return prvek;
    };
    auto* rozvrh = new QGridLayout(detail);
    auto* hlavicka = new QGroupBox(QStringLiteral("Diskuse"), detail);
    auto* form = new QFormLayout(hlavicka);
    auto* nazev = svaz(new TKDBEdit(hlavicka), "DBEditNazev", "NAZEV_OBJCT");
    form->addRow(QStringLiteral("Název"), nazev);
    form->addRow(QString(), svaz(new TKDBEdit(hlavicka), "DBEditNazevExt", "NAZEV_EXT_OBJCT"));
    auto* moderator = svaz(new TKDBEditObjekt(hlavicka), "EdObjModerator", "ID_AUTOR_OBJCT");
    moderator->SetKodTridy(QStringLiteral("OBSUOSUZ"));
    form->addRow(QStringLiteral("Hlavní moderátor"), moderator);
    FEdPredmet = svaz(new TKDBEditObjekt(hlavicka), "EdObjPredmet", "ID_OBJCT_DISKU");
    FEdPredmet->SetKodTridy(QStringLiteral("OB"));
    form->addRow(QStringLiteral("Diskutovaný objekt"), FEdPredmet);
    // The button shows the same object as the edit above it; its text is copied from that edit on
    // every load, and a click opens the object.
    FBtnPredmet = new QPushButton(hlavicka);
    FBtnPredmet->setObjectName(QStringLiteral("LbSpBtnPredmetDiskuse"));
    FBtnPredmet->setFlat(true);
    connect(FBtnPredmet, &QPushButton::clicked, this, [this] { LbSpBtnPredmetDiskuseClick(); });
    form->addRow(QStringLiteral("O čem se hovoří (diskutovaný objekt) :"), FBtnPredmet);
    rozvrh->addWidget(hlavicka, 0, 0);

    auto* data = new QGroupBox(QStringLiteral("Data"), detail);
    auto* formDat = new QFormLayout(data);
    formDat->addRow(QStringLiteral("Vzniku"), svaz(new TKDBText(data), "DBTextVznik", "DAT_CREATE_OBJCT"));
    auto* zacatek = svaz(new TKDBDateTimePicker(data), "KDBDatePicStart", "DAT_VZNIK_OBJCT");
    auto* konec = svaz(new TKDBDateTimePicker(data), "KDBDatePicKonec", "DAT_ZANIK_OBJCT");
    for (TKDBDateTimePicker* datum : {zacatek, konec}) {
        datum->SetTruncTime(true);
        datum->setDisplayFormat(QStringLiteral("d.M.yyyy"));
    }
    // The end may not come before the start.
    connect(zacatek, &QDateTimeEdit::dateChanged, konec, [konec](const QDate& den) { konec->setMinimumDate(den); });
    formDat->addRow(QStringLiteral("Začátku"), zacatek);
    formDat->addRow(QStringLiteral("Konce"), konec);
    FBtnStartStop = new QPushButton(data);
    FBtnStartStop->setObjectName(QStringLiteral("BtnStartStop"));
    connect(FBtnStartStop, &QPushButton::clicked, this, [this] {
        for (QAction* a : {FActStart, FActStop, FActRestart})
            if (a->text() == FBtnStartStop->text())
                a->trigger();
    });
    formDat->addRow(FBtnStartStop);
    rozvrh->addWidget(data, 0, 1);

    auto* diskutujici = new QGroupBox(QStringLiteral("Diskutující"), detail);
    auto* formTypu = new QFormLayout(diskutujici);
    FCoTyp = svaz(new TKDBComboCiselnik(diskutujici), "KDBCoCisTyp", "TYP_DISKU");
    FCoTyp->SetJmenoCiselniku(QStringLiteral("TYP_DISKU"));
    // Connected after the code list is set, so filling the combo does not reach the handler, which
    // writes to the label and the members controls created further down. The connection is kept
    // because the destructor has to cut it.
    FZmenaTypu = connect(FCoTyp, &QComboBox::currentIndexChanged, this, [this] { KDBCoCisTypChange(); });
    formTypu->addRow(QStringLiteral("Diskutující"), FCoTyp);
    FStatTextTyp = new QLabel(diskutujici);
    FStatTextTyp->setObjectName(QStringLiteral("StatTextTyp"));
    FStatTextTyp->setWordWrap(true);
    formTypu->addRow(FStatTextTyp);
    FLbClenove = new QLabel(diskutujici);
    FLbClenove->setObjectName(QStringLiteral("LbClenove"));
    FEdClenove = svaz(new TKDBEditObjekt(diskutujici), "KDBEdObjClenove", "ID_SESUB_DISKU");
    formTypu->addRow(FLbClenove, FEdClenove);
    rozvrh->addWidget(diskutujici, 1, 0, 1, 2);

    rozvrh->addWidget(new QLabel(QStringLiteral("Upřesnění tématu diskuse"), detail), 2, 0, 1, 2);
    rozvrh->addWidget(svaz(new TKDBRichEdit(detail), "KDBRichEditTema", "TEXT_OBJCT"), 3, 0, 1, 2);
    rozvrh->setRowStretch(3, 1);
    SetPrvniEdit(nazev);
}

void TFmViewSlozKomun::VytvorZalozky()
{
    // Makes an empty page with a margin-free layout. The content comes later from the refresh
    // methods, so a card that is never opened costs no query.
    const auto zalozka = [this](const char* jmeno, const QString& titulek, int poradi) {
        auto* z = new QWidget(PgCtrViewObjct());
        z->setObjectName(QLatin1String(jmeno));
        auto* rozvrh = new QVBoxLayout(z);
        rozvrh->setContentsMargins(0, 0, 0, 0);
        PgCtrViewObjct()->insertTab(poradi, z, titulek);
        return z;
    };
    FTabShObsah = zalozka("TabShObsah", QStringLiteral("Diskusní příspěvky"), 1);
    FTabShClenove = zalozka("KTabShClenove", QStringLiteral("Členové"), 2);
    FZmenaZalozky = connect(PgCtrViewObjct(), &QTabWidget::currentChanged, this, [this](int index) {
        QWidget* nova = PgCtrViewObjct()->widget(index);
        // By the time this signal comes the page has already changed. If a post is being written
        // and the frame refuses to be left, the posts card is put back, with the tab widget's
        // signals blocked so that the return does not run this handler again. In other modes the
        // card is left without asking.
        if (nova != FTabShObsah && FObsah && FObsah->Rezim() == TFrameDiskuseObsah::RezimPsani
            && !TabShObsahBeforeChanging()) {
            const QSignalBlocker blok(PgCtrViewObjct());
            PgCtrViewObjct()->setCurrentWidget(FTabShObsah);
            return;
        }
        if (nova == FTabShObsah)
            TabShObsahRefreshObsahu();
        else if (nova == FTabShClenove)
            KTabShClenoveRefreshObsahu();
    });
}

// ---- The type and the members -----------------------------------------------------

QString TFmViewSlozKomun::Typ() const
{
    // A closed query or a missing field gives an empty string, which callers treat as "no type".
    // Otherwise only the first letter counts: a field value "D " gives "D".
    const TField* pole = FQueDiskuse->Active() ? FQueDiskuse->FindField(QStringLiteral("TYP_DISKU")) : nullptr;
    return pole ? pole->AsString().trimmed().left(1) : QString();
}

void TFmViewSlozKomun::ZobrazTyp(const QString& typ)
{
    // Remembered so that KDBCoCisTypChange can tell a real change from the combo catching up with
    // what is already shown.
    FTypZobrazen = typ;
    const TPopisTypu* popis = nullptr;
    for (const TPopisTypu& p : PopisyTypu)
        if (!typ.isEmpty() && p.Typ == typ.at(0))
            popis = &p;
    // Only a public discussion hides the members card; an empty or unknown type leaves it visible.
    PgCtrViewObjct()->setTabVisible(PgCtrViewObjct()->indexOf(FTabShClenove), typ != QLatin1String("V"));
    // With no matching row, as for an empty type, the info text becomes dashes and the members
    // label and combo keep their last state.
    if (!popis) {
        FStatTextTyp->setText(QStringLiteral("- - -"));
        return;
    }
    FStatTextTyp->setText(QString::fromUtf8(popis->Info));
    FLbClenove->setText(QString::fromUtf8(popis->Popisek));
    // The combo needs a class to choose from: "D" sets it to "OBSUDL" and "S" to "OBSUGR", while
    // for "J" and "V" it is hidden and its class stays as it was.
    FEdClenove->setVisible(popis->TridaClenu != nullptr);
    if (popis->TridaClenu)
        FEdClenove->SetKodTridy(QLatin1String(popis->TridaClenu));
}

void TFmViewSlozKomun::KDBCoCisTypChange()
{
    // The combo's choice: the field takes it only when the combo is left.
    const QString typ = FCoTyp->Hodnota().left(1);
    // Nothing to do when the combo shows the type already displayed. Without this return, the list
    // or group chosen for that type could be cleared although the type had not changed.
    if (typ == FTypZobrazen)
        return;
    // Another type names other members: the list or group goes.
    if (JeVEditaci(FQueDiskuse) && FQueDiskuse->FldSesubDisku && !FQueDiskuse->FldSesubDisku->IsNull())
        FQueDiskuse->FldSesubDisku->Clear();
    // Changing "D" to "S" in an edited record therefore empties ID_SESUB_DISKU first and then
    // offers groups instead of distribution lists.
    ZobrazTyp(typ);
}

void TFmViewSlozKomun::KTabShClenoveRefreshObsahu()
{
    try {
        // The type comes from the field, not from the combo, so a choice the field has not taken
        // yet does not affect this card.
        const bool vyjmenovani = Typ() == QLatin1String("J");
        // The members hang on different objects: for "J" on the discussion itself, for the other
        // types on the list or group in ID_SESUB_DISKU, which may be empty.
        const QString master = vyjmenovani ? GetAktObj()->Id()
                                           : (FQueDiskuse->FldSesubDisku ? FQueDiskuse->FldSesubDisku->AsString() : QString());
        // The type is part of the key because it decides the class, the link type and the rights
        // as well as the master. Discussion 12 of type "J" gives "J12", and group 12 of type "S"
        // gives "S12". An unchanged key skips the reload, which makes repeated calls cheap.
        const QString klic = Typ() + master;
        if (FClenove && klic == FClenoveMaster)
            return;
        if (!FClenove)
            FClenove = TFmManyViewObjct::NaZalozce(
                FTabShClenove, QStringLiteral("FmManyViewClenove"),
                [](TFmManyViewObjct& seznam) {
                    seznam.SetKodTridyAktual(QStringLiteral("OBSUOSUZ"));
                    seznam.SetTypVazbyMenitelny(false);
                    seznam.SetPovolitNovy(false);
                },
                GetFormProperty());
        FClenoveMaster = klic;
        // The list is created once and reused, so the class and link type are set again for every
        // new key; otherwise those of the previous discussion would stay.
        FClenove->SetKodTridyAktual(vyjmenovani ? QStringLiteral("OBSUOSUZ") : QStringLiteral("OBSU"));
        FClenove->SetTypVazby(vyjmenovani ? RoleClenaDiskuse : 0);
        // Only the author names the members of a "J" discussion; the list
        // or group of the others is kept where it lives.
        const bool menit = vyjmenovani && JeAutor();
        FClenove->SetPovolitNovePropojeni(menit);
        FClenove->SetPovolitOdstraneniPropojeni(menit);
        TKDatObjekt objekt;
        if (!master.isEmpty())
            objekt.Stabilizuj(master, QString(), false);
        const bool novy = FQueDiskuse->State() == TDataSetState::dsInsert;
        // A new discussion, or one with no list or group, gets a null master instead of an object
        // without an ID.
        FClenove->SetMasterObjekt(novy || master.isEmpty() ? nullptr : &objekt);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("KTabShClenoveRefreshObsahu"));
    }
}

// ---- The posts card ---------------------------------------------------------------

void TFmViewSlozKomun::TabShObsahRefreshObsahu()
{
    try {
        // The frame is made on the first showing. Code that may run earlier, such as the check
        // before saving, has to allow for a null FObsah.
        if (!FObsah) {
            FObsah = new TFrameDiskuseObsah(FTabShObsah, DbDiskuse().WDbLumravia());
            FTabShObsah->layout()->addWidget(FObsah);
        }
        const bool novy = FQueDiskuse->State() == TDataSetState::dsInsert;
        const TKDatObjekt* diskuse = novy ? nullptr : GetAktObj();
        const QString id = diskuse ? diskuse->Id() : QString();
        // This runs on every showing of the card and after every load while it is in front. The
        // discussion is handed over only when its ID differs; for the same one only the rights are
        // worked out again, since its state or the author may have changed.
        if (!FObsah->Diskuse() || FObsah->Diskuse()->Id() != id)
            FObsah->SetDiskuse(diskuse);
        else
            FObsah->PrepocitejPrava();
        // The post of the notice the viewer was opened for, once.
        if (std::exchange(FVybratPrispevekAviza, false) && RezimAviza()) {
            const QString prispevek = PrispevekAviza();
            if (!prispevek.isEmpty())
                FObsah->VyberPrispevek(prispevek);
        }
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("TabShObsahRefreshObsahu"));
    }
}

bool TFmViewSlozKomun::TabShObsahBeforeChanging()
{
    // With no frame yet there is nothing to lose, so leaving is allowed.
    return !FObsah || FObsah->LzeOpustit();
}

QString TFmViewSlozKomun::PrispevekAviza()
{
    const TKVazba* avizo = VazbaAvi();
    // The leading :: is needed: inside the class this method hides the free function of the same
    // name. No notice, or one without an ID, gives an empty string and no query.
    return avizo && !avizo->Id().isEmpty() ? ::PrispevekAviza(DbDiskuse().WDbLumravia(), avizo->Id()) : QString();
}

void TFmViewSlozKomun::UkazObsah()
{
    PgCtrViewObjct()->setCurrentWidget(FTabShObsah);
    // setCurrentWidget raises no signal when the card is already in front, so the refresh is also
    // called directly. When the handler has just run, this second call finds the same discussion
    // and only works out the rights.
    TabShObsahRefreshObsahu();
}

void TFmViewSlozKomun::ActAviDiskusePrectiExecute()
{
    QString prispevek;
    try {
        // Read before the notice is taken over, so the post's ID does not depend on what the
        // takeover does to the notice. A failure here is reported, and the notice is still taken
        // over and the posts shown.
        prispevek = PrispevekAviza();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ActAviDiskusePrectiExecute"));
    }
    ActAviPrevzitExecute(FActPrecti);
    // This method selects the post itself, so the one-time selection in the card's refresh is
    // switched off before the card is shown.
    FVybratPrispevekAviza = false;
    UkazObsah();
    if (FObsah && !prispevek.isEmpty())
        FObsah->VyberPrispevek(prispevek);
}

// ---- Loading and the commands' state ----------------------------------------------

bool TFmViewSlozKomun::JeAutor() const
{
    // False also for a closed query or a missing field, so author-only controls stay off when the
    // author is not known.
    const TField* autor = FQueDiskuse->Active() ? FQueDiskuse->FindField(QStringLiteral("ID_AUTOR_OBJCT")) : nullptr;
    return autor && autor->AsString() == DbDiskuse().UserLumra().IdUzivatele();
}

void TFmViewSlozKomun::NactiDataPoZmeneObjektu()
{
    // Works from the field, so it also drops a type that was picked in the combo but never saved.
    ZobrazTyp(Typ());
    FBtnPredmet->setText(FEdPredmet->text());
    TFmView::NactiDataPoZmeneObjektu();
    const TField* zacatek = FQueDiskuse->Active() ? FQueDiskuse->FindField(QStringLiteral("DAT_VZNIK_OBJCT")) : nullptr;
    const TField* konec = FQueDiskuse->Active() ? FQueDiskuse->FindField(QStringLiteral("DAT_ZANIK_OBJCT")) : nullptr;
    const bool novy = FQueDiskuse->State() == TDataSetState::dsInsert;
    // A record still being inserted has no state to change, so even its author does not see the
    // button until it is saved.
    FBtnStartStop->setVisible(JeAutor() && !novy);
    // The two dates give the state: no start means not started, a start without an end means
    // running, both mean ended. With a start and no end the button reads "Ukončit". The text is
    // copied from the action because the button's click handler compares the two.
    if (!zacatek || zacatek->IsNull())
        FBtnStartStop->setText(FActStart->text());
    else if (!konec || konec->IsNull())
        FBtnStartStop->setText(FActStop->text());
    else
        FBtnStartStop->setText(FActRestart->text());
    // Only the card in front is refreshed; the other one catches up when the user switches to it.
    if (PgCtrViewObjct()->currentWidget() == FTabShObsah)
        TabShObsahRefreshObsahu();
    else if (PgCtrViewObjct()->currentWidget() == FTabShClenove)
        KTabShClenoveRefreshObsahu();
}

void TFmViewSlozKomun::RefrEnabEdit()
{
    TFmView::RefrEnabEdit();
    // The life-cycle steps are offered only in browse state, because each re-reads the record,
    // which must not meet unsaved edits.
    const bool prohlizi = FQueDiskuse->State() == TDataSetState::dsBrowse;
    for (QAction* a : {FActStart, FActStop, FActRestart})
        a->setEnabled(prohlizi);
    FBtnStartStop->setEnabled(prohlizi);
}

bool TFmViewSlozKomun::ZkontrolujUlozeni()
{
    // The posts frame is asked first; if it refuses, the base check does not run and the save
    // stops there.
    return (!FObsah || FObsah->LzeOpustit()) && TFmView::ZkontrolujUlozeni();
}

void TFmViewSlozKomun::QueObjektBeforePost(TDataSet* dataSet)
{
    // Must be read before the post, since afterwards the query is no longer in dsInsert. It is set
    // again on every post, so a value left by a failed save does not reach the next one.
    FUkladaNova = FQueDiskuse->State() == TDataSetState::dsInsert;
    TFmView::QueObjektBeforePost(dataSet);
}

void TFmViewSlozKomun::QueObjektAfterPost(TDataSet* dataSet)
{
    TFmView::QueObjektAfterPost(dataSet);
    // Taken and cleared in one step, before any question or message opens, so the offer below is
    // made once for each newly saved discussion. Saving an existing one ends here.
    if (!std::exchange(FUkladaNova, false))
        return;
    const QString typ = Typ();
    // Types "D" and "S" already have their members through the list or group, so the start can be
    // offered at once. "J" has to be given its members first, and "V" gets neither question nor
    // message.
    if (typ == QLatin1String("D") || typ == QLatin1String("S")) {
        if (DbDiskuse().DotazAnoNe(QStringLiteral("Dokud nebude diskuse odstartována, nebude do ní možné přispívat.\r\n"
                                           "Přejete si odstartovat diskusi nyní?"))
            == mrYes)
            ActDiskuzeStartExecute();
    } else if (typ == QLatin1String("J")) {
        DbDiskuse().ZpravaInfo(QStringLiteral("Diskutujícím této diskuse je 'Vyjmenovaný seznam'\r\n"
                                       " - propojte diskusi s uživateli na kartě Členové\r\n"
                                       " - vraťte se na kartu Diskuse a odstartujte diskusi"));
        PgCtrViewObjct()->setCurrentWidget(FTabShClenove);
        // If the switch above has already refreshed the card, this call stops at the unchanged
        // key; it matters when the card was in front before.
        KTabShClenoveRefreshObsahu();
    }
}

// ---- Start, end, reopening --------------------------------------------------------

bool TFmViewSlozKomun::ZmenStav(const QString& otazka, const QString& akce, const QString& rutina)
{
    // Copied, because the refresh and reload below may change the current object.
    const QString id = GetAktObj()->Id();
    if (DbDiskuse().DotazAnoNe(otazka, id, GetAktObj()->Nazev()) != mrYes)
        return false;
    try {
        // The step goes out before the record is re-read, so the dates, the button and the front
        // card show its result. An exception from any of these three calls is reported and gives
        // false.
        ZmenStavDiskuse(DbDiskuse().WDbLumravia(), id, akce);
        FQueDiskuse->Refresh();
        NactiDataPoZmeneObjektu();
        return true;
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, rutina);
        return false;
    }
}

void TFmViewSlozKomun::ActDiskuzeStartExecute()
{
    // A declined question or a failed step ends here, so the first post is offered only after a
    // successful start.
    if (!ZmenStav(QString::fromUtf8(KrokStart.Otazka), QLatin1String(KrokStart.Akce), QLatin1String(KrokStart.Rutina)))
        return;
    TKRadioButtonDialog volba;
    volba.SetTitle(QStringLiteral("První příspěvek"));
    volba.SetInfoText(QStringLiteral("Doporučujeme zahájit diskusi prvním příspěvkem"));
    // The part after the bar is the item's code: "Z" is preselected and is also what the answer is
    // compared with, so the visible wording can change freely.
    volba.SetItems({QStringLiteral("Založit první příspěvek|Z"), QStringLiteral("Nezakládat|N")});
    volba.SetSelectedItem(QStringLiteral("Z"));
    volba.SetPovinnyVyber(true);
    if (volba.Execute() && volba.SelectedItem() == QLatin1String("Z"))
        NovyPrvniPrispevek();
}

void TFmViewSlozKomun::ActDiskuzeStopExecute()
{
    // The result is not needed, since nothing follows the end of a discussion but the reload done
    // inside.
    ZmenStav(QString::fromUtf8(KrokStop.Otazka), QLatin1String(KrokStop.Akce), QLatin1String(KrokStop.Rutina));
}

void TFmViewSlozKomun::ActDiskuzeRestartExecute()
{
    ZmenStav(QString::fromUtf8(KrokRestart.Otazka), QLatin1String(KrokRestart.Akce),
             QLatin1String(KrokRestart.Rutina));
}

void TFmViewSlozKomun::NovyPrvniPrispevek()
{
    // Showing the card also creates the frame. It is still null if its creation failed, which has
    // been reported by then, so the check below is needed.
    UkazObsah();
    if (FObsah)
        FObsah->NovyKTematu();
}

// ---- The discussed object ---------------------------------------------------------

void TFmViewSlozKomun::LbSpBtnPredmetDiskuseClick()
{
    const QString id = FEdPredmet->IdObjektu();
    TGlobAkce* akce = TGlobAkce::Find();
    // Without a valid object ID or the shared actions object the click does nothing.
    if (!JePlatneId(id) || !akce)
        return;
    try {
        const bool dokument = DbDiskuse().WDbLumravia().DejTriduObjektu(id) == QLatin1String("OBDMBE");
        akce->OtevriProhlizecId(id, this, dokument);
        // Only objects of class "OBDMBE" lead to the question about a post. The ID is remembered
        // on a "yes" alone: after "no" the next click on the same document asks again, after "yes"
        // it just opens the document until another one is accepted.
        if (!dokument || id == FPrijatyDokument)
            return;
        if (DbDiskuse().DotazAnoNe(QStringLiteral("Chcete hned zapsat diskusní příspěvek?")) == mrYes) {
            FPrijatyDokument = id;
            NovyPrvniPrispevek();
        }
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("LbSpBtnPredmetDiskuseClick"));
    }
}

void TFmViewSlozKomun::DoClose(TCloseAction& action)
{
    // The list exists only if its card was opened. Its settings are stored and its master detached
    // before the base closes the window.
    if (FClenove) {
        FClenove->UlozIni(GetFormProperty());
        FClenove->SetMasterObjekt(nullptr);
    }
    TFmView::DoClose(action);
}

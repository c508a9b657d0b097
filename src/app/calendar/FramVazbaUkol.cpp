#include "app/calendar/FramVazbaUkol.h"

#include "app/shell/start/DmDbZakl.h"
#include "app/viewers/dialogs/FrmPripominka.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKMemIniData.h"
#include "nonvisual/model/TKUserLumra.h"
#include "nonvisual/model/TKVazba.h"
#include "platform/DateUtils.h"
#include "platform/data/TField.h"
#include "platform/data/TDataSet.h"
#include "report/KWQueryTisk.h"
#include "visual/controls/KComboCiselnik.h"
#include "visual/controls/KComboUzivatel.h"
#include "visual/controls/KEditTime.h"
#include "visual/controls/TKRichEdit.h"
#include "visual/forms/TKForm.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QVBoxLayout>

namespace {

const QString BezPripominky = QStringLiteral("00");
const QString Neurceno = QStringLiteral("Neurčeno");
// The empty value of a picker: its minimum, shown as "Neurčeno".
const QDateTime PrazdnyCas(QDate(1900, 1, 1), QTime(0, 0));
constexpr quint32 SedaPoleJenProCteni = 14671839;

QDateTimeEdit* NovyPicker(QWidget* rodic, const char* jmeno)
{
    auto* picker = new QDateTimeEdit(rodic);
    picker->setObjectName(QLatin1String(jmeno));
    picker->setDisplayFormat(QStringLiteral("d.M.yyyy H:mm"));
    picker->setCalendarPopup(true);
    picker->setMinimumDateTime(PrazdnyCas);
    picker->setSpecialValueText(Neurceno);
    picker->setDateTime(PrazdnyCas);
    return picker;
}

QDateTime Cas(const QDateTimeEdit* picker)
{
    return picker->dateTime() == PrazdnyCas ? QDateTime() : picker->dateTime();
}

void SetCas(QDateTimeEdit* picker, const QDateTime& cas)
{
    picker->setDateTime(cas.isValid() ? cas : PrazdnyCas);
}

QDateTime ZDateTime(TDateTime t)
{
    return t == 0 ? QDateTime() : ToQDateTime(t);
}

TDateTime DoDateTime(const QDateTime& t)
{
    return t.isValid() ? FromQDateTime(t) : 0;
}

TKSQLArg ArgCas(const QString& jmeno, const QDateTime& cas)
{
    return {jmeno, cas.isValid() ? QVariant(cas) : QVariant(), KT_TIMESTAMP};
}

QString Barva(quint32 bgr)
{
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF)).name();
}

} // namespace

TFrameVazbaUkol::TFrameVazbaUkol(QWidget* parent)
    : QFrame(parent), FAktVazba(std::make_unique<TKVazba>()), FObjekt(std::make_unique<TKDatObjekt>())
{
    setObjectName(QStringLiteral("FrameVazbaUkol"));
    setMinimumSize(400, 200);
    FAktVazba->SetSpojeni(&Spojeni());
    if (TKMemIniData* pref = TDbZakl::Current().UserLumra().PreferenceKal()) {
        FDelkaUdalosti = pref->ReadInteger(QStringLiteral("CALV"), QStringLiteral("VYCHOZI_DELKA_UDALOSTI"), 60);
        FCeleDny = pref->ReadBool(QStringLiteral("CALV"), QStringLiteral("UKOLY_CELE_DNY"), false);
    }
    Postav();
}

TFrameVazbaUkol::~TFrameVazbaUkol() = default;

void TFrameVazbaUkol::Registruj()
{
    TKRamceVazeb::Current().FrameVazbaUkol = [](QWidget* rodic) -> std::unique_ptr<IFrameVazbaUkol> {
        return std::make_unique<TFrameVazbaUkol>(rodic);
    };
}

TKSQLConnection& TFrameVazbaUkol::Spojeni() const
{
    return TDbZakl::Current().WDbLumravia();
}

QString TFrameVazbaUkol::IdPrihlaseneho() const
{
    return TDbZakl::Current().UserLumra().IdUzivatele();
}

void TFrameVazbaUkol::Postav()
{
    auto* sloupec = new QVBoxLayout(this);
    FTitulek = new QLabel(this);
    FTitulek->setObjectName(QStringLiteral("StatTextTop"));
    FTitulek->setAlignment(Qt::AlignCenter);
    FTitulek->setWordWrap(true);
    sloupec->addWidget(FTitulek);

    auto* objekt = new QGridLayout;
    FDruh = new QLabel(this);
    FDruh->setObjectName(QStringLiteral("KLbDruh"));
    FNazev = new QLabel(this);
    FNazev->setObjectName(QStringLiteral("KLbNazev"));
    QFont tucne = FNazev->font();
    tucne.setBold(true);
    FNazev->setFont(tucne);
    FLblTema = new QLabel(QStringLiteral("Téma stručně"), this);
    FLblTema->setObjectName(QStringLiteral("LblNazevVauko"));
    FTema = new QLineEdit(this);
    FTema->setObjectName(QStringLiteral("KEditNazevVauko"));
    FTema->setMaxLength(100);
    objekt->addWidget(FDruh, 0, 0);
    objekt->addWidget(FNazev, 0, 1);
    objekt->addWidget(FLblTema, 1, 0);
    objekt->addWidget(FTema, 1, 1);
    objekt->setColumnStretch(1, 1);
    sloupec->addLayout(objekt);

    auto* zaklad = new QGridLayout;
    FZacatek = NovyPicker(this, "DatePickerZacatek");
    FKonec = NovyPicker(this, "DatePickerKonec");
    FTrvani = new TKEditTime(this);
    FTrvani->setObjectName(QStringLiteral("EditTime"));
    FAutor = new QLabel(QStringLiteral("???"), this);
    FAutor->setObjectName(QStringLiteral("LbAutor"));
    FVznik = new QLabel(QStringLiteral("???"), this);
    FVznik->setObjectName(QStringLiteral("LbVznik"));
    zaklad->addWidget(new QLabel(QStringLiteral("Začátek"), this), 0, 0);
    zaklad->addWidget(FZacatek, 0, 1);
    zaklad->addWidget(new QLabel(QStringLiteral("Autor"), this), 0, 2);
    zaklad->addWidget(FAutor, 0, 3);
    zaklad->addWidget(new QLabel(QStringLiteral("Předp. konec"), this), 1, 0);
    zaklad->addWidget(FKonec, 1, 1);
    zaklad->addWidget(new QLabel(QStringLiteral("Vznik"), this), 1, 2);
    zaklad->addWidget(FVznik, 1, 3);
    zaklad->addWidget(new QLabel(QStringLiteral("Trvání"), this), 2, 0);
    zaklad->addWidget(FTrvani, 2, 1);
    sloupec->addLayout(zaklad);

    FPanelUkol = new QWidget(this);
    FPanelUkol->setObjectName(QStringLiteral("PanelSkutKonec"));
    auto* ukol = new QGridLayout(FPanelUkol);
    ukol->setContentsMargins(0, 0, 0, 0);
    FResitel = new TKComboUzivatel(FPanelUkol);
    FResitel->setObjectName(QStringLiteral("KCmbResitel"));
    FResitel->SetDatabase(&Spojeni());
    FResitel->SetPouzeInterni(true);
    FResitel->SetVcetneLumraSystem(false);
    FResitel->Loaded();
    FLblPriorita = new QLabel(QStringLiteral("Priorita úkolu"), FPanelUkol);
    FLblPriorita->setObjectName(QStringLiteral("LblPriorita"));
    FPriorita = new TKComboCiselnik(FPanelUkol);
    FPriorita->setObjectName(QStringLiteral("KCoCisPriorita"));
    FPriorita->SetJmenoCiselniku(QStringLiteral("PRIORITA5"));
    FPriorita->Loaded();
    FSkutKonec = NovyPicker(FPanelUkol, "DtPickSkutKonec");
    FSplneno = new QCheckBox(QStringLiteral("Splněno"), FPanelUkol);
    FSplneno->setObjectName(QStringLiteral("ChBoxSplneno"));
    ukol->addWidget(new QLabel(QStringLiteral("Řešitel úkolu"), FPanelUkol), 0, 0);
    ukol->addWidget(FResitel, 0, 1);
    ukol->addWidget(FLblPriorita, 0, 2);
    ukol->addWidget(FPriorita, 0, 3);
    ukol->addWidget(new QLabel(QStringLiteral("Skut. konec"), FPanelUkol), 1, 0);
    ukol->addWidget(FSkutKonec, 1, 1);
    ukol->addWidget(FSplneno, 1, 2);
    sloupec->addWidget(FPanelUkol);

    auto* pripominky = new QGridLayout;
    const auto pripominka = [this](const char* jmeno) {
        auto* combo = new TKComboCiselnik(this);
        combo->setObjectName(QLatin1String(jmeno));
        combo->SetJmenoCiselniku(QStringLiteral("ALARM"));
        combo->Loaded();
        return combo;
    };
    FPripZacatek = pripominka("CoCisZacatek");
    FPripKonec = pripominka("CoCisKonec");
    FPozdeZacatek = new QCheckBox(QStringLiteral("i v případě promeškání"), this);
    FPozdeZacatek->setObjectName(QStringLiteral("ChBoxZacatek"));
    FPozdeKonec = new QCheckBox(QStringLiteral("i v případě promeškání"), this);
    FPozdeKonec->setObjectName(QStringLiteral("ChBoxKonec"));
    pripominky->addWidget(new QLabel(QStringLiteral("Připomenout začátek"), this), 0, 0);
    pripominky->addWidget(FPripZacatek, 0, 1);
    pripominky->addWidget(FPozdeZacatek, 0, 2);
    pripominky->addWidget(new QLabel(QStringLiteral("Připomenout konec"), this), 1, 0);
    pripominky->addWidget(FPripKonec, 1, 1);
    pripominky->addWidget(FPozdeKonec, 1, 2);
    sloupec->addLayout(pripominky);

    auto* hlavicka = new QHBoxLayout;
    auto* lbPoznamka = new QLabel(QStringLiteral("Vlastní poznámka"), this);
    lbPoznamka->setObjectName(QStringLiteral("LbPoznamka"));
    hlavicka->addWidget(lbPoznamka, 1);
    FActPridatText = new QAction(QStringLiteral("Přidat text"), this);
    FActPridatText->setObjectName(QStringLiteral("ActPridatText"));
    auto* pridat = new QPushButton(this);
    pridat->setObjectName(QStringLiteral("BtnPridatText"));
    pridat->setText(FActPridatText->text());
    connect(pridat, &QPushButton::clicked, FActPridatText, &QAction::trigger);
    connect(FActPridatText, &QAction::changed, pridat, [this, pridat] {
        pridat->setVisible(FActPridatText->isVisible());
        pridat->setEnabled(FActPridatText->isEnabled());
    });
    connect(FActPridatText, &QAction::triggered, this, [this] { ActPridatTextExecute(); });
    hlavicka->addWidget(pridat);
    sloupec->addLayout(hlavicka);
    FPoznamka = new TKRichEdit(this);
    FPoznamka->setObjectName(QStringLiteral("RiEdPoznamka"));
    sloupec->addWidget(FPoznamka, 1);

    connect(FZacatek, &QDateTimeEdit::dateTimeChanged, this, [this] { ZmenaZacatku(); });
    connect(FKonec, &QDateTimeEdit::dateTimeChanged, this, [this] {
        if (!FNacita)
            PrepocitejTrvani();
    });
    connect(FTrvani, &QLineEdit::editingFinished, this, [this] { EditTimeExit(); });
    connect(FSplneno, &QCheckBox::clicked, this, [this](bool zaskrtnuto) {
        SetCas(FSkutKonec, zaskrtnuto ? QDateTime::currentDateTime() : QDateTime());
    });
    connect(FSkutKonec, &QDateTimeEdit::dateTimeChanged, this,
            [this] { FSplneno->setChecked(Cas(FSkutKonec).isValid()); });
    connect(FPripZacatek, &QComboBox::currentIndexChanged, this,
            [this] { ZmenaPripominky(FPripZacatek, FPozdeZacatek); });
    connect(FPripKonec, &QComboBox::currentIndexChanged, this, [this] { ZmenaPripominky(FPripKonec, FPozdeKonec); });
    connect(FResitel, &QComboBox::currentIndexChanged, this, [this] {
        if (FNacita || FRezim != 3 || FResitel->IdUzivatele().isEmpty())
            return;
        FAktVazba->SetIdA(FResitel->IdUzivatele());
        NastavTitulek();
    });
    SledujZmeny();
    NastavEditaci();
}

void TFrameVazbaUkol::SledujZmeny()
{
    const auto zmena = [this] { OznacZmenu(); };
    for (QDateTimeEdit* picker : {FZacatek, FKonec, FSkutKonec})
        connect(picker, &QDateTimeEdit::dateTimeChanged, this, zmena);
    for (QLineEdit* edit : {static_cast<QLineEdit*>(FTrvani), FTema})
        connect(edit, &QLineEdit::textEdited, this, zmena);
    for (QComboBox* combo : {static_cast<QComboBox*>(FResitel), static_cast<QComboBox*>(FPriorita),
                             static_cast<QComboBox*>(FPripZacatek), static_cast<QComboBox*>(FPripKonec)})
        connect(combo, &QComboBox::currentIndexChanged, this, zmena);
    for (QCheckBox* box : {FSplneno, FPozdeZacatek, FPozdeKonec})
        connect(box, &QCheckBox::toggled, this, zmena);
    connect(FPoznamka, &QTextEdit::textChanged, this, zmena);
}

void TFrameVazbaUkol::OznacZmenu()
{
    if (!FNacita && JeEditace())
        FZmeneno = true;
}

QDateTime TFrameVazbaUkol::Zacatek() const
{
    return Cas(FZacatek);
}

QDateTime TFrameVazbaUkol::Konec() const
{
    return Cas(FKonec);
}

TUcastniciVazby TFrameVazbaUkol::Ucastnici() const
{
    const QString idA = FAktVazba->IdA();
    return {idA, idA.isEmpty() ? QString() : Spojeni().DejTriduObjektu(idA), FAktVazba->IdAutor(),
            FAktVazba->IdVlastnik(), FAktVazba->IdOtec(), IdPrihlaseneho()};
}

// ---- New links -------------------------------------------------------------------

void TFrameVazbaUkol::NovaVazbaKalendar(const QString& idA, const QString& idB, const QDateTime& start)
{
    NovaVazbaRole(RoleKalendare, idA, idB, start);
}

void TFrameVazbaUkol::NovaVazbaUkol(const QString& idA, const QString& idB, const QDate& datum)
{
    NovaVazbaRole(RoleUkolu, idA, idB, datum.isValid() ? QDateTime(datum, QTime(0, 0)) : QDateTime());
}

void TFrameVazbaUkol::NovaVazbaRole(int role, QString idA, QString idB, const QDateTime& start)
{
    if (idB.isEmpty() || JeEditace())
        return;
    TKSQLConnection& s = Spojeni();
    if (!idA.isEmpty() && !s.DejTriduObjektu(idA).startsWith(QLatin1String("OBSU")) &&
        s.DejTriduObjektu(idB).startsWith(QLatin1String("OBSU")))
        std::swap(idA, idB);
    FPozadovanyZacatek = start;
    try {
        FRole = role;
        FAktVazba->Vymaz();
        FAktVazba->SetIdB(idB);
        FAktVazba->SetIdA(idA.isEmpty() ? IdPrihlaseneho() : idA);
        ZobrazObjekt();
        ZacniNovou();
    } catch (...) {
        FPozadovanyZacatek = QDateTime();
        throw;
    }
    FPozadovanyZacatek = QDateTime();
}

void TFrameVazbaUkol::NovaVazba()
{
    if (FRole == 0)
        FRole = RoleKalendare;
    ZacniNovou();
}

void TFrameVazbaUkol::ZacniNovou()
{
    FRezim = 3;
    FPristup = 4;
    FAktVazba->SetIdTypu(FRole);
    const QDateTime start = DejVychoziZacatek(FPozadovanyZacatek, QDateTime::currentDateTime());
    const TCasyVazby casy = VychoziCasy(FRole, start, FDelkaUdalosti);
    FAktVazba->SetDtActualStart(DoDateTime(casy.Zacatek));
    FAktVazba->SetDtLimitEnd(DoDateTime(casy.Konec));
    FAktVazba->SetDtActualEnd(FRole == RoleUkolu ? 0 : DoDateTime(casy.Konec));
    if (FAktVazba->IdA().isEmpty())
        FAktVazba->SetIdA(IdPrihlaseneho());
    DataDoKomponent();
    NastavTitulek();
    NastavEditaci();
}

// ---- Showing ---------------------------------------------------------------------

void TFrameVazbaUkol::SetVazba(const TKVazba& vazba)
{
    FAktVazba->Assign(&vazba);
    FAktVazba->SetSpojeni(&Spojeni());
    FRole = FAktVazba->IdTypu() == RoleUkolu ? RoleUkolu : RoleKalendare;
    FRezim = 1;
    NactiVazbu();
}

void TFrameVazbaUkol::NactiVazbu()
{
    const QString id = FAktVazba->Id();
    // A link that vanished meanwhile: the frame goes on as for a new one.
    if (!id.isEmpty() && Spojeni().DejSQLInt(PocetVazeb(), 0, {SQLArgId(QStringLiteral("IdVazby"), id)}) == 0) {
        FAktVazba->SetId(QString());
        TDbZakl::Current().ZpravaInfo(QStringLiteral("TFrameVazbaUkol.DataDoKomponent:\r\nPoněkud nekorektní stav s "
                                                     "NEexistencí vazby automaticky opraven."));
    } else if (!id.isEmpty()) {
        FAktVazba->Stabilizuj(id, true);
    }
    UrciPristup();
    ZobrazObjekt();
    DataDoKomponent();
    NastavTitulek();
    NastavEditaci();
}

void TFrameVazbaUkol::UrciPristup()
{
    FPristup = ::UrciPristup(Ucastnici(), FRole);
}

void TFrameVazbaUkol::ZobrazObjekt()
{
    FObjekt->Clear();
    if (!FAktVazba->IdB().isEmpty())
        FObjekt->Stabilizuj(FAktVazba->IdB(), QString(), false);
    const bool tema = FRole == RoleUkolu && FObjekt->KodTridy() != QLatin1String("OBPCTS");
    FLblTema->setVisible(tema);
    FTema->setVisible(tema);
    FPanelUkol->setVisible(FRole == RoleUkolu);
    if (FObjekt->Nacten()) {
        FDruh->setText(Spojeni().DejNazevTridy(FObjekt->KodTridy(), 1));
        FNazev->setText(FObjekt->Nazev());
        FNazev->setToolTip(QStringLiteral("ID: ") + FObjekt->Id());
    } else {
        FDruh->clear();
        FNazev->clear();
    }
}

QString TFrameVazbaUkol::Titulek() const
{
    return FTitulek->text();
}

void TFrameVazbaUkol::NastavTitulek()
{
    TKSQLConnection& s = Spojeni();
    const QString idA = FAktVazba->IdA();
    const QString vlastnik = idA.isEmpty() ? QString() : s.DejNazevObjektu(idA);
    const QString tridaVlastnika = idA.isEmpty() ? QString() : s.DejTriduObjektu(idA);
    const QString druh = FObjekt->Nacten() ? NazevTridyVPadu(s, FObjekt->KodTridy(), 2) : QStringLiteral("objektu");
    const QString komu = tridaVlastnika == KodTridySkupiny ? QStringLiteral("skupině ") : QStringLiteral("uživateli ");
    const bool maB = !FAktVazba->IdB().isEmpty();
    QString text;
    if (FRezim == 3) {
        if (maB)
            text = FRole == RoleKalendare ? QStringLiteral("Vkládání ") + druh + QStringLiteral(" do kalendáře ") + vlastnik
                                          : QStringLiteral("Vkládání ") + druh + QStringLiteral(" do úkolů ") + komu + vlastnik;
        else
            text = FRole == RoleKalendare ? QStringLiteral("Zadávání nové události do kalendáře ") + vlastnik
                                          : QStringLiteral("Zadávání nového úkolu ") + komu + vlastnik;
        FTitulek->setToolTip(QString());
    } else {
        const QString pripona =
            vlastnik.isEmpty() ? QString()
                               : (tridaVlastnika == KodTridySkupiny ? QStringLiteral(" skupiny") : QStringLiteral(" uživatele")) +
                                     QStringLiteral(" \"") + vlastnik + u'"';
        const int typ = FAktVazba->IdTypu();
        if (typ == RoleUkolu)
            text = QStringLiteral("Vlastnosti zařazení ") + druh + QStringLiteral(" do úkolů") + pripona;
        else if (typ == RoleKalendare)
            text = QStringLiteral("Vlastnosti propojení ") + druh + QStringLiteral(" s kalendářem") + pripona;
        else
            text = QStringLiteral("Vlastnosti propojení ") + druh + QStringLiteral(" \"") + FObjekt->Nazev() + u'"';
        FTitulek->setToolTip(QStringLiteral("ID_ROLES: %1, ID_VAZBY: %2").arg(typ).arg(FAktVazba->Id()));
    }
    FTitulek->setText(text);
}

void TFrameVazbaUkol::DataDoKomponent()
{
    FNacita = true;
    SetCas(FZacatek, ZDateTime(FAktVazba->DtActualStart()));
    SetCas(FKonec, ZDateTime(FAktVazba->DtLimitEnd()));
    SetCas(FSkutKonec, FRole == RoleUkolu ? ZDateTime(FAktVazba->DtActualEnd()) : QDateTime());
    FSplneno->setChecked(Cas(FSkutKonec).isValid() && FRole == RoleUkolu);
    if (FRole == RoleUkolu)
        FResitel->SetIdUzivatele(FAktVazba->IdA());
    FNacita = false;
    PrepocitejTrvani();
    FNacita = true;
    QString priorita;
    FPoznamka->Clear();
    if (!FAktVazba->Id().isEmpty()) {
        TKSQLConnection& s = Spojeni();
        TKSQLArgs args{SQLArgId(QStringLiteral("IdVazby"), FAktVazba->Id())};
        const auto text = [&](const char* vyraz) {
            return s.DejSQLStr(HodnotaVazby(vyraz), QString(), args);
        };
        const QString zacatek = text("ALARM_BEGIN_VCASY");
        const QString konec = text("ALARM_END_VCASY");
        FPripZacatek->SetHodnota(zacatek.isEmpty() ? BezPripominky : zacatek);
        FPripKonec->SetHodnota(konec.isEmpty() ? BezPripominky : konec);
        FPozdeZacatek->setChecked(text("ALARM_BEGIN_LOSE_VCASY") == QLatin1String("true"));
        FPozdeKonec->setChecked(text("ALARM_END_LOSE_VCASY") == QLatin1String("true"));
        if (FRole == RoleUkolu) {
            priorita = text("PRIORITA_VAUKO");
            FTema->setText(text("NAZEV_VAUKO"));
        }
        FPoznamka->LoadFromStream(text("Dej_Poznamku_Vazby(ID_VAZBY)").toUtf8());
        FVznik->setText(ZDateTime(FAktVazba->DtCreate()).toString(QStringLiteral("d.M.yyyy H:mm")));
        FAutor->setText(FAktVazba->IdAutor().isEmpty() ? QStringLiteral("???")
                                                       : s.DejNazevObjektu(FAktVazba->IdAutor()));
    }
    if (FAktVazba->Id().isEmpty()) {
        TKMemIniData* pref = TDbZakl::Current().UserLumra().PreferenceKal();
        FPripZacatek->SetHodnota(pref ? pref->ReadString(QStringLiteral("CALV"), QStringLiteral("DFLT_PRIPOM_START_KDY"),
                                                         BezPripominky)
                                      : BezPripominky);
        FPripKonec->SetHodnota(BezPripominky);
        FPozdeZacatek->setChecked(
            pref && pref->ReadBool(QStringLiteral("CALV"), QStringLiteral("DFLT_PRIPOM_START_POZDE"), false));
        FPozdeKonec->setChecked(false);
        FTema->clear();
        FAutor->setText(QStringLiteral("???"));
        FVznik->setText(QStringLiteral("???"));
        if (FRezim == 3 && FRole != RoleKalendare && !FAktVazba->IdB().isEmpty()) {
            const int zObjektu =
                Spojeni().DejSQLInt(PrioritaObjektu(), 0, {SQLArgId(QStringLiteral("Id"), FAktVazba->IdB())});
            if (zObjektu >= 1 && zObjektu <= 5)
                priorita = QString::number(zObjektu);
        }
    }
    if (priorita.trimmed().isEmpty())
        priorita = QStringLiteral("3");
    FPriorita->SetHodnota(priorita);
    FLblPriorita->setStyleSheet(QStringLiteral("color: ") + Barva(BarvaPriority(priorita)));
    FPozdeZacatek->setEnabled(FPripZacatek->Hodnota() != BezPripominky);
    FPozdeKonec->setEnabled(FPripKonec->Hodnota() != BezPripominky);
    FNacita = false;
    FZmeneno = false;
}

// ---- Saving ----------------------------------------------------------------------

void TFrameVazbaUkol::KomponentyDoDat()
{
    TKSQLConnection& s = Spojeni();
    const QDateTime start = Cas(FZacatek);
    const QDateTime konec = Cas(FKonec);
    FAktVazba->SetDtActualStart(DoDateTime(start));
    FAktVazba->SetDtLimitEnd(DoDateTime(konec));
    if (FRole == RoleUkolu) {
        FAktVazba->SetDtActualEnd(DoDateTime(Cas(FSkutKonec)));
        if (!FResitel->IdUzivatele().isEmpty())
            FAktVazba->SetIdA(FResitel->IdUzivatele());
    }
    const QByteArray poznamka = FPoznamka->SaveToStream();
    std::vector<TKDotaz> davka;
    const auto casy = [&](const QString& sql) {
        return TKDotaz(sql, {SQLArgId(QStringLiteral("IdVazby"), FAktVazba->Id()), ArgCas(QStringLiteral("Start"), start),
                             ArgCas(QStringLiteral("Konec"), konec),
                             SQLArgText(QStringLiteral("ABegin"), FPripZacatek->Hodnota()),
                             SQLArgText(QStringLiteral("AEnd"), FPripKonec->Hodnota()),
                             SQLArgBool(QStringLiteral("ALBegin"), FPozdeZacatek->isChecked()),
                             SQLArgBool(QStringLiteral("ALEnd"), FPozdeKonec->isChecked())});
    };
    if (FRezim == 2) {
        FAktVazba->Ulozit(&poznamka);
        davka.push_back(casy(UpdateCasuVazby()));
    } else if (FRezim == 3) {
        FAktVazba->SetIdTypu(FRole);
        const QString idA = FAktVazba->IdA();
        if (FRole == RoleKalendare && !idA.isEmpty() && idA != IdPrihlaseneho() &&
            s.DejTriduObjektu(idA) == KodTridyUzivatele)
            FAktVazba->SetIdVlastnik(idA);
        if (idA.isEmpty())
            FAktVazba->SetIdA(IdPrihlaseneho());
        if (FAktVazba->IdB().isEmpty()) {
            TDbZakl::Current().UserLumra().HlasHlaseni(
                false,
                QStringLiteral("TFrameVazbaUkol.KomponentyDoDat:\r\nPokus o vytvoření vazby, přitom FAktVazba.IdObjctB "
                               "je prázdné."),
                QString(), QString(), kve_Stredni, 0);
            return;
        }
        FAktVazba->Vytvorit(&poznamka);
        davka.push_back(casy(InsertCasuVazby()));
        if (FRole == RoleUkolu)
            davka.push_back({InsertUkolu(), {SQLArgId(QStringLiteral("IdVazby"), FAktVazba->Id()),
                                             SQLArgText(QStringLiteral("Priorita"), FPriorita->Hodnota()),
                                             SQLArgText(QStringLiteral("Tema"), FTema->text())}});
    }
    if (FRole == RoleUkolu && !FAktVazba->Id().isEmpty() && FRezim != 3) {
        const TKSQLArg id = SQLArgId(QStringLiteral("IdVazby"), FAktVazba->Id());
        davka.push_back({UpdatePriorityUkolu(), {id, SQLArgText(QStringLiteral("Priorita"), FPriorita->Hodnota())}});
        davka.push_back({UpdateTematuUkolu(), {id, SQLArgText(QStringLiteral("Tema"), FTema->text())}});
    }
    for (const TKDotaz& dotaz : davka)
        s.ProvedSQL(dotaz.Sql, dotaz.Args);
}

void TFrameVazbaUkol::Uloz()
{
    try {
        KomponentyDoDat();
        if (FRezim == 3 && FAktVazba->Id().isEmpty())
            return;
        FRezim = 1;
        FZmeneno = false;
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("UlozVazbu"));
    }
    NastavEditaci();
}

void TFrameVazbaUkol::UlozVazbu(const QString& idObjektu)
{
    if (FRezim == 3 && FAktVazba->IdB().isEmpty())
        FAktVazba->SetIdB(idObjektu);
    Uloz();
}

void TFrameVazbaUkol::Edituj()
{
    if (FRezim != 1)
        return;
    FRezim = 2;
    NastavEditaci();
}

void TFrameVazbaUkol::Zrus()
{
    FZmeneno = false;
    if (FRezim == 3) {
        FRezim = 1;
        FAktVazba->SetId(QString());
        NastavEditaci();
        return;
    }
    FRezim = 1;
    NactiVazbu();
}

bool TFrameVazbaUkol::Smaz()
{
    if (FAktVazba->Id().isEmpty())
        return false;
    try {
        FAktVazba->Smazat(false);
        FAktVazba->SetId(QString());
        return true;
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("Delete"));
        return false;
    }
}

void TFrameVazbaUkol::Tiskni()
{
    if (FAktVazba->Id().isEmpty())
        return;
    try {
        TKWQueryTisk tisk;
        tisk.SetConnection(&Spojeni());
        PripravTisk(tisk);
        tisk.Tiskni(nullptr, false, QString(), nullptr, false);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("TiskVazby"));
    }
}

void TFrameVazbaUkol::PripravTisk(TKWQueryTisk& tisk) const
{
    tisk.NactiPopisTiskSest(QStringLiteral("X_VLAST_PROPOJ"), QStringLiteral("Pk_vlast_propoj"),
                            QStringLiteral("Dk_vlast_propoj"));
    tisk.SetPrnID(FAktVazba->Id());
    tisk.SetPrn(QStringLiteral("PrnString255"), FTrvani->text());
}

QString TFrameVazbaUkol::IdVazby() const
{
    return FAktVazba->Id();
}

bool TFrameVazbaUkol::LzeEditovat() const
{
    const QString ja = IdPrihlaseneho();
    return !FAktVazba->Id().isEmpty() && (FAktVazba->IdA() == ja || FAktVazba->IdAutor() == ja);
}

// ---- Editing ---------------------------------------------------------------------

void TFrameVazbaUkol::NastavEditaci()
{
    const TUcastniciVazby u = Ucastnici();
    FOpravneni = UrciOpravneni(FRezim, FPristup, FRole, u);
    const bool casy = FOpravneni.Casy;
    const bool casyPickeru = casy && !(FRole == RoleUkolu && FCeleDny);
    for (QDateTimeEdit* picker : {FZacatek, FKonec})
        picker->setReadOnly(!casyPickeru);
    FTrvani->setReadOnly(!casy);
    FPriorita->setEnabled(casy);
    FTema->setReadOnly(!casy);
    FSkutKonec->setReadOnly(!FOpravneni.Pripominky);
    FSplneno->setEnabled(FOpravneni.Pripominky);
    for (QWidget* w : {static_cast<QWidget*>(FPripZacatek), static_cast<QWidget*>(FPripKonec)})
        w->setEnabled(FOpravneni.Pripominky);
    FPozdeZacatek->setEnabled(FOpravneni.Pripominky && FPripZacatek->Hodnota() != BezPripominky);
    FPozdeKonec->setEnabled(FOpravneni.Pripominky && FPripKonec->Hodnota() != BezPripominky);
    FPoznamka->SetReadOnly(!FOpravneni.Poznamka);
    const QString seda = QStringLiteral("background: ") + Barva(SedaPoleJenProCteni);
    FTrvani->setStyleSheet(casy ? QString() : seda);
    FPoznamka->setStyleSheet(FOpravneni.Poznamka ? QString() : seda);
    FResitel->setEnabled(FRole == RoleUkolu && FRezim == 3);
    const QString ja = IdPrihlaseneho();
    const bool autor = FAktVazba->IdAutor() == ja;
    FActPridatText->setVisible(FRole == RoleUkolu && !FOpravneni.Poznamka &&
                               (!autor || FAktVazba->IdA() != ja));
    FActPridatText->setEnabled(FPoznamka->ReadOnly());
}

void TFrameVazbaUkol::PrepocitejTrvani()
{
    FTrvani->SetSecs(int(DejTrvani(Cas(FZacatek), Cas(FKonec), FRole == RoleUkolu && FCeleDny)));
}

void TFrameVazbaUkol::ZmenaZacatku()
{
    if (FNacita || !JeEditace())
        return;
    if (FRole == RoleUkolu && FCeleDny) {
        EditTimeExit();
        return;
    }
    FNacita = true;
    SetCas(FKonec, Cas(FZacatek).addSecs(FTrvani->Secs()));
    FNacita = false;
}

void TFrameVazbaUkol::EditTimeExit()
{
    if (!JeEditace() || !Cas(FZacatek).isValid())
        return;
    FNacita = true;
    if (FRole == RoleUkolu && FCeleDny) {
        const TCasyVazby casy = CeleDnyUkolu(Cas(FZacatek), FTrvani->Secs());
        SetCas(FZacatek, casy.Zacatek);
        SetCas(FKonec, casy.Konec);
    } else {
        SetCas(FKonec, Cas(FZacatek).addSecs(FTrvani->Secs()));
    }
    FNacita = false;
    PrepocitejTrvani();
}

void TFrameVazbaUkol::ZmenaPripominky(TKComboCiselnik* combo, QCheckBox* box)
{
    if (FNacita)
        return;
    const bool bez = combo->Hodnota() == BezPripominky;
    if (bez)
        box->setChecked(false);
    box->setEnabled(!bez && FOpravneni.Pripominky);
}

// ---- "Přidat text" ---------------------------------------------------------------

void TFrameVazbaUkol::ActPridatTextExecute()
{
    TFormPripominka form(window());
    form.setWindowTitle(QStringLiteral("Přidat text..."));
    if (ZobrazFormular(&form, true) != QDialog::Accepted || form.DuvodZavreni() != 1)
        return;
    PridejText(form.DejText());
}

// The text goes straight into the note: the user's clipboard stays his.
void TFrameVazbaUkol::PridejText(const QString& text)
{
    const bool jenProCteni = FPoznamka->ReadOnly();
    QTextCursor kurzor(FPoznamka->document());
    kurzor.movePosition(QTextCursor::End);
    QTextCharFormat obycejny;
    QTextCharFormat hlavicka;
    hlavicka.setForeground(QColor(Barva(8388608)));
    hlavicka.setFontWeight(QFont::Bold);
    kurzor.insertBlock();
    kurzor.insertBlock();
    kurzor.insertText(TDbZakl::Current().UserLumra().CeleJmeno() + QStringLiteral(", ") +
                          QDateTime::currentDateTime().toString(QStringLiteral("d.M.yyyy H:mm:ss")) + QStringLiteral(": "),
                      hlavicka);
    kurzor.insertBlock();
    kurzor.insertText(text, obycejny);
    if (jenProCteni && FRezim == 1 && !FAktVazba->Id().isEmpty()) {
        try {
            const QByteArray poznamka = FPoznamka->SaveToStream();
            FAktVazba->Ulozit(&poznamka);
        } catch (std::exception& e) {
            ZpracujVyjimku(e, nullptr, QStringLiteral("ActPridatTextExecute"));
        }
    }
}

#include "app/documents/FramDokovIntrastat.h"

#include "app/documents/KSluzbyDokladu.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKBaseUser.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "platform/UserInteraction.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"
#include "platform/data/TParams.h"
#include "visual/controls/KComboCiselnik.h"
#include "visual/controls/KMemo.h"
#include "visual/controls/TKDBEdit.h"

#include <QAction>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

struct TPoleIntrastatu {
    const char* Popis;
    const char* Pole;
    const char* Ciselnik; // a code-list combo, else an edit
};

const TPoleIntrastatu PoleIntrastatu[] = {
    {"Směr pohybu", "SMER_DOKOR", "SMER_DOKOR"},
    {"Země odeslání", "ZEME_DOKOR", nullptr},
    {"Kraj odeslání", "KRAJ_DOKOR", nullptr},
    {"Země původu", "ZEME_PUVODU_DOKOR", nullptr},
    {"Transakce", "TRANSAKCE_DOKOR", "TRANSAKCE_DOKOR"},
    {"Druh dopravy", "DRUH_DOPRAVY_DOKOR", "DRUH_DOPRAVY_DOKOR"},
    {"Dodací podmínky", "DOD_PODMINKY_DOKOR", "DOD_PODMINKY_DOKOR"},
    {"Zvláštní pohyb", "ZVLAST_POHYB_DOKOR", "ZVLAST_POHYB_DOKOR"},
    {"Kód celního sazeb.", "KOD_CS_DOKOR", nullptr},
    {"St.zn.", "STAT_ZNAK_DOKOR", nullptr},
    {"Vlastní hmotnost", "HMOTNOST_DOKOR", nullptr},
    {"Množství v dopl. m.j.", "MNOZ_DOPLN_MJ_DOKOR", nullptr},
    {"Fakturovaná hodnota", "FAKT_HODNOTA_DOKOR", nullptr},
    {"Statistická hodnota", "STAT_HODNOTA_DOKOR", nullptr},
    {"Stav záznamu", "STAV_DOKOR", nullptr},
};

QString Hodnota(const TKWQuery& query, const char* pole)
{
    const TField* field = query.Active() ? query.FindField(QLatin1String(pole)) : nullptr;
    return field && !field->IsNull() ? field->AsString().trimmed() : QString();
}

} // namespace

TFrameDokovIntrastat::TFrameDokovIntrastat(QWidget* parent)
    : TRowSideFrame(parent), FQuery(std::make_unique<TKWQuery>()), FZdroj(std::make_unique<TDataSource>())
{
    FQuery->SetConnection(DejKSQLConnection());
    FQuery->SetCommandText(QStringLiteral("SELECT * from TDOKOR where ID_DOKOR = :IdDokov"));
    FQuery->SetPrimaryKey(QStringLiteral("ID_DOKOR"));
    FZdroj->SetDataSet(FQuery.get());
    FZdroj->SetAutoEdit(true);
    FZdroj->OnStateChange = [this](TDataSource*) { RefreshAkce(); };

    auto* hlavni = new QVBoxLayout(this);
    auto* zahlavi = new QHBoxLayout;
    PridejZahlaviRadku(zahlavi);
    FBtnReset = new QPushButton(QStringLiteral("Reset dat"), this);
    connect(FBtnReset, &QPushButton::clicked, this, [this] { ResetDat(); });
    zahlavi->addWidget(FBtnReset);
    hlavni->addLayout(zahlavi);

    auto* data = new QGroupBox(this);
    auto* formular = new QFormLayout(data);
    FObdobi = new QLabel(data);
    formular->addRow(QStringLiteral("Období"), FObdobi);
    for (const TPoleIntrastatu& p : PoleIntrastatu) {
        QWidget* ovladac = nullptr;
        if (p.Ciselnik) {
            auto* combo = new TKDBComboCiselnik(data);
            combo->SetJmenoCiselniku(QLatin1String(p.Ciselnik));
            combo->SetDataSource(FZdroj.get());
            combo->SetDataField(QLatin1String(p.Pole));
            ovladac = combo;
        } else {
            auto* edit = new TKDBEdit(data);
            edit->SetDataSource(FZdroj.get());
            edit->SetDataField(QLatin1String(p.Pole));
            ovladac = edit;
            if (qstrcmp(p.Pole, "KOD_CS_DOKOR") == 0)
                FKodCS = edit;
        }
        ovladac->setObjectName(QLatin1String(p.Pole));
        formular->addRow(QString::fromUtf8(p.Popis), ovladac);
    }
    FNazevKodCS = new QLabel(data);
    FMjKodCS = new QLabel(data);
    formular->addRow(QString(), FNazevKodCS);
    formular->addRow(QString(), FMjKodCS);
    FStavModifikace = new QLabel(data);
    formular->addRow(QStringLiteral("Stav modifikace"), FStavModifikace);
    auto* historie = new TKDBMemo(data);
    historie->SetDataSource(FZdroj.get());
    historie->SetDataField(QStringLiteral("HISTORIE_DOKOR"));
    historie->setReadOnly(true);
    formular->addRow(historie);
    hlavni->addWidget(data, 1);
    connect(FKodCS, &QLineEdit::editingFinished, this, [this] {
        if (Edituje())
            VypisInfoKodCS();
    });

    auto akce = [this](const QKeySequence& klavesa, void (TFrameDokovIntrastat::*provedeni)()) {
        auto* a = new QAction(this);
        a->setShortcut(klavesa);
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        connect(a, &QAction::triggered, this, provedeni);
        addAction(a);
        return a;
    };
    FActEdit = akce(QKeySequence(Qt::Key_F2), &TFrameDokovIntrastat::ActEditExecute);
    FActSave = akce(QKeySequence(Qt::CTRL | Qt::Key_S), &TFrameDokovIntrastat::ActSaveExecute);
    FActCancel = akce(QKeySequence(Qt::ALT | Qt::Key_Backspace), &TFrameDokovIntrastat::ActCancelExecute);
    RefreshAkce();
}

TFrameDokovIntrastat::~TFrameDokovIntrastat()
{
    FZdroj->OnStateChange = nullptr;
    FQuery->Close();
}

bool TFrameDokovIntrastat::VKlidu() const
{
    return FQuery->Active() && FQuery->State() == TDataSetState::dsBrowse;
}

bool TFrameDokovIntrastat::Edituje() const
{
    return FQuery->State() == TDataSetState::dsEdit || FQuery->State() == TDataSetState::dsInsert;
}

void TFrameDokovIntrastat::NactiRadek()
{
    try {
        FQuery->Close();
        if (!IdDokov().isEmpty()) {
            FQuery->ParamByName(QStringLiteral("IdDokov"))->SetAsLargeInt(IdNaCislo(IdDokov()));
            FQuery->Open();
        }
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("SetIdDokov"));
    }
    RefreshAkce();
}

void TFrameDokovIntrastat::PoNastaveniRadku()
{
    VypisZahlaviRadku();
    VypisObdobi();
    FBtnReset->setEnabled(!IdDokov().isEmpty());
}

void TFrameDokovIntrastat::VypisObdobi()
{
    FObdobi->setText(FQuery->Active() && !FQuery->IsEmpty()
                         ? Hodnota(*FQuery, "MESIC_DOKOR") + QStringLiteral(" / ") + Hodnota(*FQuery, "ROK_DOKOR")
                         : QString());
}

void TFrameDokovIntrastat::ResetDat()
{
    if (IdDokov().isEmpty())
        return;
    try {
        DejKSQLConnection()->ProvedSQL(QStringLiteral("Call Nacti_Data_Intrastat_Dokov (:<IdDokov);"),
                                       {SQLArgId(QStringLiteral("IdDokov"), IdDokov())});
        FQuery->Close();
        FQuery->Open();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ResetDat"));
    }
    RefreshAkce();
}

void TFrameDokovIntrastat::ActEditExecute()
{
    TKBaseUser* uzivatel = DejUzivatele();
    if (!VKlidu()) {
        if (uzivatel)
            uzivatel->MsgWarning(QStringLiteral("Dataset není aktivní, nebo není v klidovém stavu.\r\n"
                                                "Nelze přepnout do režimu editace."),
                                 IdDokov(), 0, kve_0, QString());
        return;
    }
    if (FQuery->IsEmpty()) {
        const int odpoved =
            uzivatel ? uzivatel->MsgConfirm(QStringLiteral("Tento řádek zatím neobsahuj data pro Intrastat.\r\n"
                                                           "Mají se není vytvořit a naplnit výchozími hodnotami?"),
                                            IdDokov(), TlacitkaAnoNe, 0, kve_0, QString())
                     : 0;
        if (odpoved != mrYes)
            return;
        ResetDat();
    }
    if (!FQuery->IsEmpty())
        FQuery->Edit();
    RefreshAkce();
}

void TFrameDokovIntrastat::ActSaveExecute()
{
    if (!Edituje())
        return;
    try {
        FQuery->Post();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ActSave"));
    }
    RefreshAkce();
}

void TFrameDokovIntrastat::ActCancelExecute()
{
    if (!Edituje())
        return;
    FQuery->Cancel();
    RefreshAkce();
}

void TFrameDokovIntrastat::RefreshAkce()
{
    FActEdit->setEnabled(VKlidu());
    FActSave->setEnabled(Edituje());
    FActCancel->setEnabled(Edituje());
    if (FQuery->Active() && !FQuery->IsEmpty()) {
        VypisObdobi();
        const TField* rucne = FQuery->FindField(QStringLiteral("RUCNI_ZMENA_DOKOR"));
        FStavModifikace->setText(rucne && rucne->AsBoolean() ? QStringLiteral("Změněno uživatelem")
                                                             : QStringLiteral("Výchozí hodnoty"));
    } else {
        FObdobi->clear();
        FStavModifikace->clear();
    }
    VypisInfoKodCS();
}

void TFrameDokovIntrastat::VypisInfoKodCS()
{
    FNazevKodCS->clear();
    FMjKodCS->clear();
    const QString kod = Hodnota(*FQuery, "KOD_CS_DOKOR");
    if (kod.isEmpty())
        return;
    try {
        TKSQLConnection* session = DejKSQLConnection();
        const TKSQLArgs args{SQLArgText(QStringLiteral("Kod"), kod)};
        FNazevKodCS->setText(session->DejSQLStr(
            QStringLiteral("SET :Result = (SELECT NAZEV_CELSA from TCELSA where KOD_CELSA = :<Kod)"), QString(), args));
        FMjKodCS->setText(session->DejSQLStr(QStringLiteral("SET :Result = (SELECT Dej_Text_Ciselnik(\"CELSAZ_MJ\", "
                                                            "MER_JED_CELSA) from TCELSA where KOD_CELSA = :<Kod)"),
                                             QString(), args));
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("VypisInfoKodCS"));
    }
}

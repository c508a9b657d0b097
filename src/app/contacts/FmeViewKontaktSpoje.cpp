// The contact viewer's connections panel: the first addresses of each
// kind with their notes and secrecy marks, following the contact's edit.
#include "app/contacts/FmeViewKontakt.h"

#include "app/shell/start/DmDbZakl.h"
#include "nonvisual/datasets/TKWQuerySpoje.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/KObjektovyModel.h"
#include "nonvisual/model/TKDatovySlovnik.h"
#include "nonvisual/model/TKSeznamCiselniku.h"
#include "nonvisual/queries/TKWQueryKontakt.h"
#include "platform/data/TField.h"
#include "visual/controls/TKDBEdit.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

namespace {

// One line of the panel.
struct TRadekSpoju {
    const char* Adresa;
    const char* Id;
    const char* Utajeni;
    const char* Popisek;
    const char* Edit;
    QChar Druh;
    int Zobrazeno; // addresses of the kind the panel shows
};

const TRadekSpoju RadkySpoju[] = {
    {"ADRESA1_ELADR", "ID1_ELADR", "UTAJENI1_ELADR", "E-mail", "DBEditMail1Vlastni", u'E', 2},
    {"ADRESA2_ELADR", "ID2_ELADR", "UTAJENI2_ELADR", "E-mail", "DBEditMail2Vlastni", u'E', 2},
    {"CIS_TEL_ELADR", "IDT_ELADR", "UTAJENI_TEL_ELADR", "Telefon", "DBEditTelefVlastni", u'T', 1},
    {"CIS_MOB_ELADR", "IDM_ELADR", "UTAJENI_MOB_ELADR", "Mobil", "DBEditMobilVlastni", u'M', 1},
    {"CIS_FAX_ELADR", "IDF_ELADR", "UTAJENI_FAX_ELADR", "Fax", "DBEditFaxVlastni", u'F', 1},
    {"CIS_OLN_ELADR", "IDO_ELADR", "UTAJENI_OLN_ELADR", "OnLine", "DBEditOnLineVlastni", u'I', 1}};

QString JmenoPopisku(const char* sloupec)
{
    return QLatin1String("Lbl") + QLatin1String(sloupec);
}

QString JmenoZnacky(const char* sloupec)
{
    return QLatin1String("Shape") + QLatin1String(sloupec);
}

QString BarvaUtajeni(const QString& uroven)
{
    if (uroven == QLatin1String("V"))
        return QStringLiteral("teal");
    if (uroven == QLatin1String("O"))
        return QStringLiteral("yellow");
    return uroven == QLatin1String("U") ? QStringLiteral("red") : QString();
}

// The secrecy level of an address: the connections row keeps the addresses'
// secrecy as a flag (a secret address "U", any other public "V").
QString UrovenUtajeni(const TField* utajeni)
{
    if (!utajeni || utajeni->IsNull())
        return {};
    if (utajeni->DataType() == TFieldType::ftBoolean)
        return utajeni->AsBoolean() ? QStringLiteral("U") : QStringLiteral("V");
    return utajeni->AsString();
}

} // namespace

QGroupBox* TFmViewKontakt::VytvorSpoje()
{
    auto* box = new QGroupBox(QStringLiteral("Spojení"), TabShDetail());
    box->setObjectName(QStringLiteral("PanelSpoje"));
    auto* rozvrh = new QGridLayout(box);
    int radek = 0;
    for (const TRadekSpoju& r : RadkySpoju) {
        auto* popisek = new QLabel(QLatin1String(r.Popisek), box);
        popisek->setObjectName(JmenoPopisku(r.Adresa));
        auto* edit = new TKDBEdit(box);
        edit->setObjectName(QLatin1String(r.Edit));
        edit->SetDataSource(FDsSpoje.get());
        edit->SetDataField(QLatin1String(r.Adresa));
        edit->Loaded();
        auto* znacka = new QLabel(box);
        znacka->setObjectName(JmenoZnacky(r.Adresa));
        znacka->setFixedSize(10, 10);
        znacka->hide();
        connect(edit, &QLineEdit::textEdited, this, [this, znacka, r](const QString& text) {
            const TField* utajeni = FQueSpoje->FindField(QLatin1String(r.Utajeni));
            NastavZnackuUtajeni(znacka, UrovenUtajeni(utajeni), !text.isEmpty());
        });
        rozvrh->addWidget(popisek, radek, 0);
        rozvrh->addWidget(edit, radek, 1);
        rozvrh->addWidget(znacka, radek, 2);
        ++radek;
    }
    // The full dialog of electronic addresses comes with its own agenda's part.
    FActZobrazElAdresy = new QAction(QStringLiteral("Zobrazit dialog Elektronické adresy (dosud není k dispozici)"), this);
    FActZobrazElAdresy->setObjectName(QStringLiteral("ActZobrazElAdresy"));
    FActZobrazElAdresy->setEnabled(false);
    box->setContextMenuPolicy(Qt::ActionsContextMenu);
    box->addAction(FActZobrazElAdresy);
    return box;
}

QLabel* TFmViewKontakt::PopisekSpoje(const char* sloupec) const
{
    return findChild<QLabel*>(JmenoPopisku(sloupec));
}

QLabel* TFmViewKontakt::ZnackaUtajeni(const char* sloupec) const
{
    return findChild<QLabel*>(JmenoZnacky(sloupec));
}

void TFmViewKontakt::OtevriSpoje()
{
    RefreshSpoju(true);
}

void TFmViewKontakt::RefreshSpoju(bool vynutit)
{
    if (FQueSpoje->Active() && FQueSpoje->State() != TDataSetState::dsBrowse)
        return;
    try {
        const QString id = FQueKontakt->Active() ? Hodnota("ID_OBJCT") : QString();
        TParam* parametr = FQueSpoje->ParamByName(QStringLiteral("ID_SUBJC"));
        const bool jiny = parametr->IsNull() ? !id.isEmpty() : parametr->AsString() != id;
        if (jiny || vynutit || !FQueSpoje->Active()) {
            FQueSpoje->Close();
            if (id.isEmpty())
                parametr->Clear();
            else
                parametr->SetAsLargeInt(id.toLongLong());
            FQueSpoje->Open();
        }
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("RefreshSpoju"));
    }
    ObnovSpoje();
}

void TFmViewKontakt::ObnovSpoje()
{
    const bool otevreno = FQueSpoje->Active();
    for (const TRadekSpoju& r : RadkySpoju) {
        QLabel* popisek = PopisekSpoje(r.Adresa);
        QFont pismo = popisek->font();
        // More addresses of the kind than the panel shows.
        pismo.setUnderline(otevreno && FQueSpoje->GetPocetElAdr(r.Druh) > r.Zobrazeno);
        popisek->setFont(pismo);
        const TField* adresa = otevreno ? FQueSpoje->FindField(QLatin1String(r.Adresa)) : nullptr;
        const TField* utajeni = otevreno ? FQueSpoje->FindField(QLatin1String(r.Utajeni)) : nullptr;
        NastavZnackuUtajeni(ZnackaUtajeni(r.Adresa), UrovenUtajeni(utajeni), adresa && !adresa->IsNull());
    }
    for (const auto& [sloupec, flag] : {std::pair{"ADRESA1_ELADR", "LOCAL1_ELADR"}, std::pair{"ADRESA2_ELADR", "LOCAL2_ELADR"}}) {
        const TField* mistni = otevreno ? FQueSpoje->FindField(QLatin1String(flag)) : nullptr;
        PopisekSpoje(sloupec)->setText(mistni && mistni->AsBoolean() ? QStringLiteral("E-mail (i)")
                                                                     : QStringLiteral("E-mail"));
    }
}

void TFmViewKontakt::NastavZnackuUtajeni(QLabel* znacka, const QString& uroven, bool viditelna)
{
    const QString barva = BarvaUtajeni(uroven.toUpper());
    if (!znacka)
        return;
    if (barva.isEmpty() || !viditelna) {
        znacka->hide();
        return;
    }
    znacka->setStyleSheet(QStringLiteral("background-color: %1").arg(barva));
    QString text;
    TKSQLConnection& session = TDbZakl::Current().WDbLumravia();
    const TKDatovySlovnik* slovnik = DejDatovySlovnik(&session);
    if (const TKStdCiselnik* ciselnik =
            slovnik && slovnik->SeznamCiselniku() ? slovnik->SeznamCiselniku()->DejCiselnik(QStringLiteral("UTAJENI_ADR"))
                                                  : nullptr)
        text = ciselnik->DejTextKlice(uroven.toUpper());
    znacka->setToolTip(QStringLiteral("Stupeň utajení: ") + text);
    znacka->show();
}

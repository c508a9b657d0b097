#include "nonvisual/datasets/TKDBDatovaZprava.h"

#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/datasets/TKWQueryMail.h"
#include "nonvisual/datasets/TKWQueryTrida.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/mail/KBase64.h"
#include "nonvisual/mail/TKSeznamPopisek.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKVazba.h"
#include "platform/CodePage.h"
#include "platform/data/TField.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QScopeGuard>
#include <array>
#include <cmath>

using namespace isds;

namespace {

// The object of a sent data-box message is linked to it (object A, mail B).
constexpr int TypVazbyPrilohy = 6;

const QString Sekce = QStringLiteral("[DatZpravaAttribs]");

// The envelope's texts among the attributes, in their order.
const std::array<std::pair<const char*, QString gMessageEnvelopeSub::*>, 12> TextoveAtributy{{
    {"dmToHands", &gMessageEnvelopeSub::dmToHands},
    {"dmLegalTitleLaw", &gMessageEnvelopeSub::dmLegalTitleLaw},
    {"dmLegalTitleYear", &gMessageEnvelopeSub::dmLegalTitleYear},
    {"dmLegalTitleSect", &gMessageEnvelopeSub::dmLegalTitleSect},
    {"dmLegalTitlePar", &gMessageEnvelopeSub::dmLegalTitlePar},
    {"dmLegalTitlePoint", &gMessageEnvelopeSub::dmLegalTitlePoint},
    {"dmSenderOrgUnit", &gMessageEnvelopeSub::dmSenderOrgUnit},
    {"dmRecipientOrgUnit", &gMessageEnvelopeSub::dmRecipientOrgUnit},
    {"dmSenderRefNumber", &gMessageEnvelopeSub::dmSenderRefNumber},
    {"dmSenderIdent", &gMessageEnvelopeSub::dmSenderIdent},
    {"dmRecipientRefNumber", &gMessageEnvelopeSub::dmRecipientRefNumber},
    {"dmRecipientIdent", &gMessageEnvelopeSub::dmRecipientIdent},
}};

QString Radek(const char* klic, const QString& hodnota)
{
    return QLatin1String(klic) + u'=' + hodnota + QStringLiteral("\r\n");
}

// The lines of the section by key.
QHash<QString, QString> Atributy(const QString& text)
{
    QHash<QString, QString> hodnoty;
    bool vSekci = false;
    for (const QString& radek : text.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")))) {
        const QString r = radek.trimmed();
        if (r.startsWith(u'[')) {
            vSekci = r.compare(Sekce, Qt::CaseInsensitive) == 0;
            continue;
        }
        const qsizetype rovnase = radek.indexOf(u'=');
        if (vSekci && rovnase > 0)
            hodnoty.insert(radek.left(rovnase).trimmed(), radek.mid(rovnase + 1));
    }
    return hodnoty;
}

// Sizes of received files: the Base64 text shrinks to about 0.87 of a
// kilobyte per 1024 characters.
qint64 VelikostKB(const QString& base64)
{
    return qint64(std::ceil(double(base64.size()) / 1024.0 * 0.87));
}

QString PriponaPopisu(const QString& popis)
{
    const QString pripona = QFileInfo(popis).suffix();
    return pripona.left(8).toUpper();
}

} // namespace

TKDBDatovaZprava::TKDBDatovaZprava(TKSQLConnection* session) : TKDatovaZprava(session) {}

TKDBDatovaZprava::~TKDBDatovaZprava() = default;

bool TKDBDatovaZprava::MaSpojeni() const
{
    return FQueMail && FQueMail->Active();
}

void TKDBDatovaZprava::KontrolaSpojeni(const QString& rutina) const
{
    if (!MaSpojeni())
        throw ExceptLumravia(QStringLiteral("Datová zpráva nemá zadáno spojení na databázi!"), {}, kve_Stredni, nullptr,
            rutina);
}

QString TKDBDatovaZprava::DejSouborAutorit(TKSQLConnection& session)
{
    return session.DejPromennouStr(QStringLiteral("OBKOEM"), QStringLiteral("ISDS_AUTORITY")).trimmed();
}

void TKDBDatovaZprava::NactiZDatabaze()
{
    if (!MaSpojeni())
        return;
    Vynuluj();
    const QString data = FQueMail->FieldByName(QStringLiteral("DATA_EMAIL"))->AsString();
    // A new draft has no body yet: nothing to read, and no signed message.
    if (data.isEmpty())
        return;
    if (data.left(5) == QLatin1String("<?xml"))
        NactiZXml(data);
    else {
        if (SouborAutorit().isEmpty() && KConnection(FQueMail))
            SetSouborAutorit(DejSouborAutorit(*KConnection(FQueMail)));
        OverPodepsanouZpravu(data.toLatin1());
    }
}

QString TKDBDatovaZprava::DejAtributy() const
{
    const tdmDm& dm = *dmDm;
    QString text = Sekce + QStringLiteral("\r\n") + Radek("dmMessageStatus", QString::number(dmMessageStatus))
                   + Radek("dmAcceptanceTime", dmAcceptanceTime.DejText())
                   + Radek("dmDeliveryTime", dmDeliveryTime.DejText())
                   + Radek("dmRejectionTime", dmRejectionTime.DejText())
                   + Radek("dmPublishOwnID", BooleanText(dm.dmPublishOwnID.Hodnota))
                   + Radek("dmPersonalDelivery", BooleanText(dm.dmPersonalDelivery))
                   + Radek("dmAllowSubstDelivery", BooleanText(dm.dmAllowSubstDelivery));
    for (const auto& [klic, pole] : TextoveAtributy)
        text += Radek(klic, dm.*pole);
    return text + Radek("dmType", dm.dmType.Hodnota) + Radek("dmAcceptanceType", QString::number(AcceptanceType));
}

void TKDBDatovaZprava::NactiAtributy(const QString& text)
{
    if (text.isEmpty())
        return;
    const QHash<QString, QString> a = Atributy(text);
    const auto boolean = [&a](const char* klic) {
        bool ok = false;
        const qint64 cislo = a.value(QLatin1String(klic)).trimmed().toLongLong(&ok);
        return ok && cislo != 0;
    };
    const auto cislo = [&a](const char* klic, qint64 chybi) {
        bool ok = false;
        const qint64 hodnota = a.value(QLatin1String(klic)).trimmed().toLongLong(&ok);
        return ok ? hodnota : chybi;
    };
    tdmDm& dm = *dmDm;
    dmMessageStatus = cislo("dmMessageStatus", -1);
    dmAcceptanceTime.NastavText(a.value(QStringLiteral("dmAcceptanceTime")));
    dmDeliveryTime.NastavText(a.value(QStringLiteral("dmDeliveryTime")));
    dmRejectionTime.NastavText(a.value(QStringLiteral("dmRejectionTime")));
    dm.dmPublishOwnID.Nastav(boolean("dmPublishOwnID"));
    dm.dmPersonalDelivery = boolean("dmPersonalDelivery");
    dm.dmAllowSubstDelivery = boolean("dmAllowSubstDelivery");
    for (const auto& [klic, pole] : TextoveAtributy)
        dm.*pole = a.value(QLatin1String(klic));
    dm.dmType.Nastav(a.value(QStringLiteral("dmType")));
    AcceptanceType = quint8(cislo("dmAcceptanceType", 0));
}

void TKDBDatovaZprava::NactiHlavickuZDatabaze()
{
    KontrolaSpojeni(QStringLiteral("TKDBDatovaZprava.NactiHlavickuZDatabaze"));
    NactiAtributy(FQueMail->FieldByName(QStringLiteral("KEYS_EMAIL"))->AsString());
}

bool TKDBDatovaZprava::VlozHlavickuDoDatabaze()
{
    KontrolaSpojeni(QStringLiteral("TKDBDatovaZprava.VlozHlavickuDoDatabaze"));
    if (PredZapisem)
        PredZapisem();
    Zapis(QStringLiteral("KEYS_EMAIL"), DejAtributy());
    return true;
}

void TKDBDatovaZprava::DoEditace()
{
    if (!JeVEditaci(FQueMail))
        FQueMail->Edit();
}

// The fields of a received mail are read-only to the user, not to the
// message that fills them.
void TKDBDatovaZprava::Zapis(const QString& pole, const std::function<void(TField&)>& zapis)
{
    TField* field = FQueMail->FindField(pole);
    if (!field)
        return;
    const bool zamceno = field->ReadOnly();
    field->SetReadOnly(false);
    zapis(*field);
    field->SetReadOnly(zamceno);
}

void TKDBDatovaZprava::Zapis(const QString& pole, const QString& hodnota)
{
    Zapis(pole, [&hodnota](TField& field) { field.SetAsString(hodnota); });
}

int TKDBDatovaZprava::VlozTeloDoDatabaze(bool ulozit)
{
    const QString rutina = QStringLiteral("VlozTeloDoDatabaze");
    if (PredZapisem)
        PredZapisem();
    if (!JeNactena())
        throw ExceptLumravia(QStringLiteral("Datová zpráva není inicializována!"), {}, kve_Stredni, nullptr, rutina);
    if (!FQueMail)
        throw ExceptLumravia(QStringLiteral("Datová zpráva nemá připojení na databázi, nelze uložit data!"), {},
            kve_Stredni, nullptr, rutina);
    FBusy = true;
    const auto konec = qScopeGuard([this] { FBusy = false; });
    // The row's posts and the relations of its objects go in together: a
    // store that fails leaves nothing half written for a retry.
    TKSQLConnection* session = KConnection(FQueMail);
    const bool transakce = ulozit && session && !session->InTransaction();
    if (transakce)
        session->StartTransaction();
    const auto zpet = [&] {
        if (transakce)
            session->Rollback();
        if (ulozit && JeVEditaci(FQueMail))
            FQueMail->Cancel();
    };
    try {
        const int vysledek = UlozTelo(ulozit);
        if (vysledek == NeulozenaPrijata) {
            zpet();
            if (ulozit)
                FQueMail->Refresh();
        } else if (transakce) {
            session->Commit();
        }
        return vysledek;
    } catch (...) {
        zpet();
        throw;
    }
}

int TKDBDatovaZprava::UlozTelo(bool ulozit)
{
    if (ulozit) {
        FQueMail->Close();
        FQueMail->Open();
        FQueMail->Edit();
    }
    FQueMail->SetRfcId(dmDm->dmID);
    FQueMail->SetFlags(TKWQueryMail::NastavBit(FQueMail->DejFlags(), TKWQueryMail::BitDatovaZprava, true));
    if (FQueMail->FldNazevObjct && FQueMail->FldNazevObjct->AsString().isEmpty())
        Zapis(FQueMail->FldNazevObjct->FieldName(),
            dmDm->dmAnnotation.isEmpty() ? QStringLiteral("Datová zpráva č. ") + dmDm->dmID : dmDm->dmAnnotation);
    if (ulozit)
        FQueMail->Post();
    const bool prijata = !DejPodepsanaData().isEmpty();
    const int vysledek = prijata ? VlozPrijatouDoDatabaze(ulozit) : VlozDoDatabaze(ulozit);
    if (vysledek == NeulozenaPrijata)
        return vysledek;
    if (ulozit)
        DoEditace();
    Zapis(QStringLiteral("KEYS_EMAIL"), DejAtributy());
    Zapis(QStringLiteral("PLAIN_TXT_EMAIL"), Cp1250ToUnicode(DejXmlBezObsahu()));
    DejSeznamPopisek().PopiskyToField(*FQueMail->FieldByName(QStringLiteral("STRUKT_EMAIL")));
    if (ulozit)
        FQueMail->Post();
    return vysledek;
}

int TKDBDatovaZprava::VlozPrijatouDoDatabaze(bool ulozit)
{
    if (!JeNactena())
        return UlozenoOk;
    try {
        if (ulozit)
            DoEditace();
        FQueMail->SetZdroj(u'I');
        Zapis(QStringLiteral("DRAFT_EMAIL"), [](TField& field) { field.SetAsBoolean(true); });
        if (dmDeliveryTime.JeZadan())
            Zapis(QStringLiteral("DAT_VZNIK_OBJCT"), [this](TField& field) { field.SetAsDateTime(dmDeliveryTime.Cas()); });
        FQueMail->SetAdrOdes(dmDm->dbIDSender);
        FQueMail->Adresati().AddAdresa(dmDm->dbIDRecipient, QStringLiteral("D"), 0, k_dkOrig, QString(), QString());
        qint32 flags = FQueMail->DejFlags();
        const auto bit = [&flags](int n, bool hodnota) { flags = TKWQueryMail::NastavBit(flags, n, hodnota); };
        bit(TKWQueryMail::BitPodepsany, true);
        bit(TKWQueryMail::BitPodpisSystemu, true);
        bit(TKWQueryMail::BitDatovaZprava, true);
        bit(TKWQueryMail::BitPodpisRozbalen, SgnVerified());
        bit(TKWQueryMail::BitObsahNeporusen, SgnObsahOK);
        bit(TKWQueryMail::BitCertDuveryhodny, SgnDuveryHodna);
        bit(TKWQueryMail::BitCertPlatny, SgnPodpisNevyprsel);
        bit(TKWQueryMail::BitCertNezneplatnen, SgnPodpisNeodvolan);
        bit(TKWQueryMail::BitAdresaSouhlasi, SgnSouladMailAdr);
        bit(TKWQueryMail::BitBezProblemu, SgnNejsouJineProbl);
        FQueMail->SetFlags(flags);
        if (ulozit) {
            FQueMail->Post();
            FQueMail->Edit();
        }
        VyplnPopiskyPrijate();
        Zapis(QStringLiteral("DATA_EMAIL"), QString::fromLatin1(DejPodepsanaData()));
        if (ulozit)
            FQueMail->Post();
        return UlozenoOk;
    } catch (std::exception& e) {
        // The receive program would otherwise confirm a message never stored.
        ZpracujVyjimku(e, nullptr, QStringLiteral("VlozPrijatouDoDatabaze"));
        return NeulozenaPrijata;
    }
}

void TKDBDatovaZprava::VyplnPopiskyPrijate()
{
    QStringList radky;
    for (size_t i = 0; i < dmDm->dmFiles.size(); ++i) {
        const TdmFile& soubor = *dmDm->dmFiles[i];
        TKPopiskaPrilohy popiska;
        popiska.Jmeno = soubor.dmFileDescr;
        popiska.Zdroj = soubor.dmFileDescr;
        popiska.ContentType = soubor.dmMimeType;
        popiska.Velikost = VelikostKB(soubor.dmEncodedContent.Hodnota);
        popiska.IdPartu = QString::number(i);
        popiska.Pripona = PriponaPopisu(soubor.dmFileDescr);
        radky << popiska.DejRadek();
    }
    DejSeznamPopisek().NactiZeSeznamu(radky, DejObjekt().GetIdObjektu(), true);
}

int TKDBDatovaZprava::VlozDoDatabaze(bool ulozit)
{
    const QString odesilatel = FQueMail->DejAdrOdes();
    if (odesilatel.isEmpty())
        return BezOdesilatele;
    dmDm->dbIDSender = odesilatel;
    if (FQueMail->Adresati().Count() == 0)
        return BezAdresata;
    dmDm->dbIDRecipient = FQueMail->Adresati().Item(0).Adresa;
    if (JeVEditaci(FQueMail))
        return RadekVEditaci;
    if (const int vysledek = SouboryZPopisek(ulozit); vysledek != UlozenoOk)
        return vysledek;
    if (!MaPrilohy())
        return BezPriloh;
    if (ulozit)
        DoEditace();
    FQueMail->SetZdroj(u'K');
    Zapis(QStringLiteral("DATA_EMAIL"), Cp1250ToUnicode(DejXml()));
    if (ulozit)
        FQueMail->Post();
    return UlozenoOk;
}

// The files are made from the labels afresh at every store: a message
// loaded with its files, or stored again after a refusal, gets each once.
int TKDBDatovaZprava::SouboryZPopisek(bool ulozit)
{
    dmDm->dmFiles.clear();
    TKSeznamPopisek& popisky = DejSeznamPopisek();
    popisky.NactiZTextu(FQueMail->FieldByName(QStringLiteral("STRUKT_EMAIL"))->AsString(), DejObjekt().GetIdObjektu(),
        true);
    for (int i = 0; i < popisky.Count(); ++i) {
        TKPopiskaPrilohy& popiska = popisky.Item(i);
        popiska.IdPartu = QString::number(i);
        if (!popiska.IdObjektu.isEmpty()) {
            if (const int vysledek = SouborZObjektu(popiska, ulozit); vysledek != UlozenoOk)
                return vysledek;
            continue;
        }
        QFile soubor(popiska.Zdroj);
        if (!soubor.exists() || !soubor.open(QIODevice::ReadOnly))
            return ChybiPriloha;
        if (soubor.size() == 0)
            return PrazdnySoubor;
        dmDm->VytvorSoubor(QString::fromLatin1(KodujBase64(soubor.readAll())), popiska.ContentType, QString(),
            QString(), QString(), QString(), popiska.Jmeno);
    }
    return UlozenoOk;
}

int TKDBDatovaZprava::SouborZObjektu(const TKPopiskaPrilohy& popiska, bool ulozit)
{
    TKSQLConnection* session = KConnection(FQueMail);
    if (session->DejSQLInt64(QStringLiteral("SET :Result = (SELECT count(*) FROM TOBJCT WHERE ID_OBJCT = :<IdObjct)"),
            0, {SQLArgId(QStringLiteral("IdObjct"), popiska.IdObjektu)})
        == 0)
        return ChybiPriloha;
    if (popiska.JeZprava())
        throw ExceptLumravia(
            QStringLiteral("Přílohou datové zprávy nemůže být e-mail - je to zakázáno pravidly provozu ISDS!"), {},
            kve_Stredni, nullptr, QStringLiteral("TKDBDatovaZprava.VlozDoDatabaze"));
    QBuffer export_;
    export_.open(QIODevice::ReadWrite);
    ExportObjToStream(popiska.IdObjektu, popiska.IdDefExportu, &export_);
    if (export_.data().isEmpty())
        return PrazdnyExport;
    dmDm->VytvorSoubor(QString::fromLatin1(KodujBase64(export_.data())), popiska.ContentType, QString(), QString(),
        QString(), QString(), popiska.Jmeno);
    if (ulozit)
        PripojObjekt(popiska.IdObjektu);
    return UlozenoOk;
}

void TKDBDatovaZprava::PripojObjekt(const QString& idObjektu)
{
    TKSQLConnection* session = KConnection(FQueMail);
    const QString idZasilky = FQueMail->FldIdObjct->AsString();
    if (session->DejSQLInt64(QStringLiteral("SET :Result = (SELECT count(*) FROM TVAZBY WHERE ID_A_VAZBY = :<IdA "
                                            "AND ID_B_VAZBY = :<IdB AND ID_ROLES_VAZBY = :<Role)"),
            0,
            {SQLArgId(QStringLiteral("IdA"), idObjektu), SQLArgId(QStringLiteral("IdB"), idZasilky),
                SQLArgInt(QStringLiteral("Role"), TypVazbyPrilohy)})
        > 0)
        return;
    TKVazba vazba(session);
    vazba.SetIdA(idObjektu);
    vazba.SetIdB(idZasilky);
    vazba.SetIdTypu(TypVazbyPrilohy);
    const QByteArray text = QStringLiteral("Objekt Lumravie byl při odeslání mailu propojen jako příloha.").toUtf8();
    vazba.Vytvorit(&text);
}

#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QFlags>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

class QIODevice;

// The types of the data-box service (ISDS) as the system keeps them: the
// message envelope, its files, the hash, delivery events, owner and user
// information and status records. Members are named as the service names
// its elements; their order is the element order on the wire.
namespace isds {

// The service's namespaces.
extern const QString NS;
extern const QString NSMessage;
extern const QString NSSent;

// A value that may be left out of the XML: written only once it was set.
template <typename T>
struct TVolitelna {
    T Hodnota{};
    bool Zapsat = false;

    void Nastav(const T& hodnota)
    {
        Hodnota = hodnota;
        Zapsat = true;
    }
};

// An XML Schema dateTime, or none.
class TXsDateTime {
public:
    bool JeZadan() const { return FCas.isValid(); }
    QDateTime Cas() const { return FCas; }
    void SetCas(const QDateTime& cas) { FCas = cas; }
    // "2026-04-06T10:15:00.250+02:00"; empty for none.
    QString DejText() const;
    // The zero time "0000-00-00T00:00:00" and an empty text give none;
    // anything else that is no dateTime raises EConvertError.
    void NastavText(const QString& text);

private:
    QDateTime FCas;
};

// The service's texts of whole numbers and Booleans: "true"/"false" in any
// letter case or a number (non-zero is true). Empty gives 0 and false;
// anything else raises EConvertError.
qint64 CtiInt64(const QString& text);
bool CtiBoolean(const QString& text);
// How the system writes a Boolean: "-1" and "0".
QString BooleanText(bool hodnota);

enum class TDbType { FO, PFO, PFO_ADVOK, PFO_DANPOR, PFO_INSSPR, PO, PO_ZAK, PO_REQ, OVM, OVM_NOTAR, OVM_EXEKUT, OVM_REQ };
enum class TUserType { PRIMARY_USER, ENTRUSTED_USER, ADMINISTRATOR, OFFICIAL, LIQUIDATOR, OFFICIAL_CERT, VIRTUAL };
// The service's names of the values ("PFO_ADVOK"); an unknown name raises
// EConvertError.
QString DbTypeText(TDbType typ);
TDbType DbTypeZTextu(const QString& text);
QString UserTypeText(TUserType typ);
TUserType UserTypeZTextu(const QString& text);

// A user's privilege, valued as its bit in the service's number.
enum TUserPrivil : quint8 {
    PRIVIL_READ_NON_PERSONAL = 1,
    PRIVIL_READ_ALL = 2,
    PRIVIL_CREATE_DM = 4,
    PRIVIL_VIEW_INFO = 8,
    PRIVIL_SEARCH_DB = 16,
    PRIVIL_OWNER_ADM = 32,
    PRIVIL_READ_VAULT = 64,
    PRIVIL_ERASE_VAULT = 128,
};
Q_DECLARE_FLAGS(TUserPrivils, TUserPrivil)

struct TDbOwnerInfo {
    QString dbID;
    TDbType dbType = TDbType::FO;
    QString ic, pnFirstName, pnMiddleName, pnLastName, pnLastNameAtBirth, firmName;
    TXsDateTime biDate;
    QString biCity, biCounty, biState, adCity, adStreet, adNumberInStreet, adNumberInMunicipality, adZipCode,
        adState, nationality, email, telNumber, identifier, registryCode;
    qint64 dbState = 0;
    bool dbEffectiveOVM = false;
    bool dbOpenAddressing = false;
};

class TDbUserInfo {
public:
    QDate biDate;
    QString userID;
    TUserType userType = TUserType::PRIMARY_USER;
    QString ic, firmName, caStreet, caCity, caZipCode;
    TVolitelna<QString> caState;

    // The number and the set are two views of one value.
    qint64 userPrivils() const { return FUserPrivils; }
    void SetUserPrivils(qint64 cislo);
    TUserPrivils userPrivilsA() const { return FUserPrivilsA; }
    void SetUserPrivilsA(TUserPrivils mnozina);

private:
    qint64 FUserPrivils = 0;
    TUserPrivils FUserPrivilsA;
};

struct TDbReqStatus {
    QString dbStatusCode, dbStatusMessage;
    TVolitelna<QString> dbStatusRefNumber;
};

struct TStatus {
    QString dmStatusCode, dmStatusMessage;
};

struct TSingleStatus {
    TVolitelna<QString> dmID;
    TStatus dmStatus;
};

struct TRecipient {
    QString dbIDRecipient;
    TVolitelna<QString> dmRecipientOrgUnit;
    TVolitelna<qint64> dmRecipientOrgUnitNum;
    QString dmToHands;
};

struct THash {
    QString Text;
    TVolitelna<QString> algorithm;
};

class TFile {
public:
    virtual ~TFile() = default;

    TVolitelna<QString> dmEncodedContent;
    TVolitelna<QString> dmXMLContent;

    // The encoded content, else the XML content, else empty.
    QString DejObsah() const;
    // The decoded bytes written from the start of the stream; false on any
    // failure.
    bool UlozDoProudu(QIODevice& proud) const;
    // The decoded bytes in memory; none on any failure.
    std::optional<QByteArray> DejBajty() const;
};

class TdmFile : public TFile {
public:
    QString dmMimeType, dmFileMetaType, dmFileGuid, dmUpFileGuid, dmFileDescr, dmFormat;
};

class TEvent {
public:
    TXsDateTime dmEventTime;
    QString dmEventDescr;

    // The number in the description's third and fourth characters
    // ("EV5: ..." gives 5, "EV11: ..." 11); -1 when there is none.
    int eventType() const;
};

class gMessageEnvelopeSub {
public:
    virtual ~gMessageEnvelopeSub() = default;

    QString dmSenderOrgUnit;
    QString dbIDRecipient;
    QString dmRecipientOrgUnit;
    QString dmToHands, dmAnnotation, dmRecipientRefNumber, dmSenderRefNumber, dmRecipientIdent, dmSenderIdent,
        dmLegalTitleLaw, dmLegalTitleYear, dmLegalTitleSect, dmLegalTitlePar, dmLegalTitlePoint;
    bool dmPersonalDelivery = false;
    bool dmAllowSubstDelivery = false;
    TVolitelna<bool> dmOVM;
    TVolitelna<bool> dmPublishOwnID;
    TVolitelna<QString> dmType;

    // The unit numbers are kept as numbers and shown as their decimal text;
    // a text that is no whole number stores 0.
    QString dmSenderOrgUnitNum() const { return QString::number(FSenderOrgUnitNum); }
    void SetdmSenderOrgUnitNum(const QString& text);
    QString dmRecipientOrgUnitNum() const { return QString::number(FRecipientOrgUnitNum); }
    void SetdmRecipientOrgUnitNum(const QString& text);

private:
    qint64 FSenderOrgUnitNum = 0;
    qint64 FRecipientOrgUnitNum = 0;
};

class gMessageEnvelope : public gMessageEnvelopeSub {
public:
    QString dmID, dbIDSender, dmSender, dmSenderAddress;
    qint64 dmSenderType = 0;
    QString dmRecipient, dmRecipientAddress;
    bool dmAmbiguousRecipient = false;
};

using TFilesArray = std::vector<std::unique_ptr<TdmFile>>;

class tdmDm : public gMessageEnvelope {
public:
    TFilesArray dmFiles;

    void PridejSoubor(std::unique_ptr<TdmFile> soubor);
    // A file whose content is marked for writing.
    TdmFile& VytvorSoubor(const QString& obsah, const QString& mimeTyp, const QString& format,
        const QString& guidNadrizeneho, const QString& guid, const QString& metaTyp, const QString& popis);
    bool MaSoubory() const { return !dmFiles.empty(); }
    // The dmDm element with its files, as the message XML holds it.
    QString DejXml() const;
};

class TRecord : public gMessageEnvelope {
public:
    qint32 dmOrdinal = 0;
    qint32 dmMessageStatus = 0;
    qint32 dmAttachmentSize = 0;
    TXsDateTime dmDeliveryTime;
    TXsDateTime dmAcceptanceTime;
};

struct TStateChangesRecord {
    QByteArray dmID;
    TXsDateTime dmEventTime;
    qint32 dmMessageStatus = 0;
};

struct TDelivery {
    tdmDm dmDm;
    THash dmHash;
    QString dmQTimestamp;
    TXsDateTime dmDeliveryTime;
    TXsDateTime dmAcceptanceTime;
    qint64 dmMessageStatus = 0;
    std::vector<TEvent> dmEvents;
};

using TDbOwnersArray = std::vector<TDbOwnerInfo>;
using TDbUsersArray = std::vector<TDbUserInfo>;
using TEventsArray = std::vector<TEvent>;
using TRecipients = std::vector<TRecipient>;
using TMultipleStatus = std::vector<TSingleStatus>;
using TRecordsArray = std::vector<TRecord>;
using TStateChangesArray = std::vector<TStateChangesRecord>;

// Text and attribute values escaped as XML 1.0 asks.
QString XmlText(const QString& text);
QString XmlAtribut(const QString& text);
// The content of CreateMessage's request in the service's namespace (prefix
// "v20"): the envelope's values as its elements in their order (the
// optional ones only when they hold something) with the message type as
// its attribute, then the files with their attributes and content.
QString VstupCreateMessage(const gMessageEnvelopeSub& obalka, const TFilesArray& soubory);

} // namespace isds

Q_DECLARE_OPERATORS_FOR_FLAGS(isds::TUserPrivils)

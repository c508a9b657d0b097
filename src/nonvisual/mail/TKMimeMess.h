#pragma once

#include "nonvisual/mail/TKSeznamPopisek.h"
#include "nonvisual/mail/TKUlozisteCertifikatu.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

class TKSQLConnection;
class TKRadekZasilky;
typedef struct _GMimeMessage GMimeMessage;

// Sets GMime up once for the program; whatever calls GMime calls it first.
void ZajistiGMime();

// The system's MIME message over GMime: after the raw message is parsed it
// finds the body (plain text, HTML or the system's own RTF part) and its
// plain-text alternative, makes every other part an attachment label,
// tells the kind of mail and whether an automatic reply may go, verifies
// S/MIME signatures (OpenSSL CMS) and unpacks opaque signed content, turns
// the body into text by its character set (iconv), writes the HTML body
// and its embedded pictures into a folder for display, and stores the
// result into a mail row.
//
// Part paths name a part by the indexes (from 0) of the sub-parts leading
// to it, joined by "-"; the message part itself is the empty path.
class TKMimeMess {
public:
    explicit TKMimeMess(TKSQLConnection* session = nullptr);
    ~TKMimeMess();
    TKMimeMess(const TKMimeMess&) = delete;
    TKMimeMess& operator=(const TKMimeMess&) = delete;

    // Signature states (bits: 1 content intact, 2 certificate trusted, 16
    // the sender's address is the certificate's).
    static constexpr quint8 PodpisNeni = 63;
    static constexpr quint8 PodpisOvereny = 35;
    static constexpr quint8 PodpisBezDuvery = 33;
    static constexpr quint8 PodpisAdresa = 16;

    void Clear();
    // The raw message (RFC 5322 text); DecodeMessage parses it.
    void SetText(const QByteArray& surova);
    QByteArray Text() const { return FSurova; }
    // Parses the raw message; an unparsable one raises.
    void DecodeMessage();

    GMimeMessage* Zprava() const { return FZprava; }
    GMimeObject* MessagePart() const;
    GMimeObject* DejPart(const QString& cesta) const;
    // What a part holds: a leaf's content with its transfer encoding
    // undone, an attached mail's text, else the part as written.
    static QByteArray ObsahPartu(GMimeObject* part);
    // A header of the message (its first occurrence), empty when absent.
    QString DejHlavickuZpravy(const char* jmeno) const;

    // The analysis after decoding. The stored labels' text (STRUKT_EMAIL)
    // gives its object IDs to the new labels of the same parts.
    void AnalyzujZpravu(const QString& textPopisek = QString(), const QString& idZasilky = QString());
    // 0 ordinary mail, 1 delivery report, 2 read receipt, 3 automatic reply.
    int DejTypMailu() const;
    bool PovolenoAutoReply() const;

    void DekodujTelo(bool vynutit);
    void DekodujAlternativu(bool vynutit);
    // The HTML body with its embedded pictures written into folder/subfolder
    // (made when missing); HtmlText then points at the local copies.
    void PripravHtml(const QString& slozka, const QString& podslozka);
    QString DejJmenoSouboruPartu(GMimeObject* part, int cislo) const;
    QString DejStrukturu() const;
    bool MaCharset() const;

    // 0 unsigned, 1 opaque S/MIME, 2 multipart/signed.
    int DejDruhPodpisu() const;
    // The certificates (PEM files) the signer's chain must end in.
    void SetDuveryhodneCertifikaty(const QStringList& souboryPem) { FDuveryhodne = souboryPem; }
    void OverPodpis();
    quint8 StavPodpisu() const { return FStavPodpisu; }
    bool JeObsahNeporuseny() const { return FStavPodpisu & 1; }
    bool JeCertifikatDuveryhodny() const { return FStavPodpisu & 2; }
    bool SouhlasiAdresa() const { return FStavPodpisu & PodpisAdresa; }
    QString DejPopisPodpisu() const;
    // Signs the message part opaquely with the certificate and its key
    // (the PKCS#12 file of a personal certificate): 0 done, 11 failed (with
    // the message; the message stays as it was).
    int Podepis(const TKCertifikat& certifikat, const QString& heslo = QString());

    void UlozDoZasilky(TKRadekZasilky& radek);
    // The raw header lines up to the first empty line.
    QStringList DejHlavicku();

    GMimeObject* Telo() const { return FTelo; }
    GMimeObject* Alternativa() const { return FAlternativa; }
    GMimeObject* Related() const { return FRelated; }
    QChar TypTela() const { return FTypTela; }
    QString Jazyk() const { return FJazyk; }
    // The decoded body and alternative as text.
    QString TextTela() const { return FTextTela; }
    QString TextAlternativy() const { return FTextAlternativy; }
    QString HtmlText() const { return FHtmlText; }
    QString HtmlSlozka() const { return FHtmlSlozka; }
    TKSeznamPopisek& Popisky() { return FPopisky; }
    const TKSeznamPopisek& Popisky() const { return FPopisky; }
    QString InReplyToId() const { return FInReplyToId; }
    QString ReferencesId() const { return FReferencesId; }
    // The character set a text part without one is read in (the mail's
    // default character set); UTF-8 text is recognised anyway.
    void SetVychoziCharset(const QString& charset) { FVychoziCharset = charset; }
    QString VychoziCharset() const { return FVychoziCharset; }

private:
    static QChar DejTypTela(GMimeObject* part);
    void NajdiAlternativu(GMimeObject* part, GMimeObject*& telo, GMimeObject*& alternativa);
    void NajdiRelated(GMimeObject* part, GMimeObject*& telo, GMimeObject*& alternativa);
    GMimeObject* NajdiKontejnerPriloh(GMimeObject* part, QString& cesta) const;
    bool NajdiPart(GMimeObject* part, const char* primarni, const char* sekundarni) const;
    void Skenuj(GMimeObject* kontejner, const QString& prefix, bool& skenovat);
    QString DekodujText(GMimeObject* part, QString* jazyk) const;
    bool OverCms(const QByteArray& podpis, const QByteArray* obsah, QByteArray* vnitrni);
    QString AdresaOdesilatele() const;

    TKSQLConnection* FSession = nullptr;
    QByteArray FSurova;
    GMimeMessage* FZprava = nullptr;
    GMimeObject* FTelo = nullptr;
    GMimeObject* FAlternativa = nullptr;
    GMimeObject* FRelated = nullptr;
    QChar FTypTela = u'T';
    bool FTeloDekodovano = false;
    bool FAlternativaDekodovana = false;
    QString FJazyk;
    QString FTextTela;
    QString FTextAlternativy;
    QString FHtmlText;
    QString FHtmlSlozka;
    TKSeznamPopisek FPopisky;
    QString FInReplyToId;
    QString FReferencesId;
    quint8 FStavPodpisu = PodpisNeni;
    QStringList FHlavicka;
    QStringList FDuveryhodne;
    QStringList FAdresyPodpisu;
    QString FVychoziCharset = QStringLiteral("windows-1250");
};

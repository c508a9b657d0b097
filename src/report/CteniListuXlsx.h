#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <vector>

// The XML of a book's sheet read tag by tag over its UTF-8 bytes: a sheet
// is no more than rows of cells, and a general XML reader costs several
// times the rest of an import. Comments, processing instructions and the
// declaration are passed over, CDATA is text; a tag that does not close,
// an end tag that closes another, an unknown entity or a document that
// ends early is an error.
class TCteniListuXlsx {
public:
    enum class TUzel { Zacatek, Konec, Prazdny, KonecDokumentu, Chyba };

    explicit TCteniListuXlsx(QByteArrayView xml);

    // The next start, end or empty tag; Jmeno() is its name without a
    // namespace prefix. The text before it is gathered while Sbirej() is on.
    TUzel Dalsi();
    QByteArrayView Jmeno() const { return FJmeno; }
    // An attribute of the last start or empty tag with its entities
    // resolved; empty when the tag has none of the name.
    QByteArray Atribut(QByteArrayView jmeno);
    // Starts (the text cleared) or ends gathering the text between tags.
    void Sbirej(bool ano);
    const QByteArray& Text() const { return FText; }
    // Why the sheet is damaged, after Chyba.
    const QString& Duvod() const { return FDuvod; }

private:
    TUzel Chyba(const QString& duvod);
    bool PridejText(const char* od, const char* po, QByteArray& cil);
    bool Preskoc(const char* konec);
    TUzel Znacka();

    const char* FP;
    const char* FKonec;
    QByteArrayView FJmeno;
    QByteArrayView FAtributy;
    std::vector<QByteArrayView> FOtevrene;
    QByteArray FText;
    bool FSbirej = false;
    bool FKoren = false;
    QString FDuvod;
};

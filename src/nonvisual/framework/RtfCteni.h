#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// Rich text (RTF) read into lines of characters with their attributes, as a
// rich-edit control without word wrap shows them: what the HTML writer and
// the rich-text edit build their own forms from.

// A colour as 0xRRGGBB.
using TRtfBarva = quint32;

constexpr TRtfBarva RtfRgb(int r, int g, int b)
{
    return (quint32(r & 0xFF) << 16) | (quint32(g & 0xFF) << 8) | quint32(b & 0xFF);
}
constexpr int RtfCervena(TRtfBarva c) { return int((c >> 16) & 0xFF); }
constexpr int RtfZelena(TRtfBarva c) { return int((c >> 8) & 0xFF); }
constexpr int RtfModra(TRtfBarva c) { return int(c & 0xFF); }

enum TRtfZarovnani { rzLeft, rzRight, rzCenter, rzJustify };
enum TRtfIndex { riZadny, riHorni, riDolni };

// One character with the attributes it shows with.
struct TRtfZnak {
    QChar Znak;
    bool Tucne, Kurziva, Podtrzeni;
    TRtfBarva Barva;
    int Velikost; // points
    QString Font;
    TRtfIndex Index = riZadny;
};

// One line, ended by a paragraph or line break.
struct TRtfRadek {
    QList<TRtfZnak> Znaky;
    TRtfZarovnani Zarovnani = rzLeft;
    bool Odrazka = false;
};

// At least one line, also for an empty text.
QList<TRtfRadek> CtiRtf(const QByteArray& rtf);

#pragma once

#include "dbkit/ESQLQuovaException.h"
#include "platform/DateUtils.h"
#include "platform/data/DB.h"

#include <QChar>
#include <QString>
#include <QVariant>
#include <QtGlobal>

// Free routines that every layer uses: bits, strings, SQL literals and
// conditions, names of column types and object categories, periods, Czech
// birth numbers and word forms. They keep no state.

// Bits count from 1: bit n is 2^(n-1), bit 32 the sign bit. Bit 0 is
// always set; numbers outside 0..32 are never set and never changed.
bool BitJeNastaven(qint32 value, int n);
qint32 NastavBit(qint32 value, int n, bool set);

// The line break of the texts the system shows, stores and mails.
inline const QString CrLf = QStringLiteral("\r\n");

inline QString IIfStr(bool condition, const QString& a, const QString& b) { return condition ? a : b; }
inline int IIfInt(bool condition, int a, int b) { return condition ? a : b; }
inline qint64 IIfInt64(bool condition, qint64 a, qint64 b) { return condition ? a : b; }
void RozdelInt64(qint64 value, qint32& low, qint32& high);
qint64 SlozInt64(qint32 low, qint32 high);
inline bool JeNula(double value) { return value == 0.0; }

// True for an empty text as well.
bool JenCislice(const QString& text);
// Digits and unaccented letters only; true for an empty text.
bool JenAlfanumericke(const QString& text);
// Every character of the text is among the allowed; an empty set allows all.
bool ObsahujeJenZnaky(const QString& text, const QString& allowed);
QString LevyRetezec(const QString& text, int n);
QString PravyRetezec(const QString& text, int n);
// Whether the text starts (ends) with the prefix (suffix), ignoring case.
bool ZacinaNa(const QString& prefix, const QString& text);
bool KonciNa(const QString& suffix, const QString& text);
// The n-th field (from 1) between separators; empty when there is none.
QString DejCastRetezce(const QString& text, QChar separator, int n);
QChar PrvniZnak(const QString& text, QChar defaultChar);
// Shortens the text to about the width, ending with the mark; a soft cut
// ends at a near space.
QString ZkratText(const QString& text, int width, const QString& mark, bool hard);
// Adds the word to a ", "-separated list unless the list holds it.
void PridejDoSeznamu(QString& list, const QString& word, bool naZacatek);
// "kusovník" in the Czech grammatical case (1 to 7; 0 adds no ending).
QString DejTvarKusovnik(int pad, bool mnozne, bool velke);

// With quote 1 the text as a string literal of the SQL dialect (inner
// apostrophes doubled); otherwise the text itself, "null" when empty.
QString SQLHodnota(const QString& text, int quote);
// A date, time or timestamp literal; mode 0 date, 2 time, 1 timestamp,
// 3 start of the day, 4 end of the day.
QString SQLDatumCas(int mode, TDateTime value);
// A condition that the column holds one of the one-letter codes.
QString SQLPodminkaZnaku(const QString& column, const QString& letters);
// Fills one host-variable descriptor; the name is cut to 18 characters.
void NastavHostProm(TSQLQuovaHostValue& descriptor, const QString& name, int kernelType,
                    TSQLParamDir direction, int size, const QVariant& value);

// Names and field types of the kernel's column types.
TFieldType DbTypNaFieldType(int dbTyp);
QString DejNazevDbTypu(int dbTyp);
QString DejNazevFieldType(TFieldType type);
bool JeCelociselnyTyp(int dbTyp);
bool JeCiselnyTyp(int dbTyp);
// The Czech name of an object category given as decimal text; raises
// EConvertError for a text that is not a number.
QString DejNazevKategorie(const QString& kategorie);
// "R", "W", "D", "I" for access kinds 0 to 3; a null character otherwise.
QChar DejZnakPristupu(int pristup);

enum TInsertRezim { k_InsNone, k_Insert, k_InsCopy, k_InsSabl, k_InsImport };
// The viewer-request mode of an insert mode.
quint8 DejRezimZadosti(TInsertRezim rezim);

// The whole days of a with the time of day of b.
TDateTime SpojDatumACas(TDateTime a, TDateTime b);
// "Start", "Neomezeno" or "MM / YYYY" for a period YYYYMM.
QString DejTextObdobi(int obdobi);
// Splits a Czech birth number ("YYMMDD/XXX" or "/XXXX", the slash may be
// left out) into sex ('M' or 'Z') and birth date; false when it is not one.
bool RozlozRodneCislo(const QString& rodneCislo, QChar& pohlavi, TDateTime& datumNarozeni);

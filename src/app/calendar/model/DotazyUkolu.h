#pragma once

#include <QColor>
#include <QDate>
#include <QString>
#include <QVariant>
#include <functional>

// Who a side of the listed assignments is: the shown user, anybody or the
// user chosen in the combo.
enum class TKdoUkolu : quint8 { Ja, Kdokoliv, Nekdo };

// The filter panel's state that the sheets' statements are built from.
struct TFiltrUkolu {
    TKdoUkolu Resitel = TKdoUkolu::Ja;
    QString IdResitele;
    TKdoUkolu Zadavatel = TKdoUkolu::Kdokoliv;
    QString IdZadavatele;
    // 0 "V řešení", 1 "Včetně budoucích", 2 "Pouze budoucí", 3 "Pouze
    // promeškané", 4 "Splnit do týdne".
    int CasovyRozsah = 0;
    QString IdAktera;
    QString CiselnaRada;
    QString PrioritaOd = QStringLiteral("1");
    QString PrioritaDo = QStringLiteral("5");
};

// How one cell of the task grid is drawn.
struct TVzhledBunky {
    QColor Barva;          // invalid: the grid's own colour
    bool Tucne = false;
    bool Preskrtnute = false;
    int Obrazek = -1;      // an image of the image list instead of the text
    bool operator==(const TVzhledBunky&) const = default;
};

// The statements of the tasks view's sheets and the look of their cells,
// built without a window: what the view shows, and what tests check.
class TDotazyUkolu {
public:
    // The statement of a sheet (procesy: the process stages) for the filter;
    // values typed by the user stay bound parameters.
    static QString DejSql(const TFiltrUkolu& filtr, bool procesy);
    // "Včetně splněných": how many days back fulfilled tasks are listed.
    static int DnyZpetSplnenych(int index);
    // The look of a cell of the task grid by its column and its row's values
    // (by field name); mayColour: the cell is not the highlighted one.
    static TVzhledBunky VzhledBunkyUkolu(const QString& pole, const std::function<QVariant(const QString&)>& radek,
                                         const QDate& datumProvozni, bool lzeObarvit);
    static TVzhledBunky VzhledBunkyEtapy(const QString& pole, const std::function<QVariant(const QString&)>& radek,
                                         const QDate& datumProvozni, bool lzeObarvit);
};

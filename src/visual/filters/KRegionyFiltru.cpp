/*
 * Fills a combo with names and their codes from a statement, and reads or sets the choice by code.
 */
#include "visual/filters/KRegionyFiltru.h"

#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"

#include <QComboBox>

void NaplnComboRegionu(QComboBox* combo, const TKDotaz& dotaz)
{
    // Held until the method returns, so neither the clearing nor the new rows emit
    // currentIndexChanged; a caller that depends on the choice must refresh itself afterwards.
    const QSignalBlocker ticho(combo);
    combo->clear();
    combo->addItem(QStringLiteral("<neurčeno>"), QString());
    combo->setCurrentIndex(0);
    TKSQLConnection* session = DejKSQLConnection();
    if (dotaz.Sql.isEmpty() || !session)
        return;
    TKWQuery data;
    data.SetConnection(session);
    data.SetCommandText(dotaz.Sql);
    NastavParametry(data, dotaz.Args);
    try {
        data.Open();
        for (data.First(); !data.Eof(); data.Next())
            combo->addItem(data.FieldByName(QStringLiteral("FLD_NAZEV"))->AsString(),
                           data.FieldByName(QStringLiteral("FLD_KOD"))->AsString());
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("NaplnCombo"));
    }
}

QString KodRegionu(const QComboBox* combo)
{
    return combo->currentData().toString();
}

void NastavKodRegionu(QComboBox* combo, const QString& kod)
{
    // With the codes "", "CZ" and "SK" listed, "SK" gives 2, while "DE" gives -1 and falls back to
    // 0.
    const int index = kod.isEmpty() ? 0 : combo->findData(kod);
    combo->setCurrentIndex(index < 0 ? 0 : index);
}

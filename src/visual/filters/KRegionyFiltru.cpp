#include "visual/filters/KRegionyFiltru.h"

#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"

#include <QComboBox>

QString SqlStatu()
{
    return QStringLiteral("select ZEME_STATY as FLD_KOD, NAZEV_STATY as FLD_NAZEV from TSTATY order by FLD_NAZEV");
}

QString SqlKraju(const QString& zeme)
{
    return QStringLiteral("select KRAJ_KRAJE as FLD_KOD, NAZEV_KRAJE as FLD_NAZEV from TKRAJE where ZEME_KRAJE=")
           + QuotedSQLStr(zeme) + QStringLiteral(" order by FLD_NAZEV");
}

QString SqlOkresu(const QString& zeme, const QString& kraj)
{
    return QStringLiteral("select OKRES_OKRSY as FLD_KOD, NAZEV_OKRSY as FLD_NAZEV from TOKRSY where ZEME_OKRSY=")
           + QuotedSQLStr(zeme) + QStringLiteral(" and KRAJ_OKRSY=") + QuotedSQLStr(kraj)
           + QStringLiteral(" order by FLD_NAZEV");
}

void NaplnComboRegionu(QComboBox* combo, const QString& sql)
{
    const QSignalBlocker ticho(combo);
    combo->clear();
    combo->addItem(QStringLiteral("<neurčeno>"), QString());
    combo->setCurrentIndex(0);
    TKSQLConnection* session = DejKSQLConnection();
    if (sql.isEmpty() || !session)
        return;
    TKWQuery dotaz;
    dotaz.SetConnection(session);
    dotaz.SetCommandText(sql);
    try {
        dotaz.Open();
        for (dotaz.First(); !dotaz.Eof(); dotaz.Next())
            combo->addItem(dotaz.FieldByName(QStringLiteral("FLD_NAZEV"))->AsString(),
                           dotaz.FieldByName(QStringLiteral("FLD_KOD"))->AsString());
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
    const int index = kod.isEmpty() ? 0 : combo->findData(kod);
    combo->setCurrentIndex(index < 0 ? 0 : index);
}

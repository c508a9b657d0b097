/*
 * Passes three rows to TKXFilterBarZaskrtnuti, which makes the boxes and moves their states; each
 * row gives the label, the box's object name and the parameter, in that order.
 */
#include "visual/filters/TKXFilterBarUprava.h"

TKXFilterBarUprava::TKXFilterBarUprava(QWidget* parent)
    : TKXFilterBarZaskrtnuti({{QStringLiteral("Kompletní info"), QStringLiteral("CheckInfoKomplet"),
                               QStringLiteral("CHECK_INFO_KOMPLET")},
                              {QStringLiteral("Vyřešeno"), QStringLiteral("CheckVyreseno"), QStringLiteral("CHECK_VYRESEN")},
                              {QStringLiteral("Finální kontrola"), QStringLiteral("CheckFinalCtr"),
                               QStringLiteral("CHECK_FINAL_CTR")}},
                             parent)
{
}

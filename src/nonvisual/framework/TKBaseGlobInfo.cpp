/*
 * Reduces the search setting to its first character ("Xab" is kept as "X"), testing for empty text
 * before at(0).
 */
#include "nonvisual/framework/TKBaseGlobInfo.h"

TKBaseGlobInfo::TKBaseGlobInfo(TComponent* owner) : TComponent(owner) {}

TKBaseGlobInfo::~TKBaseGlobInfo() = default;

void TKBaseGlobInfo::SetFulltxtRefrOnline(const QString& setting)
{
    FFulltxtRefrOnline = setting.isEmpty() ? QLatin1Char('V') : setting.at(0);
}

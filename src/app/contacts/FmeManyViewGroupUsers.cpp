/*
 * Names the inherited object list frame and sets its class code OBSUOSUZ.
 */
#include "app/contacts/FmeManyViewGroupUsers.h"

TFmManyViewGroupUsers::TFmManyViewGroupUsers(QWidget* owner) : TFmManyViewObjct(owner)
{
    setObjectName(QStringLiteral("FmManyViewGroupUsers"));
    SetKodTridyAktual(QStringLiteral("OBSUOSUZ"));
}

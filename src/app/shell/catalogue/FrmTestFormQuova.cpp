/*
 * Sets up a named, titled 400 x 300 form with no controls.
 */
#include "app/shell/catalogue/FrmTestFormQuova.h"

TFormTestFormQuova::TFormTestFormQuova(QWidget* owner) : TKForm(owner)
{
    setObjectName(QStringLiteral("FormTestFormQuova"));
    setWindowTitle(QStringLiteral("FormTestFormQuova"));
    resize(400, 300);
    Loaded();
}

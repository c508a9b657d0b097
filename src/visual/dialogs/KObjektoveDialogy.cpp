/*
 * Copies or clears a dialog's record, places a form and builds its closing row of buttons; the
 * three functions share no state and work only on the objects passed in.
 */
#include "visual/dialogs/KObjektoveDialogy.h"

#include "nonvisual/framework/TKBaseDatObjekt.h"
#include "platform/UserInteraction.h"

#include <QApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QWidget>

void KopirujObjekt(TKBaseDatObjekt& kopie, const TKBaseDatObjekt* objekt)
{
    if (objekt)
        kopie.Assign(objekt);
    else
        kopie.Clear();
}

void VycentrujNaAktivnim(QWidget& form)
{
    QWidget* aktivni = QApplication::activeWindow();
    // A form that is itself the active window stays where it is. An active window at x 100, 800
    // wide, puts a 400 wide form at 100 + 400 - 200 = 300.
    if (aktivni && aktivni != &form)
        form.move(aktivni->x() + aktivni->width() / 2 - form.width() / 2,
                  aktivni->y() + aktivni->height() / 2 - form.height() / 2);
}

void PridejOkZrusit(QDialog& form, QHBoxLayout& radek, QPushButton* ok, QPushButton* zrusit)
{
    ok->setDefault(true);
    radek.addStretch();
    radek.addWidget(ok);
    radek.addWidget(zrusit);
    QObject::connect(ok, &QPushButton::clicked, &form, [&form] { form.done(mrOk); });
    QObject::connect(zrusit, &QPushButton::clicked, &form, [&form] { form.done(mrCancel); });
}

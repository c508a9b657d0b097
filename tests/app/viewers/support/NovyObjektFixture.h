#pragma once

// A viewer opened for a new object over the demonstration branch, as the
// global actions open one: the request, the opener, the posted start of
// the new row; and the rows a save leaves in the database.
#include "app/viewers/base/FmeView.h"
#include "app/viewers/support/ProhlizeceFixture.h"

#include <QPointer>
#include <functional>

class TKDatObjekt;
class TKZadostOprohlizec;

class NovyObjektTest : public ProhlizeceTest {
protected:
    void SetUp() override;

    // Opens the viewer of a new object of the class and waits until its
    // row is being inserted (or the viewer gave up: then the row is not
    // inserted). doplnit fills the request further.
    TFmView* OtevriNovy(const QString& kodTridy, quint8 rezim = kzp_Novy,
                        const std::function<void(TKZadostOprohlizec&)>& doplnit = {});
    // An object of the branch as a request takes it (loaded).
    static TKDatObjekt Objekt(const QString& id);
    // The new row's name is set and the row saved through the viewer's
    // save action; the saved object's id (empty when still edited).
    QString UlozPodNazvem(TFmView& prohlizec, const QString& nazev);
    // "role A B" of every link of the object, sorted.
    static QStringList Vazby(const QString& id);
    // A relation type made for the test (side classes and names).
    static int NovyTypVazby(const QString& tridaA, const QString& tridaB, const QString& nazevA = QStringLiteral("A"),
                            const QString& nazevB = QStringLiteral("B"));
    static bool Vklada(const TFmView* prohlizec);
};

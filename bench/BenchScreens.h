#pragma once

// What the benchmarks of a list shown for a master object share: the
// widget's first screen painted after a switch from a master with a small
// list to one with a big list, beside the same switch of the list query
// alone.
#include "BenchSession.h"
#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "nonvisual/model/TKDatObjekt.h"

#include <QImage>
#include <QString>
#include <QWidget>
#include <cstdio>
#include <functional>
#include <map>
#include <string>

namespace bench {

// The two document folders of a benchmark, by their ids.
struct TMastery {
    std::string Velky;
    std::string Maly;
};

// Imports the branch under the name with a big and a small document folder
// of the names (made in this order, readable by everybody) and count
// organisations ('Firma 0000001'...) linked into the big one but the first,
// which goes into the small one; the tables analysed.
inline TMastery ImportWithLinkedFolders(const char* application, int count, const char* velky, const char* maly)
{
    ImportBranch(application);
    PGconn* admin = BranchConnect(application);
    TMastery mastery;
    mastery.Velky = Value(admin, "SELECT CREATE_OBJCT('OBSLDS', $1)", velky);
    mastery.Maly = Value(admin, "SELECT CREATE_OBJCT('OBSLDS', $1)", maly);
    Exec(admin, ("UPDATE TOBJCT SET PRAVA_OTH_OBJCT = 'R' WHERE ID_OBJCT IN (" + mastery.Velky + ", " + mastery.Maly + ")")
                    .c_str());
    FillOrganisations(admin, count, "'Firma ' || lpad(g::text, 7, '0')");
    LinkOrganisationsIntoFolders(admin, mastery.Maly, mastery.Velky);
    Exec(admin, "VACUUM ANALYZE TOBJCT");
    Exec(admin, "VACUUM ANALYZE TVAZBY");
    PQfinish(admin);
    return mastery;
}

// The folders of ImportWithLinkedFolders at every list size, each size in
// its branch (SizedApplication) with the ordinary user as a user of it.
inline std::map<int, TMastery> ImportSizedFolders(const char* application, const char* velky, const char* maly,
                                                  const char* ordinaryUser)
{
    std::map<int, TMastery> sizes;
    for (const int size : ListSizes()) {
        const std::string sized = SizedApplication(application, size);
        sizes[size] = ImportWithLinkedFolders(sized.c_str(), size, velky, maly);
        CreateBranchUser(sized.c_str(), ordinaryUser);
    }
    return sizes;
}

// The object of the id; a missing one is printed.
inline TKDatObjekt StabilisedObject(const std::string& id)
{
    TKDatObjekt objekt;
    if (!objekt.Stabilizuj(QString::fromStdString(id)))
        std::fprintf(stderr, "no object %s\n", id.c_str());
    return objekt;
}

// Shows the small master and then the big one in the widget (1000 x 700)
// and paints it, in turn with the twin: the list query opened for the small
// master, then for the big one up to the grid's first page (64 rows). The
// small master goes first so that the big one is shown anew (the same
// master again does nothing); the twin opens the small list too, as the
// server's plan of the big list depends on it. prepareLibpq, when given,
// runs untimed before each twin step.
inline void FirstScreenAfterSwitch(benchmark::State& state, QWidget& widget,
                                   const std::function<void(const TKDatObjekt&)>& zobraz, TKWQuerySezDO& seznam,
                                   const TKDatObjekt& maly, const TKDatObjekt& velky,
                                   const std::function<void()>& prepareLibpq = {})
{
    widget.resize(1000, 700);
    QImage screen{widget.size(), QImage::Format_ARGB32_Premultiplied};
    const std::function<void()> kernel = [&] {
        zobraz(maly);
        zobraz(velky);
        widget.render(&screen);
    };
    const std::function<void()> libpq = [&] {
        seznam.Close();
        seznam.SetMasterIdObjct(maly.Id());
        seznam.Open();
        seznam.Close();
        seznam.SetMasterIdObjct(velky.Id());
        seznam.Open();
        // The 64th row is the last one read, as the grid's first page.
        for (int i = 1; i < 64 && !seznam.Eof(); ++i)
            seznam.Next();
    };
    // The first switch of a start pays what the start left (the reader's
    // first plans and statements, the grid's first paint): once untimed, so
    // that a repetition's iterations are alike and their mean and median
    // agree.
    kernel();
    if (prepareLibpq)
        prepareLibpq();
    libpq();
    Alternate(state, kernel, libpq, {}, prepareLibpq);
}

} // namespace bench

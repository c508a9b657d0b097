#include "GalleryMainWindow.h"

#include "visual/dialogs/TScitaciDialog.h"

void TGalleryMainWindow::SumRecords(TField* pole, int rezim)
{
    TKNullMainWindow::SumRecords(pole, rezim);
    ZobrazSoucetSloupce(pole, rezim);
}

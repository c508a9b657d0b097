#include "app/folderviews/RegistrujFolderViews.h"

#include "app/folderviews/FmeFolderViewUkoly.h"

void RegistrujFolderViews()
{
    TFmFolderViewUkoly::Registruj();
}

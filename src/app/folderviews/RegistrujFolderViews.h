#pragma once

// The folder views' registration: each view under its folder-view code.
// The program calls it after the viewers'.
void RegistrujFolderViews();

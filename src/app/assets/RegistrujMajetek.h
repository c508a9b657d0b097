#pragma once

// The fixed assets' registration: the assets module window. The program
// calls it after the viewers'.
void RegistrujMajetek();

#pragma once

// The system model's registration: the support module window and the
// summaries of the model's components, entities and fields. The program
// calls it after the viewers'.
void RegistrujSystemovyModel();

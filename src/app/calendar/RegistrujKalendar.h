#pragma once

// The calendar's registration: the calendar module window, the tasks view
// "SYS_TASKS" and the calendar view "SYS_KALENDAR". The program calls it
// after the viewers'.
void RegistrujKalendar();

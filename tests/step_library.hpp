// The shared library of step_library.cpp.
#pragma once

// dayNumber of day/month/year, from inside a shared library.
long long stepLibraryDayNumber(int day, int month, int year);
